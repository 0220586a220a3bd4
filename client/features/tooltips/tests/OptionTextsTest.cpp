/*
 * Checks the functions that turn ability types and stored values into tooltip text, from single
 * values and labels up to whole option lines, limit flags and compare marks. The fixture puts
 * texts and ability names into shared singletons, so its destructor has to empty them again.
 * Expected strings are built from markers such as tt1548, which show the text number used and its
 * place. Many cases start the output string with some text of their own, to show whether a
 * function appends or replaces. Slot lookup, type order and position names are tested without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/ElementOptionTexts.h"
#include "client/features/tooltips/ItemToolTipCompare.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// Ability types 7002, 7012, 7631 and 3931 are named: 7631 by a sentence
// template, the others "Power". A local player is present.
class OptionTextsTest : public ::testing::Test {
 protected:
  OptionTextsTest()
      : texts_({1548, 1554, 89999, 5003, 5004, 5203, 799652, 799653, 799654, 790800, 790802, 790803, 2501, 2502,
                2503, 2504, 2516, 401073, 40013, 40011, 792021, 792025, 792031, 792032}) {
    // Texts given by number alone come out as "tt" and the number; the ones set here carry
    // placeholders, so that the filled-in values can be checked too.
    texts_.Set(799652, L"less by $VALUE$");
    texts_.Set(790800, L"#PER#/#PER1#/");
    texts_.Set(790802, L"#VALUE#");
    DefTables tables;
    // Table 9 is keyed by ability type, and value[1] holds the number of the name string: 600 is
    // "Power". A type left out here, such as 30031, has no name, and later cases rely on that.
    for (int32_t type : {7002, 7012, 3931, 4503, 30021, 30011}) tabletest::At<9>(tables)[tagTBL_KEY<int>(type)].value[1] = 600;
    tabletest::At<9>(tables)[tagTBL_KEY<int>(7631)].value[1] = 601;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~OptionTextsTest() override {
    // The services pointer refers to a member of this fixture, so it is reset before the members
    // are destroyed.
    SetUIScriptServices(nullptr);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  TooltipTestTexts texts_;
  FakeUnit player_;
  TooltipTestPlayer services_;
  CItemDef def_;
  QdBase_Item item_;
};

TEST_F(OptionTextsTest, ValueTextsAndSentences) {
  // These two abilities are the second values of sentences: 7641 supplies the 12 in the text of
  // 7631, and 13011 the 7 in the text of 13001.
  def_.SetAbil(7641, 12);
  def_.SetAbil(13011, 7);
  // The divisor depends on the type: 3931 divides by 100 (150 gives 1.5%), 3930 by 1000 (1250
  // gives 1.25%), and 30011 shows the stored number as it is. 3934 and 7012 also turn the sign.
  // 3931 drops a zero decimal (200 gives 2%), while 7012 keeps it (500 gives -5.0%). The sentences
  // of 4502, 13001 and 13002 replace the string, so "old " is gone there, but the one of 7631 is
  // appended.
  const struct {
    uint16_t type;
    int32_t value;
    Kt::HRESULT result;
    const wchar_t* text;
  } cases[] = {
      {4503, -5, Kt::S_FALSE, L"old tt1548tt1554"},
      {4502, -250, Kt::S_OK, L"less by 2tt1554"},
      {4502, 250, Kt::S_OK, L"tt799653tt1554"},
      {3931, 150, Kt::S_FALSE, L"old tt15481.5%tt1554"},
      {3931, 200, Kt::S_FALSE, L"old tt15482%tt1554"},
      {3930, 1250, Kt::S_FALSE, L"old tt15481.25%tt1554"},
      {3934, 1250, Kt::S_FALSE, L"old tt1548-1.25%tt1554"},
      {7002, 1550, Kt::S_FALSE, L"old tt154815.5%tt1554"},
      {7012, 500, Kt::S_FALSE, L"old tt1548-5.0%tt1554"},
      {30021, 1250, Kt::S_FALSE, L"old tt154812.5%tt1554"},
      {30011, 1250, Kt::S_FALSE, L"old tt15481250tt1554"},
      {7631, 2550, Kt::S_OK, L"old tt154825.5% for 12tt1554"},
      {13001, 300, Kt::S_OK, L"3.0/0.0/7tt1554"},
      {13002, 300, Kt::S_OK, L"3.0/0.0/tt790803tt1554"},
      {5000, 42, Kt::S_FALSE, L"old tt154842tt1554"},
  };
  for (const auto& c : cases) {
    std::wstring out = L"old ";
    EXPECT_EQ(MakeOptionValueText(item_, &def_, c.type, c.value, out), c.result) << c.type << " " << c.value;
    EXPECT_EQ(out, c.text) << c.type << " " << c.value;
  }
}

// E_FAIL does not mean that the string is untouched. A zero value or an absent player fails before
// anything is written, while 7152 and 8001 fail after text 1548 has been appended, so a caller has
// to discard the partial text itself.
TEST_F(OptionTextsTest, FailuresLeaveWhatTheyHaveAppended) {
  std::wstring out = L"old";
  EXPECT_EQ(MakeOptionValueText(item_, &def_, 7002, 0, out), Kt::E_FAIL);
  EXPECT_EQ(out, L"old");
  EXPECT_EQ(MakeOptionValueText(item_, &def_, 7152, 5, out), Kt::E_FAIL);
  EXPECT_EQ(out, L"oldtt1548");
  // A template type without a label makes nothing more.
  out.clear();
  EXPECT_EQ(MakeOptionValueText(item_, &def_, 8001, 5, out), Kt::E_FAIL);
  EXPECT_EQ(out, L"tt1548");
  services_.player = nullptr;
  out = L"old";
  EXPECT_EQ(MakeOptionValueText(item_, &def_, 7002, 5, out), Kt::E_FAIL);
  EXPECT_EQ(out, L"old");
  // The lowest value negates without overflow.
  services_.player = &player_;
  out.clear();
  // The negated value 2147483648 does not fit an int32_t, so it has to be widened before the sign
  // is turned. Divided by 100 it is 21474836.48; the text ends in .0, as with a float, whose
  // neighbours are 2 apart at this size.
  EXPECT_EQ(MakeOptionValueText(item_, &def_, 7012, INT32_MIN, out), Kt::S_FALSE);
  EXPECT_EQ(out, L"tt154821474836.0%tt1554");
}

TEST_F(OptionTextsTest, ExtraAbilitiesListLabelsAndSentences) {
  def_.SetAbil(7091, 300);   // never listed
  def_.SetAbil(5000, 9);     // not an option type
  def_.SetAbil(7002, 250);   // "Power" with a sign
  def_.SetAbil(7012, 500);   // turned, no sign for a positive stored value
  def_.SetAbil(4502, -250);  // a sentence without a label
  // The abilities are listed by ascending type and not in the order they were set: 4502 was set
  // last and comes first. It has no label, so its line starts with the bare colon. The "["
  // survives, although the sentence of 4502 replaces the string when MakeOptionValueText is called
  // directly.
  std::wstring out = L"[";
  MakeExtraAbilText(item_, &def_, out);
  EXPECT_EQ(out, L"[:less by 2tt1554\nPower:tt1548 +tt15482.5%tt1554\nPower:tt1548tt1548-5.0%tt1554\n");
  // With 7091 as the sole ability nothing at all is written, not even a line break.
  CItemDef only7091;
  only7091.SetAbil(7091, 300);
  out.clear();
  MakeExtraAbilText(item_, &only7091, out);
  EXPECT_EQ(out, L"");
}

TEST_F(OptionTextsTest, LimitFlagsAndSignColours) {
  // The separator depends on the flag as well as on the text before it. 0x1 adds no slash even
  // after "x", while 0x4 adds one after "x" but none at the start of an empty string, as 0x8004
  // shows. The two bits of 0x3 make three names.
  const struct {
    uint32_t flags;
    const wchar_t* start;
    const wchar_t* text;
  } cases[] = {
      {0x3, L"", L"tt2502/tt2503/tt401073"},
      {0x8004, L"", L"tt2504/tt2516"},
      {0x1, L"x", L"xtt2502"},
      {0x4, L"x", L"x/tt2504"},
  };
  for (const auto& c : cases) {
    std::wstring out = c.start;
    MakeLimitFlagsList(c.flags, out);
    EXPECT_EQ(out, c.text) << c.flags;
  }
  std::wstring out;
  AppendLimitFlagsText(out, &def_);
  EXPECT_EQ(out, L"");
  // Until ability 5009 is set the function appends nothing, so the same string can be used for
  // both calls.
  def_.SetAbil5009(0x3);
  AppendLimitFlagsText(out, &def_);
  EXPECT_EQ(out, L"\ntt40013tt2501tt40011\ntt2502/tt2503/tt401073\ntt40011");
  EXPECT_EQ(GetSignColorText(0.5f), L"tt1548");
  EXPECT_EQ(GetSignColorText(-0.5f), L"tt89999");
  EXPECT_EQ(GetSignColorText(0.0f), L"tt1554");
}

TEST_F(OptionTextsTest, LabelsNamesAndTypeFilters) {
  std::wstring out;
  // The result does not tell whether a label was written: 7231 and 7341 return false and still
  // append texts 5003 and 5004, while 7003 returns false and appends nothing.
  EXPECT_FALSE(AppendAbilLabel(7231, out));
  EXPECT_FALSE(AppendAbilLabel(7341, out));
  EXPECT_TRUE(AppendAbilLabel(7431, out));
  EXPECT_TRUE(AppendAbilLabel(7002, out));
  EXPECT_FALSE(AppendAbilLabel(7003, out));
  EXPECT_EQ(out, L"tt5003tt5004tt5203Power");
  // Most pairs sit on the edges of the accepted ranges: 10000 is an option type and 10001 is not,
  // and 13010 is one while 13011 is not.
  const struct {
    uint16_t type;
    bool option;
  } types[] = {{3900, true}, {3999, true}, {4505, false}, {7152, true}, {10000, true}, {10001, false},
               {4060, true}, {4062, false}, {10101, true}, {10102, false}, {13010, true}, {13011, false}};
  for (const auto& c : types) EXPECT_EQ(IsOptionAbilType(c.type), c.option) << c.type;
  out.clear();
  // Seven types give four names, so at least three of them add nothing.
  for (uint16_t type : {30011, 30085, 30016, 30090, 30180, 30251, 30182}) AppendOptionGroupName(type, out);
  EXPECT_EQ(out, L"tt792021tt792025tt792031tt792032");
}

TEST_F(OptionTextsTest, LabelledOptionLines) {
  // A missing name and a missing value are handled differently. Without a name the line is refused
  // and the string stays as it was; with a value of 0 the line is made, but ends after the name.
  const struct {
    uint16_t type;
    int32_t value;
    bool made;
    const wchar_t* text;
  } cases[] = {
      {30021, 1250, true, L">tt792021Power:   tt154812.5%tt1554"},
      {30011, 1250, true, L">tt792021Power:   tt15481250tt1554"},
      {30031, 1250, false, L">"},  // no name: nothing, not even the label
      {30021, 0, true, L">tt792021Power:   "},
  };
  for (const auto& c : cases) {
    std::wstring out = L">";
    EXPECT_EQ(MakeOptionLineText(&def_, item_, c.type, c.value, 792021, out), c.made) << c.type;
    EXPECT_EQ(out, c.text) << c.type;
  }
}

TEST(SlotValueTest, FirstMatchingSlotInRowOrder) {
  SlotTable table(2);
  // Type 7641 stands in both rows. The search finishes row 0 before it looks at row 1, so slot 3
  // of row 0 (11) wins over slot 0 of row 1 (22).
  table[0].types[3] = 7641;
  table[0].values[3] = 11;
  table[1].types[0] = 7641;
  table[1].values[0] = 22;
  table[1].types[9] = 7671;
  table[1].values[9] = 33;
  int32_t value = -1;
  EXPECT_TRUE(FindSlotValue(&table, 7641, value));
  EXPECT_EQ(value, 11);
  EXPECT_TRUE(FindSlotValue(&table, 7671, value));
  EXPECT_EQ(value, 33);
  // A failed search writes 0 to the output instead of leaving the 33 found before; a null table
  // does the same to the -1 below.
  EXPECT_FALSE(FindSlotValue(&table, 7000, value));
  EXPECT_EQ(value, 0);
  value = -1;
  EXPECT_FALSE(FindSlotValue(nullptr, 7641, value));
  EXPECT_EQ(value, 0);
}

}  // namespace

namespace {

TEST_F(OptionTextsTest, ElementOptionsInTheirDisplayOrder) {
  // Set in reverse on purpose: 30011 precedes 30021 in the display order, so its line comes first
  // whatever the order of the SetAbil calls.
  def_.SetAbil(30021, 1250);
  def_.SetAbil(30011, 1250);
  def_.SetAbil(7002, 300);  // not an element option
  EXPECT_EQ(MakeOptionText(item_, &def_),
            L"tt792021Power:   tt15481250tt1554\ntt792021Power:   tt154812.5%tt1554\ntt1554");
  EXPECT_EQ(MakeOptionText(item_, nullptr), L"");
}

TEST_F(OptionTextsTest, ElementOptionsNeedThePlayerWhileComparing) {
  def_.SetAbil(30011, 1250);
  // CompareWithEquipped is a global that outlives the test. The checks that follow do not stop the
  // test on failure, so the line that sets it back to false is always reached.
  CompareWithEquipped = true;
  services_.inventory = false;
  EXPECT_EQ(MakeOptionText(item_, &def_), L"") << "no inventory";
  services_.inventory = true;
  services_.player = nullptr;
  EXPECT_EQ(MakeOptionText(item_, &def_), L"") << "no player";
  CompareWithEquipped = false;
  EXPECT_EQ(MakeOptionText(item_, &def_), L"tt792021Power:   \ntt1554") << "no player: no value, the line stays";
}

TEST_F(OptionTextsTest, CompareMarksByTheRecordsUnit) {
  texts_.Set(5000, L"up");
  texts_.Set(5001, L"down");
  texts_.Set(5002, L"same");
  texts_.Set(89998, L"<r>");
  texts_.Set(89999, L"<g>");
  QdOptionValueText percent;
  // The record takes its unit from the text it is given: the one with a per cent sign is a
  // percentage, while plain and empty texts are not.
  percent.SetValueText(1250, L"tt154812.5%");
  QdOptionValueText plain;
  plain.SetValueText(1250, L"tt15481250tt1554");
  // The difference is the record's value minus the other one, divided by 100 for percentages: 1250
  // against 1000 is 2.5, and 1250 against 1300 is 0.5 downwards. Equal values get no colour text.
  // Against INT32_MIN the result is 2147484898, which is more than an int32_t holds, so the
  // subtraction needs a wider type.
  const struct {
    const QdOptionValueText& record;
    int32_t other;
    const wchar_t* text;
  } cases[] = {
      {percent, 1000, L"<g> (up 2.5)"},
      {percent, 1300, L"<r> (down 0.5)"},
      {plain, 1000, L"<g> (up 250)"},
      {plain, 1250, L" (same)"},
      {plain, INT32_MIN, L"<g> (up 2147484898)"},
  };
  for (const auto& c : cases) {
    std::wstring out;
    AppendCompareSuffix(c.record, c.other, out);
    EXPECT_EQ(out, c.text) << c.other;
  }
  EXPECT_TRUE(percent.percent);
  EXPECT_FALSE(plain.percent);
  QdOptionValueText none;
  none.SetValueText(5, L"");
  EXPECT_FALSE(none.percent);
}

TEST(ElementOptionOrderTest, FiftySixTypesFilledOnce) {
  std::vector<uint16_t> order;
  FillOptionTypeOrder(order);
  // Fatal on purpose, since the loop below indexes up to 55.
  ASSERT_EQ(order.size(), 56u);
  // The first twenty places run through the tens before the units: 30011, 30021 and so on to
  // 30041, then 30012. Index 19 is thus the fifth round's fourth type, 30045.
  const std::pair<size_t, uint16_t> places[] = {{0, 30011}, {1, 30021}, {3, 30041}, {4, 30012}, {19, 30045},
                                                {20, 30180}, {27, 30211}, {28, 30051}, {47, 30085}, {48, 30220},
                                                {55, 30251}};
  for (const auto& [index, type] : places) EXPECT_EQ(order[index], type) << index;
  // A vector that already has content is left alone, so a caller can keep one list and call the
  // function before each use.
  std::vector<uint16_t> kept = {7};
  FillOptionTypeOrder(kept);
  EXPECT_EQ(kept, std::vector<uint16_t>{7});
}

// A value of several positions is named as the window bindings name it: a
// single position's own name table gives 70007 for bit 0x8000000, the
// whole-value naming 70026.
TEST(EquipPositionNamesTest, SeveralPositionsAreNamedAsTheWindowBindingsNameThem) {
  TooltipTestTexts texts({70001, 70002, 70007, 70026});
  // Names are joined by a slash, but the ">" already in the string gets none after it. Bit 0x1 has
  // no name and appends nothing.
  const std::pair<int32_t, std::wstring> cases[] = {
      {0x2, L"tt70001"}, {0x2 | 0x4, L"tt70001/tt70002"}, {0x8000000, L"tt70026"}, {0x1, L""}};
  for (const auto& [bits, names] : cases) {
    std::wstring out = L">";
    AppendEquipPosNames(bits, out);
    EXPECT_EQ(out, L">" + names) << bits;
  }
  std::wstring single;
  AppendEquipPosName(0x8000000, false, single);
  EXPECT_EQ(single, L"tt70007");
}

}  // namespace
