/*
 * Sets up what the soul transfer tests run on: a window layout, interface texts, item definitions
 * and the extract and cost rows, plus helpers that fill bags, drop items and read back what the
 * window shows. SetUp loads the definitions before the tables, because the extract row takes its
 * equip position from a loaded definition. A test then calls Hold to put items in the bags, opens
 * the window and drops items by slot with Insert. The inventory group that the window asks for is
 * recorded, so tests can check that too.
 */
#include "client/features/enhance/soultransfer/tests/SoulTransferTest.h"

#include <lua.hpp>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/soultransfer/SoulTransferWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"

namespace soultest {
namespace {

namespace slots = SoulTransferSlots;

// The ids have to match those the window code looks up, and each slot form needs its own control
// named Icon. The main bar's width of 200 and the add-on bars' height of 100 are what the progress
// test's pixel values are worked out from.
constexpr const char* kWindows = R"(<XUI>
<FORM ID="SFRM_SOULABIL_TRANSFER" W="400" H="400">
  <FORM ID="SFRM_TITLE" W="400" H="20"><FORM ID="SFRM_COLOR" W="400" H="20">
    <FORM ID="SFRM_TITLE_SDW" W="400" H="20"/></FORM></FORM>
  <FORM ID="SFRM_INFO_SHADOW" Y="20" W="400" H="20"/>
  <BUTTON ID="BTN_PROCESS_START" Y="380" W="80" H="20"/>
  <FORM ID="FRM_MAIN_FRAME" Y="40" W="400" H="340">
    <FORM ID="SFRM_RESOURCE_ITEM" W="40" H="40"><ICON ID="Icon" W="40" H="40"/></FORM>
    <FORM ID="SFRM_DEST_ITEM" X="50" W="40" H="40"><ICON ID="Icon" W="40" H="40"/></FORM>
    <FORM ID="SFRM_RESULT_ITEM" X="100" W="40" H="40"><ICON ID="Icon" W="40" H="40"/></FORM>
    <FORM ID="SFRM_INSURANCE_ITEM" X="150" W="40" H="40"><ICON ID="Icon" W="40" H="40"/></FORM>
    <FORM ID="SFRM_RATEUP_ITEM" X="200" W="40" H="40"><ICON ID="Icon" W="40" H="40"/></FORM>
    <FORM ID="FRM_RESOURCE_ANI" W="40" H="40"/>
    <FORM ID="FRM_DEST_ANI" X="50" W="40" H="40"/>
    <FORM ID="FRM_RESULT_ANI" X="100" W="40" H="40"/>
    <FORM ID="FRM_INSURANCE_BIND" X="150" W="40" H="40"/>
    <FORM ID="FRM_RATEUP_BIND" X="200" W="40" H="40"/>
    <BUTTON ID="BTN_ADD_INSURANCE_ITEM" X="150" Y="40" W="20" H="20"/>
    <BUTTON ID="BTN_DEL_INSURANCE_ITEM" X="170" Y="40" W="20" H="20"/>
    <BUTTON ID="BTN_ADD_RATEUP_ITEM" X="200" Y="40" W="20" H="20"/>
    <BUTTON ID="BTN_DEL_RATEUP_ITEM" X="220" Y="40" W="20" H="20"/>
    <FORM ID="FRM_SUCCESS_RATE" Y="60" W="200" H="60">
      <FORM ID="FRM_TITLE_TEXT" W="200" H="20"/>
      <FORM ID="FRM_CURRENT_PER" Y="20" W="100" H="20"/>
      <FORM ID="FRM_MAX_PER" X="100" Y="20" W="100" H="20"/>
    </FORM>
    <FORM ID="FRM_LIMIT_MAIN" Y="120" W="300" H="20"/>
    <FORM ID="FRM_LIMIT_SUB" Y="140" W="300" H="20"/>
    <FORM ID="FRM_NEED_SOUL" Y="160" W="100" H="20"/>
    <FORM ID="FRM_GOLD" Y="180" W="40" H="20"/>
    <FORM ID="FRM_SILVER" X="40" Y="180" W="40" H="20"/>
    <FORM ID="FRM_COPPER" X="80" Y="180" W="40" H="20"/>
    <FORM ID="FRM_PROGRESS_MAIN" Y="200" W="200" H="10"/>
    <FORM ID="FRM_PROGRESS_INSURANCE" X="250" Y="200" W="10" H="100"/>
    <FORM ID="FRM_PROGRESS_RATEUP" X="270" Y="200" W="10" H="100"/>
  </FORM>
</FORM>
<FORM ID="Inv" X="400" W="200" H="300"/>
</XUI>)";

// Keeps the group passed by the window code. The returned 0 tells Lua that the function leaves no
// results.
int RecordInventoryGroup(lua_State* L) {
  InventoryGroup() = static_cast<int>(lua_tointeger(L, 1));
  return 0;
}

// Both directions share one Lua state: the window's functions that scripts call, and the inventory
// function that the window calls by name.
void RegisterWindowAndInventory(lua_State* L) {
  SoulTransferWnd::RegisterScript(L);
  lua_register(L, "PreChangeInvViewGroupTop", &RecordInventoryGroup);
}

}  // namespace

// The static outlives a single test, so SetUp sets it back to 0 before the window can write to it.
int& InventoryGroup() {
  static int s_iGroup = 0;
  return s_iGroup;
}

void SoulTransferTest::SetUp() {
  InventoryGroup() = 0;
  Start(kWindows, &RegisterWindowAndInventory);
  // Short texts that keep their keys, so that the tests see the replacement work: "#NUM# souls"
  // becomes "2 souls".
  Texts({{799842, L"Rate"}, {799849, L"Extract rate"}, {799845, L"#PER#%"}, {799840, L"#NUM# souls"},
         {799846, L"Levels"}, {799847, L" #MIN#-#MAX#"}, {799871, L"Fits"}, {799872, L" #EQUIPPOS#"},
         {1852, L"Weapon"}, {799865, L"Insert"}, {799850, L"Extract"}, {2200, L"!"}, {799874, L"Put in"},
         {799858, L"Draw out"}, {799888, L"No soul"}, {799904, L"Does not fit"}, {799898, L"No insurance"},
         {799899, L"Too few"}, {799902, L"At most"}, {799891, L"No soul to draw"}, {799905, L"Bag full"},
         {799890, L"No target"}, {799893, L"Need souls"}, {799892, L"Need money"}, {799885, L"Soul moved"},
         {799894, L"Got #ITEM#"}, {799901, L"Start over"}, {799875, L"No rate-up"}, {799887, L"Nothing"}, {799889, L"No box"}});
  // Ability 2025 is the level and 5002 the equip limit, as SetLimitText reads them. The level 20
  // soul has a range of 20 to 30; the blades sit on both ends of it and one level outside, at 19
  // and 31.
  Define({{kBlade, {{2022, 2}, {2025, 20}, {5002, 0x40}}},
          {kBlade30, {{2022, 2}, {2025, 30}, {5002, 0x40}}},
          {kBlade31, {{2022, 2}, {2025, 31}, {5002, 0x40}}},
          {kBlade19, {{2022, 2}, {2025, 19}, {5002, 0x40}}},
          {kSoul, {{2025, 20}, {5002, 0x40}, {5014, 1}}},
          {kBox, {}},
          {kInsurance, {}},
          {kRateUp, {}},
          {kCostSoul, {}}},
         {{kSoul + 100, "Soul stone"}});
  // Read from the definition instead of written as a number, so the extract row matches what the
  // rules see; Define must have run.
  const int32_t iWeaponPos = EnhancePlayer::ItemDef(kBlade)->GetEquipPos();
  DefTables tables;
  // The fourth value is the container item, which StoreContainerOf reads as value[3].
  tabletest::At<195>(tables) = {tagTblDefTable195{{{}, {iWeaponPos, 20, 0, kBox, kSoul}}}};
  // Category 1 (weapons), level 30, grade 0: base 30 %, 2 souls, money
  // 1,234,567, 5 % a rate-up item, at most 4.
  tabletest::At<196>(tables) = {
      tagTblDefTable196{{{}, {1, 30, 0, 3000, 2, 1234567, kInsurance, kRateUp, 500, 4}}}};
  // The rows go into the shared table manager. If filling fails, SetUp ends here and the test body
  // does not run.
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
}

void SoulTransferTest::Hold(int32_t iItemNo, uint8_t bySlot, uint16_t usCount, uint32_t uRarity, uint8_t byBag) {
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(usCount);
  kItem.EnchantInfo().SetRarity(uRarity);
  // Tests that need an item with a soul pass a rarity; with rarity 0 the item gets no option.
  if (uRarity != 0) kItem.EnchantInfo().SetOption(2, 8, 3);
  EnhanceTest::Hold(kItem, bySlot, byBag);
}

QdBase_Item SoulTransferTest::At(uint8_t bySlot, uint8_t byBag) {
  QdBase_Item kItem;
  EnhancePlayer::ItemAt(*EnhancePlayer::Inventory(), SItemPos(byBag, bySlot), kItem);
  return kItem;
}

// Works on bag 1 alone. The item is read back from the bag, so Hold must have filled the slot
// before.
void SoulTransferTest::Insert(uint8_t bySlot) { SoulTransferWnd::InsertSoulTransItem(SItemPos(1, bySlot), At(bySlot)); }

std::wstring SoulTransferTest::TextOf(const wchar_t* pcId) {
  XUI::CXUI_Wnd* pkControl = slots::Control(pcId);
  // An absent control gives "?", so a comparison fails with a readable value instead of a null
  // access.
  return pkControl != nullptr ? pkControl->Text() : L"?";
}

// The rate texts lie inside FRM_SUCCESS_RATE, so they take a second lookup; the window must be
// open.
std::wstring SoulTransferTest::RateText(const wchar_t* pcId) {
  return slots::Control(L"FRM_SUCCESS_RATE")->GetControl(pcId)->Text();
}

// Needs an open window that has the control.
bool SoulTransferTest::Shown(const wchar_t* pcId) { return slots::Control(pcId)->VIsVisible(); }

// Joins the lines in order, so one comparison covers their texts, their order and their number.
std::wstring SoulTransferTest::Lines() const {
  std::wstring kAll;
  for (const std::wstring& kLine : chat.lines) kAll += kLine + L"; ";
  return kAll;
}

// The soul goes in first, because insert mode refuses a destination while there is no resource.
// The blade's level 30 is the highest that the level 20 soul allows.
void SoulTransferTest::OpenWithBoth() {
  Hold(kSoul, 5, 1, 40);
  Hold(kBlade30, 7);
  SoulTransferWnd::CallSoulTransferUI(true);
  ASSERT_NE(slots::Window(), nullptr);
  Insert(5);
  Insert(7);
}

}  // namespace soultest
