#pragma once
// One stored ability change as its reactions see it.
#include <cstdint>

class CUnit;
class IDispatchActor;
class IDispatchPilot;

struct AbilChange {
  IDispatchPilot& pilot;
  IDispatchActor& actor;
  CUnit& unit;
  uint16_t type;
  int32_t value;
  int32_t old;
  // old - value, as the reactions test it; in 64 bits, where two 32-bit
  // values always differ without overflow.
  int64_t difference;
};

// value - old as a shown number, held to the 32-bit range.
int32_t ShownRise(const AbilChange& change);

// The reaction of the change's type (class change, level up, hit and mana
// points, balloons, gauges, pets and the others).
void ReactToAbilChange(const AbilChange& change);
void ReactToClassChange(const AbilChange& change);
void ReactToLevelUp(const AbilChange& change);
