/*
 * Checks how world objects become lwPuppet values in Lua and what such a value passes on.
 * FakePuppet is both a world object and an IScriptPuppet, the pair a conversion needs; actors,
 * numbers and unknown names must give a nil puppet. The second test drives animations and state
 * switches through the value, then shows that a kept value does not hold its object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/values/IScriptPuppet.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwPuppet.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

// A puppet with a known set of sequences; it records the state switches.
class FakePuppet : public QdIWorldObject, public IScriptPuppet {
 public:
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return true; }
  QdIWorldObject* SetWorldEventStateID(int32_t iState, int64_t i64Time, bool bImmediate) override {
    immediates.push_back(bImmediate);
    return QdIWorldObject::SetWorldEventStateID(iState, i64Time, bImmediate);
  }

  bool PlayAnimation(int32_t sequenceID) override {
    // Sequence 7 is the only one known; a refused number leaves current as it was.
    if (sequenceID != 7) return false;
    current = sequenceID;
    return true;
  }
  int32_t GetCurAnimation() const override { return current; }
  // The name is tested first, so a wrong one plays nothing.
  bool TransitAction(const std::string& name) override { return name == "open" && PlayAnimation(7); }
  bool ReloadNif() override { return false; }

  int32_t current = -1;
  std::vector<bool> immediates;
};

using PuppetScriptTest = ActorScriptFixture;

TEST_F(PuppetScriptTest, OnlyPuppetsBecomeValues) {
  NiPointer<FakePuppet> puppet = new FakePuppet;
  // The handle is typed as the world object base, so the conversion has to find the puppet side on
  // the object itself.
  Put("handle", lua_tinker::Handle<QdIWorldObject>{puppet});
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  ExpectValues({
      {"ToPuppet(handle):IsNil()", "false"},
      {"Puppet(handle):IsNil()", "false"},
      {"ToPuppet(a):IsNil()", "true"},
      {"ToPuppet(a:GetPilot():GetObject()):IsNil()", "true"},
      {"ToPuppet(3):IsNil()", "true"},
      {"GetPuppet('gate'):IsNil()", "true"},
  });
}

TEST_F(PuppetScriptTest, AnimationsStatesAndANullPuppet) {
  NiPointer<FakePuppet> puppet = new FakePuppet;
  Put("p", lwPuppet(puppet));
  Put("none", lwPuppet());
  ExpectValues({
      {"p:PlayAnimation(3)", "false"},
      {"p:TransitAction('open')", "true"},
      {"p:GetCurAnimation()", "7"},
      {"p:ReloadNif()", "false"},
      {"p:GetWorldEventStateID()", "-1"},
      {"p:AttachParticle(1, 'node', 'no_such_effect')", "false"},
      {"none:TransitAction('open')", "false"},
      {"none:GetCurAnimation()", "-1"},
      {"none:GetGuid():IsNil()", "true"},
      {"none:AttachParticle(1, 'node', 'e')", "false"},
  });
  // The first switch goes at once even when asked not to.
  Run("p:SetWorldEventStateID(2, false) p:SetWorldEventStateID(3, false) none:SetWorldEventStateID(4, true)");
  // Two entries for three calls: the null puppet's switch reaches no object. The flags are those
  // the object received, so the first false arrived as true.
  EXPECT_EQ(puppet->immediates, (std::vector<bool>{true, false}));
  EXPECT_EQ(Eval("p:GetWorldEventStateID()"), "3");

  Run("kept = Puppet(p)");
  // Replacing p and clearing the local pointer releases the object, while kept still exists in Lua
  // and must read as nil.
  Put("p", lwPuppet());
  puppet = nullptr;
  EXPECT_EQ(Eval("kept:IsNil()"), "true");
}

}  // namespace
