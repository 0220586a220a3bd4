#pragma once
// What AddStatusEffectToActor shows and on whom.
#include <cstdint>
#include <string>

class IStatusEffectPilot;

struct SStatusEffectAddArg {
  IStatusEffectPilot* pkPilot = nullptr;
  IStatusEffectPilot* pkCaster = nullptr;  // may be null
  std::string kDefinitionID;
  int32_t iEffectID = 0;
  int32_t iKey = 0;
  int32_t iEffectValue = 0;
  bool bNewlyAdded = false;
  bool bSecondary = false;
};
