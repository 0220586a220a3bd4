// The particle system: modifier order, the frame update, resets, world
// space, clones and the two controllers that drive a system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParticleTestSupport.h"
#include "engine/particles/NiPSysBoundUpdateModifier.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiPSysEmitterSpeedCtlr.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiPSysResetOnLoopCtlr.h"
#include "engine/particles/NiPSysUpdateCtlr.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNode.h"

namespace {

// Writes what the system asks of it into a shared log.
class LoggingPSysModifier : public NiPSysModifier {
 public:
  // The log is kept by reference and must outlive the modifier. The tests declare the log before
  // the system pointer, so it is destroyed after the system.
  LoggingPSysModifier(const char* pcName, uint32_t uiOrder, std::vector<std::string>& kLog)
      : NiPSysModifier(pcName, uiOrder), m_kLog(kLog) {}
  void Update(float fTime, NiPSysData* pkData) override {
    // The live count is read at the moment of the call, so an entry also shows whether a reset
    // came before this update. std::to_string prints a float with six decimals, hence "2.000000"
    // in the expected text.
    m_kLog.push_back(std::string(GetName()) + " update " + std::to_string(fTime) + " live " +
                     std::to_string(pkData->GetActiveVertexCount()));
  }
  void Initialize(NiPSysData*, uint16_t usIndex) override {
    m_kLog.push_back(std::string(GetName()) + " init " + std::to_string(usIndex));
  }
  void ResetParticleSystem() override { m_kLog.push_back(std::string(GetName()) + " reset"); }
  // A clone writes into the same log as its source. The null name and zero order are only there to
  // construct the object; CopyMembers does the copying.
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new LoggingPSysModifier(nullptr, 0, m_kLog);
    CopyMembers(pkClone, kContext);
    return pkClone;
  }

 private:
  std::vector<std::string>& m_kLog;
};

// Lists names by chain index, so the result shows the order the system keeps, not the order of the
// AddModifier calls.
std::vector<std::string> ModifierNames(const NiParticleSystem& kSystem) {
  std::vector<std::string> kNames;
  for (uint32_t i = 0; i < kSystem.GetModifierCount(); ++i) kNames.emplace_back(kSystem.GetModifierAt(i)->GetName());
  return kNames;
}

TEST(NiParticleSystem, ModifiersRunInOrderAndEqualOrdersKeepTheirInsertion) {
  std::vector<std::string> kLog;
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  // The orders go in as 6000, 0, 3000, 3000. Sorting gives 0, 3000, 3000, 6000, and the two equal
  // ones stay as added, so index 2 is "tieB".
  spSystem->AddModifier(new LoggingPSysModifier("late", 6000, kLog));
  spSystem->AddModifier(new LoggingPSysModifier("first", 0, kLog));
  spSystem->AddModifier(new LoggingPSysModifier("tieA", 3000, kLog));
  spSystem->AddModifier(new LoggingPSysModifier("tieB", 3000, kLog));
  EXPECT_EQ(ModifierNames(*spSystem), (std::vector<std::string>{"first", "tieA", "tieB", "late"}));
  EXPECT_EQ(spSystem->GetModifierAt(2)->GetSystem(), spSystem);
  EXPECT_STREQ(spSystem->FindModifierByName("tieB")->GetName(), "tieB");
  EXPECT_EQ(spSystem->FindModifierByName("nope"), nullptr);
}

TEST(NiParticleSystem, TheUpdateResolvesRunsActiveModifiersAndMarksTheData) {
  std::vector<std::string> kLog;
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  spSystem->AddModifier(new LoggingPSysModifier("a", 0, kLog));
  NiPSysModifier* pkOff = new LoggingPSysModifier("off", 1, kLog);
  // Switched off before it joins the system, so it can have no update from an active period in the
  // log.
  pkOff->SetActive(false);
  spSystem->AddModifier(pkOff);
  NiPSysData* pkData = spSystem->GetPSysData();
  pkData->AddParticle();
  spSystem->PrepareNewParticle(0);
  // Drops the marks left by adding the particle, so the dirty bits checked below can only come
  // from UpdateSystem.
  pkData->ClearChanges();
  spSystem->UpdateSystem(2.0f);
  EXPECT_EQ(kLog, (std::vector<std::string>{"a init 0", "off init 0", "a update 2.000000 live 1"}))
      << "inactive modifiers see new particles but no updates";
  EXPECT_EQ(pkData->GetDirtyFlags() & NiGeometryData::DIRTY_MASK, 7u);
  EXPECT_EQ(spSystem->GetLastTime(), 2.0f);
}

TEST(NiParticleSystem, TimeRunningBackOrTheResetFlagEmptiesTheSystemFirst) {
  std::vector<std::string> kLog;
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  spSystem->AddModifier(new LoggingPSysModifier("m", 0, kLog));
  // Sets the system's last time to 5 while it is still empty. The particle is added afterwards, so
  // this update cannot age or move it.
  spSystem->UpdateSystem(5.0f);
  psystest::AddLiveParticle(*spSystem, NiPoint3(1, 2, 3));
  kLog.clear();
  // Only an earlier time counts as running back. An equal time keeps the particle, which the log
  // shows as live 1.
  spSystem->UpdateSystem(5.0f);
  EXPECT_EQ(kLog, (std::vector<std::string>{"m update 5.000000 live 1"})) << "the same time runs a zero step";
  kLog.clear();
  // 4 is before the last time of 5, so the reset must be logged ahead of the update, and the
  // update then sees 0 live particles.
  spSystem->UpdateSystem(4.0f);
  EXPECT_EQ(kLog, (std::vector<std::string>{"m reset", "m update 4.000000 live 0"}));
  EXPECT_EQ(spSystem->GetLastTime(), 4.0f);

  psystest::AddLiveParticle(*spSystem, NiPoint3(1, 2, 3));
  // Time runs forward here, from 4 to 6, so the flag alone must cause the reset. The update also
  // clears the flag, otherwise every later frame would empty the system again.
  spSystem->SetResetSystem(true);
  kLog.clear();
  spSystem->UpdateSystem(6.0f);
  EXPECT_EQ(kLog, (std::vector<std::string>{"m reset", "m update 6.000000 live 0"}));
  EXPECT_FALSE(spSystem->GetResetSystem());
}

TEST(NiParticleSystem, WorldSpaceKeepsTheTrueTransformAsTheSavedOne) {
  NiPointer<NiNode> spParent = new NiNode;
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, true);
  spParent->AttachChild(spSystem);
  spParent->SetTranslate(NiPoint3(10, 0, 0));
  spParent->SetScale(2.0f);
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(1.0f);
  spSystem->SetRotate(kTurn);
  // The update gives the system's world transform a zero translation and an identity rotation but
  // leaves the parent's scale of 2 in it. The full placement, (10, 0, 0) with the turn, goes to
  // the saved transform.
  spParent->Update(0.0f);
  EXPECT_EQ(spSystem->GetWorldTranslate(), NiPoint3::ZERO);
  EXPECT_EQ(spSystem->GetWorldRotate(), NiMatrix3::IDENTITY);
  EXPECT_EQ(spSystem->GetWorldScale(), 2.0f);
  EXPECT_EQ(spSystem->GetSavedWorldTransform().m_Translate, NiPoint3(10, 0, 0));
  EXPECT_EQ(spSystem->GetSavedWorldTransform().m_Rotate, kTurn);

  // The bound: the model bound through the saved transform, or, with a
  // bound-update modifier, only scaled.
  spSystem->GetPSysData()->SetBound(NiBound{NiPoint3(1, 0, 0), 1.0f});
  // The model centre (1, 0, 0) is scaled by 2, turned by 1 radian about z and moved by 10, so x is
  // 10 + 2 * cos(1), about 11.08.
  spSystem->ComputeWorldBound();
  EXPECT_NEAR(spSystem->GetWorldBound().m_kCenter.x, 10.0f + 2.0f * std::cos(1.0f), 1e-5f);
  spSystem->AddModifier(new NiPSysBoundUpdateModifier("bounds", -1));
  EXPECT_TRUE(spSystem->GetDynamicBounds());
  // With dynamic bounds the same centre and radius are only multiplied by 2, giving (2, 0, 0) and
  // 2. Neither the turn nor the move by 10 is applied.
  spSystem->ComputeWorldBound();
  EXPECT_EQ(spSystem->GetWorldBound().m_kCenter, NiPoint3(2, 0, 0));
  EXPECT_EQ(spSystem->GetWorldBound().m_fRadius, 2.0f);
}

TEST(NiParticleSystem, TheSelectivePassAlwaysVisitsAndNeverTreatsItAsRigid) {
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  // Both flags start at the opposite of the expected result, so a call that leaves them untouched
  // fails the test.
  bool bSelective = false, bRigid = true;
  spSystem->ComputeSelectiveFlags(bSelective, false, bRigid);
  EXPECT_TRUE(bSelective);
  EXPECT_FALSE(bRigid);
  // 0x1E keeps bits 1 to 4. The equality therefore also demands that a bit in that range outside
  // the three masks is clear.
  EXPECT_EQ(spSystem->GetFlags() & 0x1E, NiAVObject::SELECTIVE_UPDATE_MASK | NiAVObject::SELECTIVE_TRANSFORMS_MASK |
                                             NiAVObject::SELECTIVE_PROPERTY_CONTROLLERS_MASK);
}

TEST(NiParticleSystem, AClonedSystemRunsApartWithItsOwnModifiersAndData) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  spSystem->AddModifier(new NiPSysPositionModifier("move"));
  psystest::AddLiveParticle(*spSystem, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0));
  // The clone must point back to itself as the modifier's system and hold its own data, or
  // updating one system would move the particles of the other.
  NiPointer<NiParticleSystem> spClone = static_cast<NiParticleSystem*>(spSystem->Clone());
  ASSERT_EQ(spClone->GetModifierCount(), 1u);
  EXPECT_NE(spClone->GetModifierAt(0), spSystem->GetModifierAt(0));
  EXPECT_EQ(spClone->GetModifierAt(0)->GetSystem(), spClone);
  EXPECT_NE(spClone->GetPSysData(), spSystem->GetPSysData());
  EXPECT_TRUE(spClone->IsEqual(spSystem));
  // Velocity (1, 0, 0) over 2 seconds moves the clone's particle to (2, 0, 0). The source stays at
  // the origin, so the two stop being equal.
  spClone->UpdateSystem(2.0f);
  EXPECT_EQ(spClone->GetPSysData()->GetVertices()[0], NiPoint3(2, 0, 0));
  EXPECT_EQ(spSystem->GetPSysData()->GetVertices()[0], NiPoint3(0, 0, 0));
  EXPECT_FALSE(spClone->IsEqual(spSystem));
}

TEST(NiParticleSystem, TheEarliestModifierControllerStartIsFoundInTheSubtree) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  spRoot->AttachChild(spSystem);
  auto* pkSpeed = new NiPSysEmitterSpeedCtlr("emitter");
  pkSpeed->SetLoKeyTime(-2.0f);
  pkSpeed->SetTarget(spSystem);
  auto* pkEmit = new NiPSysEmitterCtlr("emitter");
  pkEmit->SetLoKeyTime(-1.0f);
  pkEmit->SetTarget(spSystem);
  auto* pkUpdate = new NiPSysUpdateCtlr;
  pkUpdate->SetTarget(spSystem);
  // The search lowers this value, so it starts at the largest float. With starts of -2 and -1 in
  // the subtree it ends at -2.
  float fMin = 3.4028235e38f;
  NiParticleSystem::FindEarliestParticleCtlrStart(spRoot, fMin);
  EXPECT_EQ(fMin, -2.0f) << "every modifier controller counts, the update controller does not";
}

TEST(NiParticleSystem, TheUpdateControllerPlacesItselfLastAndUpdatesTheSystem) {
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  (new NiPSysEmitterCtlr("e"))->SetTarget(spSystem);
  // This pointer keeps the controller alive while SetTarget(nullptr) takes it off the system
  // below.
  NiPointer<NiPSysUpdateCtlr> spUpdate = new NiPSysUpdateCtlr;
  NiPSysUpdateCtlr* pkUpdate = spUpdate;
  pkUpdate->SetTarget(spSystem);
  (new NiPSysEmitterSpeedCtlr("e"))->SetTarget(spSystem);
  pkUpdate->SetTarget(nullptr);
  // Setting the target again after the speed controller has joined must put this one at the end of
  // the chain. The count of 3 below shows that it is not linked twice.
  pkUpdate->SetTarget(spSystem);
  NiTimeController* pkLast = spSystem->GetControllers();
  while (pkLast->GetNext()) pkLast = pkLast->GetNext();
  EXPECT_EQ(pkLast, pkUpdate);
  EXPECT_EQ(NiTimeController::CountChain(spSystem->GetControllers()), 3u);

  // Both key times stay 0, yet 1.5 reaches the system, so the time is not clamped to the key
  // range.
  pkUpdate->Update(1.5f);
  EXPECT_EQ(spSystem->GetLastTime(), 1.5f);
  EXPECT_EQ(pkUpdate->GetLoKeyTime(), 0.0f);
  EXPECT_EQ(pkUpdate->GetHiKeyTime(), 0.0f);
  // With compute-scaled-time clear the stored scaled time goes on.
  pkUpdate->SetComputeScaledTime(false);
  // The system is updated with the stored 1.5 again, not with 7.
  pkUpdate->Update(7.0f);
  EXPECT_EQ(spSystem->GetLastTime(), 1.5f);
}

TEST(NiParticleSystem, TheResetOnLoopControllerFlagsEachWrapOnce) {
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  auto* pkReset = new NiPSysResetOnLoopCtlr;
  pkReset->SetLoKeyTime(0.0f);
  pkReset->SetHiKeyTime(1.0f);
  pkReset->SetTarget(spSystem);
  const struct {
    float fTime;
    // With a range of one second, 0.9 to 1.2 goes from 0.9 to 0.2 within the loop and counts as a
    // wrap, as does 1.5 to 2.1. The steps depend on each other and must stay in this order.
    bool bReset;
  } akSteps[] = {{0.5f, false}, {0.9f, false}, {1.2f, true}, {1.5f, false}, {2.1f, true}};
  for (const auto& kStep : akSteps) {
    // Cleared before each step, so a flag left from an earlier wrap cannot pass for a new one.
    spSystem->SetResetSystem(false);
    pkReset->Update(kStep.fTime);
    EXPECT_EQ(spSystem->GetResetSystem(), kStep.bReset) << "at " << kStep.fTime;
  }
}

}  // namespace
