/*
 * Runs the window through its public handlers, with a small XML layout, hand-filled tables and a
 * recorded effect view. Helpers place items in the inventory, set the clock and call the frame or
 * click handler, and the tests read back control texts, custom data, warnings and sent bytes. A
 * step needs one frame to start and a later one to end, so frames are given in pairs or more.
 * Closing a step matters between tests too, because its start time outlives the window.
 */
#include "client/features/enhance/craftoption/CraftOptChangerWnd.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

using enhancetest::ViewRecorder;

// Builds rows 0 to 7, enough for the two builders of four: rows 0 to 3 hold the old options and
// rows 4 to 7 the new. Each needs its SFRM_OPTION_VALUE child, since the window skips a row
// without one.
std::string Rows() {
  std::string kRows;
  for (int i = 0; i < 8; ++i) {
    kRows += "<FORM ID=\"SFRM_OPTION_SLOT" + std::to_string(i) + "\" Y=\"" + std::to_string(i * 20) +
             "\" W=\"100\" H=\"20\"><FORM ID=\"SFRM_OPTION_VALUE\" X=\"60\" W=\"40\" H=\"20\"/></FORM>";
  }
  return kRows;
}

// The string is static so that the pointer SetUp passes to Start stays valid after the call.
const std::string& Windows() {
  static const std::string s_kWindows =
      "<XUI><FORM ID=\"SFRM_SOUL_OPTION_CHANGER\" W=\"300\" H=\"300\">"
      "<BUILD ID=\"BLD_OPTION_SLOT1\" X_COUNT=\"1\" Y_COUNT=\"4\"/><BUILD ID=\"BLD_OPTION_SLOT2\" X_COUNT=\"1\" "
      "Y_COUNT=\"4\"/>" +
      Rows() +
      "<ICON ID=\"ICN_ITEM_SLOT\" Y=\"170\" W=\"40\" H=\"40\"/><ICON ID=\"ICN_SOUL_SLOT\" X=\"50\" Y=\"170\" W=\"40\" "
      "H=\"40\"/><FORM ID=\"SFRM_SOUL_TEXT\" Y=\"210\" W=\"300\" H=\"20\"/><FORM ID=\"SFRM_SOUL_NOTICE\" Y=\"230\" "
      "W=\"300\" H=\"20\"/><BUTTON ID=\"BTN_ACTION\" Y=\"260\" W=\"80\" H=\"20\"/></FORM></XUI>";
  return s_kWindows;
}

// The weapon 8001 (equip limit 0x40); soul items 8201 and 8202 (use kind
// 104); options 5 and 6 of weapons give abilities 7001 ("Power") and 7002
// ("Speed"). Grade 0 needs 4 soul items, grades 1 to 4 need 2, 3, 5, 7.
constexpr int32_t kWeapon = 8001;
constexpr int32_t kSoulA = 8201;
constexpr int32_t kSoulB = 8202;

// The limit 0x40 matches ability 5002 of the test weapon. Of the two values the first, 10, is the
// one grade 1 shows: "<10>" for Power and "<0.1%>" for Speed.
tagTblDefItemOption OptionRow(int32_t iType, int32_t iAbil) {
  tagTblDefItemOption kRow;
  kRow.m0[0] = iType;
  kRow.m0[2] = 0x40;
  kRow.m0[5] = iAbil;
  const int32_t aiValues[2] = {10, 20};
  std::memcpy(kRow.m24, aiValues, sizeof aiValues);
  return kRow;
}

class CraftOptChangerWndTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(Windows().c_str(), &CraftOptChangerWnd::RegisterScript);
    // The option values are written only while the script services know
    // the local player.
    recorder.player = &player;
    // The texts are little more than their placeholders, so the expected strings show the numbers
    // directly, such as "4/4". Texts 1548 and 1554 supply the brackets around an option value.
    Texts({{5805, L"#HAVE#/#NEED#"}, {5806, L"#R_VALUE# #S_VALUE# #H_VALUE# #L_VALUE#"}, {5807, L"Change"},
           {50601, L"Again"}, {2200, L"!"}, {1548, L"<"}, {1554, L">"}});
    Define({{kWeapon, {{2022, 2}, {5002, 0x40}}}, {kSoulA, {{5019, 104}}}, {kSoulB, {{5019, 104}}}},
           {{600, "Power"}, {601, "Speed"}});
    DefTables tables;
    // The costs of grades 1 to 4 all differ, so a notice that read the wrong grade for a
    // placeholder would fail the test.
    tabletest::At<167>(tables) = {{0, 4}, {1, 2}, {2, 3}, {3, 5}, {4, 7}};
    tabletest::At<9>(tables)[tagTBL_KEY<int>(7001)].value[1] = 600;
    tabletest::At<9>(tables)[tagTBL_KEY<int>(7002)].value[1] = 601;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    ASSERT_TRUE(Options().Build({OptionRow(5, 7001), OptionRow(6, 7002)}));
  }
  void TearDown() override {
    // A spin or flash left running would hand its start time to the next
    // window; it runs out here.
    if (XUI::CXUI_Wnd* pkWindow = Window()) {
      // The first frame may only start a step, for example when a test ends right after an answer;
      // the second then ends it. Ten seconds is longer than either hold.
      Frame(ViewRecorder::Now() + 10.0f);
      if (pkWindow->OwnerState() != CraftOptChangerWnd::IDLE) Frame(ViewRecorder::Now() + 10.0f);
    }
    // The option manager belongs to a singleton that outlives the test, so its rows are removed
    // here.
    Options().Clear();
    EnhanceTest::TearDown();
  }

  static QdItemOptionMgr& Options() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr(); }

  // The weapon at (1,5) with option 5 (grade 1) in its first set.
  void HoldWeapon() {
    QdBase_Item kItem;
    kItem.SetItemNo(kWeapon);
    kItem.SetCount(1);
    kItem.EnchantInfo().SetOption(1, 5, 1);
    Hold(kItem, 5);
  }
  // Souls go to positions (2, slot), apart from the weapons at (1, slot), so the two kinds cannot
  // overwrite each other.
  void HoldSouls(int32_t iItemNo, uint16_t usCount, uint8_t bySlot) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(usCount);
    Hold(kItem, bySlot, 2);
  }

  static XUI::CXUI_Wnd* Window() { return Active(L"SFRM_SOUL_OPTION_CHANGER"); }
  // Needs an open window: Window() is dereferenced without a check, which is why the tests assert
  // it first.
  static XUI::CXUI_Wnd* Control(const wchar_t* pcId) { return Window()->GetControl(pcId); }
  static std::wstring Row(int iRow) {
    return Control((L"SFRM_OPTION_SLOT" + std::to_wstring(iRow)).c_str())->Text();
  }
  static std::wstring Value(int iRow) {
    return Control((L"SFRM_OPTION_SLOT" + std::to_wstring(iRow)).c_str())->GetControl(L"SFRM_OPTION_VALUE")->Text();
  }
  // The clock is set before the handler runs, because the handler takes the start and the passed
  // time from it.
  static void Frame(float fNow) {
    ViewRecorder::Now() = fNow;
    CraftOptChangerWnd::OnEffectViewAndSending(lwUIWnd(Window()));
  }
  // Calls the handler directly, so a press gets through even while the button is disabled.
  static void Press() { CraftOptChangerWnd::OnClickCraftOptChangeAction(lwUIWnd(Control(L"BTN_ACTION"))); }

  // The name must be the one the window looks up. Without a registered view the frames would do
  // nothing and an answer would not start the flash.
  ViewRecorder recorder{"EFFECT_VIEW"};
};

TEST_F(CraftOptChangerWndTest, TheSoulStackHoldingMoreThanNeededIsSpentElseTheLargest) {
  struct Case {
    uint16_t first;
    uint16_t second;
    int32_t chosen;
    const wchar_t* text;
    bool grey;
  };
  // The weapon is grade 0 and needs 4. With 3 and 5 the second stack holds more than 4; with 2 and
  // 3 none does, so the larger is taken and greyed. With 4 and 3 the first is the largest and
  // exactly enough, so it is not grey. With 4 and 5 the exact stack is passed over for the one
  // holding more.
  for (const Case& c : {Case{3, 5, kSoulB, L"4/4", false}, Case{2, 3, kSoulB, L"3/4", true},
                        Case{4, 3, kSoulA, L"4/4", false}, Case{4, 5, kSoulB, L"4/4", false}}) {
    HoldWeapon();
    HoldSouls(kSoulA, c.first, 1);
    HoldSouls(kSoulB, c.second, 2);
    CraftOptChangerWnd::RegSoulOptionItem(SItemPos(1, 5));
    ASSERT_NE(Window(), nullptr);
    int32_t iChosen = 0;
    ASSERT_TRUE(Control(L"ICN_SOUL_SLOT")->CopyCustomDataTo(&iChosen, sizeof iChosen));
    EXPECT_EQ(iChosen, c.chosen) << c.first << " " << c.second;
    EXPECT_EQ(Control(L"SFRM_SOUL_TEXT")->Text(), c.text) << c.first << " " << c.second;
    EXPECT_EQ(Control(L"ICN_SOUL_SLOT")->GrayScale(), c.grey) << c.first << " " << c.second;
    // The window stays open across the cases, so each placing must also replace what the case
    // before it left.
    player.GetInven()->Clear();
  }
  EXPECT_EQ(Control(L"SFRM_SOUL_NOTICE")->Text(), L"2 3 5 7");
  EXPECT_EQ(Row(0), L"Power");
  EXPECT_EQ(Value(0), L"<10>");
  EXPECT_EQ(Row(1), L"");
  EXPECT_EQ(Value(1), L"");
}

TEST_F(CraftOptChangerWndTest, TheSpinSendsTheRequestAndTheAnswerShowsTheNewOptions) {
  HoldWeapon();
  HoldSouls(kSoulA, 6, 3);
  CraftOptChangerWnd::RegSoulOptionItem(SItemPos(1, 5));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Control(L"BTN_ACTION")->Text(), L"Change!");
  Press();
  EXPECT_EQ(Window()->OwnerState(), uint32_t{CraftOptChangerWnd::SPINNING});
  EXPECT_FALSE(Control(L"BTN_ACTION")->IsEnable());
  // The spin starts at 1.0 s. At 1.5 s only 0.5 s of the 0.667 s hold have passed and nothing is
  // sent; at 1.7 s the hold is over.
  Frame(1.0f);
  Frame(1.5f);
  EXPECT_TRUE(Sent().empty());
  Frame(1.7f);
  EXPECT_EQ(Window()->OwnerState(), uint32_t{CraftOptChangerWnd::IDLE});
  ASSERT_EQ(Sent().size(), 1u);
  // 17761: the soul stack at (2,3), the weapon at (1,5).
  EXPECT_EQ(Sent()[0], vtest::HexBytes("61 45 02 03 01 05"));

  // 17762 success: the weapon's record with option 6 (grade 1) in set 1.
  QdBase_Item kNew;
  kNew.EnchantInfo().SetOption(1, 6, 1);
  // The type 17762 is 0x4562, sent as 62 45, followed by a four-byte result of 0. The enchant
  // record is added below byte by byte, just as it lies in memory.
  std::string kAnswer = "62 45 00 00 00 00";
  const auto* pbyInfo = reinterpret_cast<const uint8_t*>(&kNew.EnchantInfo());
  for (size_t i = 0; i < sizeof(SEnchantInfo); ++i) {
    char acByte[4];
    std::snprintf(acByte, sizeof acByte, " %02X", pbyInfo[i]);
    kAnswer += acByte;
  }
  Answer(&CraftOptChangerWnd::RecvSoulOptionChangePacket, kAnswer.c_str());
  EXPECT_EQ(Window()->OwnerState(), uint32_t{CraftOptChangerWnd::FLASHING});
  EXPECT_EQ(Row(0), L"Power") << "the old options stay";
  EXPECT_EQ(Value(0), L"<10>");
  EXPECT_EQ(Row(4), L"Speed");
  EXPECT_EQ(Value(4), L"<0.1%>") << "the speed is a rate in hundredths";
  EXPECT_EQ(Row(5), L"");
  EXPECT_EQ(Value(5), L"");
  EXPECT_EQ(Control(L"BTN_ACTION")->Text(), L"Again!");
  // The flash has its own start at 2.0 s, which works only because the end of the spin cleared the
  // shared start time.
  Frame(2.0f);
  Frame(2.6f);
  EXPECT_EQ(Window()->OwnerState(), uint32_t{CraftOptChangerWnd::IDLE});
  EXPECT_TRUE(Control(L"BTN_ACTION")->IsEnable());
  // The button now carries byte 1, so this press places the weapon again instead of starting a
  // spin, and the result rows are blanked.
  Press();
  EXPECT_EQ(Control(L"BTN_ACTION")->Text(), L"Change!") << "placed again";
  EXPECT_EQ(Row(4), L"");
  EXPECT_EQ(Value(4), L"");
}

TEST_F(CraftOptChangerWndTest, RefusalsAreWarningsAndCodes) {
  HoldWeapon();
  CraftOptChangerWnd::RegSoulOptionItem(SItemPos(1, 5));
  ASSERT_NE(Window(), nullptr);
  chat.lines.clear();
  Press();
  ASSERT_EQ(chat.lines.size(), 1u);
  EXPECT_EQ(chat.lines[0].rfind(L"warn ", 0), 0u) << "no soul stack: text 5819";
  EXPECT_EQ(Window()->OwnerState(), uint32_t{CraftOptChangerWnd::IDLE});
  // Three souls are one short of the 4 a grade 0 weapon needs, which gives the first case its code
  // 8.
  HoldSouls(kSoulA, 3, 3);
  struct Case {
    SItemPos target;
    SItemPos soul;
    int32_t code;
  };
  // Same weapon and option as at (1,5), so the seal mark is the one difference between them.
  QdBase_Item kCursed;
  kCursed.SetItemNo(kWeapon);
  kCursed.SetCount(1);
  kCursed.EnchantInfo().SetOption(1, 5, 1);
  kCursed.EnchantInfo().SetSealMarkB(true);
  Hold(kCursed, 6);
  // Positions (1,9) and (2,9) are empty, giving codes 5 and 6. The last case uses the same souls
  // as the first, which got as far as comparing counts, so its code 9 comes from the sealed
  // weapon's grade having no cost row.
  for (const Case& c : {Case{SItemPos(1, 5), SItemPos(2, 3), 8}, Case{SItemPos(1, 9), SItemPos(2, 3), 5},
                        Case{SItemPos(1, 5), SItemPos(2, 9), 6}, Case{SItemPos(1, 6), SItemPos(2, 3), 9}}) {
    EXPECT_EQ(CraftOptChangerWnd::CheckSoulOptionChange(c.target, c.soul), c.code) << int(c.target.y);
  }
  chat.lines.clear();
  CraftOptChangerWnd::RegSoulOptionItem(SItemPos(1, 6));
  // The icon held the position of the first weapon until now, so an empty size shows that the
  // refusal cleared it.
  EXPECT_EQ(Control(L"ICN_ITEM_SLOT")->GetCustomDataSize(), 0u) << "a cursed item: code 2";
  EXPECT_EQ(chat.lines.size(), 1u);
}

}  // namespace
