// Animation descriptions: the files the engine's animation tool and actor
// manager load back, the sequences playing as their keys say, and every
// broken description refused with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNode.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoAnimation.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoScene.h"

namespace demodata {
namespace {

const char kFighterAnimation[] =
    "# the fighter\n"
    "model fighter.nif\n"
    "root fighter\n"
    "sequence 7 idle f_idle.kf\n"
    "key chest 0 at 0 0 45\n"
    "key chest 1 at 0 0 43\n"
    "key chest 2 at 0 0 45\n"
    "sequence 1000002 run f_run.kf\n"
    "key chest 0 turn 0 1 0 0\n"
    "key chest 0.25 turn 0 1 0 12 at 0 0 46\n"
    "key chest 1 turn 0 1 0 0 at 0 0 45\n"
    "sequence 1000003 attack f_attack.kf once\n"
    "key chest 0 at 0 0 45\n"
    "key chest 0.5 at 0 0 40\n";

// The animation and a model of a root with two bones written into a folder.
class WrittenAnimation {
 public:
  explicit WrittenAnimation(const char* text) {
    DemoFaults faults;
    Bytes scene;
    EXPECT_TRUE(BuildDemoScene("fighter.nif.scene",
                               "node fighter\nnode hips parent fighter\nnode chest parent hips at 0 0 45\n", scene,
                               faults));
    Write("fighter.nif", scene);
    EXPECT_TRUE(BuildDemoAnimation("a.kfm.animation", text, files, faults))
        << (faults.Empty() ? "" : faults.All().front());
    Write("a.kfm", files.animation);
    for (const auto& [name, bytes] : files.sequences) Write(name, bytes);
  }
  std::string Path(const std::string& name) const { return m_kFolder / name; }

  DemoAnimationFiles files;

 private:
  void Write(const std::string& name, const Bytes& bytes) {
    vtest::WriteFile(m_kFolder / name, std::string(bytes.begin(), bytes.end()));
  }
  vtest::TempDir m_kFolder;
};

TEST(DemoAnimationTest, TheToolLoadsBackTheModelItsRootAndItsSequencesById) {
  WrittenAnimation written(kFighterAnimation);
  ASSERT_EQ(written.files.sequences.size(), 3u);
  EXPECT_EQ(written.files.sequences[0].first, "f_idle.kf");
  EXPECT_EQ(written.files.sequences[1].first, "f_run.kf");
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  ASSERT_EQ(tool->LoadFile(written.Path("a.kfm").c_str()), NiKFMTool::KFM_SUCCESS);
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelPath()), "fighter.nif");
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelRoot()), "fighter");
  std::vector<uint32_t> ids = tool->GetSequenceIDs();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<uint32_t>{7, 1000002, 1000003}));
  ASSERT_NE(tool->GetSequence(7), nullptr);
  EXPECT_STREQ(static_cast<const char*>(tool->GetSequence(7)->m_kFilename), "f_idle.kf");
  ASSERT_NE(tool->GetSequence(1000002), nullptr);
  EXPECT_STREQ(static_cast<const char*>(tool->GetSequence(1000002)->m_kFilename), "f_run.kf");
  EXPECT_EQ(tool->GetSequence(8), nullptr);
}

// A KF file holds one sequence over [0, last key] with "start" and "end" at
// its ends, looping unless it plays once.
TEST(DemoAnimationTest, ASequenceFileHoldsItsSequenceLoopingOrPlayingOnce) {
  WrittenAnimation written(kFighterAnimation);
  NiPointer<NiControllerSequence> idle = NiControllerSequence::LoadFromKF(written.Path("f_idle.kf").c_str(), 0);
  ASSERT_NE(idle, nullptr);
  EXPECT_STREQ(static_cast<const char*>(idle->GetName()), "idle");
  EXPECT_EQ(idle->GetCycleType(), NiControllerSequence::LOOP);
  EXPECT_EQ(idle->GetBeginKeyTime(), 0.0f);
  EXPECT_EQ(idle->GetEndKeyTime(), 2.0f);
  EXPECT_EQ(idle->GetKeyTimeAt(NiFixedString("start")), 0.0f);
  EXPECT_EQ(idle->GetKeyTimeAt(NiFixedString("end")), 2.0f);
  ASSERT_EQ(idle->GetInterpolatorCount(), 1u);
  EXPECT_STREQ(static_cast<const char*>(idle->GetTag(0).m_kObjectName), "chest");
  EXPECT_STREQ(static_cast<const char*>(idle->GetTag(0).m_kControllerType), "NiTransformController");
  NiPointer<NiControllerSequence> attack = NiControllerSequence::LoadFromKF(written.Path("f_attack.kf").c_str(), 0);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->GetCycleType(), NiControllerSequence::CLAMP);
  EXPECT_EQ(attack->GetEndKeyTime(), 0.5f);
}

// The actor manager loads the model and both sequences through the animation
// file; a sequence plays from the time it starts. The idle keys 45, 43, 45
// over two seconds put the chest at 45 - 2 x 0.5 = 44 half a second in and,
// looping, at 43 + 2 x 0.25 = 43.5 1.25 seconds into the second round. The
// run turns the chest 12 degrees about y at its key, 0.25 s in, and moves it
// from 45 to 46 on the way; half-way to the next key, 0.625 s in, it stands
// at 45.5.
TEST(DemoAnimationTest, TheActorManagerPlaysTheSequencesAsTheirKeysSay) {
  WrittenAnimation written(kFighterAnimation);
  NiPointer<NiActorManager> actor = NiActorManager::Create(written.Path("a.kfm").c_str(), false, true);
  ASSERT_NE(actor, nullptr);
  ASSERT_NE(actor->GetSequence(7), nullptr);
  ASSERT_NE(actor->GetSequence(1000002), nullptr);
  NiAVObject* chest = actor->GetNIFRoot()->FindByName("chest");
  ASSERT_NE(chest, nullptr);
  const auto step = [&actor](float time) {
    actor->Update(time);
    actor->GetNIFRoot()->Update(time);
  };
  ASSERT_TRUE(actor->SetTargetAnimation(7));
  step(10.0f);
  EXPECT_EQ(actor->GetCurAnimation(), 7u);
  step(10.5f);
  EXPECT_NEAR(chest->GetTranslate().z, 44.0f, 1e-4f);
  EXPECT_EQ(chest->GetTranslate().x, 0.0f);
  step(13.25f);
  EXPECT_NEAR(chest->GetTranslate().z, 43.5f, 1e-4f);

  actor->Reset();
  ASSERT_TRUE(actor->SetTargetAnimation(1000002));
  step(20.0f);
  EXPECT_EQ(actor->GetCurAnimation(), 1000002u);
  step(20.25f);
  NiMatrix3 turned;
  turned.SetAxisRotation(12.0f * 3.14159265f / 180.0f, 0.0f, 1.0f, 0.0f);
  // Turns pass the engine's fast approximate blending: within 0.01 degrees.
  for (uint32_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(chest->GetRotate().GetEntry(i / 3, i % 3), turned.GetEntry(i / 3, i % 3), 5e-4f) << i;
  }
  EXPECT_NEAR(chest->GetTranslate().z, 46.0f, 1e-4f);
  step(20.625f);
  EXPECT_NEAR(chest->GetTranslate().z, 45.5f, 1e-4f);
}

TEST(DemoAnimationTest, ABrokenDescriptionIsRefusedWithItsLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"model a.nif\n", "a.kfm.animation: an animation names its model and its root node"},
      {"model a.nif\nroot a\nroot b\n",
       "a.kfm.animation:3: a line is \"model FILE\", \"root NODE\" (each once), \"sequence\" or \"key\""},
      {"model a.nif extra\nroot a\n",
       "a.kfm.animation:1: a line is \"model FILE\", \"root NODE\" (each once), \"sequence\" or \"key\""},
      {"model a.nif\nroot a\nkey b 0 at 0 0 0\n", "a.kfm.animation:3: a key follows its sequence"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kfm\n",
       "a.kfm.animation:3: a sequence is \"sequence ID NAME FILE\" and maybe \"once\": an id from 0 to 2147483647 "
       "and a file name ending in \".kf\""},
      {"model a.nif\nroot a\nsequence 1 idle in/idle.kf\n",
       "a.kfm.animation:3: a sequence is \"sequence ID NAME FILE\" and maybe \"once\": an id from 0 to 2147483647 "
       "and a file name ending in \".kf\""},
      {"model a.nif\nroot a\nsequence -1 idle idle.kf\n",
       "a.kfm.animation:3: a sequence is \"sequence ID NAME FILE\" and maybe \"once\": an id from 0 to 2147483647 "
       "and a file name ending in \".kf\""},
      {"model a.nif\nroot a\nsequence 1 hit hit.kf twice\n",
       "a.kfm.animation:3: a sequence is \"sequence ID NAME FILE\" and maybe \"once\": an id from 0 to 2147483647 "
       "and a file name ending in \".kf\""},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 1 at 0 0 0\nsequence 1 run run.kf\n",
       "a.kfm.animation:5: a sequence's id and file are its own"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 1 at 0 0 0\nsequence 2 run idle.kf\n",
       "a.kfm.animation:5: a sequence's id and file are its own"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 1\n",
       "a.kfm.animation:4: a key is \"key NODE TIME\" (seconds from 0), then \"at X Y Z\", \"turn X Y Z DEGREES\" "
       "or both"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b -1 at 0 0 0\n",
       "a.kfm.animation:4: a key is \"key NODE TIME\" (seconds from 0), then \"at X Y Z\", \"turn X Y Z DEGREES\" "
       "or both"},
      // A number is a finite one.
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b inf at 0 0 0\n",
       "a.kfm.animation:4: a key is \"key NODE TIME\" (seconds from 0), then \"at X Y Z\", \"turn X Y Z DEGREES\" "
       "or both"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 1 at nan 0 0\n",
       "a.kfm.animation:4: a key is \"key NODE TIME\" (seconds from 0), then \"at X Y Z\", \"turn X Y Z DEGREES\" "
       "or both"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 1 at 0 0 0 at 1 1 1\n",
       "a.kfm.animation:4: a key is \"key NODE TIME\" (seconds from 0), then \"at X Y Z\", \"turn X Y Z DEGREES\" "
       "or both"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 1 turn 0 0 0 30\n",
       "a.kfm.animation:4: a key's turn needs an axis"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 1 at 0 0 0\nkey c 0 at 0 0 0\nkey b 1 at 0 0 1\n",
       "a.kfm.animation:6: the keys of a node come in time order, one a time"},
      {"model a.nif\nroot a\nsequence 1 idle idle.kf\nkey b 0 at 0 0 0\n",
       "a.kfm.animation: the sequence idle needs keys after its start"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.text);
    DemoFaults faults;
    DemoAnimationFiles files;
    EXPECT_FALSE(BuildDemoAnimation("a.kfm.animation", entry.text, files, faults));
    ASSERT_EQ(faults.All().size(), 1u);
    EXPECT_EQ(faults.All().front(), entry.fault);
  }
}

}  // namespace
}  // namespace demodata
