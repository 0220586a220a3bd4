/*
 * Checks the tooltip of image items, first through MakeImageItemToolTip directly and then through
 * the two general entry points, which must end in the same form. The fixture puts two item
 * definitions into the shared definition hub and installs a player through the script services,
 * and its destructor takes both back out. Results are read from the shown form's text, where a
 * numbered test text appears as "tt" and its number.
 */
#include "client/features/tooltips/ImageItemToolTip.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kPortrait = 80;  // a pictured image item
constexpr int32_t kPoster = 81;    // a stackable one without a picture

class ImageItemToolTipTest : public TooltipFormsTest {
 protected:
  ImageItemToolTipTest()
      : texts_({40002, 40011, 40050, 40051, 1306, 5015, 40052, 40053, 5006, 401111, 401112, 401113}) {
    EXPECT_TRUE(LoadTooltipDefStrings());
    // Both items carry 5019 = 48 and both end in the image form. The rows have to be added before
    // BuildInto, which turns them into the definitions the tooltip code looks up.
    items_.Add(kPortrait, 500, 0, {{5019, 48}, {7, 2}, {5001, 600}, {5014, 1}});
    items_.Add(kPoster, 501, 0, {{5019, 48}, {5010, 5}});
    items_.BuildInto(Hub().GetItemDefMgr());
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  // The services pointer is global while services_ is a member, so it is dropped here before the
  // members are destroyed.
  ~ImageItemToolTipTest() override {
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static XUI::CXUI_Wnd* Form() { return FindShownToolTip(L"ToolTipSuperGirl"); }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  SkilledPlayer player_;
  TooltipTestPlayer services_;
};

TEST_F(ImageItemToolTipTest, AnImageItemShowsItsNameDescriptionAndPriceInItsForm) {
  ToolTipSource offered;
  offered.itemNo = kPortrait;
  offered.moneyPrice = 5;
  MakeImageItemToolTip(OneItemOf(kPortrait), POINT2(30, 40), offered, IntKey(0));
  ASSERT_NE(Form(), nullptr);
  // The five line breaks in front of the name belong to the portrait's text even though the image
  // control stays hidden. The poster below has none of them.
  EXPECT_EQ(Form()->Text(), L"tt40002 \n\n\n\n\nSwordtt40011\ntt40050tt40051Power\n\ntt40052tt40053" +
                                MakeMoneyText(5, true, true) + L"\n");
  EXPECT_EQ(Form()->Location().x, 30);
  EXPECT_FALSE(Form()->GetControl(L"ToolTip_Image")->VIsVisible()) << "no image row for the picture";

  // With an empty source there is no price block, and ability 5010 brings the stack line
  // tt1306tt5015.
  MakeImageItemToolTip(OneItemOf(kPoster), POINT2(0, 0), EmptyToolTipSource(), IntKey(0));
  EXPECT_EQ(Form()->Text(), L"tt40002Épée 漢tt40011\ntt1306tt5015tt40011\n");
}

TEST_F(ImageItemToolTipTest, TheItemEntryPointsOpenTheImageForm) {
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item poster = OneItemOf(kPoster);
  // The display options do not reach the image text: the stack line stays.
  CallItemToolTip(&poster, POINT2(5, 5), EmptyToolTipSource(), nullptr, L"> ", 0, IntKey(0x1), 0);
  ASSERT_NE(Form(), nullptr);
  EXPECT_EQ(Form()->Text(), L"tt40002Épée 漢tt40011\ntt1306tt5015tt40011\n");
  EXPECT_EQ(FindShownToolTip(L"TOOLTIP2"), nullptr);
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();

  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  CallItemToolTipByNo(kPortrait, POINT2(5, 5), false, false, 0, -1, 0);
  ASSERT_NE(Form(), nullptr);
  // rfind from position 0 can match only at the start, so this is a prefix check and the rest of
  // the text is left open.
  EXPECT_EQ(Form()->Text().rfind(L"tt40002 \n\n\n\n\nSword", 0), 0u);
}

}  // namespace
