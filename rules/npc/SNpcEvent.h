#pragma once
// One NPC event of a map: groups of conditions (the event holds when all
// conditions of one group do) and the NPCs it shows or hides when it holds
// (activate) or not (deactivate).
#include <cstdint>
#include <memory>
#include <vector>

#include "base/text/GUID.h"
#include "rules/npc/QdNpcEventCondition.h"

struct SNpcEventAction {
  Kt::GUID kNpcGuid;
  uint8_t bHidden = 0;
};

struct SNpcEvent {
  using CONT_CONDITION = std::vector<std::shared_ptr<QdNpcEventCondition>>;
  using CONT_ACTION = std::vector<SNpcEventAction>;

  // Groups are tested in order, each up to its first false condition; an
  // empty group holds.
  bool Holds(CUnit* unit) const;

  uint16_t wID = 0;
  std::vector<CONT_CONDITION> kGroups;
  CONT_ACTION kActivate;
  CONT_ACTION kDeactivate;
};
