/*
 * Keeps one shared default property per type number and gives render properties their common
 * controller and load steps. SetDefault fills a slot by the property's own type number, and
 * GetDefault returns null for a slot that is empty or out of range.
 */
#include "engine/scene/NiProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiProperty, NiObjectNET);

NiPointer<NiProperty> NiProperty::ms_aspDefaults[MAX_TYPES];

void NiProperty::RunControllers(float fTime) {
  // The next controller is read after Update returns, so the current one must still exist and be
  // linked at that point.
  for (NiTimeController* pkController = GetControllers(); pkController; pkController = pkController->GetNext()) {
    pkController->Update(fTime);
  }
}

void NiProperty::LoadFromStream(NiNIFStream& kStream) {
  NiObjectNET::LoadFromStream(kStream);
  // Newer files hold no flag word here; reading one would shift everything that follows in the
  // stream.
  if (kStream.GetFileVersion() >= 0x0A000102) return;  // 10.0.1.2
  uint16_t usFlags = 0;
  kStream.ReadValue(usFlags);
  kStream.SetLegacyFlags(usFlags);
}

void NiProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObjectNET::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

void NiProperty::SetDefault(NiProperty* pkProperty) {
  if (pkProperty && pkProperty->GetPropertyType() < MAX_TYPES) ms_aspDefaults[pkProperty->GetPropertyType()] = pkProperty;
}

void NiProperty::ReleaseDefault(uint32_t uiType) {
  if (uiType < MAX_TYPES) ms_aspDefaults[uiType] = nullptr;
}

NiProperty* NiProperty::GetDefault(uint32_t uiType) { return uiType < MAX_TYPES ? ms_aspDefaults[uiType] : nullptr; }
