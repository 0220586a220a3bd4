/*
 * Checks the text that splits an ability's value by source, from the number up to the tooltip a
 * script opens. The first test covers how a value is written, the next how one source becomes a
 * line, and the last two how the lines are joined under a total for a player or a companion. The
 * fixtures build on each other: one names the abilities in the global tables, the next adds items,
 * a card and a set and puts them on a player. Both take their global data out again in their
 * destructors.
 */
#include <gtest/gtest.h>
#include <lua.hpp>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/AbilBreakdownText.h"
#include "client/features/tooltips/AbilValueText.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/features/tooltips/TooltipsInstall.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestSources.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPoint2.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

TEST(FormatAbilValueTest, RatesInHundredthsAndTheBlockCap) {
  TooltipTestTexts texts({791580});
  const struct {
    uint16_t type;
    int64_t value;
    bool fraction;
    const wchar_t* shown;
  } cases[] = {
      {0, 5, true, L""},
      {7001, -5, true, L"-5"},
      {7113, 1234, true, L"12.34%"},
      {7113, 1234, false, L"12%"},
      {7133, 123456, true, L"123456"},
      {7153, 20000, false, L"200%"},
      {7823, 9900, true, L"99.00%"},
      {7823, 9950, true, L"tt79158099.00%"},
      {7823, 9950, false, L"tt79158099%"},
      {9023, 50, true, L"0.50%"},
  };
  for (const auto& c : cases) {
    // The text starts with a mark because the function appends; losing what was there would show
    // at once.
    std::wstring text = L"<";
    FormatAbilValue(text, c.type, c.value, c.fraction);
    EXPECT_EQ(text, std::wstring(L"<") + c.shown) << c.type << " " << c.value;
  }
}

// Ability types 7001, 7003, 7153, 30011 and 30051 are named "Power".
class AbilNamesTest : public TooltipFormsTest {
 protected:
  AbilNamesTest()
      : texts_({5992, 1872, 1434, 790104, 5997, 1860, 70025, 3001, 1301, 3004, 5050, 226, 4208, 5052, 5053,
                40011, 40012, 3010}) {
    DefTables tables;
    // Gives each type the name text 600. A type left out, such as 7093 below, has a line with an
    // empty name.
    for (int32_t type : {7001, 7153, 30011, 30051}) tabletest::At<9>(tables)[tagTBL_KEY<int>(type)].value[1] = 600;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
  }
  ~AbilNamesTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  TooltipTestTexts texts_;
};

TEST_F(AbilNamesTest, ASourceLineNamesTheSourceAndTheAbility) {
  FakeUnit owner;
  // Ability 30341 is the owner's counterpart of 30011 in the cases below.
  owner.SetAbil(30341, 9, false, false);
  const struct {
    const char* why;
    uint16_t word;
    uint16_t type;
    int total;
    std::pair<uint16_t, int32_t> abils[2];
    bool withOwner;
    const wchar_t* line;
    int32_t keptInContainer;
  } cases[] = {
      {"a total", 0x0, 7001, 7, {}, false, L"tt5992 Power:  12\n", 0},
      {"the set's name", 0x8, 7001, 7, {}, false, L"tt1860 Power:  12\n", 0},
      {"an unnamed type", 0x1, 7093, 5, {}, false, L"tt1872 :  12\n", 0},
      {"7153 adds 7151 and keeps the sum", 0x2, 7153, 0, {{7153, 100}, {7151, 50}}, false,
       L"tt1434 Power:  1.50%\n", 150},
      {"an element value of the definition", 0x0, 30011, 0, {{30011, 4}}, false, L"tt5992 Power:  4\n", 4},
      {"the owner's element value replaces it", 0x0, 30011, 0, {{30011, 4}}, true, L"tt5992 Power:  9\n", 9},
      {"other sources show no element value", 0x10, 30011, 0, {{30011, 4}}, true, nullptr, 0},
      {"no line for this type", 0x0, 7011, 7, {{7011, 5}}, false, nullptr, 5},
      {"a value of 0", 0x0, 7021, 7, {}, false, nullptr, 0},
  };
  for (const auto& c : cases) {
    QdItemUpgradeInfo info(c.word);
    if (c.total != 0) info.SetTotal(c.total, 12);
    for (const auto& [type, value] : c.abils) {
      // Unused pairs of a case are zero, so type 0 means there is nothing to set.
      if (type != 0) info.Abils().SetAbil(type, value);
    }
    if (c.withOwner) info.SetUnit(&owner);
    std::wstring text = L"<";
    EXPECT_EQ(info.AppendAbilTotalLine(text, c.type), c.line != nullptr) << c.why;
    EXPECT_EQ(text, std::wstring(L"<") + (c.line != nullptr ? c.line : L"")) << c.why << "\n" << MB(text);
    // Looked at after the call because the call itself writes to the container: 7153 goes from 100
    // to 150, and an element value under word 0x10 ends as 0.
    EXPECT_EQ(info.Abils().GetAbil(c.type), c.keptInContainer) << c.why;
  }
}

// A player wearing a ring of 7001 10 with a card giving 5 in slot 4, a
// set piece of 7001 100 in slot 13 (only its set counts) and a second set
// piece of 7001 20 in the second equipment; the set gives 3 at one piece.
class AbilBreakdownTest : public AbilNamesTest {
 protected:
  static constexpr int32_t kRing = 90;
  static constexpr int32_t kSetPiece = 91;
  static constexpr int32_t kSecondPiece = 92;

  AbilBreakdownTest() {
    // The card's 5 is reached in steps: socket card 11 stands for item 500, whose ability 2051
    // names option row 9000, and that row holds 7001 with 5.
    items_.Add(kRing, 0, 2, {{5002, 0x40}, {7001, 10}});
    items_.Add(kSetPiece, 0, 2, {{5002, 0x40}, {7001, 100}});
    items_.Add(kSecondPiece, 0, 2, {{5002, 0x40}, {7001, 20}});
    items_.Add(500, 0, 0, {{2051, 9000}});
    items_.BuildInto(Hub().GetItemDefMgr());
    sources_.AddOptionRow(9000, {{7001, 5}});
    sources_.AddCard(1, 11, 500);
    sources_.AddSetStep(1, {{7001, 3}});
    EXPECT_TRUE(sources_.BuildSet({kSetPiece, kSecondPiece}));
    services_.player = &player_;
    SetUIScriptServices(&services_);
    Wear(player_, kRing, 7, 4, true);
    Wear(player_, kSetPiece, 7, 13, false);
    Wear(player_, kSecondPiece, 11, 0, false);
  }
  ~AbilBreakdownTest() override {
    // Runs before the members are destroyed, so the global pointer never refers to a player and
    // services that are gone.
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
  }

  // Places one item straight into the inventory; kind 7 is the equipment and kind 11 the second
  // equipment. The ASSERT leaves just this function, so a constructor calling it goes on after a
  // failure.
  static void Wear(FakeUnit& unit, int32_t itemNo, uint8_t kind, uint8_t slot, bool carded) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    if (carded) {
      item.EnchantInfo().SetSocketState(1, 1);
      item.EnchantInfo().SetSocketCard(1, 11);
    }
    ASSERT_EQ(unit.GetInven()->SetItemDirect(item, SItemPos(kind, slot)), Kt::S_OK);
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestItems items_;
  TooltipTestSources sources_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

constexpr wchar_t kTotalLine[] = L"\ntt1301tt3004 tt5050: 38\ntt226";
constexpr wchar_t kDefinitionLine[] = L"tt5992 Power:  10\n";

TEST_F(AbilBreakdownTest, EachSourceHasALineUnderTheTotal) {
  std::wstring text = L"<";
  int32_t total = 0;
  // Without a unit the player of the services is used. The set piece's own 100 is missing from the
  // 38, which shows that slot 13 adds to the set alone.
  ASSERT_TRUE(MakeAbilBreakdownText(7001, text, nullptr, &total));
  EXPECT_EQ(total, 38) << "10 + the card's 5 + the set's 3 + the second equipment's 20";
  EXPECT_EQ(text, std::wstring(L"<") + kTotalLine + kDefinitionLine +
                      L"tt790104 Power:  5\ntt5997 Power:  20\ntt3001 Power:  3\n")
      << MB(text);

  // A companion lists fewer sources, but its total counts them all.
  FakeUnit pet(UT_PET);
  Wear(pet, kRing, 7, 4, true);
  Wear(pet, kSetPiece, 7, 13, false);
  Wear(pet, kSecondPiece, 11, 0, false);
  text.clear();
  ASSERT_TRUE(MakeAbilBreakdownText(7001, text, &pet, nullptr));
  EXPECT_EQ(text, std::wstring(kTotalLine) + kDefinitionLine) << MB(text);

  services_.player = nullptr;
  text = L"<";
  // Neither a unit nor a player: the answer is false and the text stays as it was.
  EXPECT_FALSE(MakeAbilBreakdownText(7001, text, nullptr, &total));
  EXPECT_EQ(text, L"<");
}

TEST_F(AbilBreakdownTest, TheStatusTooltipShowsTheBaseValueAndTheBreakdownOfTheTypeAsked) {
  player_.SetAbil(7001, 42, false, false);
  InstallTooltips();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // The scripts below build a Point2, so its wrapper has to be registered before they run.
  lwPoint2::RegisterWrapper(L);
  RunScriptRegistrations(L);
  const std::wstring head =
      L"tt40012[tt3010]\ntt1301tt3010 tt5050: 42\ntt40011tt5992 Power: 42\n\ntt40012[tt3004]tt40011";
  const struct {
    const char* call;
    const wchar_t* text;
  } cases[] = {
      {"CallToolTipStatus(7001, Point2(5, 6), nil, 3, nil)",
       L"tt4208tt5052\n\ntt40011"},
      {"CallToolTipStatus(7003, Point2(5, 6), nil, 3, nil)", L"tt4208\ntt40011"},
  };
  for (const auto& c : cases) {
    // Closes the tooltip of the case before, so the form found next comes from this call.
    CloseToolTip(nullptr, 0);
    ASSERT_EQ(luaL_dostring(L, c.call), 0) << lua_tostring(L, -1);
    XUI::CXUI_Wnd* form = FindShownToolTip(L"TOOLTIP2");
    ASSERT_NE(form, nullptr) << c.call;
    const std::wstring shown = form->Text();
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning and leaves the breakdown lines after it open.
    EXPECT_EQ(shown.rfind(std::wstring(c.text) + head, 0), 0u) << c.call << "\n" << MB(shown);
    EXPECT_EQ(form->Location().x, 5) << c.call;
  }
  // 7001 has its lines; 7003 has no breakdown line and counts nothing.
  EXPECT_NE(FindShownToolTip(L"TOOLTIP2")->Text().find(L"tt5050: 0\ntt226"), std::wstring::npos);
  CloseToolTip(nullptr, 0);
  // The call must still run without a script error and simply show no tooltip.
  services_.player = nullptr;
  ASSERT_EQ(luaL_dostring(L, "CallToolTipStatus(7001, Point2(5, 6), nil, 3, nil)"), 0) << lua_tostring(L, -1);
  EXPECT_EQ(FindShownToolTip(L"TOOLTIP2"), nullptr) << "no player";
  lua_close(L);
}

}  // namespace
