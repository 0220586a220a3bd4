/*
 * Drives the card window through its public functions, with small layouts, texts and tables in
 * place of the game's data. SetUp builds cards, skills and a player for whom list order, levels
 * and grey icons all differ. The tests then open the window on a bag place, select rows, compare
 * the sent bytes and feed answers in as hex. TearDown releases a waiting request and empties the
 * shared skill data, since both outlive a single test.
 */
#include "client/features/enhance/skillextend/SkillExtendWnd.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The IDs must equal those the window code looks up, because it skips a missing control silently.
// SKILL_ROW is the element the list makes its rows from.
constexpr const char* kWindows = R"(<XUI>
<FORM ID="SKILL_ROW" W="200" H="40">
  <ICON ID="ICN_SKILL" W="32" H="32"/><FORM ID="IMG_SKILL_INFO_BG" X="40" W="60" H="20"/>
  <FORM ID="SFRM_CLASS" X="100" W="50" H="20"/><FORM ID="SFRM_SKILL" X="150" W="50" H="20"/>
  <CHECK_BUTTON ID="CBTN_SKILL_SLOT" W="10" H="10"/>
</FORM>
<FORM ID="SFRM_USE_MONSTERCARD" W="300" H="300">
  <FORM ID="SFRM_TOP" W="300" H="20"/><ICON ID="ICN_MONSTER" Y="20" W="40" H="40"/>
  <BUTTON ID="BTN_USE" Y="280" W="80" H="20"/>
  <LIST ID="LST_SKILL" Y="60" W="300" H="200" ELEMENT_ID="SKILL_ROW"/>
</FORM>
<FORM ID="SFRM_USE_MONSTERCARD_RESULT" W="300" H="100">
  <ICON ID="ICN_SKILL" W="32" H="32"/><FORM ID="IMG_SKILL_INFO_BG" X="40" W="60" H="20"/>
  <FORM ID="SFRM_TEXT" Y="40" W="300" H="40"/>
</FORM>
</XUI>)";

// Cards of kind 7: grade 2 (9001) and grade 0 (9002); 9003 is no card.
// Skills 100, 200 and 300 of class 3 (mask bit 3) and 150 of class 5; the
// player, of class 3, learned skill 200 up to level 3 (skill 202).
constexpr int32_t kCard = 9001;
constexpr int32_t kDullCard = 9002;
constexpr int32_t kNoCard = 9003;

// Text and picture numbers come from the skill number, so each shows which skill it belongs to:
// skill 200 has name text 1200 and picture 2200.
tagTblDefSkill SkillRow(int32_t iSkillNo, uint8_t byLevel, int32_t iClassMask) {
  tagTblDefSkill kRow;
  kRow.m0 = iSkillNo;
  kRow.m4 = byLevel;
  kRow.m5[0] = iSkillNo + 1000;
  kRow.m5[1] = iSkillNo + 2000;
  kRow.m78[0] = iClassMask;
  // Gives the first number of the skill's line: 202 at level 3 gives 202 - 3 + 1 = 200, which ties
  // the learned skill to the listed 200.
  kRow.m96[2] = iSkillNo - byLevel + 1;
  kRow.abilRows[0] = iSkillNo;
  return kRow;
}

class SkillExtendWndTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kWindows, &SkillExtendWnd::RegisterScript);
    // 790436 is the grade name for grade 2, and 30003 and 30005 name classes 3 and 5. The marks in
    // the other texts are the ones the window code replaces.
    Texts({{790429, L"#GREAD# #CARDNAME# +#ADD#"}, {790436, L"G2"}, {790464, L"#NOW#/#MAX#"},
           {790430, L"#SKILL# of #CARDNAME# to #MAXLEVEL#"}, {790431, L"#GREAD# #SKILL# #MAXLEVEL#"},
           {30003, L"Knight"}, {30005, L"Mage"}});
    // Abilities 5019, 5020 and 5023 are the use kind, the card's kind and its grade. The third
    // item differs by its use kind of 117, which is enough for it to be turned away.
    Define({{kCard, {{5019, 118}, {5020, 7}, {5023, 2}}},
            {kDullCard, {{5019, 118}, {5020, 7}, {5023, 0}}},
            {kNoCard, {{5019, 117}}}},
           {{kCard + 100, "Orc card"}, {1200, "Bash"}, {1300, "Crush"}, {1100, "Cut"}, {1150, "Fire"}});
    DefTables tables;
    // Listed out of order on purpose, so the expected rows can't come from the table's own order.
    tabletest::At<177>(tables)[7].elems = {300, 100, 150, 200};
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CSkillDefMgr::CONT_ROW kRows;
    CSkillDefMgr::CONT_ABIL_ROW kAbils;
    // Masks 8 and 32 are bits 3 and 5. Skill 202 is defined but absent from the card's list, so it
    // shows up only as the learned level of 200.
    for (const tagTblDefSkill& kRow : {SkillRow(100, 1, 8), SkillRow(150, 1, 32), SkillRow(200, 1, 8),
                                       SkillRow(202, 3, 8), SkillRow(300, 1, 8)}) {
      kRows[tagTBL_KEY<int>(kRow.m0)] = kRow;
      kAbils[tagTBL_KEY<int>(kRow.m0)].rowNo = kRow.m0;
    }
    ASSERT_TRUE(Skills().Build(kRows, kAbils));
    // Needs the skills built first, as the node is given the definition that GetDef finds.
    g_kSkillTree.AddLearnedNode(202, Skills().GetDef(202));
    player.CUnit::SetAbil(2, 3, false, false);
    ASSERT_EQ(player.GetAbil(2), 3);
  }
  void TearDown() override {
    // A request left waiting would refuse the next test's sends: an answer
    // too short to read frees it.
    Answer("6A 45");
    // The nodes go before the skills, because they were given a definition that belongs to the
    // skill manager.
    g_kSkillTree.ClearNodes();
    Skills().Clear();
    EnhanceTest::TearDown();
  }

  static CSkillDefMgr& Skills() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr(); }

  // Puts a single card into bag 2, the bag that the positions in the tests name.
  void HoldCard(int32_t iItemNo, uint8_t bySlot) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    Hold(kItem, bySlot, 2);
  }

  static XUI::CXUI_Wnd* Window() { return Active(L"SFRM_USE_MONSTERCARD"); }
  // Needs the window open; the tests assert that before they read rows or select.
  static XUI::CXUI_List* List() { return dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LST_SKILL")); }
  static bool UseEnabled() { return Window()->GetControl(L"BTN_USE")->IsEnable(); }
  // Each row's skill, level, class and name texts, grey marked.
  static std::wstring Rows() {
    std::wstring kAll;
    for (XUI::tagListItem* pkItem = List()->FirstItem(); pkItem != nullptr; pkItem = List()->NextItem(pkItem)) {
      XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
      const auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(kRow.GetControl(L"ICN_SKILL"));
      kAll += std::to_wstring(uint32_t{pkIcon->IconInfo().key}) + L"/" + std::to_wstring(int32_t{pkIcon->IconInfo().icon}) +
              (pkIcon->GrayScale() ? L" grey " : L" ") + kRow.GetControl(L"IMG_SKILL_INFO_BG")->Text() + L" " +
              kRow.GetControl(L"SFRM_CLASS")->Text() + L" " + kRow.GetControl(L"SFRM_SKILL")->Text() + L"; ";
    }
    return kAll;
  }
  // Passes the row's own window, from which SelectSkillExtend reads the index.
  static void Select(int iRow) { SkillExtendWnd::SelectSkillExtend(lwUIWnd(List()->VGetItemAt(iRow)->pWnd)); }
  static void Answer(const char* pcBytes) { EnhanceTest::Answer(&SkillExtendWnd::RecvSkillExtendAnswer, pcBytes); }
};

// Skills 300, 200 and 100 fit the player's class and come from the highest down, and 150 follows
// in grey. Only 200 has a learned level, so it shows 3/7 and the others 0/7.
TEST_F(SkillExtendWndTest, UsableSkillsComeFirstFromTheHighestThenTheOthers) {
  HoldCard(kCard, 4);
  SkillExtendWnd::UseMonsterCard(SItemPos(2, 4));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetControl(L"SFRM_TOP")->Text(), L"G2 Orc card +2");
  EXPECT_EQ(Rows(), L"300/2300 0/7 Knight Crush; 200/2200 3/7 Knight Bash; 100/2100 0/7 Knight Cut; "
                    L"150/2150 grey 0/7 Mage Fire; ");
  // Nothing is selected yet, so the button is still off. Row 3 is skill 150 and leaves it off, row
  // 1 is skill 200 and turns it on.
  EXPECT_FALSE(UseEnabled());
  Select(3);
  EXPECT_FALSE(UseEnabled()) << "the mage's skill";
  Select(1);
  EXPECT_TRUE(UseEnabled());
}

// Follows one request through its states: sent, a second refused while it waits, answered, and
// then a new one allowed.
TEST_F(SkillExtendWndTest, OneRequestWaitsForItsAnswer) {
  HoldCard(kCard, 4);
  SkillExtendWnd::UseMonsterCard(SItemPos(2, 4));
  ASSERT_NE(Window(), nullptr);
  Select(1);
  SkillExtendWnd::DoActionSkillExtend(lwUIWnd(Window()));
  EXPECT_EQ(Window(), nullptr);
  ASSERT_EQ(Sent().size(), 1u);
  // 17769: the card at (2,4), skill 200.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("69 45 02 04 C8 00 00 00"));
  // Opened through the manager and not through UseMonsterCard, so SkillExtendInit doesn't run and
  // the request still counts as waiting.
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"SFRM_USE_MONSTERCARD", false, L"");
  SkillExtendWnd::DoActionSkillExtend(lwUIWnd(pkWindow));
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_NE(Window(), nullptr) << "a second send is refused and the window stays";

  // The type 17770 in two bytes, low byte first, and then a result of 0, which opens the result
  // window.
  Answer("6A 45 00 00 00 00");
  XUI::CXUI_Wnd* pkResult = Active(L"SFRM_USE_MONSTERCARD_RESULT");
  ASSERT_NE(pkResult, nullptr);
  EXPECT_EQ(pkResult->GetControl(L"IMG_SKILL_INFO_BG")->Text(), L"3/7");
  EXPECT_EQ(pkResult->GetControl(L"SFRM_TEXT")->Text(), L"Bash of Orc card to 7");
  EXPECT_EQ(uint32_t{dynamic_cast<XUI::CXUI_Icon*>(pkResult->GetControl(L"ICN_SKILL"))->IconInfo().key}, 200u);
  ASSERT_FALSE(chat.lines.empty());
  // The 16 is the chat mode; the rest is text 790431 filled with grade name, skill and maximum
  // level.
  EXPECT_EQ(chat.lines.back(), L"16 G2 Bash 7");
  SkillExtendWnd::DoActionSkillExtend(lwUIWnd(pkWindow));
  EXPECT_EQ(Sent().size(), 2u) << "answered: the next request may go";
}

// Covers three ways to fail: grade 0 opens a message box, the wrong use kind gives one warning,
// and an empty place fails without either being checked here.
TEST_F(SkillExtendWndTest, CardsThatCannotBeUsedCloseTheWindow) {
  HoldCard(kDullCard, 5);
  HoldCard(kNoCard, 6);
  SkillExtendWnd::UseMonsterCard(SItemPos(2, 5));
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Boxes(), "790432;");
  // Emptied so that the count below covers the second card alone.
  chat.lines.clear();
  SkillExtendWnd::UseMonsterCard(SItemPos(2, 6));
  EXPECT_EQ(Window(), nullptr);
  ASSERT_EQ(chat.lines.size(), 1u);
  EXPECT_EQ(chat.lines[0].rfind(L"warn ", 0), 0u);
  SkillExtendWnd::UseMonsterCard(SItemPos(2, 7));
  EXPECT_EQ(Window(), nullptr) << "an empty place";
}

}  // namespace
