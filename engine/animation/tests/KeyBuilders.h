#pragma once
// Key arrays built in tests through the kinds' own array operations, so the
// data objects can take and release them.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/animation/NiAnimationKey.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

namespace animtest {

NiAnimationKey* FloatKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, float>> kKeys);
NiAnimationKey* PosKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, NiPoint3>> kKeys);
NiAnimationKey* RotKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, NiQuaternion>> kKeys);
NiAnimationKey* ColorKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, NiColorA>> kKeys);
NiAnimationKey* BoolKeys(std::initializer_list<std::pair<float, bool>> kKeys);
// One Euler key; each axis given as linear float keys (none: no keys).
NiAnimationKey* EulerKey(std::initializer_list<std::pair<float, float>> kX,
                         std::initializer_list<std::pair<float, float>> kY,
                         std::initializer_list<std::pair<float, float>> kZ);

}  // namespace animtest
