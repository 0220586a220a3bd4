// The program's mission world hands the guardian's range effect to the
// actor's own script attach, over the ground under its point, and finds
// the install points among the map's trigger nodes.
#include "client/features/mission/ProgramMissionWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/world/QdWorld.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

struct RangeAttachCall {
  QdActor* pkActor = nullptr;
  int32_t iSlot = 0;
  NiPoint3 kPoint;
  NiMatrix3 kRotation;
  std::string kId;
  float fScale = 0.0f;
};

// Swaps the actors' attach hook for one that records its arguments in calls and reports success,
// so the tests see exactly what the program's world passes on.
class ProgramMissionWorldTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ActorServices::Get().attachParticleAtPoint = [this](QdActor& kActor, int32_t iSlot, const NiPoint3& kPoint,
                                                        const NiMatrix3& kRotation, const std::string& kId,
                                                        float fScale) {
      calls.push_back({&kActor, iSlot, kPoint, kRotation, kId, fScale});
      return true;
    };
  }
  // The recording hook holds this fixture's address, so the kept one goes back before the fixture
  // is gone; otherwise a later test would call into a dead object.
  void TearDown() override {
    ActorServices::Get().attachParticleAtPoint = kept;
    MissionTest::TearDown();
  }

  // Copied by the member initialiser, which runs when the fixture is built and so before SetUp
  // replaces the hook.
  std::function<bool(QdActor&, int32_t, const NiPoint3&, const NiMatrix3&, const std::string&, float)> kept =
      ActorServices::Get().attachParticleAtPoint;
  std::vector<RangeAttachCall> calls;
  ProgramMissionWorld programWorld;
};

// Without ground bodies the ray finds nothing: the effect stands at the
// point raised by both lifts, unturned, at the scale and slot given.
TEST_F(ProgramMissionWorldTest, TheRangeEffectGoesThroughTheActorsAttachUnturned) {
  const NiPoint3 kPoint(10.0f, -5.0f, 2.0f);
  EXPECT_FALSE(programWorld.AttachGroundEffectToActor(bryn->unit.GetID(), 463743, "eff_range", 2.0f, kPoint, 20.0f,
                                                      4.0f))
      << "no world";
  // Constructing the world is enough for programWorld to find it: nothing is handed over, and the
  // same call that failed above succeeds below once the actor is known.
  QdWorld kWorld;
  EXPECT_FALSE(programWorld.AttachGroundEffectToActor(friendtest::GuidOf(L'9'), 463743, "eff_range", 2.0f, kPoint,
                                                      20.0f, 4.0f))
      << "no such actor";
  // Both refusals have to come before the hook is reached.
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(programWorld.AttachGroundEffectToActor(bryn->unit.GetID(), 463743, "eff_range", 2.0f, kPoint, 20.0f,
                                                     4.0f));
  ASSERT_EQ(calls.size(), 1u);
  const RangeAttachCall& kCall = calls.front();
  EXPECT_EQ(kCall.pkActor, static_cast<QdActor*>(bryn->actor));
  EXPECT_EQ(kCall.iSlot, 463743);
  // The height is the point's own plus both lifts, 2 + 20 + 4 = 26, while x and y stay as given.
  EXPECT_EQ(kCall.kPoint, NiPoint3(10.0f, -5.0f, 26.0f));
  EXPECT_EQ(kCall.kRotation, NiMatrix3::IDENTITY);
  EXPECT_EQ(kCall.kId, "eff_range");
  EXPECT_FLOAT_EQ(kCall.fScale, 2.0f);

  // An assigned nullptr leaves the std::function empty, and calling an empty one would throw, so
  // the attach has to test it first and answer false.
  ActorServices::Get().attachParticleAtPoint = nullptr;
  EXPECT_FALSE(programWorld.AttachGroundEffectToActor(bryn->unit.GetID(), 463743, "eff_range", 2.0f, kPoint, 20.0f,
                                                      4.0f))
      << "no attach handed to the actors";
}

// Every name from Guardian_00 to Guardian_99 is looked up among the map's
// trigger nodes on the defence levels: the two the map holds are entered
// with their places, each of the 98 others is logged as missing. Off those
// levels nothing is looked up.
TEST_F(ProgramMissionWorldTest, TheInstallPointsAreTheMapsTriggerNodesAndEachMissingOneIsLogged) {
  struct SCase {
    int32_t iLevel;
    bool bRegisters;
  };
  // Level 7 is the neighbour just below the two defence levels. Each pass builds its own world and
  // trigger nodes.
  for (const SCase& kCase : {SCase{7, false}, SCase{8, true}, SCase{9, true}}) {
    SCOPED_TRACE(kCase.iLevel);
    QdWorld kWorld;
    kWorld.SetID("w_defence");
    kWorld.SetDifficultyLevel(kCase.iLevel);
    NiPointer<NiNode> spTriggers = new NiNode;
    spTriggers->SetName("triggers");
    // Two names fit the Guardian_00 to Guardian_99 scheme; trg_gate is a trigger outside it and
    // must be neither entered nor logged.
    for (const auto& [pcName, kPos] : {std::pair<const char*, NiPoint3>{"Guardian_00", NiPoint3(300.0f, -150.0f, 0.0f)},
                                       std::pair<const char*, NiPoint3>{"Guardian_37", NiPoint3(-60.0f, -630.0f, 0.0f)},
                                       std::pair<const char*, NiPoint3>{"trg_gate", NiPoint3(5.0f, 5.0f, 0.0f)}}) {
      NiNode* pkPoint = new NiNode;
      pkPoint->SetName(pcName);
      pkPoint->SetTranslate(kPos);
      spTriggers->AttachChild(pkPoint);
    }
    // Update carries the translations just set into the nodes' world transforms.
    spTriggers->Update(0.0f);
    kWorld.SetNamedRoot("triggers", spTriggers);
    // Puts the program's world where the fixture's recorder stood, so that Init searches the nodes
    // built above.
    QdMissionMgr::SetWorld(&programWorld);

    // The capture has to stand before Init runs, since the missing names are logged during that
    // call.
    EngineLogCapture kLog(8);
    QdMissionMgr::Instance().Init();
    const std::string kText = kLog.Text();
    const QdMissionMgr::CONT_INSTALL_POINT& kPoints = QdMissionMgr::Instance().GetInstallPointMap();
    if (!kCase.bRegisters) {
      EXPECT_TRUE(kPoints.empty());
      EXPECT_EQ(kText, "");
      continue;
    }
    ASSERT_EQ(kPoints.size(), 2u);
    EXPECT_EQ(kPoints.at(L"Guardian_00"), NiPoint3(300.0f, -150.0f, 0.0f));
    EXPECT_EQ(kPoints.at(L"Guardian_37"), NiPoint3(-60.0f, -630.0f, 0.0f));
    size_t uiLines = 0;
    // Counts the matches by searching again from one past the last hit until none is left: 100
    // names less the two present give 98.
    for (size_t uiAt = kText.find("can't find trigger "); uiAt != std::string::npos;
         uiAt = kText.find("can't find trigger ", uiAt + 1)) {
      ++uiLines;
    }
    EXPECT_EQ(uiLines, 98u);
    // A sample at the edges: the name after 00, those on both sides of 37, and the last one. The
    // newline in the pattern ties the match to the end of the line.
    for (const char* pcMissing : {"Guardian_01", "Guardian_36", "Guardian_38", "Guardian_99"}) {
      EXPECT_NE(kText.find(std::string("can't find trigger ") + pcMissing + " name in w_defence world\n"),
                std::string::npos)
          << pcMissing;
    }
    for (const char* pcPresent : {"Guardian_00", "Guardian_37", "trg_gate"}) {
      EXPECT_EQ(kText.find(pcPresent), std::string::npos) << pcPresent;
    }
  }
}

}  // namespace
