/*
 * Checks which items count as premium service items and what their tooltip says. An item qualifies
 * when its ability 5020 names a service that the premium manager knows, so the fixture defines
 * service 7 and gives the test items different values of 5020. The text is then made from the item
 * definition, from the option table for graded items and from the service region. The last test
 * goes through the general tooltip entry points to show that they choose the premium text for such
 * items.
 */
#include "client/features/tooltips/PremiumItemToolTipText.h"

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
#include "rules/items/SEnchantInfo.h"
#include "rules/items/ToolTipSource.h"
#include "rules/premium/PremiumServiceItem.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr int32_t kPremiumCrown = 70;    // grants service 7, worn as a weapon
constexpr int32_t kPremiumScroll = 71;   // grants service 7, with use limits
constexpr int32_t kUnknownService = 72;  // names service 8, which no row defines
constexpr int32_t kPlainItem = 73;

// The option row of type 3 for weapons of option group 0 gives ability
// 7001 at ten per level index.
tagTblDefItemOption OptionRowOf(int32_t type, uint32_t equipMask, int32_t abilType) {
  tagTblDefItemOption row;
  row.m0[0] = type;
  row.m0[2] = static_cast<int32_t>(equipMask);
  row.m0[5] = abilType;
  int32_t values[31];
  // Entry i holds (i + 1) * 10, so level index 2 gives 30, the "Power +30" of the graded crown.
  for (int i = 0; i < 31; ++i) values[i] = (i + 1) * 10;
  std::memcpy(row.m24, values, sizeof values);
  return row;
}

class PremiumItemToolTipTextTest : public ::testing::Test {
 protected:
  PremiumItemToolTipTextTest()
      : texts_({40102, 40011, 261, 40003, 262, 50300, 1852, 799880, 40021, 40013, 2501, 2504, 40050, 40051, 40052,
                40053}) {
    texts_.Set(4000, L"<%s>");
    texts_.Set(4100, L"G0");
    texts_.Set(799881, L"lv #MIN#-#MAX#");
    texts_.Set(799634, L"at #EQUIP#");
    DefTables tables;
    tabletest::At<9>(tables)[tagTBL_KEY<int>(7001)].value[1] = 600;
    // The third row alone fits the crown: the first has the mask of weapons but type 5, the second
    // has type 3 but the mask 0x80. A search by type alone would stop at the second row.
    tabletest::At<63>(tables) = {OptionRowOf(5, 0x40, 7001), OptionRowOf(3, 0x80, 7001), OptionRowOf(3, 0x40, 7001)};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    // Ability 5002 carries the position mask 0x40, which has to agree with the mask of the option
    // row for the option to be found.
    items_.Add(kPremiumCrown, 500, 2, {{5020, 7}, {5002, 0x40}, {5001, 600}});
    // The lower end of the level range, shown as "lv 20-30" where the region does not change it.
    items_.rows[tagTBL_KEY<int>(kPremiumCrown)].m43 = 20;
    // The scroll has no 5002, but a limit mask in 5009: 0x4 becomes the text 2504.
    items_.Add(kPremiumScroll, 501, 4, {{5020, 7}, {5009, 0x4}, {5014, 10}});
    items_.Add(kUnknownService, 500, 0, {{5020, 8}});
    items_.Add(kPlainItem, 500, 0, {});
    items_.BuildInto(Hub().GetItemDefMgr());
    // Just service 7 is defined, which is what makes item 72 with service 8 an ordinary item. The
    // type table may stay empty, as the item text does not need it.
    CONT_DEF_PREMIUM_SERVICE services;
    services[7].f1 = 7;
    EXPECT_TRUE(Hub().GetPremiumServiceMgr().Build(services, CONT_DEF_PREMIUM_TYPE()));
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~PremiumItemToolTipTextTest() override {
    // The services are detached first, since they live in this object, and then the shared
    // managers are emptied for the next test.
    SetUIScriptServices(nullptr);
    Hub().GetPremiumServiceMgr().Clear();
    Hub().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // Rarity 5, its first base option of type 3 at level index 2.
  static QdBase_Item GradedCrown() {
    QdBase_Item item = OneItemOf(kPremiumCrown);
    SEnchantInfo enchant;
    enchant.SetRarity(5);
    // The arguments are the option's place, its type and its level index; type 3 and index 2 lead
    // to the third option row and its value 30.
    enchant.SetOption(1, 3, 2);
    item.SetEnchantInfo(enchant);
    return item;
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

TEST_F(PremiumItemToolTipTextTest, AnItemIsAPremiumItemWhenItNamesADefinedService) {
  EXPECT_TRUE(IsPremiumServiceItem(kPremiumCrown));
  EXPECT_TRUE(IsPremiumServiceItem(kPremiumScroll));
  EXPECT_FALSE(IsPremiumServiceItem(kUnknownService));
  EXPECT_FALSE(IsPremiumServiceItem(kPlainItem)) << "ability 5020 of 0 names no service";
  EXPECT_FALSE(IsPremiumServiceItem(999)) << "no definition";
}

TEST_F(PremiumItemToolTipTextTest, AGradedItemListsItsBaseOptionsFromTheFittingRow) {
  std::wstring body;
  // The "[" shows that the title is appended to, just like the body.
  std::wstring title = L"[";
  MakePremiumServiceItemToolTipText(GradedCrown(), body, title, EmptyToolTipSource());
  // The row of type 3 for weapons, not the first row of type 3 (rings).
  EXPECT_EQ(body, L"tt40102<G0>Swordtt40011\n\n"
                  L"<G0>tt261:   tt400035  /  tt262:   tt50300tt40011\n"
                  L"lv 20-30\nat tt1852\n"
                  L"tt799880tt40021\nPower +30tt40011\n"
                  L"\n\ntt40050tt40051Power\n");
  EXPECT_EQ(title, L"[<G0>");
}

TEST_F(PremiumItemToolTipTextTest, AnUngradedItemShowsItsLimitsAndRegionsThreeAndSevenStartAtOne) {
  std::wstring body;
  std::wstring title;
  // An item without enchant data has rarity 0, so it gets neither base options nor a closing part
  // about them.
  MakePremiumServiceItemToolTipText(OneItemOf(kPremiumScroll), body, title, EmptyToolTipSource());
  EXPECT_EQ(body, L"tt40102<G0>Épée 漢tt40011\n\n<G0>tt261:   tt400030  /  tt262:   tt50300tt40011\n"
                  L"at #EQUIP#\n\ntt40013tt2501tt40011\ntt2504\n\n");

  for (const char* region : {"TAIWAN", "JAPAN"}) {
    // Lives for one pass of the loop, so each region is set on its own and the check after the
    // loop runs outside both.
    vtest::ServiceRegionScope scope(region);
    // The builder appends, so without this the text of the previous item would still be searched.
    // The title is not cleared because it is not checked here.
    body.clear();
    MakePremiumServiceItemToolTipText(GradedCrown(), body, title, EmptyToolTipSource());
    EXPECT_NE(body.find(L"lv 1-30\n"), std::wstring::npos) << region << ": " << body;
  }
  body.clear();
  MakePremiumServiceItemToolTipText(OneItemOf(999), body, title, EmptyToolTipSource());
  EXPECT_EQ(body, L"") << "no definition, no text";
}

// The entry points fall to the premium text only after the job-skill
// tests; an item naming no defined service keeps the general text.
TEST_F(PremiumItemToolTipTextTest, TheEntryPointsOpenThePremiumText) {
  // This fixture derives from the plain test class, so the window manager and the forms have to be
  // prepared here. Each step is fatal, because the later ones use what it sets up.
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(LoadTooltipTestForms());
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  ASSERT_NE(windows.Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item crown = GradedCrown();
  // A prefix is passed on purpose: the pet text keeps it, the premium text drops it.
  CallItemToolTip(&crown, POINT2(10, 20), EmptyToolTipSource(), nullptr, L"> ", 0, IntKey(0), 0);
  XUI::CXUI_Wnd* tip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Text().rfind(L"tt40102<G0>Sword", 0), 0u) << "no prefix on the premium text: " << tip->Text();
  // Closes the first tooltip and runs a display pass, so that the next search finds the window of
  // the second call and not this one.
  windows.CloseAll();
  windows.VDisplay();

  ASSERT_NE(windows.Activate(L"Cursor", false, L""), nullptr);
  CallItemToolTipByNo(kPremiumScroll, POINT2(10, 20), false, false, 0, -1, 0);
  tip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(tip, nullptr);
  // The heading of the limit list is enough to tell that the item made by number went through the
  // premium text.
  EXPECT_NE(tip->Text().find(L"tt40013tt2501"), std::wstring::npos) << tip->Text();
  windows.CloseAll();
  windows.VDisplay();
}

}  // namespace
