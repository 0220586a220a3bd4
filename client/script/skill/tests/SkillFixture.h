#pragma once
// The skill library over the action scripts' fixture: its globals in the
// script state, its outside services as recorders, a current world, and
// characters whose actors answer from fields. Skill actions are made from
// their FSM parameters.
#include <memory>
#include <string>
#include <vector>

#include "client/script/action/tests/ActionScriptFixture.h"
#include "client/script/skill/SkillServices.h"

class SkillFixture : public ActionScriptFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An action of the pool with these FSM attributes and slots; the fixture
  // releases it. Without a name it gets one of its own; a name is used once.
  QdAction* MakeAction(const std::string& fsm, int slots = 1, const std::string& name = "",
                       const std::string& attributes = "");
  // The character's actor runs the action as its current one.
  QdAction* Perform(ActionTestCharacter& who, const std::string& fsm, int slots = 1, const std::string& name = "");
  // What the services were asked, as lines ("Quake 0.5 1 0 0 0").
  std::vector<std::string> events;
  bool HasEvent(const std::string& line) const;
  int CountEvents(const std::string& prefix) const;
  static std::string Number(float value) { return FakeActionActor::Number(value); }

  ActionTestCharacter me;
  ActionTestCharacter other;
  // A third character, a sub-player wherever one is needed.
  ActionTestCharacter third;
  std::vector<std::vector<uint8_t>> sent;

 private:
  std::vector<QdAction*> m_kMade;
  int m_iMadeCount = 0;
};
