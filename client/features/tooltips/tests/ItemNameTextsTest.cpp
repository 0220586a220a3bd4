/*
 * Tests the text helpers behind item names: the name with seal and plus level, the colour tags,
 * class lists and the companion level limit. The fixture builds a few items into the shared
 * definition hub, while the plain tests further down need texts only, or a unit whose ability 2
 * gives its class. Most checks are tables of input and exact expected text, and a helper's output
 * string often starts non-empty to show whether it is replaced, appended to or left alone. Shared
 * switches and service pointers are reset at the end, because they outlive a single test.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <utility>

#include "base/memory/TSingleton.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "testing/ServiceRegionScope.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/items/CItemDef.h"
#include "rules/skills/CSkillDef.h"

namespace {

// Item 10 is named "Sword", 11 "Épée 漢", 12 has a name number no text has.
class ItemNameTextsTest : public ::testing::Test {
 protected:
  ItemNameTextsTest() : texts_({50380, 50381}) {
    EXPECT_TRUE(LoadTooltipDefStrings());
    items_.Add(10, 500);
    items_.Add(11, 501);
    items_.Add(12, 999);
    // Colours: 20 sits in slot 13 with its own grade 3; 21 carries mark 9;
    // 22 is a cash item (type bit 32).
    items_.Add(20, 500, 2, {{5002, 0x2000}, {4007, 3}});
    items_.Add(21, 500, 2, {{5002, 0x40}, {5033, 9}});
    items_.Add(22, 500, 2 | 32, {{5002, 0x40}});
    items_.BuildInto(Hub().GetItemDefMgr());
  }
  // The number display is a global switch that one test turns on. Resetting it here keeps the item
  // number out of names made by later tests, even when that test stops early.
  ~ItemNameTextsTest() override {
    Hub().GetItemDefMgr().Clear();
    TextNumberDisplay().SetVisibleClassNo(false);
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // seal: 0 none, 1 mark A (grade -1), 2 mark B (grade -2).
  static SEnchantInfo EnchantOf(uint32_t plus, int seal = 0) {
    SEnchantInfo enchant;
    enchant.SetPlusLevel(plus);
    // The enchant type follows the plus level: 0 for an unenchanted item, otherwise 1. A seal
    // alone therefore leaves the type at 0.
    enchant.SetEnchantType(plus != 0 ? 1 : 0);
    enchant.SetSealMarkA(seal == 1);
    enchant.SetSealMarkB(seal == 2);
    return enchant;
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
};

TEST_F(ItemNameTextsTest, NamesWithSealsAndPlusLevels) {
  // The two seals differ in what they do to the plus level. At +7, mark A gives "tt50380 +7
  // Sword", while mark B gives "tt50381 Sword" and drops the +7.
  const struct {
    int32_t itemNo;
    uint32_t plus;
    int seal;
    const wchar_t* name;
  } cases[] = {
      {10, 0, 0, L"Sword"},
      {10, 7, 0, L"+7 Sword"},
      {10, 7, 2, L"tt50381 Sword"},
      {10, 7, 1, L"tt50380 +7 Sword"},
      {10, 0, 1, L"tt50380 Sword"},
      {10, 31, 0, L"+31 Sword"},
      {11, 16, 0, L"+16 Épée 漢"},
  };
  for (const auto& c : cases) {
    // The old content must disappear, since a name replaces the string and is not appended to it.
    std::wstring out = L"old";
    EXPECT_TRUE(MakeItemName(c.itemNo, EnchantOf(c.plus, c.seal), out));
    EXPECT_EQ(out, c.name) << c.itemNo << " +" << c.plus << " seal " << c.seal;
  }
}

TEST_F(ItemNameTextsTest, UnknownItemsAndNamesLeaveTheTextAlone) {
  std::wstring out = L"old";
  EXPECT_FALSE(MakeItemName(13, EnchantOf(7), out));
  EXPECT_EQ(out, L"old");
  // Item 12 has a definition but no name text, so the call succeeds and still leaves the string as
  // it was. Item 13 above has no definition and makes the call fail.
  EXPECT_TRUE(MakeItemName(12, EnchantOf(7), out));
  EXPECT_EQ(out, L"old");
}

TEST_F(ItemNameTextsTest, DebugDisplayAppendsTheNumber) {
  TextNumberDisplay().SetVisibleClassNo(true);
  std::wstring out;
  ASSERT_TRUE(MakeItemName(10, EnchantOf(7), out));
  // The definition text is decorated too while numbers are visible.
  EXPECT_EQ(out.substr(0, 3), L"+7 ");
  // "Sword10" is seven characters long: the name followed by item number 10. What stands between
  // the plus level and the name is not compared, because it depends on the decorated definition
  // text.
  EXPECT_EQ(out.substr(out.size() - 7), L"Sword10");
}

TEST_F(ItemNameTextsTest, NameColoursByGradeMarkAndRegion) {
  // The font switch table is a process-wide singleton. The static initialiser loads it once, even
  // when the test is repeated in the same process.
  static const bool loaded = [] {
    TiXmlDocument document;
    document.Parse(R"(<SYS_FONT_SWITCH_TABLE><ATTR KEY="9" NAME="MARK" TRANS_KEY="300"/></SYS_FONT_SWITCH_TABLE>)");
    return QdFontSwitchTable::Instance().ExplorerNode(document.FirstChild(), false);
  }();
  ASSERT_TRUE(loaded);
  const std::wstring mark = QdFontSwitchTable::Instance().GetSysEmoText(9);
  ASSERT_FALSE(mark.empty());
  texts_.Set(40002, L"<t>");
  texts_.Set(4000, L"{C=%s/}");
  texts_.Set(4097, L"S");
  // A grade's colour is text 4100 plus the grade, so -1, 0 and 3 fill 4099, 4100 and 4103. Grade
  // -2 would need 4098, which stays unset, and so the mark B case expects no colour tag.
  for (int32_t grade : {-1, 0, 3}) texts_.Set(4100 + grade, L"G" + std::to_wstring(grade));
  // Title and colour are separate results. The mark of item 21 goes into the title only, and in
  // the second region cash item 22 gets the grade colour in its title but the cash colour S in the
  // colour text.
  const struct {
    const char* region;
    int32_t itemNo;
    int seal;
    std::wstring title;
    const wchar_t* colour;
  } cases[] = {
      {"KOREA", 10, 0, L"<t>{C=G0/}", L"{C=G0/}"},
      {"KOREA", 10, 1, L"<t>{C=G-1/}", L"{C=G-1/}"},
      {"KOREA", 10, 2, L"<t>", L""},
      {"KOREA", 20, 0, L"<t>{C=G3/}", L"{C=G3/}"},
      {"KOREA", 21, 0, L"<t>" + mark + L"{C=G0/}", L"{C=G0/}"},
      {"KOREA", 22, 0, L"<t>{C=S/}", L"{C=S/}"},
      {"KOREA", 13, 0, L"", L""},
      // Region 2 colours equippable items only, the title never as cash.
      {"CHINA", 10, 0, L"<t>", L""},
      {"CHINA", 22, 0, L"<t>{C=G0/}", L"{C=S/}"},
  };
  for (const auto& c : cases) {
    // The region scope lives for one pass of the loop, so a case does not inherit the region of
    // the one before.
    vtest::ServiceRegionScope region(c.region);
    QdBase_Item item;
    item.SetItemNo(c.itemNo);
    item.SetEnchantInfo(EnchantOf(0, c.seal));
    std::wstring title;
    std::wstring colour;
    AppendNameColor(item, title, colour);
    EXPECT_EQ(title, c.title) << c.region << " " << c.itemNo << " seal " << c.seal;
    EXPECT_EQ(colour, c.colour) << c.region << " " << c.itemNo << " seal " << c.seal;
  }
}

TEST_F(ItemNameTextsTest, FirstClassAndCompanionLevel) {
  texts_.Set(30003, L"Mage");
  texts_.Set(349, L"Lv");
  texts_.Set(351, L"Young");
  texts_.Set(350, L"(%d)");
  texts_.Set(1804, L"up");
  // The lowest class bit decides: 0x18 has bits 3 and 4 set, and bit 3 leads to text 30003,
  // "Mage". Bit 0 and bit 60 name no class; then the call returns false and also empties the
  // string.
  const std::pair<int64_t, const wchar_t*> classes[] = {
      {0x18, L"Mage"}, {0, nullptr}, {1, nullptr}, {int64_t(1) << 60, nullptr}};
  for (const auto& [mask, name] : classes) {
    CSkillDef skill;
    skill.ClassLimit = mask;
    std::wstring out = L"old";
    EXPECT_EQ(AppendFirstClassName(skill, out), name != nullptr) << mask;
    EXPECT_EQ(out, name != nullptr ? name : L"") << mask;
  }
  // The value holds a stage in its tens and a level in its units, and the level is shown one
  // higher. So 23 is stage 20 with level 3, shown as 4, and 5 is stage 0 with level 5, shown as 6.
  const std::pair<int64_t, const wchar_t*> levels[] = {
      {23, L"Lv:   Adult 4(4) up\n"},
      {5, L"Lv:   Young 6(6) up\n"},
      {33, L"Lv:   "},  // stage 30 has no name
  };
  for (const auto& [value, text] : levels) {
    CItemDef def;
    // The companion level is read from the limit mask, the same field that holds the class bits in
    // the class tests.
    def.SetLimitMask(value);
    std::wstring out;
    AppendPetLevelLimitText(def, out);
    EXPECT_EQ(out, text) << value;
  }
}

TEST(GradeColorTest, TagsAndColours) {
  TooltipTestTexts texts({});
  texts.Set(4000, L"{C=%s/}");
  texts.Set(4097, L"FFFFD700");
  texts.Set(4102, L"0xFF00FF00");
  std::wstring text = L"a";
  // Grade 2 reads text 4102. With the flag set, the grade is ignored and text 4097 is used. The
  // colour value parses with or without the 0x prefix, while the tag repeats the text exactly as
  // written.
  EXPECT_EQ(AppendGradeColor(2, false, text), 0xFF00FF00u);
  EXPECT_EQ(AppendGradeColor(2, true, text), 0xFFFFD700u);
  EXPECT_EQ(text, L"a{C=0xFF00FF00/}{C=FFFFD700/}");
  texts.Set(4205, L"ff0000ff");
  // This helper takes grade 2 from text 4205 rather than 4102, but appends its tag in the same
  // format.
  EXPECT_EQ(GetGradeColorValue(2, text), 0xFF0000FFu);
  EXPECT_EQ(text, L"a{C=0xFF00FF00/}{C=FFFFD700/}{C=ff0000ff/}");
  // A format text that does not take one string shows as written.
  texts.Set(4000, L"%s %d");
  text.clear();
  AppendGradeColor(2, false, text);
  EXPECT_EQ(text, L"%s %d");
}

TEST(ClassLimitTest, ClassNamesOfBothMasks) {
  TooltipTestTexts texts({89999, 30253, 30254, 30255, 40011, 30001, 30002, 30036, 30051, 30052, 30058});
  // Ability 2 is the unit's class. Classes 2, 51 and 64 cover the first mask, the second mask and
  // a number that no bit can stand for.
  FakeUnit player;
  player.SetAbil(2, 2, false, false);
  FakeUnit outsider;
  outsider.SetAbil(2, 64, false, false);
  FakeUnit second;
  second.SetAbil(2, 51, false, false);
  // Bits 1 to 36 are set here, which is every class the first mask can name; bit 0 stays clear.
  const uint64_t every = 0x1FFFFFFFFEull;
  const struct {
    const CUnit* player;
    uint64_t mask1;
    uint64_t mask2;
    const wchar_t* text;
  } cases[] = {
      {&player, every, every, L"tt30253\n"},
      {&player, 0x6, 0, L"tt30001 tt30002 \ntt40011"},
      {&player, 0x2, 0, L"tt89999tt30001 \ntt40011"},
      {nullptr, 0x2, 0, L"tt30001 \ntt40011"},
      {&player, every, 0x2, L"tt30254 tt30051 \ntt40011"},
      {&player, 0x4, every, L"tt30255 tt30002 \ntt40011"},
      {&second, 0x4, 0x2, L"tt30002 tt30051 \ntt40011"},
      {&second, 0x4, 0x4, L"tt89999tt30002 tt30052 \ntt40011"},
      // Class 64 has no bit; bits above 58 name no class.
      {&outsider, 0x0800001000000006ull, 0, L"tt89999tt30001 tt30002 tt30036 \ntt40011"},
      {&player, 0, uint64_t(1) << 8, L"tt89999tt30058 \ntt40011"},
  };
  for (const auto& c : cases) {
    std::wstring out;
    AppendClassLimitPair(c.player, c.mask1, c.mask2, out);
    EXPECT_EQ(out, c.text) << std::hex << c.mask1 << " " << c.mask2;
  }
}

TEST(ClassLimitTest, DefinitionClassLists) {
  TooltipTestTexts texts({89999, 30253, 30254, 30255, 40011, 30001, 30002, 30003, 30059});
  ASSERT_TRUE(LoadTooltipDefStrings());
  FakeUnit player;
  player.SetAbil(2, 2, false, false);
  TooltipTestPlayer services;
  services.player = &player;
  SetUIScriptServices(&services);
  const int64_t every = 0x1FFFFFFFFE;
  // These are bits 51 to 63. Unlike the pair of masks above, a definition keeps both class groups
  // in one 64-bit mask.
  const int64_t second = static_cast<int64_t>(0xFFF8000000000000ull);
  // The player is class 2, so 0x6 lists plain names, while 0xA (classes 1 and 3) is wrapped in
  // tt89999 and tt40011. A non-zero narrowing is combined by AND: 0xE with 0xA leaves 0xA.
  const struct {
    int64_t classes;
    int64_t narrowing;
    const wchar_t* text;
  } cases[] = {
      {every, 0, L"tt30254"},
      {every | second, 0, L"tt30253"},
      {second, 0, L"tt30255"},
      {0x6, 0, L"tt30001, tt30002"},
      {0xA, 0, L"tt89999tt30001, tt30003tt40011"},
      // Narrowed by ability 1101; all 64 bits there keep the first name only.
      {0xE, 0xA, L"tt89999tt30001, tt30003tt40011"},
      {0xE, -1, L"tt30001"},
      {0x3, 0x1, L""},  // the narrowed mask is 1: no class text
      {0x1, 0, L""},
      // Bit 59 is the last class named; bit 63 names none.
      {static_cast<int64_t>(0x8800000000000004ull), 0, L"tt30002, tt30059"},
  };
  for (const auto& c : cases) {
    CItemDef def;
    def.SetLimitMask(c.classes);
    def.SetSecondMask(c.narrowing);
    std::wstring out;
    MakeClassLimitText(&def, out);
    EXPECT_EQ(out, c.text) << std::hex << c.classes << " " << c.narrowing;
  }
  CItemDef listed;
  listed.SetLimitMask(0x6);
  std::wstring line = L">";
  AppendClassLimitText(&listed, line);
  EXPECT_EQ(line, L">Class:   tt30001, tt30002\n");
  listed.SetLimitMask(0x1);
  AppendClassLimitText(&listed, line);
  // A mask without a class text and a null definition both add nothing, so the line must still
  // equal the one made above.
  AppendClassLimitText(nullptr, line);
  EXPECT_EQ(line, L">Class:   tt30001, tt30002\n");
  // Class 64 has no bit: never allowed, and no undefined shift.
  player.SetAbil(2, 64, false, false);
  CItemDef def;
  def.SetLimitMask(0x2);
  std::wstring out;
  MakeClassLimitText(&def, out);
  EXPECT_EQ(out, L"tt89999tt30001tt40011");
  // Without a player this helper writes nothing at all, whereas AppendClassLimitPair still lists
  // the classes for a null unit.
  services.player = nullptr;
  out.clear();
  MakeClassLimitText(&def, out);
  EXPECT_EQ(out, L"");
  SetUIScriptServices(nullptr);
}

}  // namespace
