#pragma once
// What the skill library's parts share about actors: the unit kinds it
// tells apart, the equipment parts of item models and of the weapon, and the
// actor of a pilot GUID.
#include <cstdint>

#include "base/text/GUID.h"

class IActionActor;

namespace skilllib {

constexpr uint32_t kUnitPlayer = 0x1;
constexpr uint32_t kUnitSummoned = 0x40;
constexpr uint32_t kUnitEntity = 0x100;
constexpr uint32_t kUnitSubPlayer = 0x1000;
constexpr int32_t kItemModelPart = 64;
constexpr int32_t kWeaponPart = 6;

// Null for the null GUID, without a pilot registry or without an actor.
IActionActor* FindActorOf(const Kt::GUID& guid);

}  // namespace skilllib
