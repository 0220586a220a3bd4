#pragma once
// The actor and pilot script classes over the action scripts' fixture, with
// real pilots in the pilot registry: each character is a unit of the unit
// factory, its pilot and, unless told, an actor.
#include <vector>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/script/action/tests/ActionScriptFixture.h"
#include "engine/system/NiPointer.h"
#include "rules/units/CUnit.h"

class ActorScriptFixture : public ActionScriptFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  QdPilot* AddCharacter(uint8_t id, EUnitType type, bool withActor = true);
  static QdActor* ActorOf(QdPilot* pilot) { return dynamic_cast<QdActor*>(pilot->GetWorldObject()); }
  static Kt::GUID Guid(uint8_t id);

  // The world's part: the actors live until the test ends.
  std::vector<NiPointer<QdActor>> actors;
};
