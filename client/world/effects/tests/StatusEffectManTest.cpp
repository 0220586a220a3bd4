/*
 * Checks the manager that decides which status effects an actor has and which of them are shown.
 * The first fixture calls it directly with definition IDs and covers groups, secondary instances,
 * removal, hiding and the actor state derived from the shown instances. The second adds game-rules
 * effects, so that an effect number leads through its rules entry to the visual, and covers
 * reserved adds and removals, re-adding and end dates. Results are mostly read from the actor's
 * Shown() text and the world's log. The manager is shared by the whole process, so the fixture
 * empties it after each test.
 */
#include <gtest/gtest.h>

#include <ace/Time_Value.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/StatusEffectTestSupport.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "rules/time/QdGameClock.h"

namespace {

// Type groups of the definitions: "Stone" (se_stone, se_stone2, se_soft
// for secondary use), "Mark" (se_mark, kept on death), se_guard
// (invincible, no group) and se_wolf (a transformation).
const char* const kDefinitions[][2] = {
    {"se_stone", R"(<STATUS_EFFECT TYPE="Stone"><ITEM TYPE="STUN"/></STATUS_EFFECT>)"},
    {"se_stone2", R"(<STATUS_EFFECT TYPE="Stone"><ITEM TYPE="HIDE"/></STATUS_EFFECT>)"},
    {"se_soft", R"(<STATUS_EFFECT TYPE="Stone"/>)"},
    {"se_mark", R"(<STATUS_EFFECT TYPE="Mark"><ITEM NOT_DETACH_ON_DIE="TRUE"/></STATUS_EFFECT>)"},
    {"se_guard", R"(<STATUS_EFFECT><ITEM TYPE="INVINCIBLE"/></STATUS_EFFECT>)"},
    {"se_wolf", R"(<STATUS_EFFECT><ITEM TYPE="TRANSFORM" TRANSFORM_ID="wolf"/></STATUS_EFFECT>)"},
    {"se_hidden", R"(<STATUS_EFFECT HIDE_ENABLE="1" ONLY_CASTER="1"/>)"},
    {"se_dark", R"(<STATUS_EFFECT><ITEM TYPE="DARK_SIGHT"/></STATUS_EFFECT>)"},
    {"se_hide_face", R"(<STATUS_EFFECT TYPE="Face"><ITEM TYPE="STUN"/></STATUS_EFFECT>)"},
};

// The pilot is registered with the world because reserved effects and effects added from an info
// name their target by GUID, not by pointer.
class StatusEffectManTest : public ::testing::Test {
 protected:
  StatusEffectManTest() {
    statuseffecttest::MakeStatusEffects(m_kServices);
    for (const auto& kDefinition : kDefinitions) m_kServices.AddDocument(kDefinition[0], kDefinition[1]);
    m_kWorld.AddPilot(m_kPilot);
  }
  // The body runs before the members are destroyed, so definitions and reservations are dropped
  // while the recorder, the world and the pilot still exist. ClearEffects empties the rules table
  // that the derived fixture fills.
  ~StatusEffectManTest() override {
    Man().ReleaseDefinitions();
    Man().ClearAllReservedEffects();
    setest::ClearEffects();
  }

  static QdStatusEffectMan& Man() { return QdStatusEffectMan::Instance(); }

  // Returns what the manager returns: the serial of the new instance, or -1 when the effect is
  // refused. Removal by serial relies on this value. Without a caster argument the caster stays
  // null, which is a case of its own for effects limited to their caster.
  int32_t Add(const char* pcID, int32_t iEffectID, bool bSecondary = false, setest::TestPilot* pkCaster = nullptr) {
    SStatusEffectAddArg kArg;
    kArg.pkPilot = &m_kPilot;
    kArg.pkCaster = pkCaster;
    kArg.kDefinitionID = pcID;
    kArg.iEffectID = iEffectID;
    kArg.bSecondary = bSecondary;
    kArg.bNewlyAdded = true;
    return Man().AddStatusEffectToActor(kArg);
  }

  // The key is set equal to the effect number, so a test can use one number for both.
  SStatusEffectAddInfo Info(int32_t iEffectID) const {
    SStatusEffectAddInfo kInfo;
    kInfo.kTargetGuid = m_kPilot.GetGuid();
    kInfo.iEffectID = iEffectID;
    kInfo.iKey = iEffectID;
    return kInfo;
  }

  Kt::ManualClock m_kClock;
  ClientServicesRecorder m_kServices;
  setest::RecordingWorld m_kWorld;
  setest::TestPilot m_kPilot;
};

TEST_F(StatusEffectManTest, ANewInstanceHidesItsGroupAndRemovingItShowsTheLatestAgain) {
  EXPECT_GE(Add("se_stone", 1), 0);
  EXPECT_TRUE(m_kPilot.Actor().m_bStun);
  EXPECT_GE(Add("se_stone2", 2), 0);
  // Shown() lists the effect numbers in the order they were added, with the hidden ones in
  // brackets. The stun ends at the same moment because the actor's state is made from the shown
  // instances alone.
  EXPECT_EQ(m_kPilot.Actor().Shown(), "[1] 2");
  EXPECT_FALSE(m_kPilot.Actor().m_bStun);
  EXPECT_TRUE(m_kPilot.Actor().m_bHide);
  EXPECT_GE(Add("se_stone", 3), 0);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "[1] [2] 3");
  // Two hidden instances of the group remain, and just the later one, 2, comes back; 1 has to wait
  // until 2 is gone as well.
  Man().RemoveStatusEffectFromActor(&m_kPilot, 3);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "[1] 2");
  EXPECT_TRUE(m_kPilot.Actor().m_bHide);
  Man().RemoveStatusEffectFromActor(&m_kPilot, 2);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "1");
  EXPECT_TRUE(m_kPilot.Actor().m_bStun);
  EXPECT_FALSE(m_kPilot.Actor().m_bHide);
}

// Start ticks are compared as they are: one taken just before the tick
// count wrapped counts as later than one taken after.
TEST_F(StatusEffectManTest, TheLatestHiddenInstanceIsTheOneWithTheGreatestStartTick) {
  // As plain unsigned numbers 0xFFFFFFF0 is greater than 0x100, so instance 1 returns although 2
  // was added after it. A comparison that allowed for the wrap would see 2 as 272 ticks later and
  // choose 2.
  m_kWorld.m_uiTick = 0xFFFFFFF0u;
  Add("se_stone", 1);
  m_kWorld.m_uiTick = 0x100u;
  Add("se_stone2", 2);
  Add("se_stone", 3);
  ASSERT_EQ(m_kPilot.Actor().Shown(), "[1] [2] 3");
  Man().RemoveStatusEffectFromActor(&m_kPilot, 3);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "1 [2]");
}

TEST_F(StatusEffectManTest, ASecondaryInstanceWaitsBehindAPrimaryOfItsGroup) {
  Add("se_stone", 1);
  // The secondary instance is accepted and gets a serial, but it starts hidden although it is the
  // newer one. Normally the newcomer would hide the rest of its group.
  EXPECT_GE(Add("se_soft", 5, true), 0);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "1 [5]");
  Man().RemoveStatusEffectFromActor(&m_kPilot, 1);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "5");
  // se_soft has no items, so with the primary gone nothing is left to stun the actor.
  EXPECT_FALSE(m_kPilot.Actor().m_bStun);
}

TEST_F(StatusEffectManTest, AddingRefusals) {
  setest::TestPilot kOther;
  EXPECT_GE(Add("se_stone", 1), 0);
  // The same effect number is refused a second time as a primary, yet accepted as a secondary on
  // the next line: the two kinds do not count as duplicates of each other.
  EXPECT_EQ(Add("se_stone", 1), -1);
  EXPECT_GE(Add("se_stone", 1, true), 0);
  EXPECT_EQ(Add("se_missing", 2), -1);
  // se_hidden is marked ONLY_CASTER. A different caster is refused, the pilot as its own caster is
  // accepted, and so is an effect with no caster at all.
  EXPECT_EQ(Add("se_hidden", 3, false, &kOther), -1);
  EXPECT_GE(Add("se_hidden", 3, false, &m_kPilot), 0);
  EXPECT_GE(Add("se_hidden", 4), 0);
  SStatusEffectAddArg kNoPilot;
  kNoPilot.kDefinitionID = "se_stone";
  EXPECT_EQ(Man().AddStatusEffectToActor(kNoPilot), -1);
}

TEST_F(StatusEffectManTest, RemovingByDeathKeepsSecondaryAndNotDetachOnDie) {
  Add("se_stone", 1);
  Add("se_soft", 2, true);
  Add("se_mark", 3);
  Add("se_guard", 4);
  // False spares secondary instances. Effect 2 was hidden behind 1, which is in the same group,
  // and comes into view once 1 is removed.
  Man().RemoveAllStatusEffect(&m_kPilot, false);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "2 3");
  // True takes the secondary ones too; NOT_DETACH_ON_DIE still keeps effect 3.
  Man().RemoveAllStatusEffect(&m_kPilot, true);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "3");
}

// Each update counts the shown instances again: the count never compounds.
TEST_F(StatusEffectManTest, InvincibleInstancesSetTheUnitsCount) {
  // se_guard has no group, so the three instances do not hide each other and all of them count.
  Add("se_guard", 1);
  Add("se_guard", 2);
  Add("se_guard", 3);
  EXPECT_EQ(m_kPilot.Unit().GetAbil(4219), 3);
  // A second update with nothing changed must leave 3. Adding the count to the old value would
  // give 6.
  Man().UpdateActorState(&m_kPilot);
  EXPECT_EQ(m_kPilot.Unit().GetAbil(4219), 3);
  Man().RemoveStatusEffectFromActor(&m_kPilot, 3);
  EXPECT_EQ(m_kPilot.Unit().GetAbil(4219), 2);
}

// Dark sight is the local player's view: another actor's state, updated
// while the player's dark sight lasts, leaves it on.
TEST_F(StatusEffectManTest, OnlyTheLocalPlayersEffectsSwitchDarkSight) {
  setest::TestPilot kOther;
  m_kWorld.AddPilot(kOther);
  m_kWorld.m_pkMine = &m_kPilot;
  m_kPilot.Actor().m_bMine = true;
  Add("se_dark", 1);
  // The other actor has no dark sight. If its update switched the view, an extra "off" would
  // appear in the log before the effect is removed, and the count at the end would be 2.
  Man().UpdateActorState(&kOther);
  Man().RemoveStatusEffectFromActor(&m_kPilot, 1);
  std::vector<std::string> kSwitches;
  for (const std::string& kLine : m_kWorld.m_kLog) {
    if (kLine.rfind("SetDarkSight", 0) == 0) kSwitches.push_back(kLine);
  }
  ASSERT_FALSE(kSwitches.empty());
  EXPECT_EQ(kSwitches.front(), "SetDarkSight on");
  EXPECT_EQ(kSwitches.back(), "SetDarkSight off");
  EXPECT_EQ(std::count(kSwitches.begin(), kSwitches.end(), "SetDarkSight off"), 1) << "off only when it ended";
}

TEST_F(StatusEffectManTest, RemovingBySerialReachesSecondaryInstances) {
  Add("se_stone", 1);
  // Both instances carry effect number 1, so just the serial can single out the secondary one. A
  // serial of -1, the value a refused add returns, removes nothing.
  const int32_t iSerial = Add("se_soft", 1, true);
  Man().RemoveStatusEffectFromActor2(&m_kPilot, -1);
  Man().RemoveStatusEffectFromActor2(&m_kPilot, iSerial);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "1");
}

// An instance that lost its definition still goes, and each removal names
// itself in the report of it.
TEST_F(StatusEffectManTest, RemovingAnInstanceWithoutADefinitionReportsIt) {
  struct Case {
    bool bySerial;
    const char* caller;
  };
  const Case cases[] = {
      {false, "[ASSERT](QdStatusEffectMan::RemoveStatusEffectFromActor-"},
      {true, "[ASSERT](QdStatusEffectMan::RemoveStatusEffectFromActor2-"},
  };
  for (const Case& c : cases) {
    auto* pkLost = new QdStatusEffectInstance(nullptr, false);
    pkLost->SetEffectID(9);
    m_kPilot.Actor().AddStatusEffectInstance(pkLost);
    // The capture starts after the instance was added and is made anew for each case, so the text
    // holds the report of one removal.
    const EngineLogCapture kAsserts(16);
    if (c.bySerial) {
      Man().RemoveStatusEffectFromActor2(&m_kPilot, pkLost->GetSerial());
    } else {
      Man().RemoveStatusEffectFromActor(&m_kPilot, 9);
    }
    EXPECT_EQ(m_kPilot.Actor().Shown(), "") << c.caller;
    const std::string kText = kAsserts.Text();
    EXPECT_EQ(kText.rfind(c.caller, 0), 0u) << kText;
    // What stands between the function name and the closing bracket is not compared. The text must
    // end right after this tail, so a second report would fail the size check below.
    const size_t uiEnd = kText.find(") pkStatusEffect\n");
    EXPECT_NE(uiEnd, std::string::npos) << kText;
    EXPECT_EQ(kText.size(), uiEnd + std::strlen(") pkStatusEffect\n")) << "one line: " << kText;
  }
}

TEST_F(StatusEffectManTest, TheHideOptionHidesHideEnabledEffectsUnlessTransformed) {
  Add("se_hidden", 1);
  Add("se_wolf", 2);
  EXPECT_EQ(m_kPilot.Actor().m_kTransformID, "wolf");
  // False asks for hiding, and the result is the number of instances hidden. While the
  // transformation is shown nothing is hidden, so the call returns 0 and both stay visible.
  EXPECT_EQ(Man().HideEnabledEffects(&m_kPilot.Actor(), false), 0);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "1 2");
  Man().RemoveStatusEffectFromActor(&m_kPilot, 2);
  EXPECT_EQ(m_kPilot.Actor().m_kTransformID, "");
  EXPECT_EQ(Man().HideEnabledEffects(&m_kPilot.Actor(), false), 1);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "[1]");
  // Called with true, the option hides nothing and the count is 0.
  EXPECT_EQ(Man().HideEnabledEffects(&m_kPilot.Actor(), true), 0);
}

// Only the face-hiding instances follow the helmet; the state of the shown
// ones is made again; an actor without a pilot is left alone.
TEST_F(StatusEffectManTest, TheFaceHidingEffectsFollowTheHelmet) {
  Add("se_hide_face", 1);
  Add("se_guard", 2);
  Man().RefreshFaceHide(&m_kPilot.Actor(), true);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "[1] 2");
  EXPECT_FALSE(m_kPilot.Actor().m_bStun);
  // Repeating the call with the same helmet state changes nothing; the manager must not stack up
  // hides, since a single call with false brings the effect back.
  Man().RefreshFaceHide(&m_kPilot.Actor(), true);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "[1] 2");
  Man().RefreshFaceHide(&m_kPilot.Actor(), false);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "1 2");
  EXPECT_TRUE(m_kPilot.Actor().m_bStun);
  // A null actor is accepted and leaves the pilot's effects as they were.
  Man().RefreshFaceHide(nullptr, true);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "1 2");
}

// The base constructor has already set up definitions and the pilot when the rules entries are
// added. Each entry names the visual that its effect number shows, and 10300 also carries ability
// 4204, on which the order of re-adding depends. EXPECT is used because the ASSERT macros return
// from the function, which a constructor does not allow.
class StatusEffectRulesTest : public StatusEffectManTest {
 protected:
  StatusEffectRulesTest() {
    EXPECT_TRUE(setest::DefineEffects({{10100, 1, 60000, L"se_stone", {}},
                                       {10200, 1, 60000, L"se_mark", {}},
                                       {10300, 1, 60000, L"se_wolf", {{4204, 1}}},
                                       {10400, 1, 60000, L"se_guard", {}}}));
  }
};

TEST_F(StatusEffectRulesTest, AnAddAndRemoveForAUnitStillLoadingShowNothing) {
  // With the world's list empty the target cannot be found by its GUID, as for a unit that is
  // still loading. The pilot is put back before the reserved effects are processed.
  m_kWorld.m_kPilots.clear();
  Man().ReserveAddEffect(Info(10100));
  Man().ReserveAddEffect(Info(10200));
  Man().ReserveRemoveEffect(m_kPilot.GetGuid(), 10100);
  m_kWorld.AddPilot(m_kPilot);
  Man().ProcessReservedEffects(&m_kPilot);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10200");
  // The removal has cancelled its add altogether: the effect is absent from the unit's rules
  // effects as well, not just from the visuals.
  EXPECT_EQ(m_kPilot.Unit().GetEffectMgr().FindEffect(10100, true), nullptr);
}

TEST_F(StatusEffectRulesTest, ALoneRemovalRunsAfterThePendingAdds) {
  m_kWorld.m_kPilots.clear();
  // No add is waiting yet, so this removal has nothing to cancel and stays in the queue. It has to
  // run after the adds that follow; run in the order of the calls, it would find nothing and 10100
  // would stay.
  Man().ReserveRemoveEffect(m_kPilot.GetGuid(), 10100);
  Man().ReserveAddEffect(Info(10100));
  Man().ReserveAddEffect(Info(10200));
  m_kWorld.AddPilot(m_kPilot);
  Man().ProcessReservedEffects(&m_kPilot);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10200");
  // A second run finds the queue empty. Were the entries kept, 10100 would be added and removed
  // again and 10200 added twice.
  Man().ProcessReservedEffects(&m_kPilot);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10200");
}

TEST_F(StatusEffectRulesTest, ClearedPendingEffectsNeverArrive) {
  m_kWorld.m_kPilots.clear();
  Man().ReserveAddEffect(Info(10100));
  Man().ClearReservedEffects(m_kPilot.GetGuid());
  m_kWorld.AddPilot(m_kPilot);
  Man().ProcessReservedEffects(&m_kPilot);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "");
}

TEST_F(StatusEffectRulesTest, ReAddingShowsEffectsOfAbility4204Last) {
  for (int32_t iEffect : {10300, 10100, 10400}) Man().AddStatusEffectFromInfo(Info(iEffect));
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10300 10100 10400");
  // The loop walks a copy because removing an instance changes the actor's own list. The rules
  // effects stay with the unit, and ReAddEveryEffect makes the visuals anew from them.
  for (QdStatusEffectInstance* pkInstance : std::vector<QdStatusEffectInstance*>(m_kPilot.Actor().m_kInstances)) {
    m_kPilot.Actor().RemoveStatusEffectInstance(pkInstance);
  }
  Man().ReAddEveryEffect(&m_kPilot);
  // 10300 was added first but carries ability 4204, so it moves to the end; the other two keep
  // their order.
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10100 10400 10300");
}

TEST_F(StatusEffectRulesTest, AnExistingEffectOnlyTakesTheNewValueAndEndDate) {
  Man().AddStatusEffect(&m_kPilot, nullptr, 0, 10100, 5, false, true, 0, 0, 0, 10100, nullptr);
  Kt::TimeStamp kEndDate;
  kEndDate.year = 2024;
  kEndDate.month = 5;
  kEndDate.day = 2;
  // The same effect number with value 9 and an end date: the rules effect is updated in place and
  // no second instance appears.
  Man().AddStatusEffect(&m_kPilot, nullptr, 0, 10100, 9, false, true, 0, 0, 0, 10100, &kEndDate);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10100");
  const CEffect* pkEffect = m_kPilot.Unit().GetEffectMgr().FindEffect(10100, true);
  ASSERT_NE(pkEffect, nullptr);
  EXPECT_EQ(pkEffect->GetValue(), 9);
  EXPECT_EQ(pkEffect->GetExpireTime().day, 2);
  EXPECT_EQ(pkEffect->GetExpireTime().month, 5);
  // The shown instance keeps the value 5 it was made with; the new value reaches the rules effect
  // alone.
  EXPECT_EQ(m_kPilot.Actor().m_kInstances.front()->GetEffectValue(), 5);
}

// An item effect lives under its item number: only the look-up of effects
// not yet begun finds it by its effect number.
TEST_F(StatusEffectRulesTest, AnEffectNotYetBegunTakesTheValueInsteadOfASecondEffect) {
  QdUnitEffectMgr& kEffects = m_kPilot.Unit().GetEffectMgr();
  SEffectCreateInfo kInfo;
  kInfo.iType = CItemEffect::kItemEffectType;
  kInfo.iEffectNo = 10100;
  kInfo.kActArg.Set(SActArg::kItemNo, 90);
  uint8_t byResult = 0;
  CEffect* pkPending = kEffects.AddEffect(kInfo, byResult);
  ASSERT_NE(pkPending, nullptr);
  const uint32_t uiNow = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  // A start 100000 past the server's present time makes the effect one that has not yet begun. The
  // 77 is a marker that shows later whether the second time was reset.
  pkPending->SetStartTime(static_cast<int32_t>(uiNow + 100000));
  pkPending->SetTime2(77);

  // With the sixth argument false the waiting effect takes the value 9 and is otherwise left
  // alone, so nothing is shown yet.
  Man().AddStatusEffect(&m_kPilot, nullptr, 0, 10100, 9, false, true, 0, 0, 0, 10100, nullptr);
  EXPECT_EQ(pkPending->GetValue(), 9);
  EXPECT_EQ(kEffects.EffectCount(), 0) << "no ordinary effect was added";
  EXPECT_EQ(m_kPilot.Actor().Shown(), "");

  // With the sixth argument true the waiting effect also takes the start time 4000, its second
  // time goes back to 0, and the visual appears. There is still no ordinary effect beside it.
  Man().AddStatusEffect(&m_kPilot, nullptr, 0, 10100, 9, true, true, 0, 4000, 0, 10100, nullptr);
  EXPECT_EQ(kEffects.EffectCount(), 0);
  EXPECT_EQ(pkPending->GetStartTime(), 4000);
  EXPECT_EQ(pkPending->GetTime2(), 0);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10100");
}

// Thirty days in milliseconds does not fit 32 bits.
TEST_F(StatusEffectRulesTest, AnEndDateThirtyDaysAheadGivesTheExactEndTime) {
  m_kWorld.m_pkMine = &m_kPilot;
  m_kWorld.m_iElapsed = 1000;
  Kt::TimeStamp kNow;
  kNow.year = 2024;
  kNow.month = 3;
  kNow.day = 1;
  const ACE_Time_Value kNowValue = kNow;
  // The seconds are widened to 64 bits before the multiplication, since a present-day date in
  // milliseconds is far beyond 32 bits.
  m_kWorld.m_iDateMs = static_cast<int64_t>(kNowValue.sec()) * 1000;
  SStatusEffectAddInfo kInfo = Info(10200);
  kInfo.kEndDate = kNow;
  kInfo.kEndDate.day = 31;
  ASSERT_TRUE(Man().AddStatusEffectFromInfo(kInfo));
  // The end is the elapsed time now plus the time left: 1000 + 2592000000 = 2592001000, above the
  // signed 32-bit limit of 2147483647.
  const std::string kEnd = std::to_string(1000LL + 30LL * 24 * 3600 * 1000);
  EXPECT_EQ(m_kWorld.m_kLog, (std::vector<std::string>{"AddBuff 10200 " + kEnd, "TimeBar 10200 " + kEnd}));
  // A rebuilt actor shows it again with the same end, a day later.
  for (QdStatusEffectInstance* pkInstance : std::vector<QdStatusEffectInstance*>(m_kPilot.Actor().m_kInstances)) {
    m_kPilot.Actor().RemoveStatusEffectInstance(pkInstance);
  }
  m_kWorld.m_kLog.clear();
  // The elapsed time and the date move on together by a day. The end then comes from 86401000
  // elapsed plus 29 days, 2505600000, which is again 2592001000. Moving just one of the two would
  // shift the result by a day.
  m_kWorld.m_iElapsed += 24LL * 3600 * 1000;
  m_kWorld.m_iDateMs += 24LL * 3600 * 1000;
  Man().ReAddEveryEffect(&m_kPilot);
  EXPECT_EQ(m_kPilot.Actor().Shown(), "10200");
  EXPECT_EQ(m_kWorld.m_kLog, (std::vector<std::string>{"AddBuff 10200 " + kEnd, "TimeBar 10200 " + kEnd}));
}

TEST_F(StatusEffectRulesTest, UnknownEffectsAndEffectsWithoutVisualsShowNothing) {
  // Drops the entries made by the constructor, so 10500 is the one effect known here. It names
  // se_stone but differs from the others in its second and third fields, and it shows nothing.
  setest::ClearEffects();
  ASSERT_TRUE(setest::DefineEffects({{10500, 3, 0, L"se_stone", {}}}));
  Man().AddStatusEffectFromInfo(Info(99900));
  Man().AddStatusEffectFromInfo(Info(10500));
  EXPECT_EQ(m_kPilot.Actor().Shown(), "");
  EXPECT_TRUE(ClientServicesRecorder::Has(
      m_kServices.debugLines, "[Warnning] [QdStatusEffectMan::AddStatusEffect] EffectDef Not Found. EffectID : 99900\n"));
}

}  // namespace
