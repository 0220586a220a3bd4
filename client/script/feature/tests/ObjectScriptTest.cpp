// The script class over a map's placed objects, against a real map object:
// the attached scene node, its actor, breaking, its riding path, the handle
// of a pilot's world object and a gone object.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/script/LuaValue.h"
#include "client/script/QdIScriptObject.h"
#include "client/script/actor/lwPilotMethods.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/script/values/lwPilot.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/scene/NiNode.h"

namespace {

// Tests share one map object and a fake world. They put a typed handle of the object in the script
// global "handle", wrap it with Object(handle) in a script and compare the script's answers with
// the object's own state.
class ObjectScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    // The further script values are registered after the base SetUp, under the lock that all
    // direct use of the Lua state takes in this file.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    RegisterActionScriptValues(kGuard.GetState());
  }
  void TearDown() override {
    // The breaking test installs a callback that holds a reference to its local list. It must be
    // cleared here, or a later break would write to a list that is gone.
    ActorServices::Get().breakableGroup = nullptr;
    ScriptFixture::TearDown();
  }
  // The object as the handle scripts pass on, in the global "handle".
  template <typename T>
  void Hand(T* pkObject) {
    // The lock lasts to the end of the function, so the push and lua_setglobal, which pops the
    // value again, leave the stack as it was.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::Value<lua_tinker::Handle<T>>::Push(kGuard.GetState(), {pkObject});
    lua_setglobal(kGuard.GetState(), "handle");
  }

  FakeWorld world;
  // A counted pointer and the test's own hold on the object: setting it to null is how the last
  // test makes the object go away under its handles.
  NiPointer<QdObject> object = new QdObject;
};

TEST_F(ObjectScriptTest, TheAttachedNodeIsFoundInTheWorldsSceneHiddenAndRead) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spMark = new NiNode;
  spMark->SetName("mark");
  spMark->SetTranslate(NiPoint3(7, 8, 9));
  spRoot->AttachChild(spMark);
  // Update carries the local translations into world positions. The root has none, so the mark's
  // world position is its own (7, 8, 9).
  spRoot->Update(0.0f);
  Hand<QdIScriptObject>(object);
  Run("o = Object(handle)");
  // What GetObject returns can be wrapped again, so a script can pass the object on.
  EXPECT_TRUE(Is("not o:IsNil() and not Object(o:GetObject()):IsNil()"));
  // The answer while no node is attached. It is kept in one string because it must hold at three
  // stages: at the start, without a scene, and after names that find nothing.
  const char* pcUnattached = "o:GetAttactedObjectPos():IsEqual(Point3(-1, -1, -1))";
  EXPECT_TRUE(Is(pcUnattached));
  Run("o:SetAttachedObject('mark')");
  EXPECT_TRUE(Is(pcUnattached)) << "a world without a scene";
  world.sceneRoot = spRoot;
  // The scene is in place now, so these two show that an unknown name and nil attach nothing by
  // themselves.
  Run("o:SetAttachedObject('none') o:SetAttachedObject(nil)");
  EXPECT_TRUE(Is(pcUnattached));
  Run("o:SetAttachedObject('mark')");
  EXPECT_TRUE(Is("o:GetAttactedObjectPos():IsEqual(Point3(7, 8, 9))"));
  // Attaching also hides the node: it is culled from drawing, though its position can still be
  // read.
  EXPECT_TRUE(spMark->GetAppCulled());
  EXPECT_EQ(object->GetAttachedObjectPos(), NiPoint3(7, 8, 9)) << "the object itself keeps the node";
}

// A pilot hands its world object: a map object becomes an Object, any
// other world object an Object of nothing.
TEST_F(ObjectScriptTest, APilotsWorldObjectIsAnObjectOnlyWhenItIsAMapObject) {
  // The handle has the type of the general world object here, not QdIScriptObject, so Object() has
  // to find out whether a map object is behind it.
  Hand<QdIWorldObject>(object);
  EXPECT_TRUE(Is("not Object(handle):IsNil() and Object(handle):GetActor() ~= nil"));
  NiPointer<QdActor> spActor = new QdActor;
  Hand<QdIWorldObject>(spActor);
  EXPECT_TRUE(Is("Object(handle):IsNil() and Object(handle):GetActor() == nil"));
}

// A pilot's GetObject gives an Object: over its world object when that is
// a map object, over nothing for an actor, no world object or no pilot.
TEST_F(ObjectScriptTest, APilotsObjectIsItsMapObjectOrAnObjectOfNothing) {
  {
    // The block ends the lock before the helper below takes its own.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lwPilotMethods::RegisterWrapper(kGuard.GetState());
  }
  QdPilot pilot;
  NiPointer<QdActor> spActor = new QdActor;
  auto put = [](const char* name, const lwPilot& value) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::Value<lwPilot>::Push(kGuard.GetState(), value);
    lua_setglobal(kGuard.GetState(), name);
  };
  put("p", lwPilot(&pilot));
  put("none", lwPilot());
  // Each row pairs a world object with whether the script's Object is then nil: the map object
  // gives false, the actor and null give true.
  const struct {
    QdIWorldObject* worldObject;
    bool nil;
  } kCases[] = {{object, false}, {spActor, true}, {nullptr, true}};
  for (const auto& c : kCases) {
    // The global "p" was pushed once, over the pilot's address. Each round changes the pilot
    // behind it, so the script value must look up the world object anew at each call.
    pilot.SetWorldObject(c.worldObject);
    EXPECT_EQ(Is("p:GetObject():IsNil()"), c.nil);
    EXPECT_EQ(Is("p:GetObject():GetActor() ~= nil"), !c.nil) << "the Object class's own methods answer";
  }
  // This pilot value has no pilot at all, yet GetObject still gives an Object whose methods can be
  // called.
  EXPECT_TRUE(Is("none:GetObject():IsNil()"));
}

TEST_F(ObjectScriptTest, OnlyABreakableObjectBreaks) {
  std::vector<std::pair<QdObject*, bool>> calls;
  // Records the object and the join flag of each call, so the test sees both whether a break
  // reached the service and in which direction.
  ActorServices::Get().breakableGroup = [&calls](QdObject* pkObject, bool bJoin) { calls.emplace_back(pkObject, bJoin); };
  Hand<QdIScriptObject>(object);
  Run("Object(handle):Break()");
  EXPECT_TRUE(calls.empty());
  object->SetFlags(QdObject::FLAG_BREAKABLE);
  Run("Object(handle):Break()");
  // Exactly one entry: the first Break, made before the flag was set, left none, and the second
  // asks with bJoin false, to leave the group.
  EXPECT_EQ(calls, (std::vector<std::pair<QdObject*, bool>>{{object, false}}));
  EXPECT_TRUE(Is("Object(handle):GetParentGroupGUID():IsEqual(GUID()) and Object(handle):GetVerticalLocation() == 0"));
}

TEST_F(ObjectScriptTest, TheRidingPositionFollowsTheWayPoints) {
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText(R"(<OBJECT><WayPoint POINT="0,0,0"/><WayPoint POINT="10,0,0"/></OBJECT>)", document));
  // The parser is given the first WayPoint node, not the OBJECT element; it must walk on to the
  // next node to learn the point (10, 0, 0).
  object->ParseFromWorldXML(document.RootElement()->FirstChild());
  object->SetFlags(QdObject::FLAG_RIDABLE);
  object->SetSpeed(100);
  object->SetWorldEventStateID(1, 0, true);
  Hand<QdIScriptObject>(object);
  // The path runs from x = 0 to x = 10, and the answer is its end point, not a place beyond it.
  EXPECT_TRUE(Is("Object(handle):GetRidingObjectPosition(2.5):IsEqual(Point3(10, 0, 0))"));
}

TEST_F(ObjectScriptTest, NullAndGoneObjectsAnswerNeutrally) {
  Hand<QdIScriptObject>(object);
  Run("kept = Object(handle)");
  // Drops the last hold while the script still keeps both "kept" and "handle"; the checks below
  // ask through each of them.
  object = nullptr;
  // Each answer has the neutral value of its own type: nil, 0, a zero point, or (-1, -1, -1) for
  // the attached position. The last line wraps nil and a value of another class.
  const std::vector<std::string> kChecks = {
      "kept:IsNil() and kept:GetObject() == nil and Object(handle):IsNil()",
      "kept:GetAttactedObjectPos():IsEqual(Point3(-1, -1, -1)) and kept:GetActor() == nil",
      "kept:GetVerticalLocation() == 0 and kept:GetRidingObjectPosition(1):IsZero()",
      "Object(nil):IsNil() and Object(GetEventTimer()):IsNil()",
  };
  for (const std::string& kCheck : kChecks) EXPECT_TRUE(Is(kCheck)) << kCheck;
  // Methods without an answer are called too, since they must also cope with a gone object.
  Run("kept:Break() kept:SetAttachedObject('x')");
}

}  // namespace
