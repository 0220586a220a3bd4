/*
 * Checks the exact strings that item tooltips are made of, and that the entry points put them into
 * a window. The fixture loads a small set of texts, items and one effect into process-wide
 * managers, and a test then builds an item, has its text made and compares it with a literal or
 * looks for a part in it. Since those managers outlive a test, what the fixture loads is cleared
 * by its destructor, and a test that fills maps, tables, recipe lists or enchant levels empties
 * them itself. Rows added to the fixture's items take effect after another BuildInto. Body texts
 * are appended to, so a test that reuses a string clears it first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/ClockService.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/features/tooltips/ItemGradeText.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdOverlayServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/QdDefMapMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemEnchantDefMgr.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/ToolTipSource.h"
#include "rules/premium/QdAchievements.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/time/QdGameClock.h"
#include "rules/tables/Records066To117.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

// Numbers of the item definitions that the fixture registers, except kTick, which is an effect
// number. The expected strings depend on the abilities given to these items in the constructor.
constexpr int32_t kSword = 30;
constexpr int32_t kPotion = 41;
constexpr int32_t kCashScroll = 42;
constexpr int32_t kTonic = 43;
constexpr int32_t kTick = 900;
constexpr int32_t kLetter = 44;
constexpr int32_t kTradedSword = 45;
constexpr int32_t kAxe = 48;
constexpr int32_t kShield = 49;

// A sword (a weapon, +7 of element 2 at level 3 when made by SwordItem)
// and a stackable potion; every text is "tt<N>", text 5013 "+%d".
class ItemToolTipsTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so these definitions are loaded afresh
  // each time. Fatal ASSERT macros cannot be used in a constructor, which is why this one checks
  // with EXPECT and the steps that must stop a test are in SetUp.
  ItemToolTipsTest()
      : texts_({40002, 40003, 40011, 4000, 4100, 4098, 261, 262, 50300, 50381, 50401, 50415, 50404, 50405, 40051,
                207, 5009, 1852, 1554, 50411, 40907, 40908, 4999, 1306, 5015, 40052, 40053, 5006, 401111, 401112, 401113, 9, 40135, 40050, 40049, 40048, 790741, 790742, 5017,
                4101, 5050, 5003, 5004, 5041, 5042, 40012, 5037, 5040, 3151, 5036, 5039, 5035, 5038}) {
    // For a plus-level block without a higher grade this template comes out as "tt4000|tt3151|7":
    // the colour text, the grade's name and the highest level.
    texts_.Set(40909, L"#GRADE_COLOR#|#GRADE#|#MAX#");
    texts_.Set(5051, L" (");
    texts_.Set(5013, L"+%d");
    texts_.Set(5006, L"%I64d points");
    texts_.Set(50402, L"é漢");
    // The tonic turns this into "every 2s 10 (30)".
    texts_.Set(40910, L"every #SEC#s #VALUE# (#TOTAL#)");
    EXPECT_TRUE(LoadTooltipDefStrings());
    // 500 and 501 are name numbers, which appear as "Sword" and "Épée 漢" in the expected texts.
    // The value of 5002 is a mask of equip positions, so 0x40 is position 6.
    items_.Add(kSword, 500, 2, {{5002, 0x40}});
    // 1550 is in hundredths of a percent and is shown as 15%, the fraction being dropped. The 20
    // of 5014 is the amount an item made by number alone starts with, as the entry point test
    // shows.
    items_.Add(kPotion, 501, 4, {{7002, 1550}, {5010, 5}, {5014, 20}});
    items_.rows[tagTBL_KEY<int>(kPotion)].m43 = 5;  // the required level
    items_.Add(kCashScroll, 500, 4 | 32, {});
    // Six seconds of effect 900, which heals 10 every two seconds.
    items_.Add(kTonic, 500, 4, {{208, 6000}, {2051, 899}, {2052, kTick}});
    // The 500 of 5001 is the text number of the description, so the description also reads
    // "Sword".
    items_.Add(kLetter, 500, 0, {{5019, 140}, {5001, 500}});
    items_.rows[tagTBL_KEY<int>(kLetter)].m14[6] = 2;  // the extra mark
    items_.Add(kTradedSword, 500, 2, {{5002, 0x40}, {571, 1}});
    // The 5000 of 7232 is in hundredths of a percent, a half added to the 100 of 7231. 7221 gives
    // the high end of the first attack pair, 7341 and 7331 the two ends of the second.
    items_.Add(kAxe, 500, 2, {{5002, 0x40}, {7231, 100}, {7232, 5000}, {7221, 120}, {7341, 40}, {7331, 50}});
    items_.Add(kShield, 500, 2, {{5002, 0x10}, {7091, 30}, {7092, 2000}, {7101, 12}});
    // Hands the collected rows to the manager. Direct changes to items_.rows, such as the required
    // level above, have to come before this.
    items_.BuildInto(Hub().GetItemDefMgr());
    services_.player = &player_;
    // Registers a pointer into this fixture object, which the destructor has to take back before
    // the object goes away.
    SetUIScriptServices(&services_);
    tagTBL_DEF_EFFECT tick;
    tick.f1[0] = kTick;
    tick.f4[1] = 2000;  // milliseconds between ticks
    // Names the row of effectAbils that holds this effect's abilities. Both maps use the number
    // 900 here, but they are separate key spaces joined by this field.
    tick.abilRows[0] = kTick;
    CEffectDefMgr::CONT_ROW effects;
    CEffectDefMgr::CONT_ABIL_ROW effectAbils;
    effects[tagTBL_KEY<int>(kTick)] = tick;
    effectAbils[tagTBL_KEY<int>(kTick)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(kTick, {{101, 10}});
    Hub().GetEffectDefMgr().Build(effects, effectAbils);
  }
  // Undoes what the constructor put into global state. It also runs when SetUp fails, so a failed
  // start leaves no definitions or service pointer for the next test.
  ~ItemToolTipsTest() override {
    Hub().GetEffectDefMgr().Clear();
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
  }

  // A fatal failure here skips the test body, while TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(LoadTooltipTestForms());
  }
  // The cursor and the window manager are singletons, so a carried icon or an open window would
  // carry over into the next test, where a carried icon keeps tooltips from opening. CloseAll is
  // followed by one VDisplay, the same pair the entry point test uses before it activates a new
  // cursor window.
  void TearDown() override {
    XUI::CXUI_Cursor::Instance().SetCarriedIcon(XUI::tagIconRecord());
    Windows().CloseAll();
    Windows().VDisplay();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

  // Without an enchant argument the item has a default SEnchantInfo: no plus level, no element and
  // no seal.
  static QdBase_Item ItemOf(int32_t itemNo, uint16_t count, const SEnchantInfo& enchant = SEnchantInfo()) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    item.SetEnchantInfo(enchant);
    return item;
  }

  // Plus level 7 gives the "+7" before the name, and grade kind 2 with level 3 gives "tt5009+3".
  // The fixture defines no enchant levels, so the plus-level block of this sword shows its grade
  // line without any values.
  static QdBase_Item SwordItem(bool sealed = false) {
    SEnchantInfo enchant;
    enchant.SetPlusLevel(7);
    enchant.SetEnchantType(1);
    enchant.Set(SEnchantInfo::kGradeKind, 2);
    enchant.Set(SEnchantInfo::kGradeLevel, 3);
    enchant.SetSealMarkB(sealed);
    return ItemOf(kSword, 1, enchant);
  }

  // Gives null while no tooltip window is shown, which the tests use to check that a call opened
  // nothing.
  static XUI::CXUI_Wnd* OpenToolTip() { return FindShownToolTip(L"TOOLTIP2"); }

  // Members are destroyed in reverse order after the destructor body has run, so the global
  // service pointer is already null when services_ and player_ go.
  TooltipTestTexts texts_;
  TooltipTestItems items_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

// The #CUTTOOLTIP# marker divides the head from the detail blocks. It is part of the made text but
// no longer in the text of the opened window, as the entry point test shows.
const wchar_t kSwordText[] =
    L"tt40002tt40002tt4000+7 Swordtt40011\n \n"
    L"tt4000tt261:   tt400030tt40011  /  tt262:   tt50300\n"
    L"tt1554tt207:   tt5009+3\n#CUTTOOLTIP#"
    L"\ntt40012tt5035tt40011\ntt5038\n"           // the socket block: no socket made
    L"\ntt40012tt5037tt40011\ntt4000|tt3151|7\n"  // the plus-level block of grade 0
    L"\ntt40012tt5036tt40011\ntt5039\n";       // no base options yet
// The 5 at the end is the required level from m43. Items that leave it unset show 0 in the same
// place.
const wchar_t kPotionHead[] = L"tt40002tt40002tt4000Épée 漢tt40011\n \n:  5\n";

// Options 0x3 leave out the potion's percent line and the coloured lines after the cut, so other
// tests pass them to get a short body in which the part they check stands out.
TEST_F(ItemToolTipsTest, TextsOfAWeaponAndAPotion) {
  const struct {
    QdBase_Item item;
    int32_t options;
    std::wstring body;
  } cases[] = {
      {SwordItem(), 0, kSwordText},
      {ItemOf(kPotion, 3), 0,
       std::wstring(kPotionHead) +
           L"\ntt50411:   3 \n\ntt4090715%\n#CUTTOOLTIP#\n{C=0xFFFFA500/}tt4999tt1306tt5015tt40011\n"},
      {ItemOf(kPotion, 3), 0x3, std::wstring(kPotionHead) + L"\ntt50411:   3 \n#CUTTOOLTIP#"},
  };
  for (const auto& c : cases) {
    // A first character that is already there shows that the text is appended and that what the
    // caller put into the body is kept.
    std::wstring body = L"<";
    std::wstring title;
    EXPECT_TRUE(MakeItemToolTipText(c.item, body, EmptyToolTipSource(), title, false, 0, IntKey(c.options)));
    EXPECT_EQ(body, L"<" + c.body) << c.item.ItemNo() << " " << c.options;
    EXPECT_EQ(title, c.item.ItemNo() == kSword ? L"tt4000[tt1852]" : L"tt4000") << "the weapon's position";
  }
}

// The maps an item drops on, by their name numbers in ascending order, two
// to a line; maps without a name number are left out.
TEST_F(ItemToolTipsTest, AnItemListsTheMapsItIsFoundOn) {
  // Adds the two texts that the list needs to those of the fixture.
  TooltipTestTexts texts({40071, 40011});
  QdDefMapMgr& maps = Hub().GetMapDefMgr();
  QdDefMapMgr::CONT_ROW rows;
  QdDefMapMgr::CONT_ABIL_ROW abils;
  // Pairs of map number and name number. Maps 2 and 3 share the name 500, and map 4 has none.
  const std::pair<int32_t, int32_t> names[] = {{1, 501}, {2, 500}, {3, 500}, {4, 0}, {5, 600}};
  for (const auto& [mapNo, nameNo] : names) {
    tagTblDefMap& row = rows[tagTBL_KEY<int>(mapNo)];
    row.mapNo = mapNo;
    // Joins the map to its ability row, whose ability 58 carries the name number.
    row.abilRows[0] = mapNo;
    abils[tagTBL_KEY<int>(mapNo)] = AbilRowOf<tagTblDefMapAbil>(mapNo, {{58, nameNo}});
  }
  ASSERT_TRUE(maps.Build(rows, abils));
  std::wstring list;
  EXPECT_FALSE(MakeItemMapList(*Hub().GetItemDefMgr().GetDef(kSword), list)) << "no drop grounds yet";
  // What the drop tables' build gives the sword.
  auto& sword = const_cast<CItemDef&>(*Hub().GetItemDefMgr().GetDef(kSword));
  // Added out of order on purpose. The names found are 0, 500, 501 and 500: the 0 is dropped, the
  // second 500 is not repeated, and the rest is sorted by name number, which gives "Sword, Épée
  // 漢".
  for (int32_t ground : {4, 3, 1, 2}) sword.AddDropGround(ground);
  EXPECT_TRUE(MakeItemMapList(*Hub().GetItemDefMgr().GetDef(kSword), list));
  EXPECT_EQ(list, L"tt40071\ntt40011Sword, Épée 漢");
  // A third name, 600, goes past the two that fit on a line and so starts a new one.
  sword.AddDropGround(5);
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeItemToolTipText(SwordItem(), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_NE(body.find(L"\ntt40071\ntt40011Sword, Épée 漢\nPower#CUTTOOLTIP#"), std::wstring::npos) << body;
  // The fixture's destructor does not touch the map definitions, so they are emptied here.
  maps.Build({}, {});
}

// An item the item exchange takes (exchange kind 6) says so before its price.
TEST_F(ItemToolTipsTest, AnExchangeMaterialSaysSo) {
  TooltipTestTexts texts({750010, 750011});
  DefTables tables;
  tagTblDefTable113ElemKey key;
  // The key holds the item that the trade gives and the exchange kind. The items it takes are in
  // the f4 list, as item number and count.
  key.f1[0] = kSword;
  key.f1[1] = 6;
  tagTblDefTable113Elem trade;
  tagTblDefTable113ElemElem material;
  material.m0 = kPotion;
  material.m4 = 1;
  trade.f4.push_back(material);
  tabletest::At<113>(tables)[Kt::GUID("00000000-0000-0000-0000-0000000000A1")].elems[key] = trade;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeItemToolTipText(ItemOf(kPotion, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0x3)));
  // Options 0x3 remove the potion's other lines after the cut, so the exchange note has to be the
  // whole rest of the body.
  EXPECT_EQ(body.substr(body.find(L"#CUTTOOLTIP#")), L"#CUTTOOLTIP#\ntt750010tt750011\n");
  body.clear();
  ASSERT_TRUE(MakeItemToolTipText(SwordItem(), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body.find(L"tt750011"), std::wstring::npos) << "the sword is what the trade gives";
  // The data tables are a singleton that the fixture does not clear.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

// The sword and the potion get the same three hit-effect abilities, so the difference between
// their texts comes from the kind of item.
TEST_F(ItemToolTipsTest, AWeaponsHitEffectsFollowItsElementLine) {
  texts_.Set(5031, L"tt5031");
  texts_.Set(5028, L"tt5028");
  tagTBL_DEF_EFFECT blaze;
  blaze.f1[0] = kTick;
  blaze.f1[1] = 600;  // "Power"
  // 60000 milliseconds are one minute, shown as "1" followed by text 90003.
  blaze.f6 = 60000;
  CEffectDefMgr::CONT_ROW effects;
  effects[tagTBL_KEY<int>(kTick)] = blaze;
  // Defines the fixture's effect number again, this time without abilities: the hit line needs
  // just the effect's name and length from here, while the chance comes from the item.
  Hub().GetEffectDefMgr().Build(effects, CEffectDefMgr::CONT_ABIL_ROW());
  // 6110 names the effect, and the 2500 of 6120 is a chance in hundredths of a percent, shown as
  // 25.00%.
  const std::pair<int32_t, int32_t> proc[] = {{6110, kTick}, {6120, 2500}, {6130, 1}};
  // Redefines both items under their fixture numbers. The sword keeps its equip position and the
  // potion has none.
  items_.Add(kSword, 500, 2, {{5002, 0x40}, proc[0], proc[1], proc[2]});
  items_.Add(kPotion, 501, 4, {{5010, 5}, proc[0], proc[1], proc[2]});
  items_.BuildInto(Hub().GetItemDefMgr());
  const wchar_t kBlock[] = L"\ntt5031\nPower(1tt90003) : 25.00% : tt5028\n\n";
  texts_.Set(90003, L"tt90003");

  std::wstring body;
  std::wstring title;
  EXPECT_TRUE(MakeItemToolTipText(SwordItem(), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  // Searching for the element line, the block and the cut marker as one string fixes the place of
  // the block as well as its content.
  EXPECT_NE(body.find(std::wstring(L"tt207:   tt5009+3\n") + kBlock + L"#CUTTOOLTIP#"), std::wstring::npos) << body;
  body.clear();
  EXPECT_TRUE(MakeItemToolTipText(ItemOf(kPotion, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body.find(L"tt5031"), std::wstring::npos) << "only weapons show hit effects: " << body;
}

// What differs between the cases stands after the cut marker, since both items share the name
// "Sword" and the required level 0 and so have the same head.
TEST_F(ItemToolTipsTest, AnElementStoneNamesItsElementAndAnExperienceCardItsCount) {
  constexpr int32_t kStone = 50;
  constexpr int32_t kCard = 51;
  for (int32_t number : {792000, 792004, 50768, 40106, 50769, 50770}) texts_.Set(number, L"tt" + std::to_wstring(number));
  // #ELEMENT# is replaced by the element's own text, which is 792004 for the stone's value 1.
  texts_.Set(792001, L"element: #ELEMENT#");
  items_.Add(kStone, 500, 0, {{30130, 1}, {5001, 500}});
  items_.Add(kCard, 500, 0, {{5019, 59}});
  items_.BuildInto(Hub().GetItemDefMgr());
  QdBase_Item card = ItemOf(kCard, 1);
  SExpCardInfo counter;
  counter.value = 1200;
  counter.maxValue = 5000;
  // The gathered amount belongs to the single item and not to its definition, so a card without
  // this data shows neither of the two lines.
  card.SetExtendData(counter);
  const std::wstring head = L"tt40002tt40002tt4000Swordtt40011\n \n:  0\n#CUTTOOLTIP#";
  const struct {
    const char* what;
    QdBase_Item item;
    std::wstring body;
  } cases[] = {
      {"the element before the description", ItemOf(kStone, 1),
       head + L"\ntt792000\nelement: tt792004\ntt40011\ntt40050tt40051Sword"},
      {"the card's gathered and most experience", std::move(card),
       head + L"\ntt50768tt40106\ntt50769:   1200\ntt50770:   5000\n"},
      {"a card without its counter", ItemOf(kCard, 1), head},
  };
  for (const auto& c : cases) {
    std::wstring body;
    std::wstring title;
    EXPECT_TRUE(MakeItemToolTipText(c.item, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
    EXPECT_EQ(body, c.body) << c.what;
  }
}

// Recipe 7 takes elements 1 (counts 1) and makes, in its first result set,
// elements 2 in counts 2: two swords, nothing, three potions and an item
// without a definition.
TEST_F(ItemToolTipsTest, ARecipeListsWhatItsMakingGives) {
  constexpr int32_t kRecipe = 52;
  constexpr int32_t kShown = 53;  // the recipe's bit 0 of 5018 unset
  texts_.Set(40055, L"tt40055");
  texts_.Set(1709, L"tt1709");
  // 5017 holds the key of the recipe in table 71. 5018 is a set of bits, and the two items differ
  // in bit 0 alone: 3 has it and 2 does not.
  items_.Add(kRecipe, 500, 0, {{5017, 7}, {5018, 3}});
  items_.Add(kShown, 500, 0, {{5017, 7}, {5018, 2}});
  items_.BuildInto(Hub().GetItemDefMgr());
  tagTblDefTable071 making;
  const int32_t fields[9] = {7, 1, 0, 0, 1, 1, 0, 0, 0};
  std::memcpy(making.m0, fields, sizeof fields);
  // The first ten numbers name element lists and the last ten name count lists, paired by
  // position. The slots left at 0 lead to the empty lists registered under key 0 below.
  int32_t results[20] = {};
  results[0] = 2;   // the elements of the first result set
  results[10] = 2;  // its counts
  std::memcpy(making.m36, results, sizeof results);
  DefTables tables;
  tabletest::At<71>(tables)[tagTBL_KEY<int>(7)] = making;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  CItemBagMgr::CONT_BAG_ELEMENTS elements;
  elements[tagTBL_KEY<int>(1)] = BagElementsOf({kPotion});
  // Read side by side with count list 2: item 30 twice, item 0 five times, item 41 three times and
  // item 999 once. Item 0 is an empty place and 999 has no definition, so two lines remain, "Sword
  // 2" and "Épée 漢 3".
  elements[tagTBL_KEY<int>(2)] = BagElementsOf({kSword, 0, kPotion, 999});
  CItemBagMgr::CONT_COUNT_CONTROL counts;
  counts[tagTBL_KEY<int>(1)] = BagCountsOf({1});
  counts[tagTBL_KEY<int>(2)] = BagCountsOf({2, 5, 3, 1});
  elements[tagTBL_KEY<int>(0)] = BagElementsOf({});  // the unused result slots
  counts[tagTBL_KEY<int>(0)] = BagCountsOf({});
  Hub().GetItemBagMgr().Build({}, {}, elements, {}, counts, {}, {});
  // Clears the tables and the recipe lists when the test ends, by whichever way it leaves.
  struct Restore {
    ~Restore() {
      Kt::TSingleton<CTableDataManager>::Instance().Clear();
      Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Clear();
    }
  } restore;
  const std::wstring head = L"tt40002tt40002tt4000Swordtt40011\n \n:  0\n#CUTTOOLTIP#";
  std::wstring body;
  std::wstring title;
  EXPECT_TRUE(MakeItemToolTipText(ItemOf(kRecipe, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0x1)));
  EXPECT_EQ(body, head + L"\ntt40055tt40051Sword 2tt1709\ntt40051\u00c9p\u00e9e \u6f22 3tt1709\n");
  body.clear();
  EXPECT_TRUE(MakeItemToolTipText(ItemOf(kShown, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0x1)));
  EXPECT_EQ(body, head) << "a making not to be listed";
}

TEST_F(ItemToolTipsTest, UpgradeLinesFollowTheGradeLine) {
  // The upgrade lines are searched for together with this line, so they must follow it directly.
  const std::wstring grade = L"tt4000tt261:   tt400030tt40011  /  tt262:   tt50300\n";
  const struct {
    int32_t itemNo;
    std::wstring lines;
  } cases[] = {
      // 100 and half of it from 7232 make the first low value; the plus
      // level is counted too, so the lines carry the colour of the sources.
      {kAxe, L"{C=tt4101/}\ntt5050 tt5003:  150 - 120tt40011\n{C=tt4101/}tt5050 tt5004:  40 - 50tt40011\n"},
      // 30 and a fifth of it from 7092.
      {kShield, L"{C=tt4101/}\ntt5050 tt5041:  36tt40011\n{C=tt4101/}tt5050 tt5042:  12tt40011\n"},
  };
  for (const auto& c : cases) {
    std::wstring body;
    std::wstring title;
    ASSERT_TRUE(MakeItemToolTipText(ItemOf(c.itemNo, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
    EXPECT_NE(body.find(grade + c.lines), std::wstring::npos) << c.itemNo << "\n" << MB(body);
  }
  // A plus level adds its enchant level to the pairs.
  CItemEnchantDefMgr::CONT_ROW levels;
  CItemEnchantDefMgr::CONT_ABIL_ROW levelAbils;
  tagItemEnchantKey key;
  // The item's enchant type and plus level form this key. The row found under it names ability row
  // 77, whose values are added to those of the item.
  key.type = 1;
  key.level = 2;
  levels[key].m0 = 1;
  levels[key].m4 = 2;
  levels[key].abilRows[0] = 77;
  // The level's 20 is added after the percentage: 100 + 50 + 20 = 170, where raising 120 by half
  // would give 180. The high value has no percentage and becomes 120 + 25 = 145.
  levelAbils[tagTBL_KEY<int>(77)] = AbilRowOf<tagTblDefItemAbil>(77, {{7231, 20}, {7221, 25}});
  Hub().GetItemEnchantDefMgr().Build(levels, levelAbils);
  SEnchantInfo plusTwo;
  plusTwo.SetEnchantType(1);
  plusTwo.SetPlusLevel(2);
  std::wstring plusBody;
  std::wstring plusTitle;
  // The result is kept in a variable so that the enchant levels are cleared before an ASSERT can
  // end the test.
  const bool made = MakeItemToolTipText(ItemOf(kAxe, 1, plusTwo), plusBody, EmptyToolTipSource(), plusTitle, false, 0,
                                        IntKey(0));
  Hub().GetItemEnchantDefMgr().Clear();
  ASSERT_TRUE(made);
  EXPECT_NE(plusBody.find(L"{C=tt4101/}\ntt5050 tt5003:  170 - 145tt40011\n"), std::wstring::npos) << MB(plusBody);
  // The sword has no base attack: no upgrade lines.
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeItemToolTipText(SwordItem(), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body.find(L"tt5050"), std::wstring::npos);
}

// MakeGradeText is called directly here, so an item without the block must give an empty string
// and not merely a body that lacks it.
TEST_F(ItemToolTipsTest, ThePlusLevelBlockShowsWhatThisAndTheNextLevelGive) {
  // Levels 2 and 3 of enchant kind 1.
  CItemEnchantDefMgr::CONT_ROW levels;
  CItemEnchantDefMgr::CONT_ABIL_ROW levelAbils;
  // Level 2 adds 20 and 25 and uses ability row 72, level 3 adds 30 and 40 and uses row 73. No
  // other level is defined, so level 3 has no next one and level 5 has no values at all.
  for (const auto& [level, low, high] : {std::tuple{2, 20, 25}, std::tuple{3, 30, 40}}) {
    tagItemEnchantKey key;
    key.type = 1;
    key.level = static_cast<uint8_t>(level);
    levels[key].m0 = 1;
    levels[key].m4 = level;
    levels[key].abilRows[0] = 70 + level;
    levelAbils[tagTBL_KEY<int>(70 + level)] = AbilRowOf<tagTblDefItemAbil>(70 + level, {{7231, low}, {7221, high}});
  }
  Hub().GetItemEnchantDefMgr().Build(levels, levelAbils);
  // Empties the enchant levels when the test ends.
  struct EnchantDefsGuard {
    ~EnchantDefsGuard() { Hub().GetItemEnchantDefMgr().Clear(); }
  } guard;
  chattest::FakeOptions options;
  // Points at a local object, so it is set back to null before the test ends.
  services_.options = &options;
  const auto plus = [](uint32_t level, bool sealed = false) {
    SEnchantInfo enchant;
    enchant.SetEnchantType(1);
    enchant.SetPlusLevel(level);
    enchant.SetSealMarkB(sealed);
    return ItemOf(kAxe, 1, enchant);
  };
  const std::wstring heading = L"tt40012tt5037tt40011\n";
  // At level 2 the long form shows that level's 20 - 25 and, in brackets, the 30 - 40 of level 3.
  // The short form leaves out the brackets, and at plus 0 it gives nothing where the long form
  // still has a heading and text 5040.
  const struct {
    QdBase_Item item;
    bool shortForm;
    std::wstring text;
  } cases[] = {
      // The second pair of the weapon is 0 at both levels: no values.
      {plus(2), false, heading + L"tt5003  + 20 - 25 (30 - 40)tt40011\ntt5004  +  ()tt40011\ntt4000|tt3151|7\n"},
      {plus(3), true, heading + L"tt5003  + 30 - 40\ntt5004  + \ntt4000|tt3151|7\n"},  // no level 4
      {plus(5), false, heading + L"tt4000|tt3151|7\n"},  // a level without abilities
      {plus(0), false, heading + L"tt5040\n"},
      {plus(0), true, L""},
      {plus(2, true), false, L""},  // sealed: no plus enchant
      {ItemOf(kPotion, 1), false, L""},
  };
  for (const auto& c : cases) {
    // The option is set anew for each case, so the long cases do not inherit the short form from
    // the one before.
    options.values["ETC/SIMPLY_TOOLTIP"] = c.shortForm ? 1 : 0;
    EXPECT_EQ(MakeGradeText(c.item, Hub().GetItemDefMgr()), c.text) << c.item.EnchantInfo().GetPlusLevel();
  }
  services_.options = nullptr;
}

// Ability 2051 names effect 899, which has no definition, so the line is made from effect 900 in
// 2052. With a tick each 2000 ms, 6000 ms hold three ticks, and 3 * 10 gives the total of 30.
TEST_F(ItemToolTipsTest, AHealingDrinkShowsItsFirstTickingEffect) {
  std::wstring body;
  std::wstring title;
  EXPECT_TRUE(MakeItemToolTipText(ItemOf(kTonic, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body,
            L"tt40002tt40002tt4000Swordtt40011\n \n:  0\n"
            L"tt40135 : 6tt9\ntt40907every 2s 10 (30)\n#CUTTOOLTIP#\n{C=0xFFFFA500/}tt4999")
      << "effect 899 does not exist";
}

TEST_F(ItemToolTipsTest, NoticesOfTheKindTheMarkTheDescriptionAndTheTradeNote) {
  SEnchantInfo noted;
  // This bit does not seal the item: the name and the rarity are shown as usual, unlike in the
  // test of the sealed weapon.
  noted.Set(SEnchantInfo::kSealState, 1);  // the trade-note bit
  const struct {
    QdBase_Item item;
    const wchar_t* body;
  } cases[] = {
      {ItemOf(kLetter, 1),
       L"tt40002tt40002tt4000Swordtt40011\n \n:  0\n#CUTTOOLTIP#\ntt40050tt40051Sword"
       L"\ntt40049tt40048\n\ntt790741\ntt790742\n"},
      {ItemOf(kTradedSword, 1, noted),
       L"tt40002tt40002tt4000Swordtt40011\n \ntt4000tt261:   tt400030tt40011  /  tt262:   tt50300\n"
       L"tt1554#CUTTOOLTIP#\ntt40012tt5035tt40011\ntt5038\n\ntt40012tt5037tt40011\ntt5040\n"
       L"\ntt40012tt5036tt40011\ntt5039\n\ntt1306<tt5017>tt40011"},
  };
  // The letter's description comes first, then its notices. The sword has no element, so "tt1554"
  // is followed directly by the cut marker, and its note comes after the three blocks.
  for (const auto& c : cases) {
    std::wstring body;
    std::wstring title;
    EXPECT_TRUE(MakeItemToolTipText(c.item, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
    EXPECT_EQ(body, c.body) << c.item.ItemNo();
  }
}

TEST_F(ItemToolTipsTest, ATimeLimitShowsWhatIsLeftOrThatItRanOut) {
  Kt::ManualClock clock;
  texts_.Set(403059, L"%dd %dh %dm");
  for (int32_t number : {1895, 179, 89999, 50407}) texts_.Set(number, L"tt" + std::to_wstring(number));
  // Restarts the game clock at a moment in March 2024, which lets the test move time forward at
  // will. The third field of SYSTEMTIME is the day of the week and is left 0.
  const auto StartAt = [](uint16_t day, uint16_t hour, uint16_t minute) {
    const win32::SYSTEMTIME start{2024, 3, 0, day, hour, minute, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  };
  StartAt(1, 0, 0);
  QdBase_Item potion = ItemOf(kPotion, 1);
  // Taken from the game clock, so the clock has to stand at the first day before this line.
  potion.SetCreateDate(Kt::PackedTime(Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp()));
  ASSERT_TRUE(potion.SetUseTime(2, 7));  // seven days
  // Seven days from 1 March 00:00 end on 8 March 00:00. On 2 March at 03:05 this leaves 5 days, 20
  // hours and 55 minutes, and on 9 March the time has run out.
  const struct {
    uint16_t day, hour, minute;
    const wchar_t* limit;
  } cases[] = {
      {1, 0, 0, L"7d 0h 0m"},
      {2, 3, 5, L"5d 20h 55m"},
      {9, 0, 0, L"tt89999tt179tt40011"},
  };
  for (const auto& c : cases) {
    StartAt(c.day, c.hour, c.minute);
    std::wstring body;
    std::wstring title;
    EXPECT_TRUE(MakeItemToolTipText(potion, body, EmptyToolTipSource(), title, false, 0, IntKey(0x3)));
    EXPECT_EQ(body, std::wstring(kPotionHead) + L"\ntt50411:   1 \n#CUTTOOLTIP#\ntt1895\ntt40011" + c.limit + L"\n")
        << c.day;
  }
  // A cash item whose time ran out also says so among the seal notices.
  StartAt(1, 0, 0);
  QdBase_Item scroll = ItemOf(kCashScroll, 1);
  scroll.SetCreateDate(Kt::PackedTime(Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp()));
  ASSERT_TRUE(scroll.SetUseTime(2, 7));
  // The clock moves after the creation date and the limit were stored, so the scroll is a day past
  // its end.
  StartAt(9, 0, 0);
  std::wstring body;
  std::wstring title;
  EXPECT_TRUE(MakeItemToolTipText(scroll, body, EmptyToolTipSource(), title, false, 0, IntKey(0x3)));
  EXPECT_EQ(body,
            L"tt40002tt40002tt4000Swordtt40011\n \n:  0\n#CUTTOOLTIP#\ntt50407\ntt40051tt50405\n"
            L"\ntt1895\ntt40011tt89999tt179tt40011\n");
}

// The local player's achievements as the notifier reads them.
class HeldAchievements : public QdOverlayServices {
 public:
  // Hands out the address of the member, so an achievement completed later in a test is seen the
  // next time this is asked.
  const QdAchievements* PlayerAchievements() override { return &held; }
  QdAchievements held;
};

// A medal (equip position 13) stands for the achievement whose reward it
// is (achievement 7, save index 70: level 20): the tooltip tells how far
// the player (level 5) is along it, and labels the medal's time limit by
// whether the player holds it. A medal no achievement rewards shows no
// progress and is labelled as not held.
TEST_F(ItemToolTipsTest, AMedalShowsItsAchievementsProgressAndWhetherItIsHeld) {
  constexpr int32_t kMedal = 46;
  constexpr int32_t kOtherMedal = 47;
  // 0x2000 is 1 << 13, the bit of equip position 13.
  items_.Add(kMedal, 500, 2, {{5002, 0x2000}, {4007, 1}});
  items_.Add(kOtherMedal, 500, 2, {{5002, 0x2000}, {4007, 1}});
  items_.BuildInto(Hub().GetItemDefMgr());
  // Text 403059 has no number placeholders here, so the time left appears as "tt403059" and the
  // checks concern the label before it.
  for (int32_t number : {40059, 1895, 1898, 1899, 403059}) texts_.Set(number, L"tt" + std::to_wstring(number));
  DefTables tables;
  // Achievement 7 (kind 61002) rewards the medal; achievement 8, of kind 6,
  // whose position has a text of its own, a third medal.
  constexpr int32_t kKindSixMedal = 48;
  items_.Add(kKindSixMedal, 500, 2, {{5002, 0x2000}, {4007, 1}});
  items_.BuildInto(Hub().GetItemDefMgr());
  // Stores the same record in two tables: 103 finds it by achievement number, 104 by save index.
  // The 20 in field 5 is the level to reach.
  const auto AddAchievement = [&tables](int32_t number, int32_t kind, int32_t reward, int32_t saveIndex) {
    SAchievementDef achievementDef;
    achievementDef.m0[0] = number;
    achievementDef.m0[4] = kind;
    achievementDef.m0[5] = 20;
    achievementDef.m0[6] = reward;
    achievementDef.m0[7] = saveIndex;
    tabletest::At<103>(tables)[tagTBL_KEY<int>(number)] = achievementDef;
    tabletest::At<104>(tables)[tagTBL_KEY<int>(saveIndex)] = achievementDef;
  };
  AddAchievement(7, 61002, kMedal, 70);
  AddAchievement(8, 6, kKindSixMedal, 80);
  // A position text is normally 3019 plus the kind, so kind 61002 gives 64021. Kind 6 would give
  // 3025 by that rule but has 3035 as its own.
  for (int32_t number : {3035, 3019 + 61002}) texts_.Set(number, L"tt" + std::to_wstring(number));
  CTableDataManager& tableData = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(tableData, tables));
  HeldAchievements overlay;
  SetOverlayServices(&overlay);
  // Ability 1 is the player's level. Level 5 of 20 is the 25% expected below.
  player_.SetAbil(1, 5, false, false);
  const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  const auto TimedMedal = [](int32_t itemNo) {
    QdBase_Item medal = ItemOf(itemNo, 1);
    medal.SetCreateDate(Kt::PackedTime(Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp()));
    EXPECT_TRUE(medal.SetUseTime(2, 7));
    return medal;
  };
  // Makes body and title in one call and returns them as a pair. The two lambdas after it each
  // pick one half.
  const auto Texts = [](const QdBase_Item& item) {
    std::pair<std::wstring, std::wstring> bodyAndTitle;
    EXPECT_TRUE(MakeItemToolTipText(item, bodyAndTitle.first, EmptyToolTipSource(), bodyAndTitle.second, false, 0,
                                    IntKey(0)));
    return bodyAndTitle;
  };
  const auto Body = [&Texts](const QdBase_Item& item) { return Texts(item).first; };
  // The title names the medal's position by its achievement's kind.
  const auto Title = [&Texts](const QdBase_Item& item) { return Texts(item).second; };
  EXPECT_NE(Title(ItemOf(kMedal, 1)).find(L"[tt64021]"), std::wstring::npos) << Title(ItemOf(kMedal, 1));
  EXPECT_NE(Title(ItemOf(kKindSixMedal, 1)).find(L"[tt3035]"), std::wstring::npos) << Title(ItemOf(kKindSixMedal, 1));
  const std::wstring otherTitle = Title(ItemOf(kOtherMedal, 1));
  EXPECT_EQ(otherTitle.find(L"tt3035"), std::wstring::npos) << otherTitle;
  EXPECT_EQ(otherTitle.find(L"tt64021"), std::wstring::npos) << otherTitle;
  const std::wstring open = Body(TimedMedal(kMedal));
  EXPECT_NE(open.find(L"tt40059(25%)\ntt400515/20\n\n"), std::wstring::npos) << open;
  EXPECT_NE(open.find(L"\ntt1899\ntt40011tt403059\n"), std::wstring::npos) << open;

  // Marked by the save index 70, not by the achievement number 7. The player's level is still 5,
  // yet the progress becomes 20/20, so a held achievement counts as full whatever the level is.
  overlay.held.SetComplete(70);
  const std::wstring held = Body(TimedMedal(kMedal));
  EXPECT_NE(held.find(L"tt40059(100%)\ntt4005120/20\n\n"), std::wstring::npos) << held;
  EXPECT_NE(held.find(L"\ntt1898\ntt40011tt403059\n"), std::wstring::npos) << held;

  const std::wstring other = Body(TimedMedal(kOtherMedal));
  EXPECT_EQ(other.find(L"tt40059"), std::wstring::npos) << other;
  EXPECT_NE(other.find(L"\ntt1899\ntt40011tt403059\n"), std::wstring::npos) << other;
  // 1895 is the label of a time limit on other items. A medal has 1898 or 1899 in its place.
  EXPECT_EQ(other.find(L"tt1895"), std::wstring::npos) << other;
  // The overlay is a local object, so the global pointer to it is dropped before it goes out of
  // scope.
  SetOverlayServices(nullptr);
  tableData.Clear();
}

TEST_F(ItemToolTipsTest, ASealedWeaponShowsItsSealInsteadOfItsRarity) {
  std::wstring body;
  std::wstring title;
  EXPECT_TRUE(MakeItemToolTipText(SwordItem(true), body, EmptyToolTipSource(), title, true, 0, IntKey(0)));
  // The plus level, the rarity, the socket, plus-level and base-option blocks are gone, and the
  // seal notice takes their place. The element line with its +3 stays.
  EXPECT_EQ(body,
            L"tt40002tt40002tt50381 Swordtt40011\n \n"
            L"tt4000tt261:   tt40003tt50415tt40011  /  tt262:   tt50401\n"
            L"tt1554tt207:   tt5009+3\n#CUTTOOLTIP#\ntt50404\ntt40051tt50405\n");
  EXPECT_EQ(title, L"[tt1852]") << "a seal mark B gives no colour";
}

// With options 0x3 the potion shows nothing after the cut, so the price line here comes from the
// source alone.
TEST_F(ItemToolTipsTest, AnOfferedItemShowsTheSourcesPrice) {
  ToolTipSource source;
  source.kind = 1;
  const std::wstring gold = QdFontSwitchTable::Instance().GetSysEmoTextByName("GOLD");
  const std::wstring copper = QdFontSwitchTable::Instance().GetSysEmoTextByName("COPPER");
  // Money with coin marks; without money the second price in tenths.
  const std::pair<int64_t, std::wstring> cases[] = {{20005, L"2 " + gold + L"  5 " + copper}, {0, L"70 points"}};
  for (const auto& [money, price] : cases) {
    source.moneyPrice = money;
    source.secondPrice = 7;
    std::wstring body;
    std::wstring title;
    EXPECT_TRUE(MakeItemToolTipText(ItemOf(kPotion, 1), body, source, title, false, 0, IntKey(0x3)));
    EXPECT_EQ(body, std::wstring(kPotionHead) + L"\ntt50411:   1 \n#CUTTOOLTIP#\ntt40052tt40053" + price + L"\n")
        << money;
  }
}

// The body must still be "kept" after the three refusals, so a failed call adds nothing to it. The
// potion then succeeds with both the player and the inventory missing.
TEST_F(ItemToolTipsTest, NoTextWithoutADefinitionAPlayerOrAnInventory) {
  std::wstring body = L"kept";
  std::wstring title;
  EXPECT_FALSE(MakeItemToolTipText(ItemOf(99, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  services_.inventory = false;
  EXPECT_FALSE(MakeItemToolTipText(SwordItem(), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  services_.player = nullptr;
  EXPECT_FALSE(MakeItemToolTipText(SwordItem(), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body, L"kept");
  EXPECT_TRUE(MakeItemToolTipText(ItemOf(kPotion, 1), body, EmptyToolTipSource(), title, false, 0, IntKey(0x3)))
      << "only worn items ask for the player";
}

TEST_F(ItemToolTipsTest, EntryPointsOpenTheTextTooltipUnlessAnIconIsCarried) {
  const QdBase_Item sword = SwordItem();
  CallItemToolTip(&sword, POINT2(10, 20), EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 1);
  EXPECT_EQ(OpenToolTip(), nullptr) << "no cursor window";

  // From here on a cursor window exists, so the null checks that follow are down to the missing
  // item.
  ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item empty;
  CallItemToolTip(&empty, POINT2(10, 20), EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 1);
  CallItemToolTip(nullptr, POINT2(10, 20), EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 1);
  EXPECT_EQ(OpenToolTip(), nullptr) << "no item";

  // The fifth argument is put in front of the text.
  CallItemToolTip(&sword, POINT2(10, 20), EmptyToolTipSource(), nullptr, L"> ", 0, IntKey(0), 1);
  XUI::CXUI_Wnd* tip = OpenToolTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Text(), std::wstring(L"> ") + L"tt40002tt40002tt4000+7 Swordtt40011\n \n"
                         L"tt4000tt261:   tt400030tt40011  /  tt262:   tt50300\ntt1554tt207:   tt5009+3\n"
                         L"\ntt40012tt5035tt40011\ntt5038\n"
                         L"\ntt40012tt5037tt40011\ntt4000|tt3151|7\n\ntt40012tt5036tt40011\ntt5039\n");
  // Closes the first tooltip, so that the null check further down cannot find it again. The cursor
  // window closes with it and is activated anew.
  Windows().CloseAll();
  Windows().VDisplay();

  ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
  XUI::tagIconRecord carried;
  // A group other than the default makes the icon count as carried. The same calls open a window
  // again once an empty record is set.
  carried.group = 1;
  XUI::CXUI_Cursor::Instance().SetCarriedIcon(carried);
  CallItemToolTip(&sword, POINT2(10, 20), EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 1);
  CallItemToolTipByNo(kPotion, POINT2(10, 20), false, false, 0, -1, 0);
  EXPECT_EQ(OpenToolTip(), nullptr) << "an icon hangs on the cursor";

  XUI::CXUI_Cursor::Instance().SetCarriedIcon(XUI::tagIconRecord());
  // The made item starts with the amount its definition gives it.
  CallItemToolTipByNo(kPotion, POINT2(10, 20), false, false, 0, -1, 0);
  tip = OpenToolTip();
  ASSERT_NE(tip, nullptr);
  // The amount 20 is the potion's ability 5014. As in the sword's window, the cut marker is gone
  // and an empty line remains.
  EXPECT_EQ(tip->Text(),
            std::wstring(kPotionHead) + L"\ntt50411:   20 \n\ntt4090715%\n\n{C=0xFFFFA500/}tt4999tt1306tt5015tt40011\n");
}

TEST_F(ItemToolTipsTest, TitleAdditionsReachTheSubBoxWhole) {
  ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item scroll = ItemOf(kCashScroll, 1);
  CallItemToolTip(&scroll, POINT2(10, 20), EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 1);
  XUI::CXUI_Wnd* tip = OpenToolTip();
  ASSERT_NE(tip, nullptr);
  // The title goes to this child control and not into the tooltip's own text.
  const XUI::CXUI_Wnd* box = tip->GetControl(L"SFRM_TTEA_BOX");
  ASSERT_NE(box, nullptr);
  // The brackets hold text 50402, whose two non-ASCII characters must arrive unchanged.
  EXPECT_EQ(box->Text(), L"tt4000[é漢]") << "a cash item that is not worn";
}

}  // namespace
