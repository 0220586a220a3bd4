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
  // old - value, as the reactions test it.
  int32_t difference;
};

// The reaction of the change's type (class change, level up, hit and mana
// points, balloons, gauges, pets and the others).
void ReactToAbilChange(const AbilChange& change);
void ReactToClassChange(const AbilChange& change);
void ReactToLevelUp(const AbilChange& change);
