/*
 * Checks the tooltip of monster cards, which have a form of their own. The fixture defines one
 * card with many extras and one with few, and registers services that supply a player. The first
 * two tests call the card tooltip directly and compare the form's text, position and leftover
 * state. The last one starts from the general item tooltip calls and checks that they lead to the
 * same form.
 */
#include "client/features/tooltips/MonsterCardToolTip.h"

#include <gtest/gtest.h>

#include <cstring>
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
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kWolfCard = 70;   // a pictured card that takes materials
constexpr int32_t kPlainCard = 71;  // no picture, slot use or materials

// Every text is "tt<N>"; the card's templates name their placeholders.
class MonsterCardToolTipTest : public TooltipFormsTest {
 protected:
  MonsterCardToolTipTest()
      : texts_({40002, 40011, 40050, 40051, 790157, 40069, 40021, 790178, 790179, 1306, 5015, 4999, 1852}) {
    texts_.Set(799681, L"level #MIN#-#MAX#");
    // Both placeholders have the same name and receive the same value, so a 2 becomes "2 of 2".
    texts_.Set(790158, L"#NUM# of #NUM#");
    texts_.Set(790180, L"#NAME# x#COUNT#");
    texts_.Set(790181, L"then #NAME# x#COUNT#");
    EXPECT_TRUE(LoadTooltipDefStrings());
    // The pairs feed separate lines: 563 is the upper level (30-40 together with m43), 599 the "2
    // of 2" line, 5002 the slot text. 628 and 629 give the first material's name string and count,
    // "Épée 漢 x4", and 630 and 631 the second, "Sword x1".
    items_.Add(kWolfCard, 500, 0,
               {{5019, 37}, {7, 3}, {563, 40}, {5001, 600}, {599, 2}, {5002, 0x40}, {628, 501}, {629, 4},
                {630, 500}, {631, 1}});
    items_.rows[tagTBL_KEY<int>(kWolfCard)].m43 = 30;  // the required level
    // With neither 563 nor m43 set, the level line is still written, as "level 0-0".
    items_.Add(kPlainCard, 501, 4, {{5019, 37}, {5010, 9}});
    items_.BuildInto(Hub().GetItemDefMgr());
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~MonsterCardToolTipTest() override {
    // The services are a member of this fixture and are destroyed after this body, so the global
    // pointer is cleared first.
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static XUI::CXUI_Wnd* CardForm() { return FindShownToolTip(L"ToolTipMonsterCard"); }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  SkilledPlayer player_;
  TooltipTestPlayer services_;
};

TEST_F(MonsterCardToolTipTest, ACardShowsItsLevelsSlotsAndMaterialsInItsOwnForm) {
  XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().Activate(L"ToolTipMonsterCard", false, L"");
  ASSERT_NE(form, nullptr);
  // The form is left in a used state on purpose, with both pictures visible and an owner number of
  // 77 stored. The tooltip call must reuse this window and clear all of it.
  form->GetControl(L"ToolTip_Image")->VVisible(true);
  form->GetControl(L"ToolTip_Image_Add02")->VVisible(true);
  const int32_t owner = 77;
  form->SetCustomData(&owner, sizeof(owner));

  MakeMonsterCardToolTip(OneItemOf(kWolfCard), POINT2(15, 25), IntKey(0));
  ASSERT_EQ(CardForm(), form);
  // The card with a picture has a blank and three line breaks before its name; the plain card in
  // the next test has its name directly after tt40002.
  EXPECT_EQ(form->Text(),
            L"tt40002 \n\n\nSwordtt40011\n\nlevel 30-40\n"
            L"\ntt40050tt40051Power\n"
            L"\ntt790157tt40051\n2 of 2\n"
            L"\ntt40069tt40021tt1852\n"
            L"tt790178\ntt790179\ntt40011Épée 漢 x4\nthen Sword x1\n");
  EXPECT_EQ(form->Location().x, 15);
  EXPECT_EQ(form->Location().y, 25);
  EXPECT_FALSE(form->GetControl(L"ToolTip_Image")->VIsVisible()) << "no image row for the picture";
  EXPECT_FALSE(form->GetControl(L"ToolTip_Image_Add02")->VIsVisible());
  // Starting at -1 makes the expected 0 something that can come from the copied data alone.
  int32_t stamped = -1;
  ASSERT_EQ(form->GetCustomDataSize(), sizeof(stamped));
  ASSERT_TRUE(form->CopyCustomDataTo(&stamped, sizeof(stamped)));
  EXPECT_EQ(stamped, 0) << "the card form belongs to no owner";
}

TEST_F(MonsterCardToolTipTest, AConsumableCardWithoutExtrasEndsWithItsNoticeAndStack) {
  MakeMonsterCardToolTip(OneItemOf(kPlainCard), POINT2(0, 0), IntKey(0));
  ASSERT_NE(CardForm(), nullptr);
  EXPECT_EQ(CardForm()->Text(), L"tt40002Épée 漢tt40011\n\nlevel 0-0\n\n{C=0xFFFFA500/}tt4999tt1306tt5015tt40011\n");
  // Option value 0x3 removes both the notice and the stack line. The form is still open from the
  // first call, so this also shows that its text is replaced and not extended.
  MakeMonsterCardToolTip(OneItemOf(kPlainCard), POINT2(0, 0), IntKey(0x3));
  EXPECT_EQ(CardForm()->Text(), L"tt40002Épée 漢tt40011\n\nlevel 0-0\n");
}

TEST_F(MonsterCardToolTipTest, TheItemEntryPointsOpenTheCardForm) {
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item card = OneItemOf(kWolfCard);
  // The caller names TOOLTIP2 and gives a prefix, but a card ignores both: its own form opens and
  // TOOLTIP2 stays hidden.
  CallItemToolTip(&card, POINT2(5, 5), EmptyToolTipSource(), "TOOLTIP2", L"> ", 0, IntKey(0), 0);
  ASSERT_NE(CardForm(), nullptr);
  EXPECT_EQ(CardForm()->Text().rfind(L"tt40002 \n\n\nSword", 0), 0u) << "neither prefix nor form id";
  EXPECT_EQ(FindShownToolTip(L"TOOLTIP2"), nullptr);
  // Closes the first card form, so that the check after the second call cannot find the old one.
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();

  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  CallItemToolTipByNo(kPlainCard, POINT2(5, 5), false, false, 0, -1, 0);
  ASSERT_NE(CardForm(), nullptr);
  EXPECT_EQ(CardForm()->Text().rfind(L"tt40002Épée 漢", 0), 0u);
}

}  // namespace
