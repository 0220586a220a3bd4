// The character window: the class cell, the level and name, the guild
// lines, the ability panels and their options, the rows' colours, caps and
// tooltip numbers, the equipment icons of both views and both owners, the
// page tabs, the group list and the program's joins.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/CharInfoEquipIcons.h"
#include "client/features/charinfo/CharInfoInstall.h"
#include "client/features/charinfo/CharInfoWindow.h"
#include "client/features/charinfo/tests/CharInfoTestSupport.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/net/state/OtherInventory.h"
#include "client/script/ScriptCall.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace charinfotest {
namespace {

using charinfo::FillCharInfo;
using charinfo::SetAbilRow;
using charinfo::SetCharAbilInfo;

// Null when the control is missing or is not a check button.
XUI::CXUI_CheckButton* Button(XUI::CXUI_Wnd* parent, const std::wstring& path) {
  return dynamic_cast<XUI::CXUI_CheckButton*>(CharInfoTest::Control(parent, path));
}

// "checked/locked" of a check button.
std::string ButtonState(XUI::CXUI_Wnd* parent, const std::wstring& path) {
  XUI::CXUI_CheckButton* button = Button(parent, path);
  // A missing button gives a word that matches none of the expected states, so the comparison
  // fails without a crash.
  if (button == nullptr) return "none";
  return std::string(button->GetCheckState() ? "on" : "off") + "/" + (button->IsClickLock() ? "locked" : "free");
}

// A missing control counts as not shown, but an expectation of false cannot pass unnoticed on it,
// because Control records its own failure.
bool Shown(XUI::CXUI_Wnd* parent, const std::wstring& path) {
  XUI::CXUI_Wnd* window = CharInfoTest::Control(parent, path);
  return window != nullptr && window->VIsVisible();
}

QdBase_Item Item(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

// "key/group" of the equipment icon.
std::string IconSlot(XUI::CXUI_Wnd* page, int32_t index) {
  // The key is the slot and the group the inventory container, so an item placed at SItemPos(7,
  // 26) reads as "26/7".
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(CharInfoTest::Control(page, L"FRM_EQUIP_ICON" + std::to_wstring(index)));
  if (icon == nullptr) return "none";
  return std::to_string(icon->IconInfo().key) + "/" + std::to_string(icon->IconInfo().group);
}

// The tests below use the name as the sign of an empty slot: it is shown where no item lies and
// hidden behind a worn one.
bool NameShown(XUI::CXUI_Wnd* page, int32_t index) {
  return Shown(page, L"FRM_BG/FRM_ICON_NAME" + std::to_wstring(index));
}

// Up to class 50 the tested cells equal the class number; the two above it lie 22 lower, so 51
// gives 29 and 58 gives 36.
TEST_F(CharInfoTest, TheCharacterLinesShowTheClassCellLevelAndName) {
  const struct {
    int32_t classNo;
    int32_t cell;
  } cases[] = {{12, 12}, {50, 50}, {51, 29}, {58, 36}};
  for (const auto& c : cases) {
    // A fresh window per case, so that a cell or a lock left by the case before cannot make this
    // one pass.
    XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
    // Ability 2 is read as the class and ability 1 as the level, which is the 17 in the expected
    // text.
    player.SetAbil(2, c.classNo);
    player.SetAbil(1, 17);
    FillCharInfo(page, player.GetID(), true);
    EXPECT_EQ(Control(page, L"FRM_CHAR_ICON")->UVInfo().Index, c.cell) << c.classNo;
    EXPECT_TRUE(Shown(page, L"FRM_CHAR_ICON"));
    EXPECT_EQ(Text(page, L"FRM_CHAR_TEXT"), L"[T224.17]\nHero");
    EXPECT_EQ(page->OwnerGuid(), player.GetID());
    Kt::GUID stored;
    // The fill leaves the guid in two places, as the page's owner and as 16 bytes of custom data;
    // the size is checked first because the copy below reads that many bytes.
    ASSERT_EQ(page->GetCustomDataSize(), 16u);
    page->CopyCustomDataTo(&stored, sizeof stored);
    EXPECT_EQ(stored, player.GetID());
    EXPECT_EQ(ButtonState(page, L"CBTN_MY_INFO"), "on/locked");
    EXPECT_EQ(ButtonState(page, L"CBTN_GUILD_INFO"), "off/free");
  }
}

// Filling and showing are separate steps here: FillCharInfo writes the guild's name and icon while
// they are hidden, and SetCharInfo switches which pair of lines is visible.
TEST_F(CharInfoTest, TheGuildLinesComeFromTheGuildsBriefAndShowOnTheGuildPage) {
  SGuildBrief brief;
  brief.guild = Kt::GUID(std::string("33333333-0000-0000-0000-000000000003"));
  brief.name = L"Wolves";
  brief.mark = 6;
  // The brief has to be known before the fill, which looks it up by the player's guild guid.
  ASSERT_TRUE(QdClientGuildMgr::Instance().AddGuildBrief(brief));
  player.guild = brief.guild;
  XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  FillCharInfo(page, player.GetID(), false);
  EXPECT_EQ(Text(page, L"FRM_GUILD_TEXT"), L"Wolves");
  // The icon's cell is one above the guild's mark, so mark 6 gives cell 7.
  EXPECT_EQ(Control(page, L"FRM_GUILD_ICON")->UVInfo().Index, 7);
  EXPECT_FLOAT_EQ(Control(page, L"FRM_GUILD_ICON")->Scale(), 0.8125f);
  EXPECT_FALSE(Shown(page, L"FRM_GUILD_ICON"));
  EXPECT_FALSE(Shown(page, L"FRM_GUILD_TEXT"));

  charinfo::SetCharInfo(page, 1);
  EXPECT_TRUE(Shown(page, L"FRM_GUILD_ICON"));
  EXPECT_TRUE(Shown(page, L"FRM_GUILD_TEXT"));
  EXPECT_FALSE(Shown(page, L"FRM_CHAR_TEXT"));
  EXPECT_EQ(ButtonState(page, L"CBTN_GUILD_INFO"), "on/locked");
  EXPECT_EQ(ButtonState(page, L"CBTN_MY_INFO"), "off/free");

  charinfo::SetCharInfo(page, 0);
  EXPECT_TRUE(Shown(page, L"FRM_CHAR_TEXT"));
  EXPECT_FALSE(Shown(page, L"FRM_GUILD_TEXT"));
  EXPECT_EQ(ButtonState(page, L"CBTN_MY_INFO"), "on/locked");

  // Page 2 is neither the character's nor the guild's, so both pairs are hidden and the character
  // button, locked a moment ago, is free again.
  charinfo::SetCharInfo(page, 2);
  for (const wchar_t* line : {L"FRM_CHAR_ICON", L"FRM_CHAR_TEXT", L"FRM_GUILD_ICON", L"FRM_GUILD_TEXT"}) {
    EXPECT_FALSE(Shown(page, line)) << std::string(line, line + wcslen(line));
  }
  EXPECT_EQ(ButtonState(page, L"CBTN_MY_INFO"), "off/free");

  // Without the guild's brief the guild page shows no lines and the name is emptied.
  other.guild = Kt::GUID(std::string("44444444-0000-0000-0000-000000000004"));
  XUI::CXUI_Wnd* otherPage = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  // The old text makes the check below mean something: an untouched control would still read
  // stale, not empty.
  Control(otherPage, L"FRM_GUILD_TEXT")->VSetText(L"stale");
  FillCharInfo(otherPage, other.GetID(), false);
  EXPECT_EQ(Text(otherPage, L"FRM_GUILD_TEXT"), L"");
  charinfo::SetCharInfo(otherPage, 1);
  EXPECT_FALSE(Shown(otherPage, L"FRM_GUILD_TEXT"));
  EXPECT_EQ(ButtonState(otherPage, L"CBTN_GUILD_INFO"), "on/locked");
}

// The options count groups from 1 and the headers from 0. The left option 4 therefore gives group
// 3, and the right side, which has no value of its own, takes its default 2 and gives group 1.
TEST_F(CharInfoTest, ThePanelsTakeTheirGroupsFromTheOptionsAndSaveThem) {
  services.options.values["CHARINFO/CHARINFO_LEFT"] = 4;
  services.options.defaults["CHARINFO/CHARINFO_RIGHT"] = 2;
  // Each stat is given its own number as value, so a row showing 10 is known to read ability 10.
  for (const uint16_t stat : {10, 13, 16, 19}) player.SetAbil(stat, stat);
  XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  FillCharInfo(page, player.GetID(), true);

  EXPECT_EQ(Text(page, L"FRM_INFO_TYPE_L"), L"T5995(T790680)");
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_TYPE_L")), 3);
  EXPECT_EQ(Text(page, L"FRM_INFO_TYPE_R"), L"T5995(T5993)");
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_TYPE_R")), 1);
  EXPECT_EQ(Text(page, L"FRM_INFO_L0"), L"T790658");
  EXPECT_EQ(Text(page, L"FRM_INFO_L0/FRM_VALUE"), L"10");
  EXPECT_EQ(Text(page, L"FRM_INFO_L3"), L"T790661");
  EXPECT_EQ(Text(page, L"FRM_INFO_L4"), L"T280");
  // The fifth row is the sum of the four stats, 10 + 13 + 16 + 19 = 58, and has no ability of its
  // own, hence the tooltip number 0 below.
  EXPECT_EQ(Text(page, L"FRM_INFO_L4/FRM_VALUE"), L"58");
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_L4/FRM_VALUE")), 0);
  EXPECT_EQ(Text(page, L"FRM_INFO_R0"), L"T400142");
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_R0/FRM_VALUE")), 7223);
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_R2/FRM_VALUE")), 7313);

  EXPECT_EQ(services.options.values["CHARINFO/CHARINFO_LEFT"], 4);
  // The right side had just a default before; the fill writes it back as a real value, group 1
  // plus 1.
  EXPECT_EQ(services.options.values["CHARINFO/CHARINFO_RIGHT"], 2);
  // Both panels apply and then save, one after the other, which makes two pairs of calls.
  EXPECT_EQ(services.options.calls, (std::vector<std::string>{"apply", "save sent", "apply", "save sent"}));
}

// Three groups compete here: 0 in the call, 4 in the header and 1 in the options. The header's 4
// wins, and without saving the option stays at 1.
TEST_F(CharInfoTest, ARefreshShowsTheGroupTheHeaderHoldsAndSavesNothing) {
  services.options.values["CHARINFO/CHARINFO_LEFT"] = 1;
  // Row L1 holds 30051 but reads its value from the ability five higher, so the 77 is stored under
  // 30056.
  player.SetAbil(30056, 77);
  XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  page->SetOwnerGuid(player.GetID());
  const int32_t held = 4;
  Control(page, L"FRM_INFO_TYPE_L")->SetCustomData(&held, sizeof held);
  SetCharAbilInfo(page, 0, "L", false);
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_L1/FRM_VALUE")), 30051);
  EXPECT_EQ(Text(page, L"FRM_INFO_L1/FRM_VALUE"), L"77");
  EXPECT_EQ(Text(page, L"FRM_INFO_L0/FRM_VALUE"), L"0");
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_L0/FRM_VALUE")), 30054);
  EXPECT_EQ(services.options.values["CHARINFO/CHARINFO_LEFT"], 1);
  EXPECT_TRUE(services.options.calls.empty());

  // The window holding the page stands for it.
  SetCharAbilInfo(page->Parent(), 5, "R", false);
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_R4/FRM_VALUE")), 30015);
}

TEST_F(CharInfoTest, AGroupOutsideTheTableNamesItsHeaderAndLeavesRowsAndOptions) {
  XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  // The text is set beforehand to prove that the rows are left as they were, not merely empty.
  Control(page, L"FRM_INFO_L0")->VSetText(L"kept");
  SetCharAbilInfo(page, 7, "L", true);
  EXPECT_EQ(Text(page, L"FRM_INFO_TYPE_L"), L"T5995(T790684)");
  EXPECT_EQ(Text(page, L"FRM_INFO_L0"), L"kept");
  EXPECT_TRUE(services.options.calls.empty());
  // A side without a header saves nothing.
  SetCharAbilInfo(page, 2, "X", true);
  EXPECT_TRUE(services.options.calls.empty());
}

// The colour compares the value with its base: 130 over 100 is green, 40 under 50 is red, and 20
// against 20 has none. In the rated case 200 times 1.5 is 300, equal to the base and so plain.
// With 2081 at zero, the 5000 in 2481 still adds half, and 200 becomes 300 over 100. Hundredths
// are cut, not rounded: 2550 shows as 25%.
TEST_F(CharInfoTest, ARowsValueCarriesItsColourCapMarkAndTheNumberItsTooltipReads) {
  const struct {
    uint16_t ability;
    std::vector<std::pair<uint16_t, int32_t>> abilities;
    const wchar_t* value;
    int32_t tooltip;
  } cases[] = {
      {7043, {{7041, 100}, {7043, 130}}, L"{C=0xFF008E21/}130", 7043},
      {7053, {{7051, 50}, {7053, 40}}, L"{C=0xFFFF0000/}40", 7053},
      {7063, {{7061, 20}, {7063, 20}}, L"20", 7063},
      // The rated attack grows by half before its base is taken off.
      {7223, {{7221, 300}, {7223, 200}, {2080, 15000}}, L"300", 7223},
      {7333, {{7331, 100}, {7333, 200}, {2081, 0}, {2481, 5000}}, L"{C=0xFF008E21/}300", 7333},
      {7113, {{7111, 2550}, {7113, 2550}}, L"25%", 7113},
      // Above the block cap: the mark, then the value held at 99 with its own mark.
      {7823, {{7821, 9950}, {7823, 9950}}, L"T791580T79158099%", 7823},
      {7823, {{7821, 9000}, {7823, 9000}}, L"90%", 7823},
      // The five-higher ability gives the value; the tooltip keeps the row's own.
      {30012, {{30017, 77}}, L"77", 30012},
      {0, {}, L"", 0},
  };
  for (const auto& c : cases) {
    // A new unit for each case, so that abilities set for one row do not count in the next.
    Character unit;
    unit.SetID(Kt::GUID(std::string("55555555-0000-0000-0000-000000000005")));
    actiontest::PlayerPilot pilot;
    pilot.unit = &unit;
    registry.pilots[unit.GetID()] = &pilot;
    for (const auto& [type, value] : c.abilities) unit.SetAbil(type, value);
    XUI::CXUI_Wnd* row = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO/FRM_INFO_L0");
    SetAbilRow(row, unit.GetID(), c.ability, nullptr);
    EXPECT_EQ(Text(row, L"FRM_VALUE"), c.value) << c.ability;
    EXPECT_EQ(IntData(Control(row, L"FRM_VALUE")), c.tooltip) << c.ability;
    // With a null label these rows get an empty text, whereas the panel test sees T400142 for the
    // same ability 7223.
    EXPECT_EQ(row->Text(), L"") << c.ability;
    // The registry holds a bare pointer to the local pilot, so the entry must go before the loop
    // body ends and the pilot with it.
    registry.pilots.erase(unit.GetID());
  }
}

// A pet's rated attack shows as stored, but its colour is that of the
// scaled value: 200 at rate 1.5 is 300 over the base of 250.
TEST_F(CharInfoTest, APetsRatedAttackTakesItsColourFromTheScaledValue) {
  Character unit;
  // The type is what makes the difference: a player's 200 at the same rate shows as 300 in the
  // cases above.
  unit.unitType = UT_PET;
  unit.SetID(Kt::GUID(std::string("55555555-0000-0000-0000-000000000006")));
  actiontest::PlayerPilot pilot;
  pilot.unit = &unit;
  registry.pilots[unit.GetID()] = &pilot;
  for (const auto& [type, value] : std::vector<std::pair<uint16_t, int32_t>>{{7221, 250}, {7223, 200}, {2080, 15000}}) {
    unit.SetAbil(type, value);
  }
  XUI::CXUI_Wnd* row = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO/FRM_INFO_L0");
  SetAbilRow(row, unit.GetID(), 7223, nullptr);
  EXPECT_EQ(Text(row, L"FRM_VALUE"), L"{C=0xFF008E21/}200");
  // Taken out by hand because the pilot is local to this test while the registry belongs to the
  // fixture.
  registry.pilots.erase(unit.GetID());
}

TEST_F(CharInfoTest, TheStatRowsTakeTheirColourFromTheScriptAndTheirOwnLabels) {
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  {
    // The guard ends with this block, so the test does not hold the script state while the row
    // calls the function.
    QdScriptState::Lock guard(QdScriptState::Instance());
    ASSERT_EQ(luaL_dostring(guard.GetState(),
                            "function GetStrColorInCharInfoUI(n) return '{C=0xFF0000FF/}' .. n end"),
              0);
  }
  player.SetAbil(16, 42);
  XUI::CXUI_Wnd* row = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO/FRM_INFO_L2");
  SetAbilRow(row, player.GetID(), 16, nullptr);
  EXPECT_EQ(row->Text(), L"T790660");
  // The Lua function just joins its argument to the colour, so the leading zero shows that 42
  // reaches it padded to three digits.
  EXPECT_EQ(Text(row, L"FRM_VALUE"), L"{C=0xFF0000FF/}042");
  const std::wstring label = L"given";
  // A label given by the caller wins over the stat's own text T790660, while the value is still
  // coloured by the script.
  SetAbilRow(row, player.GetID(), 16, &label);
  EXPECT_EQ(row->Text(), L"given");
  // Ends the state that holds the replaced colour function, so that it does not reach later tests.
  QdScripting::Terminate();
}

// Three items are enough to tell the views apart: slots 26 and 27 of container 7 for the normal
// view and slot 5 of container 11 for the cash view.
TEST_F(CharInfoTest, TheEquipmentIconsShowTheSlotsOfTheView) {
  QdInventory& worn = *player.GetInven();
  ASSERT_EQ(worn.SetItemDirect(Item(1001), SItemPos(7, 26)), Kt::S_OK);
  ASSERT_EQ(worn.SetItemDirect(Item(1002), SItemPos(7, 27)), Kt::S_OK);
  ASSERT_EQ(worn.SetItemDirect(Item(1003), SItemPos(11, 5)), Kt::S_OK);
  XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  page->SetOwnerGuid(player.GetID());

  ASSERT_TRUE(charinfo::ViewEquipIconInitialize(page, charinfo::kOwnNormalView));
  // The first icon shows slot 26 in the normal view and slot 5 in the cash view, so its key
  // changes along with its group.
  EXPECT_EQ(IconSlot(page, 0), "26/7");
  EXPECT_FALSE(NameShown(page, 0));
  // An empty slot still gives the icon its key and group; what marks it as empty is the visible
  // name and the hidden outline.
  EXPECT_EQ(IconSlot(page, 1), "11/7");
  EXPECT_TRUE(NameShown(page, 1));
  EXPECT_FALSE(Shown(page, L"FRM_BG/FRM_ICON_OUTLINE1"));
  // Slot 7 empty: the last icon shows slot 27.
  EXPECT_EQ(IconSlot(page, 15), "27/7");
  EXPECT_FALSE(NameShown(page, 15));
  EXPECT_EQ(IntData(page), 7);
  EXPECT_EQ(ButtonState(page, L"BTN_DEFAULT_VIEW"), "on/locked");
  EXPECT_EQ(ButtonState(page, L"BTN_CASH_VIEW"), "off/free");

  // Slot 7 worn: slot 27 is not looked at.
  ASSERT_EQ(worn.SetItemDirect(Item(1004), SItemPos(7, 7)), Kt::S_OK);
  // View 0 stands for the view stored in the page, here the 7 checked above.
  ASSERT_TRUE(charinfo::ViewEquipIconInitialize(page, 0));
  EXPECT_EQ(IconSlot(page, 15), "7/7");

  ASSERT_TRUE(charinfo::ViewEquipIconInitialize(page, charinfo::kOwnCashView));
  EXPECT_EQ(IconSlot(page, 0), "5/11");
  EXPECT_FALSE(NameShown(page, 0));
  // Slots 7 and 27 of container 11 are both empty, so the last icon ends on 27 and shows its name.
  EXPECT_EQ(IconSlot(page, 15), "27/11");
  EXPECT_TRUE(NameShown(page, 15));
  EXPECT_EQ(IntData(page), 11);
  EXPECT_EQ(ButtonState(page, L"BTN_DEFAULT_VIEW"), "off/free");
  EXPECT_EQ(ButtonState(page, L"BTN_CASH_VIEW"), "on/locked");
}

// The two inventories hold items in different slots, 11 in the shared one and 8 in the unit's own,
// so the icons reveal which one was read.
TEST_F(CharInfoTest, AnotherCharactersIconsReadTheOtherInventoryAndAMissingPilotWarns) {
  QdInventory& shown = OtherCharacterInventory();
  QdInventory empty;
  // The inventory is shared by the whole program, so it is exchanged for an empty one before the
  // test puts its item in.
  shown.Swap(empty, true);
  ASSERT_EQ(shown.SetItemDirect(Item(2001), SItemPos(7, 11)), Kt::S_OK);
  ASSERT_EQ(other.GetInven()->SetItemDirect(Item(2002), SItemPos(7, 8)), Kt::S_OK);
  XUI::CXUI_Wnd* page = Control(Open(L"SFRM_OTHER_CharInfo"), L"FRM_CHAR_INFO");
  page->SetOwnerGuid(other.GetID());
  ASSERT_TRUE(charinfo::ViewEquipIconInitialize(page, charinfo::kOtherNormalView));
  // Group 201 marks the other character's inventory, where the own window would have 7.
  EXPECT_EQ(IconSlot(page, 1), "11/201");
  EXPECT_FALSE(NameShown(page, 1));
  // The unit's own inventory is not read, though it is in view.
  EXPECT_TRUE(NameShown(page, 2));
  EXPECT_EQ(IntData(page), 201);

  // This guid is not in the registry, so no pilot is found: the call returns false and the user
  // gets the warning text 6006.
  page->SetOwnerGuid(Kt::GUID(std::string("66666666-0000-0000-0000-000000000006")));
  EXPECT_FALSE(charinfo::ViewEquipIconInitialize(page, charinfo::kOtherNormalView));
  EXPECT_EQ(services.warnings, (std::vector<std::wstring>{L"T6006"}));
  // The second exchange takes the test's item out of the shared inventory again.
  shown.Swap(empty, true);

  // No view given and none stored: nothing is shown.
  XUI::CXUI_Wnd* fresh = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  EXPECT_FALSE(charinfo::ShowEquipIcons(fresh, *player.GetInven(), 0));
}

// The call gets the pressed button and finds the window from it, although the other window's
// buttons sit one level deeper, inside SFRM_TAB0 and SFRM_TAB1. Tab 1 is the pet page in the own
// window but the card in the other one.
TEST_F(CharInfoTest, TheTabsShowTheirPagesAndLockTheirButtons) {
  XUI::CXUI_Wnd* own = Open(L"CharInfo");
  charinfo::ChangeInfoTab(Control(own, L"CBTN_TAB_1"), 1);
  EXPECT_EQ(ButtonState(own, L"CBTN_TAB_0"), "off/free");
  EXPECT_EQ(ButtonState(own, L"CBTN_TAB_1"), "on/locked");
  EXPECT_EQ(ButtonState(own, L"CBTN_TAB_2"), "off/free");
  EXPECT_FALSE(Shown(own, L"FRM_CHAR_INFO"));
  EXPECT_TRUE(Shown(own, L"FRM_PET_INFO"));
  EXPECT_FALSE(Shown(own, L"FRM_CHAR_CARD"));

  XUI::CXUI_Wnd* foreign = Open(L"SFRM_OTHER_CharInfo");
  charinfo::ChangeOtherInfoTab(Control(foreign, L"SFRM_TAB1/CBTN_TAB"), 1);
  EXPECT_EQ(ButtonState(foreign, L"SFRM_TAB0/CBTN_TAB"), "off/free");
  EXPECT_EQ(ButtonState(foreign, L"SFRM_TAB1/CBTN_TAB"), "on/locked");
  EXPECT_FALSE(Shown(foreign, L"FRM_CHAR_INFO"));
  EXPECT_TRUE(Shown(foreign, L"FRM_CHAR_CARD"));
  // Going back to tab 0 checks that the lock is released again on the button left behind.
  charinfo::ChangeOtherInfoTab(Control(foreign, L"SFRM_TAB0/CBTN_TAB"), 0);
  EXPECT_TRUE(Shown(foreign, L"FRM_CHAR_INFO"));
  EXPECT_EQ(ButtonState(foreign, L"SFRM_TAB1/CBTN_TAB"), "off/free");
}

TEST_F(CharInfoTest, TheGroupListOpensUnderItsHeaderAndClosesOnTheNextCall) {
  XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  charinfo::CallInfoDrop(page, "R", "pick");
  XUI::CXUI_Wnd* popup = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_CHARINFO_POPUP");
  ASSERT_NE(popup, nullptr);
  // The right header lies at 80, 40 and is 14 high, so the list opens at 80 and 40 + 14 = 54,
  // flush with its lower edge.
  EXPECT_EQ(popup->Location().x, 80);
  EXPECT_EQ(popup->Location().y, 54);
  std::wstring type;
  // The list carries what a later choice needs: the side on the popup itself and the option on its
  // background.
  popup->GetCustomDataAsStr(type);
  EXPECT_EQ(type, L"R");
  std::wstring option;
  Control(popup, L"FRM_Option_BG")->GetCustomDataAsStr(option);
  EXPECT_EQ(option, L"pick");
  charinfo::CallInfoDrop(page, "R", "pick");
  // The manager may drop the window at once or still list it while it is marked closed, so either
  // counts as closed.
  EXPECT_TRUE(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_CHARINFO_POPUP") == nullptr ||
              XUI::CXUI_Manager::Instance().FindActive(L"SFRM_CHARINFO_POPUP")->IsClosed());
}

TEST_F(CharInfoTest, AChangeRefreshesTheOpenOtherWindowFromTheGuidItHolds) {
  services.options.values["CHARINFO/CHARINFO_LEFT"] = 1;
  // The window keeps its own name because the refresh is given no window and has to find the open
  // one itself.
  XUI::CXUI_Wnd* foreign = Control(Open(L"SFRM_OTHER_CharInfo", true), L"FRM_CHAR_INFO");
  const Kt::GUID guid = other.GetID();
  // Just the custom data is set, not the owner, so the owner checked below must come from the
  // refresh.
  foreign->SetCustomData(&guid, sizeof guid);
  other.SetAbil(1, 33);
  charinfo::RefreshMyCharInfo();
  EXPECT_EQ(Text(foreign, L"FRM_CHAR_TEXT"), L"[T224.33]\nStranger");
  EXPECT_EQ(foreign->OwnerGuid(), guid);
  // The left option is set, yet a refresh must not write options back, as the user has chosen
  // nothing.
  EXPECT_TRUE(services.options.calls.empty());
}

TEST_F(CharInfoTest, TheProgramsWindowBindingsAndScriptsReachTheWindow) {
  // Joins the window's functions to the program's services, which the calls on program below go
  // through.
  InstallCharInfo();
  XUI::CXUI_Wnd* page = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
  player.SetAbil(1, 9);
  QdClientUIScriptServices program;
  program.SetCharInfoToUI(page, player.GetID());
  EXPECT_EQ(Text(page, L"FRM_CHAR_TEXT"), L"[T224.9]\nHero");
  // FillCharInfo alone leaves a 16-byte guid in the page, which IntData would not read. A view
  // number here shows that the icons were filled after the lines.
  EXPECT_EQ(IntData(page), charinfo::kOwnNormalView);
  const int32_t held = 2;
  Control(page, L"FRM_INFO_TYPE_R")->SetCustomData(&held, sizeof held);
  // The window is passed, not the page, and the right side follows the group 2 held by its header.
  program.SetCharAbilInfo(page->Parent());
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_R0/FRM_VALUE")), 7093);

  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  ASSERT_TRUE(QdScripting::Init());
  // The dispatcher's calls by name.
  CallScript("SetCharAbilInfo", lwUIWnd(page), 6, "L", true);
  CallScript("SetCharInfo", lwUIWnd(page), 1);
  EXPECT_EQ(IntData(Control(page, L"FRM_INFO_L1/FRM_VALUE")), 7823);
  EXPECT_EQ(services.options.values["CHARINFO/CHARINFO_LEFT"], 7);
  EXPECT_EQ(ButtonState(page, L"CBTN_GUILD_INFO"), "on/locked");
  // The tooltip and pet functions stand beside them; no pet rides.
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    // The chunk joins two type names and the riding answer into one string, so a function that is
    // not registered would show up as nil in it. Lua cannot join a boolean, hence the tostring.
    ASSERT_EQ(luaL_dostring(L, "known = type(ViewPlusAbilValue) .. type(SetPetInfoToUI) .. tostring(IsRidingPet())"), 0);
    lua_getglobal(L, "known");
    EXPECT_STREQ(lua_tostring(L, -1), "functionfunctionfalse");
    // Removes the value pushed by lua_getglobal, leaving the shared stack as it was.
    lua_pop(L, 1);
  }
  QdScripting::Terminate();
  // The joins are static and outlast this test, so they are cleared by hand.
  QdClientUIScriptServices::InstallCharInfo(nullptr, nullptr);
}

}  // namespace
}  // namespace charinfotest
