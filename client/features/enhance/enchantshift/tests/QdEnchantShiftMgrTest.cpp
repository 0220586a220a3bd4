/*
 * Drives the shift manager's single instance through its public methods, script calls and raw
 * answer packets, and judges it by window controls, recorded chat and sounds, sent requests and
 * script services. Fixtures stack up: the base one defines items, a rarity grade and texts, and
 * the derived ones add a timed run, a filled shift table or an item selector. State lives in
 * singletons that outlast a test, so SetUp resets the manager and TearDown takes back every table
 * and service installed. Cases either write registrations and steps straight into the manager to
 * isolate one rule, or go through the drops and buttons to check the whole path.
 */
#include "client/features/enhance/enchantshift/QdEnchantShiftMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/features/enhance/enchantshift/EnchantShiftScript.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemRarity.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using Mgr = QdEnchantShiftMgr;

// The BUILD entry makes the six result slots from FRM_RESULT_SLOT, and the tests find them as
// FRM_RESULT_SLOT0 to FRM_RESULT_SLOT5. The control names are those the manager and its scripts
// look up, so renaming one here breaks the lookup rather than the layout. The message box is a
// second window, needed for the questions before a run.
constexpr const char* kShiftWindow = R"(<XUI><FORM ID="SFRM_ENCHANT_SHIFT" W="300" H="300">
  <FORM ID="SFRM_STEP_TEXT" W="100" H="10"/><BUTTON ID="BTN_SHIFT" X="200" W="50" H="10"/>
  <ICON ID="ICN_SOURCE" X="100" W="10" H="10"/><ICON ID="ICN_TARGET" X="120" W="10" H="10"/>
  <FORM ID="FRM_MT_SLOT0" X="150" W="50" H="20"><ICON ID="ICN_MT" W="10" H="10"/><FORM ID="FRM_NAME" W="10" H="10"/>
    <FORM ID="FRM_COUNT" W="10" H="10"/></FORM>
  <ANI_BAR ID="ANB_PERCENT" Y="280" W="100" H="10"/>
  <CHECK_BUTTON ID="CBTN_SOUL_INFO" W="10" H="10"/><CHECK_BUTTON ID="CBTN_BASE_OPT" Y="10" W="10" H="10"/>
  <FORM ID="FRM_RESULT_SLOT" W="40" H="40"><ICON ID="ICN_RATEUP" W="10" H="10"/><IMG ID="IMG_CLOSE" W="10" H="10"/>
    <BUTTON ID="BTN_REG" W="10" H="10"/><BUTTON ID="BTN_DEREG" W="10" H="10"/>
    <IMG ID="IMG_SELECT" W="10" H="10"/><IMG ID="IMG_SELECT_ANI" W="10" H="10"/><FORM ID="FRM_PER" W="10" H="10"/></FORM>
  <BUILD ID="BLD_SLOT" Y="20" TARGET_ID="FRM_RESULT_SLOT" X_COUNT="6" Y_COUNT="1" X_GAB="40" Y_GAB="0"/>
</FORM>
<MSG_BOX ID="OK_CANCEL_BOX" W="10" H="10"><FORM ID="FRM_MESSAGE" W="10" H="10"/></MSG_BOX></XUI>)";

// Weapons of kind 1: 1001 (level 10, named), 1002 (level 20), 1003
// (level 21); 1004 armour, 1005 a weapon of kind 2, 1006 barred.
constexpr int32_t kSword = 1001;
constexpr int32_t kRateUp = 2001;
// A second item of the same use kind as kRateUp, so that a slot can have two kinds to choose from
// and the selector has to be asked.
constexpr int32_t kOtherRateUp = 2003;
// Named by the shift table's row, not a rate-up item by its use kind.
constexpr int32_t kSpecialRateUp = 2002;

// Base fixture. The manager is a singleton, so whatever a test registers or stores stays until the
// next Reset(true); SetUp and TearDown both do one, and table-driven cases repeat it between their
// rows.
class QdEnchantShiftMgrTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kShiftWindow, &EnchantShiftScript::RegisterScript);
    // The pairs are attribute number and value. 2025 is the item level: 1002 lies 10 above 1001
    // and 1003 lies 11 above, which puts them on either side of the allowed gap. 1004 differs from
    // the swords in 5002, the equip slot, 1005 in 5011, the weapon kind, and 1006 in 5009, which
    // bars it, so each of them is refused for one reason. 5019 set to 49 makes a rate-up item.
    Define({{1001, {{2022, 2}, {5002, 0x40}, {5011, 1}, {2025, 10}}},
            {1002, {{2022, 2}, {5002, 0x40}, {5011, 1}, {2025, 20}}},
            {1003, {{2022, 2}, {5002, 0x40}, {5011, 1}, {2025, 21}}},
            {1004, {{2022, 2}, {5002, 0x2}, {2025, 10}}},
            {1005, {{2022, 2}, {5002, 0x40}, {5011, 2}, {2025, 10}}},
            {1006, {{2022, 2}, {5002, 0x40}, {5011, 1}, {5009, 0x80}, {2025, 10}}},
            {kRateUp, {{5019, 49}}},
            {kOtherRateUp, {{5019, 49}}},
            {kSpecialRateUp, {{5019, 1}}}},
           {{1101, "Ember Blade"}, {1102, "Frost Blade"}});
    // Rarity 100 and above is grade 1: at most +10.
    grades_[1] = tagItemRarityGrade{1, 100, 1000, 0};
    // The option manager keeps the address of grades_, a member of this fixture. TearDown
    // therefore puts empty tables back before the fixture is destroyed; without that the singleton
    // would point at a dead map.
    SItemOptionTables tables;
    tables.pkRarityGrade = &grades_;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().SetTables(tables);
    Texts({{1260, L"Done"}, {1270, L"Failed"}, {1271, L"Shifted"}, {1272, L"#SRC_ITEM# to #TARGET_ITEM#"},
           {1261, L"no def"}, {1269, L"gap over #LIMIT#"}, {1276, L"below +#MIN#"}, {1362, L"nothing fits"},
           {790413, L"failed"}});
    // A reset keeps the failure question's choice, as a player's is kept.
    mgr().Reset(true);
    mgr().SetConfirmFailure(false);
  }
  // The reset comes first, while the tables are still in place, and the base fixture is torn down
  // last. The inventory's update request is a global flag, cleared here so that a request raised
  // by one test isn't read by the next.
  void TearDown() override {
    mgr().Reset(true);
    UIInventoryViews::SetReqInvWearableUpdate(false);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().SetTables(SItemOptionTables());
    EnhanceTest::TearDown();
  }

  static Mgr& mgr() { return Mgr::Instance(); }
  // Puts one item into bag 1, where Register and the SItemPos(1, n) of the tests expect it. The
  // base call is qualified because this Hold hides the base class's overloads.
  void Hold(int32_t itemNo, uint8_t slot, uint32_t plus, uint32_t rarity = 0, bool bound = false) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.EnchantInfo().SetPlusLevel(plus);
    item.EnchantInfo().SetRarity(rarity);
    item.EnchantInfo().SetBound(bound);
    EnhanceTest::Hold(item, slot);
  }
  // Writes a registration directly, without the checks, the step change or the redraw of
  // DropSource and DropTarget. The item need not be held: several tests register a target that is
  // in no bag, because its number is enough for the name.
  void Register(Mgr::SEnchantShiftSlot& slot, int32_t itemNo, uint8_t at) {
    slot.itemNo = static_cast<uint32_t>(itemNo);
    slot.position = SItemPos(1, at);
  }
  // One call makes one stack of the given count. Two calls with different slots give two stacks,
  // which matters because a registration points at a stack and not at an item number alone.
  void HoldRateUps(uint8_t slot, uint16_t count, uint8_t bag = 1, int32_t itemNo = kRateUp) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    EnhanceTest::Hold(item, slot, bag);
  }
  // Lists the registered slots in ascending order as "slot@bag,place " with a space after each
  // entry, so rate-ups on slots 1 and 2 from one stack read "1@1,8 2@1,8 ". Without registrations
  // the text is empty.
  static std::string Registrations() {
    std::string text;
    for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) {
      const Mgr::SEnchantShiftSlot& registration = mgr().RateUp(slot);
      if (registration.itemNo != 0) {
        text += std::to_string(slot) + "@" + std::to_string(registration.position.x) + "," +
                std::to_string(registration.position.y) + " ";
      }
    }
    return text;
  }
  // The shift table with the one row: its key (category, plus level, item
  // level), then its values.
  static bool FillShiftRow(const int32_t (&values)[15]) {
    // Values 0 to 2 are the key and are stored in the row as well. 3 and 4 are the first material
    // and its count, 8 is the special rate-up item, and 9 to 14 are the six weights in kind order.
    // A later call fills the table anew, so a test can replace the row its SetUp made.
    DefTables tables;
    tagTblDefTable040Key key;
    std::copy(values, values + 3, key.value);
    std::copy(std::begin(values), std::end(values), tabletest::At<40>(tables)[key].value);
    return tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
  }
  static XUI::CXUI_Wnd* Open() { return XUI::CXUI_Manager::Instance().Call(L"SFRM_ENCHANT_SHIFT", false, L""); }
  // Changes one control of one result slot. A visible IMG_CLOSE is how the window says a slot is
  // closed, and the manager reads it from there, so tests choose the open slots with this instead
  // of building items whose limits would close them.
  static void Show(XUI::CXUI_Wnd& window, int32_t slot, const wchar_t* id, bool shown) {
    window.GetControl(L"FRM_RESULT_SLOT" + std::to_wstring(slot))->GetControl(id)->VVisible(shown);
  }
  // The bytes begin with the packet number 53 45, followed by little-endian 32-bit values. The
  // first is the error code, 0 for none; after a 0 comes the outcome code, so 99 4C 00 80 is
  // 0x80004C99. That outcome carries the kind and the new plus level, 0x80004C9B the kind alone,
  // and 0x80004C9A nothing more.
  static void Answer(const char* bytes) {
    EnhanceTest::Answer([](uint16_t, Kt::Stream& packet) { Mgr::Instance().RecvAnswer(packet); }, bytes);
  }

  // The option tables hold a pointer to this map while a test runs, so it has to be a member and
  // not a local of SetUp.
  CONT_DEF_ITEM_RARITY_GRADE grades_;
};

TEST_F(QdEnchantShiftMgrTest, CodesShowTheirWarnings) {
  struct Case {
    uint32_t code;
    const wchar_t* line;
  };
  // The gap line shows 11, the first difference that is refused, while a gap of 10 still passes.
  // The last three codes have no line of their own and fall back to the general text; 7 is among
  // them to show that a positive code also counts as a refusal, since 0 alone is success.
  for (const Case& c : {Case{0x80004C85u, L"warn no def 1"}, Case{0x80004C8Fu, L"warn gap over 11 1"},
                        Case{0x80004C92u, L"warn below +5 1"}, Case{0x80004C95u, L"warn nothing fits 1"},
                        Case{0x80004C8Au, L"warn failed 1"}, Case{0x80004005u, L"warn failed 1"},
                        Case{7u, L"warn failed 1"}}) {
    chat.lines.clear();
    EXPECT_FALSE(Mgr::ReportCode(static_cast<int32_t>(c.code), true));
    EXPECT_EQ(chat.lines, (std::vector<std::wstring>{c.line})) << std::hex << c.code;
  }
  chat.lines.clear();
  EXPECT_TRUE(Mgr::ReportCode(0, true));
  EXPECT_FALSE(Mgr::ReportCode(static_cast<int32_t>(0x80004C85u), false));
  EXPECT_TRUE(chat.lines.empty());
}

// The minimum is inclusive: +4 is refused and +5 passes. The bound sword and the barred 1006 are
// both +9, so their refusal can't come from the plus level. An empty place and a default position
// give the same code.
TEST_F(QdEnchantShiftMgrTest, TheSourceNeedsPlusFiveAndAShiftableItem) {
  Hold(kSword, 1, 4);
  Hold(kSword, 2, 5);
  Hold(kSword, 3, 9, 0, true);
  Hold(1006, 4, 9);
  struct Case {
    SItemPos at;
    int32_t code;
  };
  for (const Case& c : {Case{SItemPos(1, 1), Mgr::PLUS_TOO_LOW}, Case{SItemPos(1, 2), 0},
                        Case{SItemPos(1, 3), Mgr::NOT_SHIFTABLE}, Case{SItemPos(1, 4), Mgr::NOT_SHIFTABLE},
                        Case{SItemPos(1, 9), Mgr::NO_SOURCE}, Case{SItemPos(), Mgr::NO_SOURCE}}) {
    EXPECT_EQ(mgr().CheckSourcePos(c.at), c.code) << int(c.at.y);
  }
}

// With the level-10 sword as source, 1002 at level 20 is exactly 10 away and passes, while 1003 at
// 21 is 11 away. An empty place gives MISSING_DEF here, where the source check answers NO_SOURCE.
TEST_F(QdEnchantShiftMgrTest, TheTargetMustShareTheSlotAndStayWithinTenLevels) {
  Hold(kSword, 1, 5);
  Hold(1002, 2, 0);
  Hold(1003, 3, 0);
  Hold(1004, 4, 0);
  Hold(1005, 5, 0);
  Register(mgr().Source(), kSword, 1);
  struct Case {
    uint8_t slot;
    int32_t code;
  };
  for (const Case& c : {Case{1, Mgr::SAME_ITEM}, Case{2, 0}, Case{3, Mgr::LEVEL_GAP}, Case{4, Mgr::NO_COMMON_SLOT},
                        Case{5, Mgr::NO_COMMON_WEAPON}, Case{9, Mgr::MISSING_DEF}}) {
    EXPECT_EQ(mgr().CheckTargetPos(SItemPos(1, c.slot)), c.code) << int(c.slot);
  }
}

// A result slot stands for the source's level plus slot minus 3, so slot 5 is +2 and slot 1 is -2.
// From +12, slot 2 needs +11 and is out of reach, while slot 1 needs +10 and fits. From +13, slot
// 1 needs +11. Slot 0 would count as +10, but a target that could take nothing except the failure
// is refused.
TEST_F(QdEnchantShiftMgrTest, ATargetNeedsAResultItCanHold) {
  // Rarity 200 makes grade 1: at most +10. From +12 only slot 1 (+10)
  // fits; from +13 only the failure would, which is never asked.
  Hold(kSword, 1, 12, 200);
  Hold(kSword, 2, 13, 200);
  Hold(1002, 3, 0, 200);
  Register(mgr().Source(), kSword, 1);
  EXPECT_EQ(mgr().CheckTargetPos(SItemPos(1, 3)), 0);
  EXPECT_FALSE(mgr().IsSlotReachable(2, SItemPos(1, 3)));
  EXPECT_TRUE(mgr().IsSlotReachable(1, SItemPos(1, 3)));
  Register(mgr().Source(), kSword, 2);
  EXPECT_EQ(mgr().CheckTargetPos(SItemPos(1, 3)), Mgr::NO_FITTING_RESULT);
}

TEST_F(QdEnchantShiftMgrTest, TheChanceOfUnreachableLevelsMovesDown) {
  // From +10 onto a +10 target slots 5 (+12) and 4 (+11) are out of reach.
  Hold(kSword, 1, 10, 200);
  Hold(1002, 2, 0, 200);
  Register(mgr().Source(), kSword, 1);
  Register(mgr().Target(), 1002, 2);
  float percents[Mgr::SLOT_COUNT] = {};
  // The weights go in by kind and the percents come out by slot, which is the reverse order. They
  // add up to 100, so each weight is its own percent. The 10 of slot 5 and the 20 of slot 4 fall
  // to slot 3 and join its 30, giving 60; the lower slots keep theirs.
  mgr().EstimatePercents({10, 20, 30, 20, 10, 10}, percents);
  const float expected[Mgr::SLOT_COUNT] = {10.0f, 10.0f, 20.0f, 60.0f, 0.0f, 0.0f};
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) EXPECT_FLOAT_EQ(percents[slot], expected[slot]) << slot;
}

TEST_F(QdEnchantShiftMgrTest, TheRequestCarriesTheShownRateUpsAndTheTicks) {
  XUI::CXUI_Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  // The icon on the window decides whether a rate-up is sent. Slots 2 and 3 both get a position
  // below, but slot 2's icon is hidden and its position must stay out of the request.
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) Show(*window, slot, L"ICN_RATEUP", slot == 3);
  dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_SOUL_INFO"))->SetCheckState(true);
  // The window is kept between openings: a box ticked before stays ticked.
  dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_BASE_OPT"))->SetCheckState(false);
  Register(mgr().Source(), kSword, 5);
  Register(mgr().Target(), 1002, 7);
  mgr().RateUp(3).position = SItemPos(2, 10);
  mgr().RateUp(2).position = SItemPos(2, 11);
  mgr().SendRequest();
  ASSERT_EQ(Sent().size(), 1u);
  // After the packet number come the source (1, 5) and the target (1, 7), then six positions in
  // kind order and not in slot order. Slot 3 is kind 2, so its (2, 10) is the third pair, 02 0A.
  // The 01 after the six pairs is the ticked soul box.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("52 45 01 05 01 07 00 00 00 00 02 0A 00 00 00 00 00 00 01 00 00"));
}

TEST_F(QdEnchantShiftMgrTest, AShiftIsBentOntoTheHighestOpenSlot) {
  Hold(kSword, 1, 5);
  Register(mgr().Source(), kSword, 1);
  Register(mgr().Target(), 1002, 2);
  XUI::CXUI_Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) Show(*window, slot, L"IMG_CLOSE", slot >= 4);
  // Done: kind 0 (+2), new level 7.
  Answer("53 45 00 00 00 00 99 4C 00 80 00 00 00 00 07 00 00 00");
  // The answer's kind 0 belongs to slot 5, which is closed like slot 4. The result moves to slot
  // 3, and 5 - 3 gives kind 2. The text still tells the +7 that the packet carried, so the bend
  // changes where the result is shown and not the level reported.
  EXPECT_EQ(mgr().ResultKind(), 2) << "slot 4 is closed: the highest open slot is 3";
  EXPECT_EQ(mgr().ResultText(), L"Done\n+5 Ember Blade to +7 Frost Blade");
  EXPECT_EQ(mgr().ResultDisplayLevel(), 7);
  EXPECT_EQ(mgr().Phase(), Mgr::ANSWERED);
}

// Without an open window there are no open slots to bend onto, so kind 1 stays 1. Without a source
// its name is left empty and the line starts with " to". The display level isn't the new plus
// level: the first case carries +3 and still shows 7, and the failure shows 1. Each answer,
// refused or cut short, moves the phase to ANSWERED, or the run would go on waiting.
TEST_F(QdEnchantShiftMgrTest, AnswersWithoutAWindowOrASource) {
  struct Case {
    const char* bytes;
    int32_t kind;
    const wchar_t* text;
    int32_t level;
  };
  // Kind 9 is no result; the failure is kind 5; a refusal keeps no result;
  // a shift whose new plus level is missing tells nothing.
  for (const Case& c : {Case{"53 45 00 00 00 00 99 4C 00 80 09 00 00 00 03 00 00 00", Mgr::NO_RESULT,
                             L"Done\n to +3 Frost Blade", 7},
                        Case{"53 45 00 00 00 00 99 4C 00 80 01 00 00 00", Mgr::NO_RESULT, L"", 0},
                        Case{"53 45 00 00 00 00 9A 4C 00 80", 5, L"Failed", 1},
                        Case{"53 45 00 00 00 00 9B 4C 00 80 01 00 00 00", 1, L"Shifted", 7},
                        Case{"53 45 85 4C 00 80", Mgr::NO_RESULT, L"", 0}}) {
    // Clears the result of the case before, so the empty text and level 0 of a refused answer are
    // its own. It also clears the registrations, which is why the target is registered after it.
    mgr().Reset(true);
    Register(mgr().Target(), 1002, 2);
    Answer(c.bytes);
    EXPECT_EQ(mgr().ResultKind(), c.kind) << c.bytes;
    EXPECT_EQ(mgr().ResultText(), c.text) << c.bytes;
    EXPECT_EQ(mgr().ResultDisplayLevel(), c.level) << c.bytes;
    EXPECT_EQ(mgr().Phase(), Mgr::ANSWERED) << "the window ends its run: " << c.bytes;
  }
}

// Each case holds two rate-up items in all, split differently over stacks and bags. Slots 1 and 2
// take them and slot 3 finds nothing left. A stack is used up before the next one is touched: a
// count of 2 serves both slots from place 8, while a count of 1 sends the second slot on to the
// next stack.
TEST_F(QdEnchantShiftMgrTest, RateUpsTakeStacksThatCoverThem) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint8_t, uint8_t>> stacks;  // (bag, slot) with counts below
    std::vector<uint16_t> counts;
    const char* registered;
  };
  for (const Case& c : {Case{"a stack of 2 serves two slots", {{1, 8}}, {2}, "1@1,8 2@1,8 "},
                        Case{"two stacks of 1 in order", {{1, 8}, {1, 9}}, {1, 1}, "1@1,8 2@1,9 "},
                        Case{"a stack in a second bag", {{1, 8}, {2, 0}}, {1, 1}, "1@1,8 2@2,0 "}}) {
    player.GetInven()->Clear();
    mgr().Reset(true);
    for (size_t i = 0; i < c.stacks.size(); ++i) HoldRateUps(c.stacks[i].second, c.counts[i], c.stacks[i].first);
    EXPECT_TRUE(mgr().RegisterRateUp(1, kRateUp, true)) << c.name;
    EXPECT_TRUE(mgr().RegisterRateUp(2, kRateUp, true)) << c.name;
    EXPECT_FALSE(mgr().RegisterRateUp(3, kRateUp, true)) << c.name;
    EXPECT_EQ(Registrations(), c.registered) << c.name;
    EXPECT_EQ(mgr().GetRateUpRemain(kRateUp), 0) << c.name;
  }
  EXPECT_FALSE(mgr().RegisterRateUp(3, kSword, true)) << "not a rate-up item";
  mgr().StoreStep(5);
  chat.lines.clear();
  EXPECT_FALSE(mgr().RegisterRateUp(3, kRateUp, true));
  EXPECT_EQ(chat.lines.size(), 1u) << "refused while working";
}

// Slots 1 and 4 share a stack of 2, which is then replaced by a stack of 1 in the same place.
// Registering again goes through the slots from the lowest, so slot 1 takes the one item and slot
// 4 is left without.
TEST_F(QdEnchantShiftMgrTest, AStackThatShrankKeepsOnlyTheSlotsItCovers) {
  HoldRateUps(8, 2);
  ASSERT_TRUE(mgr().RegisterRateUp(1, kRateUp, true));
  ASSERT_TRUE(mgr().RegisterRateUp(4, kRateUp, true));
  player.GetInven()->Clear();
  HoldRateUps(8, 1);
  mgr().RevalidateRateUps();
  EXPECT_EQ(Registrations(), "1@1,8 ");
}

TEST_F(QdEnchantShiftMgrTest, TheHighestOpenSlotOffersNoRateUp) {
  XUI::CXUI_Wnd* window = Open();
  ASSERT_NE(window, nullptr);
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) Show(*window, slot, L"IMG_CLOSE", slot >= 4);
  HoldRateUps(8, 1);
  ASSERT_TRUE(mgr().RegisterRateUp(1, kRateUp, true));
  auto shown = [&](int32_t slot, const wchar_t* id) {
    return window->GetControl(L"FRM_RESULT_SLOT" + std::to_wstring(slot))->GetControl(id)->VIsVisible();
  };
  // StoreStep sets the step without redrawing. SetStep would work out the closed slots from the
  // items and overwrite the marks set above. With slots 4 and 5 closed, slot 3 is the highest open
  // one and offers nothing, which leaves slots 0 to 2.
  mgr().StoreStep(3);
  mgr().UpdateRateUpSlots(*window);
  // Slot: icon, register button, deregister button.
  const bool expected[Mgr::SLOT_COUNT][3] = {
      {true, true, false}, {true, false, true}, {true, true, false}, {false, false, false}, {false, false, false},
      {false, false, false}};
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) {
    EXPECT_EQ(shown(slot, L"ICN_RATEUP"), expected[slot][0]) << slot;
    EXPECT_EQ(shown(slot, L"BTN_REG"), expected[slot][1]) << slot;
    EXPECT_EQ(shown(slot, L"BTN_DEREG"), expected[slot][2]) << slot;
  }
  mgr().StoreStep(2);
  mgr().UpdateRateUpSlots(*window);
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) EXPECT_FALSE(shown(slot, L"ICN_RATEUP")) << slot;
}

// Draws in order, then the last again.
class ScriptedDraws : public Kt::RandomSource {
 public:
  // Installs itself as the random source once its draws are in place, and the destructor takes it
  // out again. One object at a time should exist, because the destructor clears the source
  // whichever one is installed.
  explicit ScriptedDraws(std::vector<uint32_t> draws) : draws_(std::move(draws)) { Kt::InstallRandomSource(this); }
  ~ScriptedDraws() override { Kt::InstallRandomSource(nullptr); }
  // The index keeps counting and is capped at the last draw, so {3, 3, 2} gives 3, 3, 2, 2, 2 and
  // so on. The list must not be empty, because size() - 1 would wrap around.
  uint32_t Next() override { return draws_[std::min(next_++, draws_.size() - 1)]; }

 private:
  std::vector<uint32_t> draws_;
  size_t next_ = 0;
};

// Fixture for the timed run. Tick takes the time as an argument, so the tests move through the
// phases by passing later times and never wait.
class EnchantShiftRunTest : public QdEnchantShiftMgrTest {
 protected:
  // Source +5 at slot 1, target at slot 2, the run started at 1 s.
  void Begin(bool withWindow) {
    Hold(kSword, 1, 5);
    Hold(1002, 2, 0);
    Register(mgr().Source(), kSword, 1);
    Register(mgr().Target(), 1002, 2);
    if (withWindow) {
      window_ = Open();
      // A failed assertion here leaves Begin alone, not the test that called it.
      ASSERT_NE(window_, nullptr);
      for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) {
        Show(*window_, slot, L"IMG_CLOSE", slot >= 4);
        Show(*window_, slot, L"IMG_SELECT", false);
      }
    }
    // Goes to the run directly, past the questions and the material check of a real start. The
    // first tick takes its own time as the start, so all later limits count from 1.0: the bar is
    // full from 1.6 and the result may show from 5.15.
    mgr().StoreStep(Mgr::RUN_STEP);
    mgr().Tick(1.0f);
  }
  static bool Selected(XUI::CXUI_Wnd& window, int32_t slot) {
    return window.GetControl(L"FRM_RESULT_SLOT" + std::to_wstring(slot))->GetControl(L"IMG_SELECT")->VIsVisible();
  }
  // The chat recorder logs sounds among the chat lines as "sound <name>". The rfind at position 0
  // is a prefix test, and 6 is the length of that prefix.
  std::vector<std::wstring> Sounds() const {
    std::vector<std::wstring> sounds;
    for (const std::wstring& line : chat.lines) {
      if (line.rfind(L"sound ", 0) == 0) sounds.push_back(line.substr(6));
    }
    return sounds;
  }

  XUI::CXUI_Wnd* window_ = nullptr;
};

TEST_F(EnchantShiftRunTest, TheBarFillsTheRequestGoesAndTheRunStopsAfterItsTime) {
  // The first draw lights slot 3 when the bar is full. The next tick draws 3 again, passes over it
  // and takes 2. From then on each draw is 2, the slot lit before, so the tick at 1.9 gives up
  // after six tries and leaves all slots dark.
  ScriptedDraws draws({3, 3, 2});
  Begin(true);
  EXPECT_EQ(mgr().Phase(), 2);
  mgr().Tick(1.5f);
  EXPECT_EQ(mgr().Phase(), 2) << "the bar fills for 0.6 s";
  mgr().Tick(1.7f);
  EXPECT_EQ(mgr().Phase(), 3);
  EXPECT_TRUE(Selected(*window_, 3)) << "the full bar starts the roulette over the open slots";
  mgr().Tick(1.8f);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(mgr().Phase(), 4);
  EXPECT_FALSE(Selected(*window_, 3));
  EXPECT_TRUE(Selected(*window_, 2)) << "the slot drawn before is passed over";
  mgr().Tick(1.9f);
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) {
    EXPECT_FALSE(Selected(*window_, slot)) << "six draws of the slot before: none lit, " << slot;
  }
  // Done: kind 0, bent onto slot 3 (slots 4 and 5 are closed), new level 7.
  Answer("53 45 00 00 00 00 99 4C 00 80 00 00 00 00 07 00 00 00");
  mgr().Tick(5.1f);
  // The answer is in, but 5.1 is 4.1 s after the start and under the 4.15 s a run lasts at least.
  // At 5.2 the result is shown, and it takes one more tick to reach DONE_STEP.
  EXPECT_EQ(mgr().Phase(), Mgr::ANSWERED) << "4.1 s after the start";
  mgr().Tick(5.2f);
  EXPECT_EQ(mgr().Phase(), 6);
  mgr().Tick(5.3f);
  EXPECT_EQ(mgr().Step(), Mgr::DONE_STEP);
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) EXPECT_EQ(Selected(*window_, slot), slot == 3) << slot;
  const std::vector<std::wstring> sounds = Sounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.front(), L"inchant-change-arrowdown");
  EXPECT_EQ(sounds.back(), L"inchant-change-success") << "kind 2 after the bend";
  EXPECT_EQ(chat.lines.back(), L"11 Done\n+5 Ember Blade to +7 Frost Blade");
  EXPECT_EQ(mgr().Source().itemNo, 0u) << "no rate-up on the result: the source goes";
}

TEST_F(EnchantShiftRunTest, TheResultSoundsByKind) {
  struct Case {
    const char* answer;
    const wchar_t* sound;
  };
  for (const Case& c : {Case{"53 45 00 00 00 00 9B 4C 00 80 00 00 00 00", L"inchant-change-+2"},
                        Case{"53 45 00 00 00 00 9A 4C 00 80", L"inchant-change-fail"}}) {
    player.GetInven()->Clear();
    mgr().Reset(true);
    chat.lines.clear();
    Begin(true);
    // Begin closes slots 4 and 5. They are opened again here, since kind 0 would otherwise be bent
    // onto slot 3 and play the sound of kind 2.
    for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) Show(*window_, slot, L"IMG_CLOSE", false);
    Answer(c.answer);
    mgr().Tick(5.2f);
    mgr().Tick(5.3f);
    EXPECT_EQ(mgr().Step(), Mgr::DONE_STEP) << c.answer;
    ASSERT_FALSE(Sounds().empty()) << c.answer;
    EXPECT_EQ(Sounds().back(), c.sound) << c.answer;
  }
}

// When the window is gone, the next tick goes straight to phase 6 and the one after it ends the
// run, without waiting for the 4.15 s. Closed during the bar, the request was never sent; closed
// after it, the one request stands, and since no answer has come no result line may appear.
TEST_F(EnchantShiftRunTest, AWindowGoneMidRunEndsTheRunAtOnce) {
  struct Case {
    const char* what;
    float closedAt;
    size_t requests;
  };
  for (const Case& c : {Case{"while the bar fills", 1.2f, 0u}, Case{"after the request", 1.9f, 1u}}) {
    player.GetInven()->Clear();
    mgr().Reset(true);
    chat.lines.clear();
    Sent().clear();
    Begin(true);
    mgr().Tick(1.1f);
    // The second case needs two more ticks before the window closes: 1.7 fills the bar and 1.8
    // sends the request.
    if (c.closedAt > 1.8f) {
      mgr().Tick(1.7f);
      mgr().Tick(1.8f);
    }
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    mgr().Tick(c.closedAt);
    EXPECT_EQ(mgr().Phase(), 6) << c.what;
    mgr().Tick(c.closedAt + 0.1f);
    EXPECT_EQ(mgr().Step(), Mgr::DONE_STEP) << c.what;
    EXPECT_EQ(Sent().size(), c.requests) << c.what;
    for (const std::wstring& line : chat.lines) EXPECT_NE(line.substr(0, 3), L"11 ") << "no result yet: " << c.what;
  }
}

TEST_F(EnchantShiftRunTest, NoResultEndsTheRunWithoutSoundOrLine) {
  Begin(true);
  // Drops what the start logged, so that the empty sound list below speaks for the end of the run
  // alone.
  chat.lines.clear();
  mgr().RateUp(4).itemNo = kRateUp;
  // Done, kind 9: no result.
  Answer("53 45 00 00 00 00 9B 4C 00 80 09 00 00 00");
  mgr().Tick(5.2f);
  mgr().Tick(5.3f);
  EXPECT_EQ(mgr().Step(), Mgr::DONE_STEP);
  EXPECT_TRUE(Sounds().empty());
  for (const std::wstring& line : chat.lines) EXPECT_NE(line.substr(0, 3), L"11 ") << "no result line";

  // A refusal ends the run as soon as the answer is in.
  player.GetInven()->Clear();
  mgr().Reset(true);
  Begin(true);
  Answer("53 45 85 4C 00 80");
  // One second after the start and a single tick are enough here, because an answer with an error
  // ends the run without the minimum time.
  mgr().Tick(2.0f);
  EXPECT_EQ(mgr().Step(), Mgr::DONE_STEP);
}

// Kind 2 is slot 3, which is open, so the result isn't bent away from the slot that carries the
// rate-up. The source then stays registered, where the run without a rate-up clears it.
TEST_F(EnchantShiftRunTest, ARateUpOnTheResultKeepsTheSource) {
  Begin(true);
  mgr().RateUp(3).itemNo = kRateUp;
  Answer("53 45 00 00 00 00 9B 4C 00 80 02 00 00 00");
  mgr().Tick(5.2f);
  mgr().Tick(5.3f);
  EXPECT_EQ(mgr().Source().itemNo, uint32_t(kSword));
}

// The other run tests pass the time to Tick themselves. Here the script function the window calls
// has to fetch it from the application clock, which the recorder replaces: 3.0 becomes the start,
// and 3.7 is past the 0.6 s of the bar.
TEST_F(EnchantShiftRunTest, TheWindowsTickRunsOnTheApplicationClock) {
  enhancetest::ViewRecorder clock("none");
  enhancetest::ViewRecorder::Now() = 3.0f;
  ASSERT_NE(Open(), nullptr);
  mgr().StoreStep(Mgr::RUN_STEP);
  CallScript("UpdateEnchantShift");
  EXPECT_EQ(mgr().Phase(), 2);
  enhancetest::ViewRecorder::Now() = 3.7f;
  CallScript("UpdateEnchantShift");
  EXPECT_EQ(mgr().Phase(), 3) << "0.7 s after the start at 3 s";
}

// The window's steps: a +5 source (1, 1) of item level 10, a +0 target
// (1, 2) of level 20 and a +4 sword (1, 3); the shift row of that pair asks
// for two rate-up items as its first material, and one is held.
class EnchantShiftWindowTest : public QdEnchantShiftMgrTest {
 protected:
  void SetUp() override {
    QdEnchantShiftMgrTest::SetUp();
    ASSERT_TRUE(FillShiftRow({1, 5, 20, kRateUp, 2, 0, 0, 0, 0, 10, 20, 30, 20, 10, 10}));
    // The placeholder texts are short so that an assertion can read them: "ok:" and "low:" take
    // the place of the colours, and "low:1/2" means one held of two needed. 2001 is a text number
    // here, the name of the source's weapon kind; that kRateUp has the same number means nothing.
    Texts({{1252, L"first"}, {1253, L"second #ITEM#"}, {1254, L"ready"}, {1248, L"same"}, {2001, L"blade"},
           {1273, L"#COLOR##HAVE#/#NEED#"}, {1274, L"ok:"}, {1275, L"low:"}, {1294, L"no materials"},
           {1278, L"working"}, {1296, L"Shift"}, {2200, L">"}, {400533, L"Again"}});
    Hold(kSword, 1, 5);
    Hold(1002, 2, 0);
    Hold(kSword, 3, 4);
    HoldRateUps(4, 1);
    window_ = Open();
    ASSERT_NE(window_, nullptr);
  }
  // The shift table is a singleton too and is emptied, so that the next test doesn't find this
  // pair's row.
  void TearDown() override {
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    QdEnchantShiftMgrTest::TearDown();
  }

  std::wstring Text(const wchar_t* id) const { return window_->GetControl(id)->Text(); }
  std::wstring SlotText(int32_t slot, const wchar_t* id) const {
    return window_->GetControl(L"FRM_RESULT_SLOT" + std::to_wstring(slot))->GetControl(id)->Text();
  }
  bool ShiftEnabled() const { return window_->GetControl(L"BTN_SHIFT")->IsEnable(); }
  // The id has to name a check button of the window, since the result of the cast is dereferenced
  // as it is.
  XUI::CXUI_CheckButton& Box(const wchar_t* id) const {
    return *dynamic_cast<XUI::CXUI_CheckButton*>(window_->GetControl(id));
  }
  bool Warned(const std::wstring& text) const {
    return std::find(chat.lines.begin(), chat.lines.end(), L"warn " + text + L" 1") != chat.lines.end();
  }
  // Takes the window from the start to READY_STEP by the same drops a player makes. SetStep(0)
  // passes on to step 1 by itself, and each accepted drop moves one step further.
  void PlaceBoth() {
    mgr().SetStep(0, false);
    ASSERT_TRUE(mgr().DropSource(SItemPos(1, 1)));
    ASSERT_TRUE(mgr().DropTarget(SItemPos(1, 2), true));
  }

  XUI::CXUI_Wnd* window_ = nullptr;
};

TEST_F(EnchantShiftWindowTest, TheStepsFollowTheDroppedItems) {
  mgr().SetStep(0, false);
  EXPECT_EQ(mgr().Step(), 1);
  EXPECT_EQ(Text(L"SFRM_STEP_TEXT"), L"first");
  EXPECT_EQ(Text(L"BTN_SHIFT"), L"Shift>");
  EXPECT_FALSE(ShiftEnabled());
  chat.lines.clear();
  EXPECT_FALSE(mgr().DropSource(SItemPos(1, 3))) << "+4 is below the source's minimum";
  EXPECT_EQ(mgr().Step(), 1);
  EXPECT_EQ(chat.lines.back(), L"sound inchant-change-warning");
  EXPECT_TRUE(mgr().DropSource(SItemPos(1, 1)));
  EXPECT_EQ(mgr().Step(), 2);
  EXPECT_EQ(Text(L"SFRM_STEP_TEXT"), L"second blade");
  EXPECT_FALSE(mgr().DropTarget(SItemPos(1, 1), true)) << "the source itself";
  EXPECT_TRUE(Warned(L"same"));
  EXPECT_TRUE(mgr().DropTarget(SItemPos(1, 2), true));
  EXPECT_EQ(mgr().Step(), Mgr::READY_STEP);
  EXPECT_EQ(Text(L"SFRM_STEP_TEXT"), L"ready");
  EXPECT_TRUE(ShiftEnabled());
  // Slots 5 to 0 stand for kinds 0 to 5: +7 is still within the grade's
  // limit, so every slot keeps its own chance.
  const wchar_t* const percents[] = {L"10.0%", L"10.0%", L"20.0%", L"30.0%", L"20.0%", L"10.0%"};
  // The row's weights 10, 20, 30, 20, 10, 10 belong to kinds 0 to 5 and add up to 100. Read from
  // slot 0 upwards they appear reversed, so slot 3, the unchanged level, shows the 30.
  for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) EXPECT_EQ(SlotText(slot, L"FRM_PER"), percents[slot]) << slot;
  EXPECT_EQ(window_->GetControl(L"FRM_MT_SLOT0")->GetControl(L"FRM_COUNT")->Text(), L"low:1/2");
  EXPECT_TRUE(Box(L"CBTN_SOUL_INFO").GetCheckState()) << "the source's rarity is not below the target's";
}

TEST_F(EnchantShiftWindowTest, AStartWithoutMaterialsKeepsTheItemsAndAFullOneRuns) {
  PlaceBoth();
  // Reaching the ready step turns the failure question on again, although SetUp had turned it off.
  // Without this line the press would open box 77 and never get to the materials.
  mgr().SetConfirmFailure(false);
  chat.lines.clear();
  mgr().StartMixing();
  EXPECT_TRUE(Warned(L"no materials"));
  EXPECT_EQ(mgr().Step(), Mgr::READY_STEP) << "back to the first step, through to the third with both items";
  EXPECT_EQ(mgr().Source().itemNo, uint32_t(kSword));
  EXPECT_EQ(mgr().Target().itemNo, 1002u);

  // A second stack of one brings the total to the two the row asks for, so the count runs over
  // stacks. The window shows the new count after Restart, which goes back through the steps with
  // both items still registered.
  HoldRateUps(5, 1);
  mgr().Restart(false);
  EXPECT_EQ(window_->GetControl(L"FRM_MT_SLOT0")->GetControl(L"FRM_COUNT")->Text(), L"ok:2/2");
  mgr().StartMixing();
  EXPECT_EQ(mgr().Step(), Mgr::RUN_STEP);
  EXPECT_EQ(mgr().Phase(), 1);
  EXPECT_EQ(mgr().ResultKind(), Mgr::NO_RESULT);
  EXPECT_FALSE(ShiftEnabled());
}

// The open failure slot asks first (box 77); once answered, an enchanted
// target asks again (box 75); the last answer starts.
TEST_F(EnchantShiftWindowTest, TheQuestionsBeforeARun) {
  Hold(1002, 5, 1);
  HoldRateUps(6, 1);
  mgr().SetStep(0, false);
  ASSERT_TRUE(mgr().DropSource(SItemPos(1, 1)));
  ASSERT_TRUE(mgr().DropTarget(SItemPos(1, 5), true));
  // Boxes are numbered as they open, so the first question is OK_CANCEL_BOX0 and the second
  // OK_CANCEL_BOX1. The helper gives the kind of that box, or 0 when it isn't open.
  const auto asked = [](int32_t counter) {
    auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(
        XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX" + std::to_wstring(counter)));
    return box != nullptr ? box->Record().kind : 0;
  };
  mgr().StartMixing();
  EXPECT_EQ(asked(0), 77);
  // Takes the place of the player's yes to box 77, and Start() below that of the yes to box 75.
  // The target is +1 so that the second question has a reason; with a +0 target the run would
  // start here.
  mgr().SetConfirmFailure(false);
  mgr().StartMixing();
  EXPECT_EQ(asked(1), 75);
  EXPECT_EQ(mgr().Step(), Mgr::READY_STEP);
  mgr().Start();
  EXPECT_EQ(mgr().Step(), Mgr::RUN_STEP);
}

// After a finished shift the same button starts over and doesn't shift again. Both items still
// pass their checks, so the window runs through to READY_STEP. The box was ticked after the shift
// and has to survive the redraw of the steps.
TEST_F(EnchantShiftWindowTest, AfterAShiftThePressStartsOverKeepingTheBoxes) {
  PlaceBoth();
  mgr().SetStep(Mgr::DONE_STEP, false);
  EXPECT_EQ(Text(L"BTN_SHIFT"), L"Again>");
  EXPECT_TRUE(ShiftEnabled());
  Box(L"CBTN_BASE_OPT").SetCheckState(true);
  mgr().StartMixing();
  EXPECT_EQ(mgr().Step(), Mgr::READY_STEP);
  EXPECT_TRUE(Box(L"CBTN_BASE_OPT").GetCheckState());
  EXPECT_EQ(Text(L"BTN_SHIFT"), L"Shift>");
}

// The bag's not-usable mark follows the slot the window waits for, and
// every registration asks the bag to work its marks out again.
TEST_F(EnchantShiftWindowTest, TheBagMarksWhatTheWaitingSlotRefuses) {
  Hold(1003, 5, 0);
  mgr().SetStep(0, false);
  struct Case {
    uint8_t slot;
    bool marked;
  };
  // The mark starts as the opposite of what is expected, so a call that returns true without
  // setting it fails too.
  auto expectMarks = [](std::initializer_list<Case> cases, const char* when) {
    for (const Case& c : cases) {
      bool marked = !c.marked;
      EXPECT_TRUE(mgr().GetInventoryMark(SItemPos(1, c.slot), marked)) << when << " " << int(c.slot);
      EXPECT_EQ(marked, c.marked) << when << " " << int(c.slot);
    }
  };
  expectMarks({{1, false}, {2, true}, {3, true}, {4, true}}, "waiting for the source");
  UIInventoryViews::SetReqInvWearableUpdate(false);
  ASSERT_TRUE(mgr().DropSource(SItemPos(1, 1)));
  EXPECT_TRUE(UIInventoryViews::GetReqInvWearableUpdate());
  // Place 1 is the source itself and place 5 is 11 levels away. Place 3, the +4 sword refused as a
  // source, is fine as a target, because the minimum of +5 holds for the source alone.
  expectMarks({{1, true}, {2, false}, {3, false}, {5, true}}, "waiting for the target");
  UIInventoryViews::SetReqInvWearableUpdate(false);
  ASSERT_TRUE(mgr().DropTarget(SItemPos(1, 2), true));
  EXPECT_TRUE(UIInventoryViews::GetReqInvWearableUpdate());
  UIInventoryViews::SetReqInvWearableUpdate(false);
  expectMarks({{2, false}, {5, true}}, "ready");
  // The two false answers differ. While working, the mark is still set to true before the call
  // returns false; with the window closed, it is left as it came in. Both start from false to tell
  // them apart.
  bool marked = false;
  mgr().StoreStep(Mgr::RUN_STEP);
  EXPECT_FALSE(mgr().GetInventoryMark(SItemPos(1, 2), marked)) << "working";
  EXPECT_TRUE(marked) << "working: marked unless another window decides";
  mgr().StoreStep(Mgr::READY_STEP);
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ENCHANT_SHIFT");
  marked = false;
  EXPECT_FALSE(mgr().GetInventoryMark(SItemPos(1, 2), marked)) << "closed";
  EXPECT_FALSE(marked) << "closed";
  mgr().CloseInventory();
  EXPECT_TRUE(UIInventoryViews::GetReqInvWearableUpdate()) << "the bag's marks go back to the player's own limits";
}

// Armour has no weapon kind, so the second step's text takes the name of the equip slot instead.
// The item is +5 because it has to pass as a source.
TEST_F(EnchantShiftWindowTest, AnArmourSourceNamesItsEquipSlot) {
  Texts({{70001, L"helm"}});
  Hold(1004, 6, 5);
  mgr().SetStep(0, false);
  ASSERT_TRUE(mgr().DropSource(SItemPos(1, 6)));
  EXPECT_EQ(Text(L"SFRM_STEP_TEXT"), L"second helm");
}

// +9 to +11 on a grade that stops at +10: the slot of +11 is closed and
// tells the grade in its colour.
TEST_F(EnchantShiftWindowTest, AClosedSlotTellsTheGradeInItsColour) {
  // The row is looked up by the source's plus level as well as the levels of the items, so the +5
  // row from SetUp wouldn't match this +9 source.
  ASSERT_TRUE(FillShiftRow({1, 9, 20, kRateUp, 2, 0, 0, 0, 0, 10, 20, 30, 20, 10, 10}));
  Texts({{1297, L"#GRADE_COLOR##GRADE# stops at +#MAX#, rare at +#RARE#"}, {4000, L"{C=%s/}"}, {4101, L"FF40C0"},
         {50301, L"Rare"}});
  Hold(kSword, 7, 9, 100);
  mgr().SetStep(0, false);
  ASSERT_TRUE(mgr().DropSource(SItemPos(1, 7)));
  ASSERT_TRUE(mgr().DropTarget(SItemPos(1, 2), true));
  XUI::CXUI_Wnd* mark = window_->GetControl(L"FRM_RESULT_SLOT5")->GetControl(L"IMG_CLOSE");
  ASSERT_TRUE(mark->VIsVisible());
  std::wstring text;
  // The explanation is stored as the mark's custom data and not as its text. The colour is put
  // together from two texts: "{C=%s/}" is filled with FF40C0 and stands where the template has
  // #GRADE_COLOR#.
  mark->GetCustomDataAsStr(text);
  EXPECT_EQ(text, L"{C=FF40C0/}Rare stops at +10, rare at +10");
}

// ClickOption runs before the button's own click, which flips the box afterwards. While editing,
// the box must come back unchanged so that the flip ticks it. While working, it must come back
// flipped, so that the second flip cancels the first and the player sees no change.
TEST_F(EnchantShiftWindowTest, AClickOnABoxWhileWorkingLeavesItAsItWas) {
  PlaceBoth();
  XUI::CXUI_CheckButton& box = Box(L"CBTN_BASE_OPT");
  box.SetCheckState(false);
  mgr().ClickOption(box);
  EXPECT_FALSE(box.GetCheckState()) << "set back for the button's own click to tick it";
  mgr().StoreStep(Mgr::RUN_STEP);
  chat.lines.clear();
  mgr().ClickOption(box);
  EXPECT_TRUE(box.GetCheckState()) << "the button's own click returns it";
  EXPECT_TRUE(Warned(L"working"));
  EXPECT_FALSE(mgr().DropSource(SItemPos(1, 1)));
  EXPECT_FALSE(mgr().DropTarget(SItemPos(1, 2), false));
}


// Keeps the arguments of the last call to the item selector instead of opening one. An empty
// offered map therefore means the selector was not asked; the map of texts isn't kept.
class SelectorRecorder : public QdUIScriptServices {
 public:
  void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& items, int32_t value,
                                  const std::map<std::string, int32_t>& numbers,
                                  const std::map<std::string, std::wstring>&) override {
    offered = items;
    this->value = value;
    this->numbers = numbers;
  }
  std::map<int32_t, int32_t> offered;
  int32_t value = -1;
  std::map<std::string, int32_t> numbers;
};

// A +5 source and a level-20 target whose shift row names the special
// rate-up item; the result slots are in step 3, all open.
class RateUpButtonTest : public QdEnchantShiftMgrTest {
 protected:
  // The row has no material but names the special rate-up item, and its key fits a +5 source with
  // a level-20 target. Since StoreStep draws nothing, the rate-up slots are updated by hand once
  // the step is set, which gives the buttons the state the tests start from.
  void SetUp() override {
    QdEnchantShiftMgrTest::SetUp();
    ASSERT_TRUE(FillShiftRow({1, 5, 20, 0, 0, 0, 0, 0, kSpecialRateUp, 10, 20, 30, 20, 10, 10}));
    Texts({{1278, L"working"}, {1299, L"refused"}});
    Hold(kSword, 1, 5);
    Hold(1002, 2, 0);
    Register(mgr().Source(), kSword, 1);
    Register(mgr().Target(), 1002, 2);
    SetUIScriptServices(&selector_);
    window_ = Open();
    ASSERT_NE(window_, nullptr);
    for (int32_t slot = 0; slot < Mgr::SLOT_COUNT; ++slot) Show(*window_, slot, L"IMG_CLOSE", false);
    mgr().StoreStep(Mgr::RATE_UP_STEP);
    mgr().UpdateRateUpSlots(*window_);
  }
  void TearDown() override {
    // The services keep a pointer to selector_, so it is taken out before the fixture and its
    // member go away.
    SetUIScriptServices(nullptr);
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    QdEnchantShiftMgrTest::TearDown();
  }

  XUI::CXUI_Wnd& Control(int32_t slot, const wchar_t* id) const {
    return *window_->GetControl(L"FRM_RESULT_SLOT" + std::to_wstring(slot))->GetControl(id);
  }
  // Both buttons call the same script function. It is given the pressed button, from which the
  // slot and the choice between registering and taking back must follow.
  void Press(int32_t slot, const wchar_t* id) const {
    CallScript("BtnDownEnchantShiftInsuranc", lwUIWnd(&Control(slot, id)));
  }
  int32_t IconItem(int32_t slot) const {
    int32_t itemNo = -1;
    Control(slot, L"ICN_RATEUP").CopyCustomDataTo(&itemNo, sizeof itemNo);
    return itemNo;
  }
  // Icon grey, register button shown, deregister button shown.
  std::string State(int32_t slot) const {
    return std::string(Control(slot, L"ICN_RATEUP").GrayScale() ? "grey" : "lit") +
           (Control(slot, L"BTN_REG").VIsVisible() ? " reg" : "") +
           (Control(slot, L"BTN_DEREG").VIsVisible() ? " dereg" : "");
  }

  SelectorRecorder selector_;
  XUI::CXUI_Wnd* window_ = nullptr;
};

TEST_F(RateUpButtonTest, TheSpecialRateUpItemServesSlotZeroOnly) {
  HoldRateUps(8, 1);
  HoldRateUps(9, 2, 1, kSpecialRateUp);
  std::map<int32_t, int32_t> candidates;
  mgr().CollectRateUpCandidates(0, candidates);
  EXPECT_EQ(candidates, (std::map<int32_t, int32_t>{{kRateUp, 1}, {kSpecialRateUp, 2}}));
  candidates.clear();
  mgr().CollectRateUpCandidates(1, candidates);
  EXPECT_EQ(candidates, (std::map<int32_t, int32_t>{{kRateUp, 1}}));
  EXPECT_TRUE(mgr().RegisterRateUp(0, kSpecialRateUp, true));
  EXPECT_FALSE(mgr().RegisterRateUp(1, kSpecialRateUp, true));
  // Empty slots show the special item in slot 0, the placeholder elsewhere.
  mgr().ClearRateUp(Mgr::NO_RESULT);
  mgr().UpdateRateUpSlots(*window_);
  EXPECT_EQ(IconItem(0), kSpecialRateUp);
  EXPECT_EQ(IconItem(1), 98000040);
  // 1003 has level 21 and the row's key says 20, so the new pair finds no row and with it no
  // special item for slot 0.
  Register(mgr().Target(), 1003, 3);
  mgr().UpdateRateUpSlots(*window_);
  EXPECT_EQ(IconItem(0), 0) << "no row for the pair: no special item";
}

// With one kind left there is nothing to choose, so the press registers it without asking the
// selector. The stack holds one item: once slot 1 has it, a press on slot 2 changes nothing until
// slot 1 gives it back.
TEST_F(RateUpButtonTest, OneKindLeftRegistersAtOnceAndTheOtherButtonTakesItBack) {
  HoldRateUps(8, 1);
  ASSERT_EQ(State(1), "grey reg");
  Press(1, L"BTN_REG");
  EXPECT_EQ(Registrations(), "1@1,8 ");
  EXPECT_EQ(IconItem(1), kRateUp);
  EXPECT_EQ(State(1), "lit dereg");
  EXPECT_TRUE(selector_.offered.empty());
  // The only item is taken: the next slot gets nothing and keeps its button.
  Press(2, L"BTN_REG");
  EXPECT_EQ(Registrations(), "1@1,8 ");
  EXPECT_EQ(State(2), "grey reg");
  Press(1, L"BTN_DEREG");
  EXPECT_EQ(Registrations(), "");
  EXPECT_EQ(State(1), "grey reg");
}

// The press only remembers the slot and offers the items with their counts; the registration waits
// for SelectRateUp. Slot 2 then uses one of the two kOtherRateUp, which leaves one of each kind,
// so the press on slot 3 has to ask again. An answer, taken or refused, sets the remembered slot
// back to NO_RESULT.
TEST_F(RateUpButtonTest, TwoKindsAskTheSelectorWhoseAnswerRegisters) {
  HoldRateUps(8, 1);
  HoldRateUps(9, 2, 1, kOtherRateUp);
  Press(2, L"BTN_REG");
  EXPECT_EQ(selector_.offered, (std::map<int32_t, int32_t>{{kRateUp, 1}, {kOtherRateUp, 2}}));
  EXPECT_EQ(selector_.value, 1) << "the selector reads CALL_UI only for the use by custom type";
  EXPECT_EQ(selector_.numbers, (std::map<std::string, int32_t>{{"CALL_UI", 4}, {"CallYesNoBox", 0}}));
  EXPECT_EQ(mgr().GetSelectorSlot(), 2);
  EXPECT_EQ(Registrations(), "");
  EXPECT_EQ(State(2), "grey reg") << "nothing changes before the choice";
  mgr().SelectRateUp(kOtherRateUp);
  EXPECT_EQ(Registrations(), "2@1,9 ");
  EXPECT_EQ(IconItem(2), kOtherRateUp);
  EXPECT_EQ(State(2), "lit dereg");
  EXPECT_EQ(mgr().GetSelectorSlot(), Mgr::NO_RESULT);
  // An answer the bags no longer cover is refused with its warning.
  Press(3, L"BTN_REG");
  ASSERT_EQ(mgr().GetSelectorSlot(), 3) << "one of each left, so the selector again";
  // Empties the bags between the question and the answer, so the choice is checked again when it
  // arrives and not trusted from the list that was offered.
  player.GetInven()->Clear();
  chat.lines.clear();
  mgr().SelectRateUp(kRateUp);
  EXPECT_EQ(chat.lines, (std::vector<std::wstring>{L"warn refused 1"}));
  EXPECT_EQ(mgr().GetSelectorSlot(), Mgr::NO_RESULT);
  EXPECT_EQ(State(3), "grey reg");
}

TEST_F(RateUpButtonTest, ButtonsAreRefusedWhileWorking) {
  HoldRateUps(8, 1);
  // START_STEP is the first step that counts as working. The item is held and slot 1 is open, so
  // the step alone is the reason for the refusal, and the slot keeps its look.
  mgr().StoreStep(Mgr::START_STEP);
  chat.lines.clear();
  Press(1, L"BTN_REG");
  EXPECT_EQ(chat.lines, (std::vector<std::wstring>{L"warn working 1"}));
  EXPECT_EQ(Registrations(), "");
  EXPECT_EQ(State(1), "grey reg");
}

}  // namespace
