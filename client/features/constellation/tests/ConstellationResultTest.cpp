// The result window: the members of the result, the board revealed on a
// hand clock, the roulette stopping on the server's slot, and further turns
// of the player and of the members; the close button's count-down in the
// strategy defence while the mission result flag is clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/constellation/ConstellationScriptGlobals.h"
#include "client/features/constellation/tests/ConstellationTestSupport.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using constellationtest::ConstellationTest;
using friendtest::Sent;
using Mgr = QdConstellationEnterUIMgr;

// The manager takes a plain function as its clock, which cannot carry state of its own, so the
// time lies in this global. It moves only when a test adds to it.
float g_fResultTestNow = 0.0f;
float ResultTestClock() { return g_fResultTestNow; }

// A wide string's 32-bit count and UTF-16 letters.
std::string WideHex(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  // The count is written from the low byte of the length alone, so names must stay below 256
  // letters, and each letter must be ASCII because its high byte is always 00. "Me" becomes "02 00
  // 00 00 4D 00 65 00 ".
  std::string out = {kHex[text.size() >> 4], kHex[text.size() & 0xF]};
  out += " 00 00 00 ";
  for (char c : text) out += std::string{kHex[(c >> 4) & 0xF], kHex[c & 0xF]} + " 00 ";
  return out;
}

// Name, item A, bag group 7, the target, item B.
std::string SlotHex(const std::string& name, const char* itemA, const char* target, const char* itemB) {
  return WideHex(name) + itemA + " 07 00 00 00 " + target + " " + itemB + " ";
}

// Runs the result window on the hand clock, with script functions that log their calls. A test
// feeds packets, moves the time frame by frame and then reads the icons, the state, the sounds and
// the packets sent.
class ConstellationResultTest : public ConstellationTest {
 protected:
  void SetUp() override {
    ConstellationTest::SetUp();
    // The clock is replaced before the window is opened, so no time of the real clock can mix with
    // the times set here.
    Mgr::SetClock(&ResultTestClock);
    g_fResultTestNow = 100.0f;
    SetLevel(10);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    AddScriptRegistration(&RegisterConstellationScript);
    ASSERT_TRUE(QdScripting::Init());
    // The two slide functions return true to the caller, and each of the functions leaves a word
    // in the string, so a test can see in which order the manager called them.
    ASSERT_EQ(Run("calls = '' "
                  "function CloseConstellationUI() calls = calls .. 'close ' end "
                  "function Constellation__ClearRecord() calls = calls .. 'clear ' end "
                  "function InitConstellationResultSlide(w) calls = calls .. 'init ' return true end "
                  "function UpdateConstellationResultSlide(w, t) calls = calls .. 'slide ' return true end"),
              "");
    result = manager->Activate(L"FRM_CONSTELLATION_RESULT", false, L"");
    Sent().clear();
  }
  void TearDown() override {
    QdScripting::Terminate();
    // The bags live in a singleton and the clock in a static of the manager; both are reset so
    // that the next test starts without them.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Clear();
    Mgr::SetClock(nullptr);
    ConstellationTest::TearDown();
  }

  ProgramInstallScope installed;
  // Bag 7 from level 1: the items 801.. of the count given, two of each.
  void BuildBag(int32_t items) {
    // The items are numbered from 801 in board order, so board place n holds item 801 + n: the
    // target 3 means 804.
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < items; ++i) numbers.push_back(801 + i);
    tagTblDefTable046 elements;
    std::copy(numbers.begin(), numbers.end(), elements.m0);
    CItemBagMgr::CONT_BAG bags;
    tagTblDefTable008 band;
    // The elements, rates, counts, money and container rows below are all filed under key 1, and
    // the band's values are 1 as well.
    band.value[0] = 1;
    band.value[1] = 1;
    band.value[2] = 1;
    band.value[3] = 1;
    bags[itembag::BagKey(7, 1)] = band;
    CItemBagMgr::CONT_BAG_ELEMENTS allElements;
    allElements[tagTBL_KEY<int>(1)] = elements;
    CONT_DEF_SUCCESS_RATE_CONTROL rates;
    // Rates and counts of the items only: the other columns are empty.
    tagTblDefTable042 rateRow = BagRatesOf(100, {});
    tagTblDefTable045 countRow = BagCountsOf({});
    for (int32_t i = 0; i < items; ++i) {
      const int16_t rate = 10, count = 2;
      // The columns are two bytes wide, so item i lies at byte 2 * i. Copying bytes avoids reading
      // the row's memory as another type. In the count row the items begin at value[1], not at its
      // start.
      std::memcpy(reinterpret_cast<uint8_t*>(rateRow.m4) + 2 * i, &rate, sizeof rate);
      std::memcpy(reinterpret_cast<uint8_t*>(&countRow.value[1]) + 2 * i, &count, sizeof count);
    }
    rates[tagTBL_KEY<int>(1)] = rateRow;
    // The bags read their rates from the game tables too.
    DefTables tables;
    // The same rates are handed over twice, here through the tables and below as an argument of
    // Build; the two must agree.
    tabletest::At<tablepos::kDefSuccessRateControl>(tables) = rates;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CItemBagMgr::CONT_COUNT_CONTROL counts;
    counts[tagTBL_KEY<int>(1)] = countRow;
    CItemBagMgr::CONT_MONEY_CONTROL money;
    money[tagTBL_KEY<int>(1)] = BagMoneyOf(0, 0, 0);
    // The manager builds nothing without a container.
    CItemBagMgr::CONT_CONTAINER containers;
    containers[tagTBL_KEY<int>(1)] = BagSlotsOf<tagTblDefTable049>(1, 1, {});
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Build({}, bags, allElements, rates, counts,
                                                                                  money, containers));
  }
  // Me with item A 500 and target 3, Bryn with item B 900.
  void OfferResult() {
    ASSERT_TRUE(Offer(16611, "02 00 00 00 " + SlotHex("Me", "F4 01 00 00", "03 00 00 00", "00 00 00 00") +
                                 SlotHex("Bryn", "00 00 00 00", "00 00 00 00", "84 03 00 00")));
  }
  // Frames every 50 ms until the result state is reached.
  void RunUntilState(int32_t state) {
    // The limit of 1000 frames, 50 seconds of hand time, keeps a state that is never reached from
    // hanging the test. Reaching the limit is no failure by itself, so the caller checks the state
    // or its effects afterwards.
    for (int frame = 0; frame < 1000 && mgr.GetResultState() != state; ++frame) {
      g_fResultTestNow += 0.05f;
      mgr.UpdateResult();
    }
  }
  // Frames every 50 ms up to the time.
  void RunUntil(float time) {
    // Time moves in whole frames, so the clock can end up to 0.05 s past the time asked for. The
    // times in the tests leave room for that.
    while (g_fResultTestNow < time) {
      g_fResultTestNow += 0.05f;
      mgr.UpdateResult();
    }
  }
  int32_t ItemOf(const std::wstring& id) const {
    int32_t item = 0;
    result->GetControl(id)->CopyCustomDataTo(&item, sizeof item);
    return item;
  }

  XUI::CXUI_Wnd* result = nullptr;
};

TEST_F(ConstellationResultTest, TheResultReadsFourSlotsAndSkipsUnknownMembers) {
  // Ghost stands first and is not a known member. Bryn still lands in row 0, which shows that rows
  // are given out by members found and not by the slot's place in the packet.
  ASSERT_TRUE(Offer(16611, "05 00 00 00 " + SlotHex("Ghost", "01 00 00 00", "01 00 00 00", "01 00 00 00") +
                               SlotHex("Me", "F4 01 00 00", "03 00 00 00", "00 00 00 00") +
                               SlotHex("Bryn", "00 00 00 00", "00 00 00 00", "84 03 00 00") +
                               SlotHex("Ivo", "00 00 00 00", "00 00 00 00", "02 00 00 00") +
                               SlotHex("Fifth", "00 00 00 00", "00 00 00 00", "03 00 00 00")));
  EXPECT_EQ(mgr.GetResultSlotCount(), 5u);
  EXPECT_EQ(mgr.GetResultSlot(3).kName, L"Ivo");
  EXPECT_EQ(mgr.GetRouletteTarget(), 3);
  EXPECT_EQ(mgr.GetRewardTurn(), 1);
  EXPECT_EQ(mgr.GetResultState(), 2);
  EXPECT_EQ(result->GetControl(L"FRM_MY_ID")->Text(), L"Me");
  EXPECT_EQ(result->GetControl(L"FRM_MY_PARTY_MEMBER0")->Text(), L"Bryn") << "Ghost takes no row";
  EXPECT_EQ(ItemOf(L"ICON_ITEM_PARTY_MEMBER00"), 900);
  // The old windows are closed and the record is cleared as soon as the packet arrives; the slide
  // has not begun, as no frame has run yet.
  EXPECT_EQ(Run("assert(calls == 'close clear ', calls)"), "");
}

TEST_F(ConstellationResultTest, TheBoardIsRevealedAndTheRouletteStopsOnTheTarget) {
  // The bag has to exist before the result arrives, because the board's ten candidates come from
  // group 7 at the player's level.
  BuildBag(10);
  OfferResult();
  const float start = g_fResultTestNow;
  RunUntil(start + 0.1f);
  EXPECT_EQ(Run("assert(calls == 'close clear init slide ', calls)"), "");
  // Ten icons 0.15 s apart, a pause of 0.7 s, the first reward.
  RunUntil(start + 1.7f);
  EXPECT_EQ(ItemOf(L"ICON_SECLECT_ITEM9"), 810);
  const XUI::tagIconRecord ninth = dynamic_cast<XUI::CXUI_Icon*>(result->GetControl(L"ICON_SECLECT_ITEM9"))->IconInfo();
  EXPECT_EQ(ninth.gameData[0], 2) << "the count in the record's fourth field";
  RunUntilState(4);
  EXPECT_EQ(ItemOf(L"ICON_MY_ITEM0"), 500);
  // One tick for each icon revealed; the player's own reward adds none.
  EXPECT_EQ(std::count(report.sounds.begin(), report.sounds.end(), L"roulette_tick"), 10);
  ASSERT_EQ(mgr.GetResultState(), 4);
  // The roulette starts on the next frame.
  const float spin = g_fResultTestNow + 0.05f;
  RunUntil(spin + 4.1f);
  EXPECT_EQ(mgr.GetResultState(), 4) << "still turning before 4.15 s";
  EXPECT_TRUE(Sent().empty());
  RunUntil(spin + 4.4f);
  EXPECT_EQ(mgr.GetResultState(), Mgr::kResultReady);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("E6 40"));
  // The server's target 3 is counted from 0, so the wheel stops on 801 + 3. Turn 1 writes to
  // ICON_MY_ITEM1, because icon 0 already holds item A.
  EXPECT_EQ(ItemOf(L"ICON_MY_ITEM1"), 804) << "the target's item, for turn 1";
  EXPECT_TRUE(result->GetControl(L"ICON_SECLECT_ITEM3")->GrayScale());
  EXPECT_TRUE(result->GetControl(L"FRM_C_RESULT_SLOT3")->GetControl(L"IMG_SELECT_ANI")->VIsVisible());
  EXPECT_EQ(report.sounds.back(), L"inchant-change-success");

  // A fourth turn lands in the first reward's icon.
  Sent().clear();
  // After the name come the turn, the target and an item number. Turn 4 is accepted, since the
  // roulette is at rest, and sets it turning again.
  ASSERT_TRUE(Offer(16613, WideHex("Me") + "04 00 00 00 01 00 00 00 01 00 00 00"));
  EXPECT_EQ(mgr.GetResultState(), 4);
  ASSERT_TRUE(Offer(16613, WideHex("Me") + "02 00 00 00 05 00 00 00 01 00 00 00"));
  EXPECT_EQ(mgr.GetRewardTurn(), 4) << "dropped while the roulette turns";
  RunUntil(g_fResultTestNow + 4.5f);
  // Target 1 gives 801 + 1. It overwrites the 500 that stood in icon 0 since the reveal.
  EXPECT_EQ(ItemOf(L"ICON_MY_ITEM0"), 802);
}

// A board of four candidates shows them and stops at the fifth icon: the
// reveal repeats its test every frame and never reaches the roulette.
TEST_F(ConstellationResultTest, AShortBoardStopsTheRevealAtItsFirstMissingEntry) {
  BuildBag(4);
  OfferResult();
  // Five seconds are more than twice what the ten icons and the pause need, so the missing step is
  // not a matter of time.
  RunUntil(g_fResultTestNow + 5.0f);
  EXPECT_EQ(ItemOf(L"ICON_SECLECT_ITEM3"), 804);
  EXPECT_EQ(result->GetControl(L"ICON_SECLECT_ITEM4")->GetCustomDataSize(), 0u);
  EXPECT_EQ(result->GetControl(L"ICON_MY_ITEM0")->GetCustomDataSize(), 0u) << "no step to the own item";
  EXPECT_NE(mgr.GetResultState(), 4);
}

TEST_F(ConstellationResultTest, ATargetOffTheBoardGivesNoIconButTheStopIsStillSent) {
  BuildBag(10);
  // The target 0C is 12, while the board of ten has the places 0 to 9.
  ASSERT_TRUE(Offer(16611, "01 00 00 00 " + SlotHex("Me", "F4 01 00 00", "0C 00 00 00", "00 00 00 00")));
  // The states are awaited one after the other, first the turning and then the rest, so the packet
  // counted below belongs to a roulette that really ran.
  RunUntilState(4);
  RunUntilState(Mgr::kResultReady);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("E6 40"));
  EXPECT_EQ(result->GetControl(L"ICON_MY_ITEM1")->GetCustomDataSize(), 0u);
}

TEST_F(ConstellationResultTest, MembersTurnsShowInTheirRowAfterADelay) {
  OfferResult();
  // The two packets are Bryn's turns 1 and 2 with the items 917 and 918. Nobody is not in the
  // result, so the third packet adds nothing to the queue.
  ASSERT_TRUE(Offer(16613, WideHex("Bryn") + "01 00 00 00 02 00 00 00 95 03 00 00"));
  ASSERT_TRUE(Offer(16613, WideHex("Bryn") + "02 00 00 00 02 00 00 00 96 03 00 00"));
  ASSERT_TRUE(Offer(16613, WideHex("Nobody") + "01 00 00 00 02 00 00 00 97 03 00 00"));
  ASSERT_EQ(mgr.GetDelayedIcons().size(), 2u);
  // The first digit at the end of the id is the member's row and the second the icon within it, so
  // Bryn's turn 2 waits for icon 1 of row 0.
  EXPECT_EQ(mgr.GetDelayedIcons().back().kIconId, L"ICON_ITEM_PARTY_MEMBER01");
  // At 4.4 s the icon still waits and at 4.6 s it is shown, so the delay lies between the two.
  g_fResultTestNow += 4.4f;
  mgr.UpdateResult();
  EXPECT_EQ(ItemOf(L"ICON_ITEM_PARTY_MEMBER00"), 900);
  g_fResultTestNow += 0.2f;
  mgr.UpdateResult();
  EXPECT_EQ(ItemOf(L"ICON_ITEM_PARTY_MEMBER00"), 917) << "turn 1 replaces item B";
  EXPECT_EQ(result->GetControl(L"ICON_ITEM_PARTY_MEMBER01")->GetCustomDataSize(), 0u) << "one a frame";
  // No time is added here: the second icon was due already and needed just another frame.
  mgr.UpdateResult();
  EXPECT_EQ(ItemOf(L"ICON_ITEM_PARTY_MEMBER01"), 918);
}

TEST_F(ConstellationResultTest, EmptyingTheManagerDropsTheMembersIconsStillWaiting) {
  OfferResult();
  ASSERT_TRUE(Offer(16613, WideHex("Bryn") + "01 00 00 00 02 00 00 00 95 03 00 00"));
  ASSERT_EQ(mgr.GetDelayedIcons().size(), 1u);
  mgr.Clear();
  EXPECT_TRUE(mgr.GetDelayedIcons().empty());
}

// The mission result screen's clock: it started at 90 s and the world is
// now at 100 s, so 30 of its 40 seconds are left.
class TenSecondsIntoTheResult : public IResultWorld {
 public:
  bool IsLoaded() const override { return true; }
  float GetAccumTime() const override { return 100.0f; }
  // The answers from here on are empty ones, without camera, sound or effect; the clock above is
  // what this test world is for.
  bool IsGroundAttr(int32_t) const override { return false; }
  NiCamera* GetCamera() const override { return nullptr; }
  void SetCameraResultMode(bool) override {}
  void FadeFocusFilter(float, float, float) override {}
  bool PlaySoundAtPlayer(const std::string&) override { return false; }
  NiPointer<NiAVObject> CreateEffect(const std::string&, float) override { return nullptr; }
  void RemoveGradeMonsters(int32_t) override {}
  void CloseTextBalloons() override {}
  void EnableTextBalloons(bool) override {}
};

// Adds the mission result screen's state to the result window, since the count-down is worked out
// from that screen's start time and flag.
class ConstellationCountDownTest : public ConstellationResultTest {
 protected:
  void SetUp() override {
    ConstellationResultTest::SetUp();
    texts.SetText(400338, L"Close");
    texts.SetText(400533, L" (auto)");
    // The result world, the flag and the start time are shared by the whole program. They are
    // saved before anything is changed and restored in TearDown.
    savedWorld = ResultWorld();
    SetResultWorld(&resultWorld);
    QdMissionComplete& screen = QdMissionComplete::Instance();
    savedFlag = screen.GetResultFlag();
    savedStateTime = screen.GetStateTime();
    screen.SetStateTime(90.0f);
    ASSERT_EQ(Run("function UI_SetConstellationResultCountTimeSec(s) calls = calls .. 'count' .. s .. ' ' end"), "");
  }
  void TearDown() override {
    QdMissionComplete& screen = QdMissionComplete::Instance();
    screen.SetResultFlag(savedFlag);
    screen.SetStateTime(savedStateTime);
    // The pointer to resultWorld is withdrawn here, while the member still exists; it is destroyed
    // with the fixture after TearDown.
    SetResultWorld(savedWorld);
    ConstellationResultTest::TearDown();
  }

  TenSecondsIntoTheResult resultWorld;
  IResultWorld* savedWorld = nullptr;
  uint8_t savedFlag = 0;
  float savedStateTime = 0.0f;
};

TEST_F(ConstellationCountDownTest, TheCloseButtonCountsDownInModeEightWhileTheMissionResultFlagIsClear) {
  struct Case {
    bool modeEight;
    uint8_t resultFlag;
    const wchar_t* label;
    const char* calls;
  };
  // The first row has both mode eight and a clear flag; each of the others changes one of the two,
  // and either change is enough to stop the count. The first row gets the label " (auto)" added
  // and the call count28, two less than the 30 seconds left, before the windows are closed.
  const Case cases[] = {
      {true, 0, L"Close (auto)", "count28 close clear "},
      {true, 1, L"Close", "close clear "},
      {false, 0, L"Close", "close clear "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    world.modeEight = c.modeEight;
    QdMissionComplete::Instance().SetResultFlag(c.resultFlag);
    // The script string is emptied for each case, as the calls of the case before would otherwise
    // stand in front of the expected ones.
    ASSERT_EQ(Run("calls = ''"), "");
    OfferResult();
    EXPECT_EQ(result->GetControl(L"BTN_CANCLE")->Text(), c.label);
    EXPECT_EQ(Run("assert(calls == '" + std::string(c.calls) + "', calls)"), "");
  }
}

}  // namespace
