// What world objects ask of the program reaches its owners: the sound
// manager and the scripts' add-unit mode.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldObjectHooks.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/audio/NiMilesSource.h"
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
  int32_t m_iSavedAddUnitMode = g_iUseAddUnitThread.load();
};

}  // namespace

TEST_F(WorldObjectHooksTest, SoundsGoToTheSoundManagerWhileThereIsOne) {
  // An object that is no pet's has no caller to stand in for it.
  EXPECT_EQ(worldobject::Seams().petCaller(m_spObject), nullptr);
  EXPECT_FALSE(worldobject::Seams().playSound(0, "Hit", 1.0f, 10.0f, 20.0f, m_spObject));
  effecttest::RecordingEffectSound kSound;
  m_spObject->AttachToSound(2, "Hit", 0.5f, 10.0f, 20.0f);
  ASSERT_EQ(kSound.m_kPlays.size(), 1u);
  EXPECT_EQ(kSound.m_kPlays[0].iKind, 2);
  EXPECT_EQ(kSound.m_kPlays[0].kID, "Hit");
  EXPECT_FLOAT_EQ(kSound.m_kPlays[0].fVolume, 0.5f);
  EXPECT_EQ(kSound.m_kPlays[0].pkObject, m_spObject);
}

TEST_F(WorldObjectHooksTest, TheScriptsAddUnitModeDecidesWhetherDefinitionsLoadModels) {
  g_iUseAddUnitThread = 2;
  EXPECT_EQ(worldobject::Seams().addUnitMode(), 2);
  // With mode 2 a definition loads no model: a missing file is no failure.
  EXPECT_TRUE(Define(*m_spObject, "<WORLDOBJECT><KFMPATH>missing.kfm</KFMPATH></WORLDOBJECT>"));
}

// Sources hung below the object, at any depth, leave it when it is cleaned
// up; what else hangs there stays.
TEST_F(WorldObjectHooksTest, ACleanedUpObjectsSoundsLeaveTheSceneWithIt) {
  NiPointer<NiMilesSource> spOwn = new NiMilesSource(NiAudioSource::TYPE_3D);
  NiPointer<NiMilesSource> spDeep = new NiMilesSource(NiAudioSource::TYPE_3D);
  NiPointer<NiMilesSource> spNext = new NiMilesSource(NiAudioSource::TYPE_3D);
  NiPointer<NiNode> spBone = new NiNode;
  NiPointer<NiNode> spKept = new NiNode;
  m_spObject->AttachChild(spOwn);
  m_spObject->AttachChild(spBone);
  spBone->AttachChild(spDeep);
  spBone->AttachChild(spNext);
  spBone->AttachChild(spKept);
  EXPECT_TRUE(m_spObject->BeforeCleanUp());
  EXPECT_EQ(spOwn->GetParent(), nullptr);
  EXPECT_EQ(spDeep->GetParent(), nullptr);
  EXPECT_EQ(spNext->GetParent(), nullptr) << "the walk goes on past a detached source";
  EXPECT_EQ(spBone->GetParent(), m_spObject);
  EXPECT_EQ(spKept->GetParent(), spBone);
  EXPECT_EQ(spBone->GetChildCount(), 1u);
}
