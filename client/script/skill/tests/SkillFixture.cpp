/*
 * Sets up three characters and replaces the skill services with recorders, so that a skill
 * function's outward calls become text lines in events or packets in sent. MakeAction builds an
 * action from FSM text and keeps it in m_kMade; TearDown releases what is in that list and puts
 * the default services back. Tests compare the recorded lines literally, so their wording and
 * number format are part of what the tests rely on.
 */
#include "client/script/skill/tests/SkillFixture.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/actor/ActorScriptStartUp.h"
#include "client/script/skill/SkillGlobals.h"

// The script registrations are added before the base SetUp runs and the characters after it. Only
// me is marked as the local player's actor, which the tests of local-only effects depend on.
void SkillFixture::SetUp() {
  AddScriptRegistration(&RegisterActorScriptClasses);
  AddScriptRegistration(&RegisterSkillScriptGlobals);
  ActionScriptFixture::SetUp();
  registry.Add(me);
  registry.Add(other);
  registry.Add(third);
  third.actor.id = "third";
  me.actor.mine = true;
  me.actor.underControl = true;
  me.actor.id = "me";
  other.actor.id = "other";
  SkillServices& s = SkillServices::Get();
  s.quakeCamera = [this](float d, float f, int32_t t, float q, int32_t c) {
    events.push_back("Quake " + Number(d) + " " + Number(f) + " " + std::to_string(t) + " " + Number(q) + " " +
                     std::to_string(c));
  };
  s.animSpeedInPeriod = [this](IActionActor* a, float speed, int32_t ms) {
    events.push_back("AnimSpeed " + a->GetID() + " " + Number(speed) + " " + std::to_string(ms));
  };
  s.shakeInPeriod = [this](IActionActor* a, float strength, int32_t ms) {
    events.push_back("Shake " + a->GetID() + " " + Number(strength) + " " + std::to_string(ms));
  };
  s.playWeaponSound = [this](IActionActor* target, IActionActor*, const std::string& name, const QdActionTargetInfo&) {
    events.push_back("WeaponSound " + target->GetID() + " " + name);
  };
  // Of the position only x is recorded, and the node is left out. The result true reports the
  // effect as placed, which AttachParamEffect passes on.
  s.placeEffect = [this](IActionActor*, int32_t type, int32_t slot, const std::string&, const NiPoint3& at,
                         const std::string& id, float) {
    events.push_back("Place " + std::to_string(type) + " " + std::to_string(slot) + " " + id + " " + Number(at.x));
    return true;
  };
  s.startTrail = [this](IActionActor*, int32_t trail, const std::string& texture, int32_t total, int32_t bright) {
    events.push_back("StartTrail " + std::to_string(trail) + " " + texture + " " + std::to_string(total) + " " +
                     std::to_string(bright));
  };
  s.endTrail = [this](IActionActor*, int32_t trail) { events.push_back("EndTrail " + std::to_string(trail)); };
  s.send = [this](const Kt::Stream& packet) {
    // Copies just the first Size() bytes, the written part of the packet's buffer, so the record
    // stays valid after the packet is gone.
    sent.emplace_back(packet.Data().begin(), packet.Data().begin() + static_cast<std::ptrdiff_t>(packet.Size()));
  };
  s.setCameraMode = [this](int32_t mode, IActionActor*) { events.push_back("CameraMode " + std::to_string(mode)); };
  // A fixed direction along +x makes offsets easy to predict: a distance of 20 adds 20 to x.
  s.directionVector = [](IActionActor*, uint8_t) { return NiPoint3(1.0f, 0.0f, 0.0f); };
}

// Each current pointer to an action is cleared before that action is released, so no character is
// left holding it. Only these three are covered; a test with an actor of its own has to clear it
// before calling this.
void SkillFixture::TearDown() {
  for (QdAction*& action : m_kMade) {
    if (me.actor.current == action) me.actor.current = nullptr;
    if (other.actor.current == action) other.actor.current = nullptr;
    if (third.actor.current == action) third.actor.current = nullptr;
    QdActionPool::Instance().ReleaseAction(action);
  }
  m_kMade.clear();
  // The recorders capture this fixture and must be gone before it is destroyed.
  SkillServices::Get() = SkillServices();
  ActionScriptFixture::TearDown();
}

// Writes a small ACTION document, registers it under the id and lets the pool create the action
// from it. With slots = 2 it holds slot0 and slot1. The fsm and attributes texts are pasted in as
// they are, so they must be well-formed XML attributes with their quotes.
QdAction* SkillFixture::MakeAction(const std::string& fsm, int slots, const std::string& name,
                                   const std::string& attributes) {
  // The pool keeps one template per name: unnamed actions get a number.
  const std::string id = name.empty() ? "a_skill_" + std::to_string(++m_iMadeCount) : name;
  std::string xml = "<ACTION ID=\"" + id + "\" " + attributes + ">";
  for (int s = 0; s < slots; ++s) xml += "<SLOT NAME=\"slot" + std::to_string(s) + "\"/>";
  xml += "<FSM SCRIPT=\"Skill_Test\" " + fsm + "/></ACTION>";
  services.AddDocument(id, xml);
  QdAction* action = QdActionPool::Instance().CreateAction(id);
  // A failure is reported with the XML but does not stop the test, and the caller gets null. Null
  // is not kept, so TearDown only releases real actions.
  EXPECT_NE(action, nullptr) << xml;
  if (action != nullptr) m_kMade.push_back(action);
  return action;
}

// The action performed before is merely replaced as current; it stays in m_kMade and is released
// in TearDown.
QdAction* SkillFixture::Perform(ActionTestCharacter& who, const std::string& fsm, int slots, const std::string& name) {
  QdAction* action = MakeAction(fsm, slots, name);
  who.actor.current = action;
  return action;
}

// Matches the whole line, unlike CountEvents, which matches its beginning.
bool SkillFixture::HasEvent(const std::string& line) const {
  return std::find(events.begin(), events.end(), line) != events.end();
}

int SkillFixture::CountEvents(const std::string& prefix) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
    // A line shorter than the prefix compares as unequal, and an empty prefix counts every line.
    return e.compare(0, prefix.size(), prefix) == 0;
  }));
}
