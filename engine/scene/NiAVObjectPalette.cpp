/*
 * Gives the abstract palette its debug heading and clone registration.
 */
#include "engine/scene/NiAVObjectPalette.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiAVObjectPalette, NiObject);

void NiAVObjectPalette::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

// Registers the clone but copies no names; derived classes must copy their own mapping.
void NiAVObjectPalette::CopyMembers(NiAVObjectPalette* pkDest, NiCloneContext& kContext) {
  RegisterClone(pkDest, kContext);
}
