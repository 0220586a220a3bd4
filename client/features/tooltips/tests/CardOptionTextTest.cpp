// The options of an inserted card: the lines of the card's option row,
// with the heading when asked for, in the item text under the option
// block and in the socket block, which shows each socket's state.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/features/tooltips/CardOptionText.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/OptionRowText.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/features/tooltips/SocketMarkText.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestSources.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "base/util/ClockService.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/time/QdGameClock.h"
#include "rules/items/ToolTipSource.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

constexpr int32_t kWeapon = 20001;
constexpr int32_t kCard = 20002;
// A socket keeps this value, not an item number. AddCard in the fixture ties it to item 20002,
// whose ability 2051 in turn names option row 70, so the tests reach the row's lines through the
// value alone.
constexpr int32_t kCardValue = 5;
constexpr int32_t kRow = 70;
// Differs from kWeapon in its second ability, 5009 at 0x200 in place of 5014 at 1. With that the
// socket block stays empty even when a socket's state is set.
constexpr int32_t kSealedSockets = 20003;

// The card of value 5 in socket 1 is item 20002, whose option row 70 gives
// "Power" (7001) 12 and an unnamed 7003.
class CardOptionTextTest : public ::testing::Test {
 protected:
  // The numbers listed here read back as "tt" and the number, so an expected string shows which
  // texts were used and in what order.
  CardOptionTextTest() : texts_({40068, 40021, 40022, 40011, 40063, 5022, 89999, 40002, 40012, 5035, 5038, 790178, 790420, 790421}) {
    items_.Add(kWeapon, 500, 2, {{5002, 0x40}, {5014, 1}});
    items_.Add(kCard, 500, 0, {{2051, kRow}});
    items_.Add(kSealedSockets, 500, 2, {{5002, 0x40}, {5009, 0x200}});
    items_.BuildInto(Hub().GetItemDefMgr());
    sources_.AddCard(1, kCardValue, kCard);
    sources_.AddOptionRow(kRow, {{7003, 4}, {7001, 12}});
    DefTables tables;
    sources_.CopySetInto(tables);
    // Has to be in the local set before Fill hands the set to the table manager. 7001 gets its
    // name entry here and 7003 gets none, which is why 7003 prints nothing in the tests below.
    tabletest::At<9>(tables)[tagTBL_KEY<int>(7001)].value[1] = 600;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    player_.SetAbil(1, 20, false, false);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  // The table manager and the definition hub are singletons that outlive the test, so rows left in
  // them would reach the next one. The services pointer refers to a member and has to be withdrawn
  // before that member is destroyed.
  ~CardOptionTextTest() override {
    SetUIScriptServices(nullptr);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Hub().GetItemDefMgr().Clear();
  }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  TooltipTestSources sources_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

TEST_F(CardOptionTextTest, TheRowsLinesFollowTheHeadingWhenAskedFor) {
  const QdBase_Item card = OneItemOf(kCard);
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(kCard);
  const struct {
    int32_t row;
    bool header;
    const wchar_t* text;
  } cases[] = {
      // The unnamed 7003 counts as the first slot shown but writes nothing.
      {kRow, true, L"tt40068tt40021Power +12tt40011\n"},
      {kRow, false, L"Power +12tt40011\n"},
      {71, true, L""},  // no such row, no skill link
  };
  // The flag adds or drops tt40068tt40021 alone; the option line stays the same. Row 71 shows that
  // the heading is not written on its own: with the flag set and no lines to follow, the output
  // stays empty.
  for (const auto& c : cases) {
    std::wstring out;
    MakeCardOptionText(card, def, c.row, out, c.header);
    EXPECT_EQ(out, c.text) << c.row << " " << c.header;
  }
}

// The extra card's options stand under text 5022; a card in the first
// socket is the socket block's.
TEST_F(CardOptionTextTest, TheItemTextShowsTheExtraCard) {
  QdBase_Item weapon = OneItemOf(kWeapon);
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeItemToolTipText(weapon, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body.find(L"tt5022"), std::wstring::npos) << "no card: " << MB(body);
  // State 1 makes the socket and the card value then fills it. Text 5022 must still be missing,
  // since it heads the extra card's lines only.
  weapon.EnchantInfo().SetSocketState(1, 1);
  weapon.EnchantInfo().SetSocketCard(1, kCardValue);
  body.clear();
  ASSERT_TRUE(MakeItemToolTipText(weapon, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body.find(L"tt5022"), std::wstring::npos) << "a socket card: " << MB(body);
  // Starting again from a fresh item removes the socket card, so a 5022 found below can come from
  // nothing but the extra card.
  weapon = OneItemOf(kWeapon);
  weapon.EnchantInfo().SetExtraCard(kCardValue);
  body.clear();
  ASSERT_TRUE(MakeItemToolTipText(weapon, body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_NE(body.find(L"\ntt40022tt40021\ntt5022:   \nPower +12tt40011\n"), std::wstring::npos) << MB(body);
}

TEST_F(CardOptionTextTest, AnOptionRowAndAnAbilityMapGiveOneNamedLineEach) {
  const QdBase_Item card = OneItemOf(kCard);
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(kCard);
  const struct {
    int32_t row;
    bool noMarker;
    const wchar_t* text;
  } rows[] = {{kRow, true, L"Power +12tt40011\n"}, {kRow, false, L"tt40063Power +12tt40011\n"}, {71, true, L""}};
  // With noMarker false, text 40063 stands in front of the line; the rest of the line does not
  // change. Row 71 has no entries and gives nothing.
  for (const auto& c : rows) {
    std::wstring out;
    MakeOptionTableText(card, def, c.row, out, true, c.noMarker);
    EXPECT_EQ(out, c.text) << c.row << " " << c.noMarker;
  }
  const std::map<uint16_t, int32_t> abilities = {{7003, 4}, {7001, 12}};
  EXPECT_EQ(MakeAbilMapText(card, def, abilities, false, true, true), L"Power +12tt40011\n");
  // The first flag puts the same line in brackets, with a blank after them instead of the line
  // break.
  EXPECT_EQ(MakeAbilMapText(card, def, abilities, true, true, true), L"[ Power +12tt40011] ");
  EXPECT_EQ(MakeAbilMapText(card, def, {}, false, true, true), L"");
}

// Builds an item with the given states in sockets 1 to 3 and the card value in socket 1. The card
// is set whatever that socket's state is, and the tests pass 0 for no card.
QdBase_Item WithSockets(int32_t itemNo, uint32_t first, uint32_t second, uint32_t third, uint32_t card) {
  QdBase_Item item = OneItemOf(itemNo);
  const uint32_t states[] = {first, second, third};
  for (int socket = 1; socket <= 3; ++socket) item.EnchantInfo().SetSocketState(socket, states[socket - 1]);
  item.EnchantInfo().SetSocketCard(1, card);
  return item;
}

TEST_F(CardOptionTextTest, TheSocketBlockShowsEachSocketsState) {
  chattest::FakeOptions options;
  // The options live on this test's stack, so the pointer is withdrawn at the end of the test. The
  // checks in the loop are EXPECTs, which let the test run on to that line after a failure.
  services_.options = &options;
  const std::wstring heading = L"tt40012tt5035tt40011\n";
  const struct {
    const char* why;
    QdBase_Item item;
    bool shortForm;
    std::wstring text;
  } cases[] = {
      {"none made", WithSockets(kWeapon, 0, 0, 0, 0), false, heading + L"tt5038\n"},
      {"none made, short form", WithSockets(kWeapon, 0, 0, 0, 0), true, L""},
      {"a card, a failed and an empty socket", WithSockets(kWeapon, 1, 2, 1, kCardValue), true,
       heading + L"#201\ntt40068tt40021Power +12tt40011\ntt790178\n#202\ntt790421\n#200\ntt790420\n"},
      {"a state past failed", WithSockets(kWeapon, 1, 3, 0, 0), false, L""},
      {"an item that takes no sockets", WithSockets(kSealedSockets, 1, 0, 0, 0), false, L""},
  };
  // State 0 is a socket not made, 1 a made one, with or without a card, and 2 a failed one. State
  // 3 in the second socket empties the whole block, although the first socket alone would have had
  // a line.
  for (const auto& c : cases) {
    // The short form hides the block only when no socket is made: the first two cases differ in
    // nothing but this option, and the third prints in full with it on.
    options.values["ETC/SIMPLY_TOOLTIP"] = c.shortForm ? 1 : 0;
    EXPECT_EQ(MakeSocketMarkText(c.item, Hub().GetItemDefMgr()), c.text) << c.why;
  }
  services_.options = nullptr;
}

TEST_F(CardOptionTextTest, ACardsMarkCarriesTheTimeUntilItExpires) {
  // Holds the time still while the test runs, so the span up to the expiry cannot shrink between
  // Begin and the check.
  Kt::ManualClock clock;
  const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  texts_.Set(5024, L"tt5024");
  texts_.Set(5025, L"tt5025");
  QdBase_Item item = WithSockets(kWeapon, 1, 0, 0, kCardValue);
  SCardExpireInfo expiry;
  // From 1 March 00:00 to 4 March 12:00 is three and a half days. The text shows 3, so the started
  // day is dropped and not rounded up.
  expiry.expire = Kt::PackedTime(win32::SYSTEMTIME{2024, 3, 0, 4, 12, 0, 0, 0});
  item.SetExtendData(expiry);
  EXPECT_EQ(MakeSocketMarkText(item, Hub().GetItemDefMgr()),
            L"tt40012tt5035tt40011\n#201 (tt5024:3tt5025)\ntt40068tt40021Power +12tt40011\ntt790178\n");
}

// Once the item's card date has come, the card's lines are marked inactive.
TEST_F(CardOptionTextTest, AnExpiredCardsLinesAreMarked) {
  Kt::ManualClock clock;
  // 10 March lies after the expiry of 4 March 12:00, so the card has run out. Text 40061 then
  // stands between the heading and the option line.
  const win32::SYSTEMTIME start{2024, 3, 0, 10, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  texts_.Set(40061, L"tt40061");
  QdBase_Item item = WithSockets(kWeapon, 1, 0, 0, kCardValue);
  SCardExpireInfo expiry;
  expiry.expire = Kt::PackedTime(win32::SYSTEMTIME{2024, 3, 0, 4, 12, 0, 0, 0});
  item.SetExtendData(expiry);
  const std::wstring text = MakeSocketMarkText(item, Hub().GetItemDefMgr());
  EXPECT_NE(text.find(L"\ntt40068tt40021tt40061Power +12tt40011\ntt790178\n"), std::wstring::npos) << MB(text);
  const QdBase_Item card = OneItemOf(kCard);
  std::wstring plain;
  // The same row asked for directly stays unmarked: the expiry is kept on the item that holds the
  // card, and this call is given only the card.
  MakeCardOptionText(card, Hub().GetItemDefMgr().GetDef(kCard), kRow, plain, false);
  EXPECT_EQ(plain, L"Power +12tt40011\n") << "no item to ask";
}

}  // namespace
