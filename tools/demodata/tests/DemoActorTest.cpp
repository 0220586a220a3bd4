// The demo's actors as the client reads them from the run folder: each
// definition's model and animation file, its slots, and the sequences that
// the standing and running actions play through them, moving the model's
// bones as the keys of demo/data say.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

// Where a bone stands and how it is turned (about the axis, in degrees) a
// time after its sequence started.
struct DemoBonePose {
  float time;
  NiPoint3 place;
  float turn[4];
};

struct DemoActorCase {
  const char* definition;
  const char* bone;
  const char* skin;
  DemoBonePose idle;
  DemoBonePose run;
};

void ExpectBonePose(const NiAVObject& bone, const DemoBonePose& pose) {
  EXPECT_NEAR(bone.GetTranslate().x, pose.place.x, 1e-4f);
  EXPECT_NEAR(bone.GetTranslate().y, pose.place.y, 1e-4f);
  EXPECT_NEAR(bone.GetTranslate().z, pose.place.z, 1e-4f);
  // As unit turns, a turn and its negation alike: the blend of the
  // sequences leaves the bone's turn a little short of unit length.
  NiMatrix3 turned;
  turned.SetAxisRotation(pose.turn[3] * 3.14159265f / 180.0f, pose.turn[0], pose.turn[1], pose.turn[2]);
  NiQuaternion expected, actual;
  expected.FromRotation(turned);
  actual.FromRotation(bone.GetRotate());
  const float length = std::sqrt(NiQuaternion::Dot(actual, actual));
  ASSERT_GT(length, 0.99f);
  const float sign = NiQuaternion::Dot(expected, actual) < 0.0f ? -1.0f / length : 1.0f / length;
  EXPECT_NEAR(actual.w * sign, expected.w, 5e-4f);
  EXPECT_NEAR(actual.x * sign, expected.x, 5e-4f);
  EXPECT_NEAR(actual.y * sign, expected.y, 5e-4f);
  EXPECT_NEAR(actual.z * sign, expected.z, 5e-4f);
}

// demo/data/1_Cha/Fighter: the humanoid's left leg hangs from the hips
// (1.05 to the side), turned half round about x. The stand (79 frames at 30
// a second) stands at its frame 40 at the first step and comes round to its
// frame 1 at the second, where the package's keys hold the leg within 0.01
// degrees of that; the walk swings it 45 degrees further at its frame 5:
// 225 degrees in the file's right-handed turns, which the engine's axis
// rotations (turning the other way, as the demo's "turn" does) name -225. demo/data/2_Mon/Slime: the slime's crown
// stands at 30, sinks 2 at 0.75 s of its idle (half-way there it has sunk
// 1) and turns 15 degrees about y at 0.15 s of its run.
TEST_F(DemoActorTest, TheActorsStandThenRunByTheirSequences) {
  const DemoActorCase cases[] = {
      {"../XML/Actor/c_fighter.xml",
       "Leg_Left",
       "fighter_skin",
       {40.0f / 30.0f, {1.05f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 180.0f}},
       {5.0f / 30.0f, {1.05f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, -225.0f}}},
      {"../XML/Actor/m_slime.xml", "crown", "body", {0.375f, {0.0f, 0.0f, 29.0f}, {0.0f, 1.0f, 0.0f, 0.0f}},
       {0.15f, {0.0f, 0.0f, 30.0f}, {0.0f, 1.0f, 0.0f, 15.0f}}}};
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
    auto* body = NiDynamicCast<NiTriShape>(model->FindByName(entry.skin));
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetSkinInstance(), nullptr);
    NiAVObject* const* bones = body->GetSkinInstance()->GetBones();
    EXPECT_NE(std::find(bones, bones + body->GetSkinInstance()->GetBoneCount(), bone),
              bones + body->GetSkinInstance()->GetBoneCount())
        << "the skin moves with the model's own bones";
    const auto step = [&](float time) {
      manager->Update(time);
      model->Update(time);
    };

    ASSERT_TRUE(actor->PlaySlot(idle, true));
    EXPECT_EQ(manager->GetTargetAnimation(), 1000001u);
    step(50.0f);
    EXPECT_EQ(manager->GetCurAnimation(), 1000001u);
    step(50.0f + entry.idle.time);
    ExpectBonePose(*bone, entry.idle);

    ASSERT_TRUE(actor->PlaySlot(run, true));
    EXPECT_EQ(manager->GetTargetAnimation(), 1000002u);
    step(60.0f);
    EXPECT_EQ(manager->GetCurAnimation(), 1000002u);
    step(60.0f + entry.run.time);
    ExpectBonePose(*bone, entry.run);
  }
  EXPECT_EQ(m_kServices.errors, std::vector<std::string>{});
  EXPECT_EQ(m_kServices.xmlErrors, std::vector<std::string>{});
  EXPECT_EQ(m_kServices.boxes, std::vector<std::string>{});
}

// The death effect's action, a_die: an effect (standing does not cut it
// short) that plays each actor's die sequence, 1000005, which holds once it
// has played.
TEST_F(DemoActorTest, TheDeathActionPlaysTheDieSequenceAndHoldsIt) {
  QdAction die;
  ASSERT_TRUE(Read("../XML/Action/a_die.xml", die));
  EXPECT_EQ(die.GetID(), "a_die");
  EXPECT_EQ(die.GetActionType(), "EFFECT");
  for (const char* definition : {"../XML/Actor/c_fighter.xml", "../XML/Actor/m_slime.xml"}) {
    SCOPED_TRACE(definition);
    NiPointer<QdActor> actor = new QdActor;
    ASSERT_TRUE(Read(definition, *actor));
    NiActorManager* manager = actor->GetActorManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(actor->PlaySlot(die, true));
    EXPECT_EQ(manager->GetTargetAnimation(), 1000005u);
    for (const float time : {50.0f, 60.0f}) {
      manager->Update(time);
      manager->GetNIFRoot()->Update(time);
      EXPECT_EQ(manager->GetCurAnimation(), 1000005u) << time;
    }
  }
  EXPECT_EQ(m_kServices.errors, std::vector<std::string>{});
  EXPECT_EQ(m_kServices.xmlErrors, std::vector<std::string>{});
}

}  // namespace
}  // namespace demodata
