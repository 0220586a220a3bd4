/*
 * Streams a point as two raw floats and formats it as debug text.
 */
#include "engine/system/NiPoint2.h"

#include <cstring>

#include "engine/system/NiBinaryStream.h"
#include "engine/system/NiMakeDebugString.h"

// Passing &x with a count of 2 relies on y directly following x.
bool NiPoint2::LoadFromStream(NiBinaryStream& kStream) { return kStream.ReadArray(&x, 2) == 2 * sizeof(float); }

bool NiPoint2::SaveToStream(NiBinaryStream& kStream) const { return kStream.WriteArray(&x, 2) == 2 * sizeof(float); }

char* NiPoint2::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 36, "%s = (%g,%g)", pcName, static_cast<double>(x),
                         static_cast<double>(y));
}
