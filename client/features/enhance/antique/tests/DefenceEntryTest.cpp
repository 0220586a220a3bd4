/*
 * Drives DefenceEntry through real panels, script functions and packets, and compares the texts,
 * colours, bytes and chat lines that come out. The fixture lets DefenceTest start the windows and
 * scripts, then adds its own texts and a fixed time stamp. Tests put values into shared places,
 * such as the player's abilities, the clock or the party, before they call an entry function. The
 * clock and the switches outlive a test, so TearDown sets them back.
 */
#include "client/features/enhance/antique/DefenceEntry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/features/enhance/antique/AntiquePointDefencePacket.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/enhance/antique/tests/DefenceTestSupport.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Item uses go out stamped 04 03 02 01.
class StampedServices : public QdUIScriptServices {
 public:
  bool SendPacket(const Kt::Stream& packet) override { return g_kNetwork.SendPacket(packet); }
  uint32_t ServerElapsedTime32() override { return 0x01020304u; }
};

// The clock's synchronisation with a server settings record whose seventh
// setting is given as its four hex bytes.
void SyncSettings(const std::string& seventh) {
  QdGameClock& clock = Kt::TSingleton<QdGameClock>::Instance();
  Kt::Stream own;
  // The clock writes a packet of its own first, to borrow its opening bytes. The last byte is cut
  // off below and a 00 takes its place, followed by the 77-byte record: 12 zeros, 01, six empty
  // settings, the seventh, and 36 more zeros.
  clock.WriteSyncTime(1, own);
  const std::string zeros4 = "00 00 00 00 ";
  std::string record = zeros4 + zeros4 + zeros4 + "01 ";
  for (int i = 0; i < 6; ++i) record += zeros4;
  record += seventh + " ";
  for (int i = 0; i < 4 + 1 + 4; ++i) record += zeros4;
  const vtest::Bytes tail = vtest::HexBytes("00 " + record);
  Kt::Stream sync;
  sync.Push(own.Data().data(), own.Data().size() - 1);
  sync.Push(tail.data(), tail.size());
  ASSERT_NE(clock.SyncTime(sync), Kt::E_FAIL);
}

class DefenceEntryTest : public defencetest::DefenceTest {
 protected:
  void SetUp() override {
    DefenceTest::SetUp();
    Texts({{750022, L"FP #FP# (#PER#)"}, {750039, L"No restore item"}, {750040, L"Defence cancelled"}});
    SetUIScriptServices(&services);
  }
  // The global pointer to services goes first, since the member dies with the fixture. The seventh
  // setting and the hidden stage are set afresh so that the 5000 and 14 of one test do not reach
  // the next.
  void TearDown() override {
    SetUIScriptServices(nullptr);
    SyncSettings("00 00 00 00");
    ClientSwitches().iHiddenDamageStage = 20;
    DefenceTest::TearDown();
  }
  static XUI::CXUI_Wnd* Fatigue() { return Active(L"FRM_DEFENCE_FATIGUE"); }
  static XUI::CXUI_Wnd* Label(int step) {
    return Fatigue()->GetControl(L"FRM_EXP_TEXT" + std::to_wstring(step));
  }
  StampedServices services;
};

TEST(DefenceFatigueStepTest, EachTenthOf2000IsAStep) {
  // The step is the whole part of fatigue / 200: 199 gives 0 and 1999 gives 9. It is not held at
  // 10, as 3999 gives 19.
  for (const auto& [fatigue, step] : {std::pair{0, 0}, {199, 0}, {200, 1}, {1999, 9}, {2000, 10}, {3999, 19}}) {
    EXPECT_EQ(DefenceEntry::FatigueStep(fatigue), step) << fatigue;
  }
}

TEST_F(DefenceEntryTest, TheFatigueLightsItsStepAndKeepsThePercent) {
  Open(L"FRM_DEFENCE_FATIGUE");
  struct Case {
    int32_t fatigue;
    int step;
    const wchar_t* label;
    const char* shown;
    const wchar_t* text;
  };
  // The percent is the number at the front of the step's label, with or without its sign. For 2000
  // the step is 10, and its label 35 is written back as 35%; the longer label of step 0 is cut to
  // 5%.
  for (const Case& c : {Case{1999, 9, L"35%", "35%", L"FP 1999 (35)"}, Case{2000, 10, L"35", "35%", L"FP 2000 (35)"},
                        Case{0, 0, L"5% of", "5%", L"FP 0 (5)"}}) {
    // Starts the checked labels black, so a grey or white one can only come from the call that
    // follows.
    for (int step : {0, 5, 9, 10, 12}) Label(step)->SetFontColor(0xFF000000u);
    Label(c.step)->VSetText(c.label);
    player.SetAbil(65101, c.fatigue);
    EXPECT_EQ(DefenceEntry::CallDefenceFatigueWindow(lwUIWnd(Fatigue())), c.shown) << c.fatigue;
    EXPECT_EQ(Fatigue()->GetControl(L"FRM_FATIGUE_TEXT")->Text(), c.text);
    EXPECT_EQ(Label(c.step)->Text(), std::wstring(c.shown, c.shown + std::strlen(c.shown)));
    for (int step : {0, 5, 9, 10}) {
      EXPECT_EQ(Label(step)->FontColor(), step == c.step ? 0xFFFFFFFFu : 0xFF959595u) << c.fatigue << " " << step;
    }
    EXPECT_EQ(Label(12)->FontColor(), 0xFF000000u) << "beyond the first missing label";
  }
  // 2200 / 200 is 11, the gap in the panel's labels. The answer is then an empty string, as it is
  // for no window at all.
  player.SetAbil(65101, 2200);
  EXPECT_EQ(DefenceEntry::CallDefenceFatigueWindow(lwUIWnd(Fatigue())), "") << "step 11 has no label";
  EXPECT_EQ(DefenceEntry::CallDefenceFatigueWindow(lwUIWnd()), "");
}

TEST_F(DefenceEntryTest, TheFatigueAndItsMaximumAndTheHiddenStage) {
  player.SetAbil(65101, 1234);
  // 88 13 00 00 is 0x1388 with the low byte first, which is the 5000 expected as the maximum.
  SyncSettings("88 13 00 00");
  ClientSwitches().iHiddenDamageStage = 14;
  EXPECT_EQ(friendtest::RunScript("fatigue = GetDefenceFatigue() .. '/' .. GetMaxDefenceFatigue() .. '/' .. "
                                  "GetHideDamageStageNo()"),
            "");
  EXPECT_EQ(friendtest::ScriptGlobal("fatigue"), "1234/5000/14");
}

TEST_F(DefenceEntryTest, OnlyThePartysMasterWithTheWindowOpenOpensTheDefence) {
  DefenceEntry::Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW();
  Open(L"FRM_CREATE_DEFENCE");
  DefenceEntry::Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW();
  EXPECT_TRUE(Sent().empty()) << "no party";
  // 22 is the other member's GUID byte, so the player, who is 11, is in the party without leading
  // it.
  JoinParty("22");
  DefenceEntry::Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW();
  EXPECT_TRUE(Sent().empty()) << "not the master";
  QdClientPartyMgr::Instance().Clear(false);
  JoinParty("11");
  DefenceEntry::Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW();
  DefenceEntry::Send_PT_C_M_REQ_ENTER_DEFENCE();
  DefenceEntry::Send_PT_C_M_REQ_CANCLE_DEFENCE();
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("1C 3E"), vtest::HexBytes("1E 3E"),
                                                vtest::HexBytes("20 3E")}));
}

TEST_F(DefenceEntryTest, TheAnswersCallTheScripts) {
  EnhanceTest::Answer(&RecvAntiquePointDefencePacket, "1D 3E");
  EnhanceTest::Answer(&RecvAntiquePointDefencePacket, "1F 3E");
  EnhanceTest::Answer(&RecvAntiquePointDefencePacket, "21 3E");
  // The recorder joins the calls into one string, so this checks their order as well as their
  // names.
  EXPECT_EQ(Calls(), "CallDefenceModEnter()InitDefenceMode7DelayTime()InitF7EnterTime()");
  EXPECT_EQ(chat.lines, std::vector<std::wstring>{L"11 Defence cancelled"});
}

TEST_F(DefenceEntryTest, TheRestoreItemIsUsedFromItsFirstPlaceOrMissed) {
  Define({{9301, {}}}, {});
  Open(L"FRM_RESTORE_ITEM");
  XUI::CXUI_Wnd* icon = Active(L"FRM_RESTORE_ITEM")->GetControl(L"ICN_ITEM");
  const int32_t itemNo = 9301;
  icon->SetCustomData(&itemNo, sizeof itemNo);
  DefenceEntry::UseRestoreItem(lwUIWnd(Active(L"FRM_RESTORE_ITEM")));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(chat.lines, std::vector<std::wstring>{L"11 No restore item"});
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(2);
  // Place 5 is filled before place 3, yet the fourth byte sent is 03: the lowest place wins, not
  // the one filled first. The last four bytes are the fixed stamp.
  Hold(item, 5);
  Hold(item, 3);
  DefenceEntry::UseRestoreItem(lwUIWnd(Active(L"FRM_RESTORE_ITEM")));
  EXPECT_EQ(Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("86 30 01 03 04 03 02 01")});
}

}  // namespace
