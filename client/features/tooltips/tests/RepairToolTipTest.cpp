/*
 * Checks the repair tooltip from the search for worn-out equipment to the open form. The fixture
 * sets up texts, item definitions and a registered player, and WearAll puts the test items into
 * that player's inventory. CollectWornOutEquips picks from it into a list keyed by check order,
 * and MakeItemListText turns the list into lines. CallToolTipRepair, called from a script, must
 * show that same text.
 */
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/ItemListText.h"
#include "client/features/tooltips/RepairToolTip.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/features/tooltips/TooltipsInstall.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPoint2.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr int32_t kRepairSword = 500;  // named "Sword" by the test strings
constexpr int32_t kRepairBoots = 501;  // named "Épée 漢"
constexpr int32_t kRepairNameless = 502;

// Worn: a sword of 5 uses in slot 4 (checked first), boots of 6 in slot 6,
// boots with a hidden count in slot 7, a nameless item of 1 in slot 8 and
// an unknown item of 1 in slot 3.
class RepairToolTipTest : public TooltipFormsTest {
 protected:
  RepairToolTipTest() : texts_({1282}) {
    // The line takes the item's name, its remaining uses and its ability 5014 as the maximum, as
    // in "Sword 5/20".
    texts_.Set(1292, L"%s %d/%d\n");
    EXPECT_TRUE(LoadTooltipDefStrings());
    items_.Add(kRepairSword, 500, 2, {{5002, 0x40}, {5014, 20}});
    items_.Add(kRepairBoots, 501, 2, {{5002, 0x80}, {5014, 30}});
    items_.Add(kRepairNameless, 999, 2, {{5002, 0x100}});
    items_.BuildInto(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr());
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~RepairToolTipTest() override {
    SetUIScriptServices(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
  }

  void Wear(uint8_t slot, int32_t itemNo, uint16_t count, bool countHidden = false) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    SEnchantInfo enchant;
    // The flag makes an item count as worn out at any number of uses and shows that number as 0:
    // boots with 40 read "0/30".
    enchant.Set(SEnchantInfo::kBroken, countHidden ? 1 : 0);
    item.SetEnchantInfo(enchant);
    ASSERT_EQ(player_.GetInven()->SetItemDirect(item, SItemPos(7, slot)), Kt::S_OK);
  }
  void WearAll() {
    Wear(4, kRepairSword, 5);
    Wear(6, kRepairBoots, 6);
    Wear(7, kRepairBoots, 40, true);
    Wear(8, kRepairNameless, 1);
    Wear(3, 777, 1);
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

// The limit is a plain count and not a share: 5 of 20 is listed while 6 of 30, a smaller share, is
// not. The unknown item in slot 3 is skipped although it has only 1 use left.
TEST_F(RepairToolTipTest, WornOutItemsAreListedInTheirCheckOrder) {
  WearAll();
  WornOutEquips list;
  ASSERT_EQ(CollectWornOutEquips(list, nullptr), 3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at(0).ItemNo(), kRepairSword) << "slot 4 is checked first";
  EXPECT_EQ(list.at(2).ItemNo(), kRepairBoots) << "slot 7, whatever its count, as its count is hidden";
  EXPECT_EQ(list.at(13).ItemNo(), kRepairNameless) << "slot 8 is checked fourteenth";
  std::wstring text = L"<";
  MakeItemListText(text, list);
  EXPECT_EQ(text, L"<Sword 5/20\nÉpée 漢 0/30\ntt1282") << "the nameless item has no line";

  // Another inventory is read instead of the player's, and the list starts empty.
  QdInventory other;
  EXPECT_EQ(CollectWornOutEquips(list, &other), 0);
  EXPECT_TRUE(list.empty());
  services_.player = nullptr;
  EXPECT_EQ(CollectWornOutEquips(list, nullptr), 0) << "no player";
}

TEST_F(RepairToolTipTest, TheScriptOpensTheListCentredOnlyWhenSomethingNeedsRepair) {
  InstallTooltips();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // Point2 must be known to the script state before the call below can build its argument.
  lwPoint2::RegisterWrapper(L);
  RunScriptRegistrations(L);
  // This call comes before WearAll, while no form is open yet, so finding none proves that the
  // script opened nothing.
  ASSERT_EQ(luaL_dostring(L, "CallToolTipRepair(Point2(3, 4))"), 0) << lua_tostring(L, -1);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"M_ToolTip"), nullptr) << "nothing worn out";

  WearAll();
  ASSERT_EQ(luaL_dostring(L, "CallToolTipRepair(Point2(3, 4))"), 0) << lua_tostring(L, -1);
  XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().FindOpen(L"M_ToolTip");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Text(), L"Sword 5/20\nÉpée 漢 0/30\ntt1282");
  EXPECT_NE(form->FontFlags() & XUI::FONT_CENTER, 0u);
  EXPECT_EQ(form->Location().x, 5) << "beside the point";
  lua_close(L);
}

}  // namespace
