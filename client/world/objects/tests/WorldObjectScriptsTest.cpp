/*
 * Checks how a world object's script calls reach the callObjectScript seam, and what its base
 * answers about bone levels when it has none to offer. The fixture puts a recorder in the seam
 * that logs each function name with ":self" or ":other" for the target, so a test compares an
 * ordered call list instead of running scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/tests/WorldObjectFixture.h"

namespace {

class WorldObjectScripts : public WorldObjectFixture {
 protected:
  WorldObjectScripts() {
    object->SetWorldObjectBase(new QdIWorldObjectBase);
    worldobject::Seams().callObjectScript = [this](const std::string& function, QdIWorldObject* target) {
      calls.push_back(function + (target == object ? ":self" : ":other"));
      // "Refuses" is the one name answered with false, which lets a test tell a script's own
      // answer from the false of an unset name.
      return function != "Refuses";
    };
  }

  // Member initialisers run before the constructor body, which already needs the object.
  NiPointer<TestWorldObject> object = new TestWorldObject;
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(WorldObjectScripts, MouseAndPickupScriptsByName) {
  bool called = false;
  EXPECT_FALSE(object->CallMouseOverScript(called));
  EXPECT_FALSE(called) << "no script name, no call";
  EXPECT_FALSE(object->CallMouseOutScript());
  EXPECT_TRUE(calls.empty());

  object->SetMouseOverScript("Over");
  object->SetMouseOutScript("Refuses");
  object->SetPickupScript("Pick");
  EXPECT_TRUE(object->CallMouseOverScript(called));
  EXPECT_TRUE(called);
  EXPECT_FALSE(object->CallMouseOutScript()) << "the script's answer";
  EXPECT_TRUE(object->CallPickupScript());

  // A pet called by another actor hands that actor to the script.
  NiPointer<TestWorldObject> caller = new TestWorldObject;
  worldobject::Seams().petCaller = [&caller](QdIWorldObject*) -> QdIWorldObject* { return caller; };
  EXPECT_TRUE(object->CallPickupScript());
  EXPECT_EQ(calls, (std::vector<std::string>{"Over:self", "Refuses:self", "Pick:self", "Pick:other"}));
}

TEST_F(WorldObjectScripts, BoneLevelOfDetailWithoutControllerIsZero) {
  QdIWorldObjectBase& base = *object->GetWorldObjectBase();
  EXPECT_EQ(base.GetBoneLOD(), 0) << "no actor manager";
  EXPECT_EQ(base.GetBoneLODCount(), 0u);
  EXPECT_FALSE(base.SetBoneLOD(1));
  // An ASSERT, because without an actor manager the zeros below would only repeat the first case.
  ASSERT_TRUE(base.SetActorManager(MakeModel(), object, 1.0f, false, NiQuaternion(1, 0, 0, 0)));
  EXPECT_EQ(base.GetBoneLOD(), 0) << "a model without bone levels";
  EXPECT_EQ(base.GetBoneLODCount(), 0u);
  EXPECT_FALSE(base.SetBoneLOD(1));
}
