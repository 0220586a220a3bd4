/*
 * Checks how a controller turns application time into key time: the time is scaled by the
 * frequency, shifted by the phase and then brought into the key range by the cycle type.
 * ScaledTime keeps state, since later calls add the time elapsed since the last one, so the order
 * of calls matters and cases start from a fresh Ticker. The other tests cover the chain of
 * controllers on a target, which owns its members by reference count, and cloning, flags and debug
 * text.
 */
#include "engine/scene/NiTimeController.h"

#include <gtest/gtest.h>

#include "engine/system/NiMemory.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::Named;
using scenetest::Ticker;

struct TimeCase {
  NiTimeController::CycleType eCycle;
  float fLo, fHi;
  float fTime;
  float fExpected;
};

// A fresh application-time controller maps its first time t to phase + t, so
// each case feeds the key-range rules one value.
TEST(NiTimeController, ScaledTimeByCycleType) {
  // LOOP over 1 to 3 puts 0.5 half a unit before the start, which wraps to 3 - 0.5 = 2.5. REVERSE
  // over 0 to 2 mirrors at both ends: 2.5 gives 1.5 and -0.5 gives 0.5. Equal keys give the key
  // itself, so a range of length zero must not be divided by.
  const TimeCase akCases[] = {
      {NiTimeController::LOOP, 0, 2, 5.0f, 1.0f},      {NiTimeController::LOOP, 1, 3, 0.5f, 2.5f},
      {NiTimeController::LOOP, 2, 2, 7.0f, 2.0f},      {NiTimeController::REVERSE, 0, 2, 2.5f, 1.5f},
      {NiTimeController::REVERSE, 0, 2, 3.5f, 0.5f},   {NiTimeController::REVERSE, 0, 2, -0.5f, 0.5f},
      {NiTimeController::REVERSE, 2, 2, 9.0f, 2.0f},   {NiTimeController::CLAMP, 1, 3, 10.0f, 3.0f},
      {NiTimeController::CLAMP, 1, 3, 0.0f, 1.0f},     {NiTimeController::CLAMP, 1, 3, 2.25f, 2.25f},
  };
  for (const auto& kCase : akCases) {
    NiPointer<Ticker> spTicker(new Ticker);
    spTicker->SetCycleType(kCase.eCycle);
    spTicker->SetLoKeyTime(kCase.fLo);
    spTicker->SetHiKeyTime(kCase.fHi);
    EXPECT_FLOAT_EQ(spTicker->ScaledTime(kCase.fTime), kCase.fExpected)
        << kCase.eCycle << " " << kCase.fTime;
  }
}

TEST(NiTimeController, ScaledTimeFollowsFrequencyAndElapsedTime) {
  NiPointer<Ticker> spTicker(new Ticker);
  spTicker->SetCycleType(NiTimeController::LOOP);
  spTicker->SetLoKeyTime(0.0f);
  spTicker->SetHiKeyTime(10.0f);
  spTicker->SetFrequency(2.0f);
  spTicker->SetPhase(0.5f);
  // First call: 2 x 1 + 0.5 = 2.5. The next adds 2 x (3 - 1) to give 6.5, and the last reaches
  // 10.5, which loops to 0.5.
  EXPECT_FLOAT_EQ(spTicker->ScaledTime(1.0f), 2.5f);
  EXPECT_FLOAT_EQ(spTicker->ScaledTime(3.0f), 6.5f);
  EXPECT_FLOAT_EQ(spTicker->ScaledTime(5.0f), 0.5f);
  EXPECT_EQ(spTicker->GetStartTime(), 1.0f);
  EXPECT_EQ(spTicker->GetLastTime(), 5.0f);
}

TEST(NiTimeController, AppInitCountsFromStart) {
  NiPointer<Ticker> spTicker(new Ticker);
  spTicker->SetAnimType(NiTimeController::APP_INIT);
  spTicker->SetLoKeyTime(0.0f);
  spTicker->SetHiKeyTime(4.0f);
  spTicker->SetPhase(0.75f);
  // APP_INIT measures from this moment, so time 10 maps to the bare phase.
  spTicker->Start(10.0f);
  EXPECT_EQ(spTicker->GetStartTime(), 10.0f);
  EXPECT_FLOAT_EQ(spTicker->ScaledTime(10.0f), 0.75f);
  EXPECT_FLOAT_EQ(spTicker->ScaledTime(11.0f), 1.75f);
  spTicker->Stop();
  EXPECT_FALSE(spTicker->GetActive());
  EXPECT_EQ(spTicker->GetStartTime(), NiTimeController::TIME_NOT_SET);
  spTicker->Start(20.0f);
  EXPECT_TRUE(spTicker->GetActive());
  EXPECT_FLOAT_EQ(spTicker->ScaledTime(20.0f), 0.75f);  // no elapsed time carried over
}

TEST(NiTimeController, PlayBackwardsAndNoKeyRange) {
  NiPointer<Ticker> spBackwards(new Ticker);
  spBackwards->SetLoKeyTime(0.0f);
  spBackwards->SetHiKeyTime(4.0f);
  spBackwards->SetPlayBackwards(true);
  // Backwards play mirrors the time within the range: 4 - 1 = 3.
  EXPECT_FLOAT_EQ(spBackwards->ScaledTime(1.0f), 3.0f);

  NiPointer<Ticker> spUnkeyed(new Ticker);
  // Until keys are set the low key lies above the high key, and that empty range has no time to
  // give.
  EXPECT_EQ(spUnkeyed->ScaledTime(1.0f), NiTimeController::TIME_NOT_SET);
}

TEST(NiTimeController, DefaultsAndFlags) {
  NiPointer<Ticker> spTicker(new Ticker);
  EXPECT_EQ(spTicker->GetFlags(), 0x004C);
  EXPECT_EQ(spTicker->GetCycleType(), NiTimeController::CLAMP);
  EXPECT_EQ(spTicker->GetAnimType(), NiTimeController::APP_TIME);
  EXPECT_TRUE(spTicker->GetActive());
  spTicker->SetCycleType(NiTimeController::REVERSE);
  spTicker->SetAnimType(NiTimeController::APP_INIT);
  spTicker->SetPlayBackwards(true);
  // The cycle bits go from CLAMP (4) to REVERSE (2), APP_INIT adds 1 and backwards play adds 0x10;
  // the remaining default bits must survive the setters.
  EXPECT_EQ(spTicker->GetFlags(), 0x004C - 0x0004 + 0x0002 + 0x0001 + 0x0010);
}

TEST(NiTimeController, TargetMovesBetweenObjects) {
  NiPointer<Named> spFirst(new Named), spSecond(new Named);
  // Held by a raw pointer so that the chain's reference is the only one and the counts below show
  // it.
  Ticker* pkTicker = new Ticker;
  pkTicker->SetTarget(spFirst);
  EXPECT_EQ(spFirst->GetControllers(), pkTicker);
  EXPECT_EQ(pkTicker->GetRefCount(), 1u);
  // The first object holds the only reference while it moves.
  pkTicker->SetTarget(spSecond);
  EXPECT_EQ(spFirst->GetControllers(), nullptr);
  EXPECT_EQ(spSecond->GetControllers(), pkTicker);
  EXPECT_EQ(pkTicker->GetTarget(), spSecond);
  EXPECT_EQ(pkTicker->GetRefCount(), 1u);

  NiPointer<Ticker> spOther(new Ticker);
  spOther->SetTarget(spSecond);
  EXPECT_EQ(spSecond->GetControllers(), spOther);
  EXPECT_EQ(spOther->GetNext(), pkTicker);
  uint32_t uiLive = NiRefObject::GetLiveObjectCount();
  // The pointer dangles after this call, so the checks look at the live count and the chain alone.
  pkTicker->SetTarget(nullptr);  // the chain held the last reference
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLive - 1);
  EXPECT_EQ(spOther->GetNext(), nullptr);
}

TEST(NiTimeController, CloneCopiesTimingAndChain) {
  NiPointer<Ticker> spTicker(new Ticker);
  spTicker->SetPhase(0.25f);
  spTicker->SetLoKeyTime(1.0f);
  spTicker->SetHiKeyTime(2.0f);
  spTicker->SetNext(new Ticker);
  NiCloneContext kContext;
  NiPointer<Ticker> spCopy(static_cast<Ticker*>(spTicker->Clone(kContext)));
  EXPECT_TRUE(spCopy->IsEqual(spTicker));
  // The rest of the chain is cloned along with the head, not shared; the target is left unset.
  EXPECT_NE(spCopy->GetNext(), spTicker->GetNext());
  EXPECT_EQ(NiTimeController::CountChain(spCopy), 2u);
  EXPECT_EQ(spCopy->GetTarget(), nullptr);
  EXPECT_TRUE(kContext.IsProcessed(spTicker->GetNext()));
  spCopy->SetFrequency(3.0f);
  EXPECT_FALSE(spCopy->IsEqual(spTicker));
}

TEST(NiTimeController, DebugLines) {
  NiPointer<Ticker> spTicker(new Ticker);
  std::vector<std::string> kLines = scenetest::DebugLines(*spTicker);
  ASSERT_EQ(kLines.size(), 15u);
  EXPECT_EQ(kLines[3], "--- NiTimeController ---");
  EXPECT_EQ(kLines[4], "m_fFrequency = 1");
  EXPECT_EQ(kLines[6], "m_fLoKeyTime = 3.40282e+38");
  EXPECT_EQ(kLines[7], "m_fHiKeyTime = -3.40282e+38");
  EXPECT_EQ(kLines[11], "anim type = APP_TIME");
  EXPECT_EQ(kLines[12], "cycle type = CLAMP");
  EXPECT_EQ(kLines[13], "Active = true");
  EXPECT_EQ(kLines[14], "Play Backwards = false");

  // 3 lies past the known cycle types. The returned string belongs to the caller, who frees it
  // with NiMemFree.
  char* pcUnknown = NiTimeController::GetCycleTypeDebugString("cycle type", 3);
  EXPECT_STREQ(pcUnknown, "cycle type = UNKNOWN!!!");
  NiMemFree(pcUnknown);
}

}  // namespace
