// The script class over a map's placed objects, against a recording object:
// the attached scene node, the actor check, breaking and a gone object.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "client/script/LuaValue.h"
#include "client/script/feature/QdIScriptObject.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "engine/scene/NiNode.h"

namespace {

class RecordingObject : public QdIScriptObject {
 public:
  NiNode* GetWorldSceneRoot() const override { return pkRoot; }
  IActionActor* GetActor() override { return pkActor; }
  Kt::GUID GetParentGroupGUID() const override { return kGroup; }
  int32_t GetVerticalLocation() const override { return 3; }
  NiPoint3 GetRidingObjectPosition(float fTime) const override { return NiPoint3(fTime, 0, 0); }
  uint32_t GetObjectFlags() const override { return uiFlags; }
  void Break() override { ++iBreaks; }

  NiNode* pkRoot = nullptr;
  IActionActor* pkActor = nullptr;
  Kt::GUID kGroup;
  uint32_t uiFlags = 0;
  int iBreaks = 0;
};

class ObjectScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    RegisterActionScriptValues(kGuard.GetState());
  }
  void Hand(QdIScriptObject* pkObject) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::Value<lua_tinker::Handle<QdIScriptObject>>::Push(kGuard.GetState(), {pkObject});
    lua_setglobal(kGuard.GetState(), "handle");
  }
};

TEST_F(ObjectScriptTest, TheAttachedNodeIsFoundHiddenAndRead) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spMark = new NiNode;
  spMark->SetName("mark");
  spMark->SetTranslate(NiPoint3(7, 8, 9));
  spRoot->AttachChild(spMark);
  spRoot->Update(0.0f);
  RecordingObject kObject;
  Hand(&kObject);
  Run("o = Object(handle)");
  EXPECT_TRUE(Is("not o:IsNil() and Object(o:GetObject()):GetVerticalLocation() == 3"));
  const char* pcUnattached = "o:GetAttactedObjectPos():IsEqual(Point3(-1, -1, -1))";
  EXPECT_TRUE(Is(pcUnattached));
  Run("o:SetAttachedObject('mark')");
  EXPECT_TRUE(Is(pcUnattached)) << "no world";
  kObject.pkRoot = spRoot;
  Run("o:SetAttachedObject('none') o:SetAttachedObject(nil)");
  EXPECT_TRUE(Is(pcUnattached));
  Run("o:SetAttachedObject('mark')");
  EXPECT_TRUE(Is("o:GetAttactedObjectPos():IsEqual(Point3(7, 8, 9))"));
  EXPECT_TRUE(spMark->GetAppCulled());
}

TEST_F(ObjectScriptTest, GetActorIsNilForAnObjectThatIsNoActor) {
  RecordingObject kObject;
  FakeActionActor kActor;
  Hand(&kObject);
  EXPECT_TRUE(Is("Object(handle):GetActor() == nil"));
  kObject.pkActor = &kActor;
  EXPECT_TRUE(Is("Object(handle):GetActor() ~= nil"));
}

TEST_F(ObjectScriptTest, OnlyABreakableObjectBreaks) {
  RecordingObject kObject;
  Hand(&kObject);
  Run("Object(handle):Break()");
  EXPECT_EQ(kObject.iBreaks, 0);
  kObject.uiFlags = 3;
  Run("Object(handle):Break()");
  EXPECT_EQ(kObject.iBreaks, 1);
  EXPECT_TRUE(Is("Object(handle):GetRidingObjectPosition(2.5):GetX() == 2.5"));
  EXPECT_TRUE(Is("Object(handle):GetParentGroupGUID():IsEqual(GUID())"));
}

TEST_F(ObjectScriptTest, NullAndGoneObjectsAnswerNeutrally) {
  auto* pkObject = new RecordingObject;
  Hand(pkObject);
  Run("kept = Object(handle)");
  delete pkObject;
  const std::vector<std::string> kChecks = {
      "kept:IsNil() and kept:GetObject() == nil and Object(handle):IsNil()",
      "kept:GetAttactedObjectPos():IsEqual(Point3(-1, -1, -1)) and kept:GetActor() == nil",
      "kept:GetVerticalLocation() == 0 and kept:GetRidingObjectPosition(1):IsZero()",
      "Object(nil):IsNil() and Object(GetEventTimer()):IsNil()",
  };
  for (const std::string& kCheck : kChecks) EXPECT_TRUE(Is(kCheck)) << kCheck;
  Run("kept:Break() kept:SetAttachedObject('x')");
}

}  // namespace
