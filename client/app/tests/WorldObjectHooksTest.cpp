// What world objects ask of the program reaches its owners: the action
// slots of their definitions, the scripts, the sound manager, the scripts'
// add-unit mode and the effect instances.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <memory>

#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldObjectHooks.h"
#include "client/script/LuaRun.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/scene/NiNode.h"

namespace {

class HookedWorldObject : public QdIWorldObject {
 public:
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return false; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
};

// The world objects' hooks as the program installs them, put back after.
class WorldObjectHooksTest : public ::testing::Test {
 protected:
  WorldObjectHooksTest() { InstallClientWorldObjectHooks(); }
  ~WorldObjectHooksTest() override {
    worldobject::Seams() = m_kSaved;
    g_iUseAddUnitThread = m_iSavedAddUnitMode;
  }

  // The object takes the definition it reads.
  static bool Define(QdIWorldObject& kObject, const char* pcXml) {
    TiXmlDocument kDocument;
    kDocument.Parse(pcXml);
    return (new QdIWorldObjectBase)->ParseXml(kDocument.RootElement(), &kObject, false);
  }

  NiPointer<HookedWorldObject> m_spObject = new HookedWorldObject;

 private:
  WorldObjectSeams m_kSaved = worldobject::Seams();
  int32_t m_iSavedAddUnitMode = g_iUseAddUnitThread;
};

}  // namespace

TEST_F(WorldObjectHooksTest, ADefinitionsSlotIsReadAndItsCopiesKeepTheirOwn) {
  ASSERT_TRUE(Define(*m_spObject, "<WORLDOBJECT><SLOT><ITEM NAME=\"Run\" ANIMATION=\"3\"/></SLOT></WORLDOBJECT>"));
  const QdIWorldObjectBase& kBase = *m_spObject->GetWorldObjectBase();
  ASSERT_NE(kBase.GetActionSlot(), nullptr);
  int32_t iSequence = 0;
  ASSERT_TRUE(kBase.GetActionSlot()->GetAnimation("run", iSequence, true));
  EXPECT_EQ(iSequence, 3);
  std::unique_ptr<QdIWorldObjectBase> spCopy(kBase.CreateInstanceCopy());
  ASSERT_NE(spCopy->GetActionSlot(), nullptr);
  EXPECT_NE(spCopy->GetActionSlot(), kBase.GetActionSlot());
  iSequence = 0;
  EXPECT_TRUE(spCopy->GetActionSlot()->GetAnimation("run", iSequence, true));
  EXPECT_EQ(iSequence, 3);
  // An item without a name spoils the slot and the definition.
  NiPointer<HookedWorldObject> spBroken = new HookedWorldObject;
  EXPECT_FALSE(Define(*spBroken, "<WORLDOBJECT><SLOT><ITEM ANIMATION=\"3\"/></SLOT></WORLDOBJECT>"));
  EXPECT_EQ(spBroken->GetWorldObjectBase()->GetActionSlot(), nullptr);
}

TEST_F(WorldObjectHooksTest, ThePickUpScriptGetsTheObjectAndGivesTheAnswer) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), "function Pick(box) picked = box return true end");
  }
  m_spObject->SetWorldObjectBase(new QdIWorldObjectBase);
  m_spObject->SetPickupScript("Pick");
  EXPECT_TRUE(m_spObject->CallPickupScript());
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "picked");
    EXPECT_EQ(lua_tinker::read<lua_tinker::Handle<QdIWorldObject>>(kGuard.GetState(), -1).pointer, m_spObject);
    lua_pop(kGuard.GetState(), 1);
  }
  // A name the scripts do not define answers false.
  m_spObject->SetPickupScript("NoSuchPick");
  EXPECT_FALSE(m_spObject->CallPickupScript());
  QdScriptState::Instance().Close();
  // An object that is no pet's has no caller.
  EXPECT_EQ(worldobject::Seams().petCaller(m_spObject), nullptr);
}

TEST_F(WorldObjectHooksTest, SoundsGoToTheSoundManagerWhileThereIsOne) {
  EXPECT_FALSE(worldobject::Seams().playSound(0, "Hit", 1.0f, 10.0f, 20.0f, m_spObject));
  effecttest::RecordingEffectSound kSound;
  m_spObject->AttachToSound(2, "Hit", 0.5f, 10.0f, 20.0f);
  ASSERT_EQ(kSound.m_kPlays.size(), 1u);
  EXPECT_EQ(kSound.m_kPlays[0].iKind, 2);
  EXPECT_EQ(kSound.m_kPlays[0].kID, "Hit");
  EXPECT_FLOAT_EQ(kSound.m_kPlays[0].fVolume, 0.5f);
  EXPECT_EQ(kSound.m_kPlays[0].pkObject, m_spObject);
}

TEST_F(WorldObjectHooksTest, TheAddUnitModeAndEffectInstancesAreTheProgramsOwn) {
  g_iUseAddUnitThread = 2;
  EXPECT_EQ(worldobject::Seams().addUnitMode(), 2);
  // With mode 2 a definition loads no model: a missing file is no failure.
  EXPECT_TRUE(Define(*m_spObject, "<WORLDOBJECT><KFMPATH>missing.kfm</KFMPATH></WORLDOBJECT>"));
  NiPointer<QdNifParticle> spEffect = new QdNifParticle;
  NiPointer<NiNode> spNode = new NiNode;
  EXPECT_TRUE(worldobject::IsEffect(spEffect));
  EXPECT_FALSE(worldobject::IsEffect(spNode));
}
