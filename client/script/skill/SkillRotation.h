#pragma once
// Turning a vector by degrees about an axis, as the skill library's offsets
// do. An axis of length 0 leaves the vector unchanged.
#include "engine/system/NiPoint3.h"

namespace skilllib {

constexpr float kDegreesToRadians = 0.017453292f;
inline const NiPoint3 kUpAxis(0.0f, 0.0f, 1.0f);

NiPoint3 RotateAbout(const NiPoint3& vector, const NiPoint3& axis, float degrees);
NiPoint3 RotateAboutRadians(const NiPoint3& vector, const NiPoint3& axis, float radians);
// The looking direction turned by h degrees about up, then by v degrees
// about the side axis (looking direction x up).
NiPoint3 TurnHorizontalThenVertical(const NiPoint3& looking, float horizontal, float vertical);

}  // namespace skilllib
