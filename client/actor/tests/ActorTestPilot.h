#pragma once
#include "client/actor/QdPilot.h"

// A pilot bound to the test's unit, which it lets go unreleased.
class ActorTestPilot : public QdPilot {
 public:
  explicit ActorTestPilot(CUnit* unit) { m_pkUnit = unit; }
  ~ActorTestPilot() override { m_pkUnit = nullptr; }
};
