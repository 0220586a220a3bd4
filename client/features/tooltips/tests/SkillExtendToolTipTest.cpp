/*
 * Checks the tooltip of cards that extend skills, from the item to the controls on screen. The
 * fixture loads short texts, one skill list, two cards and three skills into the global managers,
 * and its destructor empties them again. The tests then call the builder directly or go through
 * the general item entry points. What was built is read back from the open form, both its text and
 * the slot controls beneath. The form is looked up by name each time, so a test sees whatever is
 * open at that moment.
 */
#include "client/features/tooltips/SkillExtendToolTip.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t kStrikeCard = 95;  // grade 1, extends list 7: three skills
constexpr int32_t kEmptyCard = 96;   // grade 0, a list that is not in the table
constexpr int32_t kListNo = 7;

// Short texts, so that each line of the body fits the form's width.
class SkillExtendToolTipTest : public TooltipFormsTest {
 protected:
  SkillExtendToolTipTest() : texts_({30002, 1306, 5015}) {
    texts_.Set(790433, L"#COLOR#");
    texts_.Set(790445, L"g0");
    texts_.Set(790446, L"g1");
    texts_.Set(790434, L"k0");
    texts_.Set(790435, L"k1");
    for (int32_t number : {40011, 40021}) texts_.Set(number, L"");
    texts_.Set(40068, L"H");
    texts_.Set(790463, L"to #LEVEL#");
    texts_.Set(790462, L"\n\n\n");
    texts_.Set(790461, L"#CLASS# #SKILL# #MAX_LEVEL#/#EXTEND_LEVEL#");
    DefTables tables;
    // The list holds three skills, one more than the form has slots for, so 3200 gets no slot in
    // the test of the full card.
    tabletest::At<177>(tables)[kListNo].elems = {3000, 3100, 3200};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    items_.Add(kStrikeCard, 500, 0, {{5019, 118}, {5020, kListNo}, {5023, 1}});
    // Ability 5020 carries the list number. 7 is a row of the table above and 99 is not, which
    // makes this the card without skills.
    items_.Add(kEmptyCard, 501, 0, {{5019, 118}, {5020, 99}, {5014, 1}});
    items_.BuildInto(Hub().GetItemDefMgr());
    CSkillDefMgr::CONT_ROW skills;
    for (int32_t skillNo : {3000, 3100, 3200}) {
      tagTblDefSkill& row = skills[tagTBL_KEY<int>(skillNo)];
      row.m0 = skillNo;
      row.m5[0] = 500;
      // Bit 2 of the mask stands for class 2, and #CLASS# in a slot's text becomes text 30002 for
      // it.
      row.m78[0] = 0x4;  // class 2
    }
    Hub().GetSkillDefMgr().Build(skills, CSkillDefMgr::CONT_ABIL_ROW());
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~SkillExtendToolTipTest() override {
    SetUIScriptServices(nullptr);
    Hub().GetSkillDefMgr().Clear();
    Hub().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static XUI::CXUI_Wnd* Form() { return XUI::CXUI_Manager::Instance().FindOpen(L"ToolTipSkillExtend"); }
  // Form() is used unchecked here, so a test must first assert that the form is open.
  static XUI::CXUI_Wnd* Slot(int index) {
    return Form()->GetControl(L"FRM_SLOT_POS")->GetControl(L"FRM_SLOT" + std::to_wstring(index));
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  SkilledPlayer player_;
  TooltipTestPlayer services_;
};

TEST_F(SkillExtendToolTipTest, TheSkillsFillAsManySlotsAsTheBuilderHasBelowTheText) {
  MakeSkillExtendToolTip(OneItemOf(kStrikeCard), POINT2(40, 50), IntKey(0));
  ASSERT_NE(Form(), nullptr);
  EXPECT_EQ(Form()->Text(), L"g1[k1]Sword\n\nHto 6\n\n\n\n\n\n\n\n\n");
  EXPECT_EQ(Form()->Location().x, 40);
  EXPECT_EQ(Form()->Location().y, 50);
  for (int index : {0, 1}) {
    ASSERT_NE(Slot(index), nullptr);
    EXPECT_TRUE(Slot(index)->VIsVisible()) << index;
    EXPECT_EQ(Slot(index)->GetControl(L"FRM_TEXT")->Text(), L"tt30002 Sword 5/6") << "no tree node: five levels";
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(Slot(index)->GetControl(L"ICN_SLOT"));
    ASSERT_NE(icon, nullptr);
    // EXPECT_EQ takes its arguments by reference, and a field of a packed record may not be
    // aligned for one.
    const uint32_t key = icon->IconInfo().key;  // copied: the record is packed
    EXPECT_EQ(key, index == 0 ? 3000u : 3100u);
  }
  // Three lines of twelve pixels above the slots, then the gap of 12; two
  // slots of forty.
  XUI::CXUI_Wnd* slots = Form()->GetControl(L"FRM_SLOT_POS");
  EXPECT_EQ(slots->Location().x, 7);
  // The three lines are the title, an empty line and "Hto 6", so the slots start at 3 * 12 + 12 =
  // 48. The height of 80 is two slots of 40 and confirms that the third skill takes no room.
  EXPECT_EQ(slots->Location().y, 3 * 12 + 12);
  EXPECT_EQ(slots->Height(), 80);
}

TEST_F(SkillExtendToolTipTest, ACardWithoutItsSkillListShowsNoSlots) {
  // The full card comes first and its form is not closed, so its slots are there for the second
  // card to hide. Without this call the visibility checks below would prove nothing.
  MakeSkillExtendToolTip(OneItemOf(kStrikeCard), POINT2(0, 0), IntKey(0));
  MakeSkillExtendToolTip(OneItemOf(kEmptyCard), POINT2(0, 0), IntKey(0));
  ASSERT_NE(Form(), nullptr);
  EXPECT_EQ(Form()->Text(), L"g0[k0]Épée 漢\n");
  EXPECT_FALSE(Slot(0)->VIsVisible()) << "slots of an earlier card are hidden";
  EXPECT_FALSE(Slot(1)->VIsVisible());
}

TEST_F(SkillExtendToolTipTest, TheItemEntryPointsOpenTheSkillExtensionForm) {
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item card = OneItemOf(kStrikeCard);
  CallItemToolTip(&card, POINT2(5, 5), EmptyToolTipSource(), nullptr, L"> ", 0, IntKey(0), 0);
  ASSERT_NE(Form(), nullptr);
  EXPECT_EQ(Form()->Text().rfind(L"g1[k1]Sword", 0), 0u);
  // The extension form replaces the ordinary item form instead of opening beside it.
  EXPECT_EQ(FindShownToolTip(L"TOOLTIP2"), nullptr);
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();

  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  // This entry point gets only an item number. The other card is used, so the text changes from g1
  // to g0 and a form left from the first half could not satisfy the check.
  CallItemToolTipByNo(kEmptyCard, POINT2(5, 5), false, false, 0, -1, 0);
  ASSERT_NE(Form(), nullptr);
  EXPECT_EQ(Form()->Text(), L"g0[k0]Épée 漢\n");
}

}  // namespace
