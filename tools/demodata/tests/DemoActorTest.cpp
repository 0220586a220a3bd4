// The demo's actors as the client reads them from the run folder: each
// definition's model and animation file, its slots, and the sequences that
// the standing and running actions play through them, moving the model's
// bones as the keys of demo/data say.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/app/QdClientSequenceSource.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"

namespace demodata {
namespace {

// From the run folder's programs folder, as the client reads its files,
// with the client's readers of definitions, slots and sequences.
class DemoActorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(m_acPrevious, sizeof(m_acPrevious)), nullptr);
    ASSERT_EQ(chdir(VAELORN_RUN_DIR "/bin"), 0);
    m_kSavedSeams = worldobject::Seams();
    worldobject::Seams().loadActorManager = [](const std::string& path) {
      return NiPointer<NiActorManager>(QdActorManager::Create(path.c_str(), false, true));
    };
    InstallActionSlotReader();
    m_pkSavedSource = IControllerSequenceSource::GetCurrent();
    QdClientSequenceSource::Install();
  }
  void TearDown() override {
    IControllerSequenceSource::SetCurrent(m_pkSavedSource);
    worldobject::Seams() = m_kSavedSeams;
    EXPECT_EQ(chdir(m_acPrevious), 0);
  }

  static bool Read(const std::string& path, QdIXmlObject& object) {
    TiXmlDocument document;
    return document.LoadFile(path.c_str()) && object.ParseXml(document.RootElement());
  }

  ClientServicesRecorder m_kServices;

 private:
  char m_acPrevious[4096] = {};
  WorldObjectSeams m_kSavedSeams;
  IControllerSequenceSource* m_pkSavedSource = nullptr;
};

struct DemoActorCase {
  const char* definition;
  const char* bone;
  float boneHeight;
  // The idle key at which the bone sinks lowest, and the run's first turn.
  float idleLowTime;
  float runTurnTime;
  float runTurnDegrees;
};

// demo/data/1_Cha/Fighter and demo/data/2_Mon/Slime: the fighter's chest
// stands at 45 and sinks 2 at 1 s of its idle; the run turns it 12 degrees
// about y at 0.25 s. The slime's crown stands at 30, sinks 2 at 0.75 s and
// turns 15 degrees at 0.15 s. Half-way to the lowest key the bone has sunk 1.
TEST_F(DemoActorTest, TheActorsStandThenRunByTheirSequences) {
  const DemoActorCase cases[] = {{"../XML/Actor/c_fighter.xml", "chest", 45.0f, 1.0f, 0.25f, 12.0f},
                                 {"../XML/Actor/m_slime.xml", "crown", 30.0f, 0.75f, 0.15f, 15.0f}};
  QdAction idle, run;
  ASSERT_TRUE(Read("../XML/Action/a_idle.xml", idle));
  ASSERT_TRUE(Read("../XML/Action/a_run.xml", run));
  for (const DemoActorCase& entry : cases) {
    SCOPED_TRACE(entry.definition);
    NiPointer<QdActor> actor = new QdActor;
    ASSERT_TRUE(Read(entry.definition, *actor));
    NiActorManager* manager = actor->GetActorManager();
    ASSERT_NE(manager, nullptr);
    NiAVObject* model = manager->GetNIFRoot();
    NiAVObject* bone = model->FindByName(entry.bone);
    ASSERT_NE(bone, nullptr);
    auto* body = NiDynamicCast<NiTriShape>(model->FindByName("body"));
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetSkinInstance(), nullptr);
    EXPECT_EQ(body->GetSkinInstance()->GetBones()[1], bone) << "the skin moves with the model's own bones";
    const auto step = [&](float time) {
      manager->Update(time);
      model->Update(time);
    };

    ASSERT_TRUE(actor->PlaySlot(idle, true));
    EXPECT_EQ(manager->GetTargetAnimation(), 1000001u);
    step(50.0f);
    EXPECT_EQ(manager->GetCurAnimation(), 1000001u);
    step(50.0f + entry.idleLowTime / 2.0f);
    EXPECT_NEAR(bone->GetTranslate().z, entry.boneHeight - 1.0f, 1e-4f);

    ASSERT_TRUE(actor->PlaySlot(run, true));
    EXPECT_EQ(manager->GetTargetAnimation(), 1000002u);
    step(60.0f);
    EXPECT_EQ(manager->GetCurAnimation(), 1000002u);
    step(60.0f + entry.runTurnTime);
    NiMatrix3 turned;
    turned.SetAxisRotation(entry.runTurnDegrees * 3.14159265f / 180.0f, 0.0f, 1.0f, 0.0f);
    for (uint32_t i = 0; i < 9; ++i) {
      EXPECT_NEAR(bone->GetRotate().GetEntry(i / 3, i % 3), turned.GetEntry(i / 3, i % 3), 5e-4f) << i;
    }
    EXPECT_NEAR(bone->GetTranslate().z, entry.boneHeight, 1e-4f) << "the run keys the place the idle moved";
  }
  EXPECT_EQ(m_kServices.errors, std::vector<std::string>{});
  EXPECT_EQ(m_kServices.xmlErrors, std::vector<std::string>{});
  EXPECT_EQ(m_kServices.boxes, std::vector<std::string>{});
}

}  // namespace
}  // namespace demodata
