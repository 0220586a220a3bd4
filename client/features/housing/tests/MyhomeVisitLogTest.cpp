// The visit log as the program runs it: the entries from their bytes,
// newest first a page at a time, private comments, the delete button, the
// visit count's worth, and one accepted comment a minute on the tick.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/util/ClockService.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/home/QdHome.h"
#include "rules/items/SItemPos.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Each BUILD element repeats its target with a number from 0 added to the ID: three rows
// FRM_ITEM_SLOT0 to 2 and five page buttons CBTN_NUM0 to 4. The three rows set the page size that
// the page test counts with.
const char kVisitLogLayout[] = R"(<XUI>
  <FORM ID="SFRM_MYHOME_VISIT_LIST" W="300" H="300"><FORM ID="SFRM_LINE_BOX" W="200" H="20">
    <FORM ID="SFRM_AU_BOX" W="9" H="9"/></FORM>
    <FORM ID="SFRM_BODY_SHD" Y="30" W="300" H="260"><FORM ID="FRM_ITEM_SLOT" W="280" H="40">
      <FORM ID="FRM_ARROW" W="9" H="9"/><FORM ID="SFRM_COMMENT" Y="10" W="200" H="9">
        <FORM ID="FRM_PRIVATE" W="9" H="9"/></FORM><BUTTON ID="BTN_DELETE" Y="20" W="9" H="9"/></FORM>
      <BUILD ID="BLD_ITEM_SLOT" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="1" Y_COUNT="3" Y_GAB="40"/>
      <CHECK_BUTTON ID="CBTN_NUM" Y="200" W="20" H="20"/>
      <BUILD ID="BLD_PAGENUM" TARGET_ID="CBTN_NUM" X_COUNT="5" Y_COUNT="1" X_GAB="30"/></FORM></FORM>
  <FORM ID="SFRM_MYHOME_USE_VISIT_COUNT" W="100" H="50"><FORM ID="SFRM_BODY_SHD" W="100" H="50">
    <FORM ID="SFRM_VISTOR_COUNT" W="9" H="9"/><FORM ID="IMG_EXP_BG" W="9" H="9"/></FORM></FORM>
  <FORM ID="ROW_BUFF" W="100" H="12"><CHECK_BUTTON ID="CBTN_CHECK" W="9" H="9"/></FORM>
  <FORM ID="SFRM_MYHOME_WRITE_VISIT_COMMENT" W="200" H="200"><FORM ID="SFRM_BODY_SHD" W="200" H="100">
    <FORM ID="SFRM_COMMENT_WRITE" W="200" H="50"><EDIT ID="MEDT_COMMENT_WRITE" W="150" H="40"/></FORM>
    <CHECK_BUTTON ID="BTN_PRIVATE" Y="60" W="9" H="9"/></FORM>
    <LIST ID="LIST_MYHOME_BUFF_LIST" Y="110" W="150" H="80" ELEMENT_ID="ROW_BUFF"/></FORM>
</XUI>)";

// 7 March 2026 at the hour, packed.
std::string At(int hour) {
  // The year fills the lowest 6 bits, the month starts at bit 6, the day at bit 10 and the hour at
  // bit 15. Hour 9 gives 0x49CDA, written low byte first as "DA 9C 04 00".
  const uint32_t bits = 26u | 3u << 6 | 7u << 10 | static_cast<uint32_t>(hour) << 15;
  char hex[16];
  std::snprintf(hex, sizeof(hex), "%02X %02X %02X %02X", bits & 0xFF, bits >> 8 & 0xFF, bits >> 16 & 0xFF, bits >> 24);
  return hex;
}

// An entry: its GUID byte, the visitor's, the one-letter name and comment,
// the hour, the private flag.
std::string Entry(const char* guid, const char* visitor, const char* letter, int hour, const char* isPrivate) {
  // Name and comment are each a four-byte length and then two-byte characters: the letter "41"
  // makes the name "A", and 63 makes every comment "c". The closing space lets entries be joined
  // into one log.
  return partytest::GuidHex(guid) + partytest::GuidHex(visitor) + "01 00 00 00 " + letter + " 00 01 00 00 00 63 00 " +
         At(hour) + " " + isPrivate + " ";
}

// Messages go in through Dispatch or Answer and clicks through script calls, while results are
// read from windows, message boxes and the sent bytes. The house the player stands in is shared by
// the tests' steps, which change its owner and its values to reach the different refusals.
class MyhomeVisitLogTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    ASSERT_TRUE(Load(kVisitLogLayout));
    // The marks stand for an entry's place and name in the first text, which gives "1. G", and for
    // the experience in the second.
    texts.SetText(201675, L"#MARK1#. #MARK2#");
    texts.SetText(201704, L"got #MARK1#");
    // This GUID is the one that sent comments carry, as GuidHex("AA") in the expected bytes.
    house.SetID(friendtest::GuidOf(L'A'));
  }
  XUI::CXUI_Wnd* Log() const { return Window(L"SFRM_MYHOME_VISIT_LIST"); }
  XUI::CXUI_Wnd* Row(int i) const {
    return Child(Child(Log(), L"SFRM_BODY_SHD"), (L"FRM_ITEM_SLOT" + std::to_wstring(i)).c_str());
  }
  // The tick moves only when a test sets it, so a minute passes without waiting.
  Kt::ManualClock clock;
};

TEST_F(MyhomeVisitLogTest, SevenVisitsMakeThreePagesNewestFirstWithPrivateCommentsHidden) {
  // With another owner, the only reason left for a delete button is that the player wrote the
  // entry.
  house.SetOwnerGuid(friendtest::GuidOf(L'9'));  // someone else's house
  // The visit count is a value of the house and not the length of the log: 12 is shown beside
  // seven entries.
  house.SetAbil(6109, 12);
  std::string log = "07 00 00 00 ";
  // Sent oldest first; the hours order them.
  const char* letters[] = {"41", "42", "43", "44", "45", "46", "47"};
  // Entry i is named by the letter i places after A and dated hour 9 + i, so G at hour 15 is the
  // newest and comes first. The last two are private, and only the last is by GUID 11, the player.
  for (int i = 0; i < 7; ++i) {
    char guid[4];
    std::snprintf(guid, sizeof(guid), "%02X", static_cast<unsigned>(0x31 + i));
    log += Entry(guid, i == 6 ? "11" : "22", letters[i], 9 + i, i >= 5 ? "01" : "00");
  }
  ASSERT_TRUE(Dispatch(17240, "00 00 00 00 " + log));
  ASSERT_NE(Log(), nullptr);
  EXPECT_EQ(Child(Child(Log(), L"SFRM_LINE_BOX"), L"SFRM_AU_BOX")->Text(), L"12");
  const struct {
    int row;
    const wchar_t* arrow;
    const wchar_t* comment;
    bool privateMark;
    bool deletable;
  } rows[] = {
      {0, L"1. G", L"c", false, true},    // the player's own private comment
      {1, L"2. F", L"", true, false},     // another's private comment
      {2, L"3. E", L"c", false, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Child(Row(r.row), L"FRM_ARROW")->Text(), r.arrow);
    EXPECT_EQ(Child(Row(r.row), L"SFRM_COMMENT")->Text(), r.comment) << r.row;
    EXPECT_EQ(Child(Child(Row(r.row), L"SFRM_COMMENT"), L"FRM_PRIVATE")->VIsVisible(), r.privateMark) << r.row;
    EXPECT_EQ(Child(Row(r.row), L"BTN_DELETE")->IsEnable(), r.deletable) << r.row;
  }
  // Page buttons count from 0, so this is page three. Two full pages take six entries, which
  // leaves number 7 alone in the first row with the other two rows hidden.
  auto* third = dynamic_cast<XUI::CXUI_CheckButton*>(Child(Child(Log(), L"SFRM_BODY_SHD"), L"CBTN_NUM2"));
  ASSERT_NE(third, nullptr);
  CallScript("OnClickMyhomeVisitLogPage", lwUIWnd(third));
  EXPECT_EQ(Child(Row(0), L"FRM_ARROW")->Text(), L"7. A");
  EXPECT_FALSE(Row(1)->VIsVisible());
  EXPECT_FALSE(Row(2)->VIsVisible());
  // A log whose count cannot fit empties the kept one.
  ASSERT_TRUE(Dispatch(17240, "00 00 00 00 02 00 00 00 " + Entry("31", "22", "41", 9, "00")));
  // The count says two and the bytes hold one entry. Neither that entry nor the seven from before
  // may remain, although the message itself counts as handled.
  EXPECT_TRUE(QdHomeRenew::Instance().VisitLog().empty());
}

TEST_F(MyhomeVisitLogTest, TheVisitCountIsWorthItsPowerInExperience) {
  // The worth grows faster than the count: one visit gives 100, while a hundred give 10900 and not
  // 10000. No visits give a message box and no window.
  const struct {
    int32_t visits;
    const char* boxes;
    const wchar_t* exp;
  } cases[] = {{100, "", L"10900"}, {1, "", L"100"}, {0, "201709,1 ", nullptr}};
  for (const auto& c : cases) {
    // Boxes and window are cleared for each case, since a window left from the case before could
    // pass for a new one.
    ResetBoxes();
    manager->Close(L"SFRM_MYHOME_USE_VISIT_COUNT");
    house.SetAbil(6109, c.visits);
    ASSERT_EQ(Run("OnMyhomeVisitListUseCountBtn()"), "");
    EXPECT_EQ(Boxes(), c.boxes) << c.visits;
    if (c.exp == nullptr) continue;
    XUI::CXUI_Wnd* body = Child(Window(L"SFRM_MYHOME_USE_VISIT_COUNT"), L"SFRM_BODY_SHD");
    ASSERT_NE(body, nullptr) << c.visits;
    EXPECT_EQ(Child(body, L"IMG_EXP_BG")->Text(), c.exp) << c.visits;
  }
  // The count is still 0 from the last case, yet the box is 201725 and not 201709: whose house it
  // is gets checked before the count.
  house.SetOwnerGuid(friendtest::GuidOf(L'9'));
  ResetBoxes();
  ASSERT_EQ(Run("OnMyhomeVisitListUseCountBtn()"), "");
  EXPECT_EQ(Boxes(), "201725,1 ") << "not the player's house";
}

TEST_F(MyhomeVisitLogTest, OneAcceptedCommentAMinuteAlsoAcrossTheTickWrap) {
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_MYHOME_WRITE_VISIT_COMMENT", false, L"");
  ASSERT_NE(window, nullptr);
  XUI::CXUI_Wnd* writing = Child(Child(window, L"SFRM_BODY_SHD"), L"SFRM_COMMENT_WRITE");
  // The minute runs from the last accepted comment, as an unsigned difference of ticks. The second
  // step comes 30000 ms after a refused comment and still goes out. For the third, 0x00000DA0
  // minus 0xFFFF7530 wraps to 39024 ms, too early; for the fourth the difference is 95536 ms,
  // enough. A signed or plain comparison would go wrong at the wrap.
  const struct {
    uint32_t tick;
    bool accepted;  // the server accepts what was sent
    bool sent;
  } steps[] = {
      {0xFFFF0000u, false, true},  // refused by the server: no stamp
      {0xFFFF7530u, true, true},   // 30 s on: sent, accepted
      {0x00000DA0u, false, false}, // 30 s later, past the wrap
      {0x0000EA60u, false, true},  // a minute after the accepted one
  };
  for (const auto& s : steps) {
    clock.SetTick(s.tick);
    friendtest::Sent().clear();
    ResetBoxes();
    // Typed anew for each step, so no step depends on what the send before left in the edit.
    Type(writing, L"MEDT_COMMENT_WRITE", L"hi");
    CallScript("SendMyhomeVisitComment", lwUIWnd(window));
    ASSERT_EQ(friendtest::Sent().size(), s.sent ? 1u : 0u) << std::hex << s.tick;
    if (!s.sent) {
      EXPECT_EQ(Boxes(), "201703,1 ");
      continue;
    }
    // After two leading bytes come the house's GUID, the length 2 with "hi" in two-byte
    // characters, the private flag 0, and a four-byte count of 0 buff items.
    EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("53 43 " + partytest::GuidHex("AA") +
                                                     "02 00 00 00 68 00 69 00 00 00 00 00 00"));
    // The server's answer decides whether the time is kept, so it has to arrive before the next
    // step. The refusal is 0x80004005, low byte first.
    ASSERT_TRUE(Dispatch(17237, s.accepted ? "00 00 00 00" : "05 40 00 80"));
  }
}

TEST_F(MyhomeVisitLogTest, TheTickedBuffItemsGoWithTheCommentAndAreUnticked) {
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_MYHOME_WRITE_VISIT_COMMENT", false, L"");
  ASSERT_NE(window, nullptr);
  auto* buffs = dynamic_cast<XUI::CXUI_List*>(Child(window, L"LIST_MYHOME_BUFF_LIST"));
  ASSERT_NE(buffs, nullptr);
  // The unticked slot 4 lies between two ticked ones, so sending every row, or just the first
  // ones, would show in the bytes.
  const struct {
    uint8_t slot;
    bool ticked;
  } items[] = {{3, true}, {4, false}, {6, true}};
  for (const auto& item : items) {
    XUI::tagListItem* row = buffs->AddItem(std::wstring(), 0);
    ASSERT_NE(row, nullptr);
    // Each row carries its item's position as custom data, and the sent message is made from
    // these: 8 and 3, then 8 and 6.
    const SItemPos position(8, item.slot);
    row->pWnd->SetCustomData(&position, sizeof(position));
    dynamic_cast<XUI::CXUI_CheckButton*>(Child(row->pWnd, L"CBTN_CHECK"))->SetCheckState(item.ticked);
  }
  ASSERT_EQ(Run("particles = 0 function MyHome_DecoBuf_Particle(n) particles = n end"), "");
  dynamic_cast<XUI::CXUI_CheckButton*>(Child(Child(window, L"SFRM_BODY_SHD"), L"BTN_PRIVATE"))->SetCheckState(true);
  Type(Child(Child(window, L"SFRM_BODY_SHD"), L"SFRM_COMMENT_WRITE"), L"MEDT_COMMENT_WRITE", L"hi");
  CallScript("SendMyhomeVisitComment", lwUIWnd(window));
  EXPECT_EQ(friendtest::ScriptGlobal("particles"), "2");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // The same layout as a plain comment, but with the private flag 1, a count of 2, and then a pair
  // of bytes for each item: 08 03 and 08 06.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("53 43 " + partytest::GuidHex("AA") +
                                                   "02 00 00 00 68 00 69 00 01 02 00 00 00 08 03 08 06"));
  // Ticks left standing would send the same items again with the next comment.
  for (XUI::tagListItem* row = buffs->FirstItem(); row != nullptr; row = buffs->NextItem(row)) {
    EXPECT_FALSE(dynamic_cast<XUI::CXUI_CheckButton*>(Child(row->pWnd, L"CBTN_CHECK"))->GetCheckState());
  }
}

// The comment window asks for the record of the house the player stands in,
// any house, but none of a blocked one.
TEST_F(MyhomeVisitLogTest, TheCommentWindowIsAskedForWithTheHousesOwnAddress) {
  // House 300 is 0x12C and needs two bytes, so the byte order shows: town 4 as 04 00, house as 2C
  // 01 00 00. The closing 0F is the kind, 15.
  SHomeAddr address;
  address.Town = 4;
  address.House = 300;
  house.SetHomeAddress(address);
  house.SetOwnerGuid(friendtest::GuidOf(L'9'));
  ASSERT_EQ(Run("asked = tostring(ReserveMyhomeVisitComment())"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("asked"), "true");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("39 43 04 00 2C 01 00 00 0F"));
  house.SetAbil(6106, 2);
  ASSERT_EQ(Run("asked = tostring(ReserveMyhomeVisitComment())"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("asked"), "false");
  EXPECT_EQ(Boxes(), "201722,1 ") << "a blocked house";
  // The block is lifted first, so the next refusal can come only from the missing unit.
  house.SetAbil(6106, 0);
  home->SetMyHome(nullptr);
  ASSERT_EQ(Run("asked = tostring(ReserveMyhomeVisitComment())"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("asked"), "false");
  // The boxes are not reset in between, so the first refusal's box still leads the string.
  EXPECT_EQ(Boxes(), "201722,1 1923,1 ") << "a house without its unit";
  // Still the one request from the start: neither refusal sent anything.
  EXPECT_EQ(friendtest::Sent().size(), 1u);
}

// The answer of kind 15 opens the window for the house of its record:
// the edit emptied, the owner named, the buff list emptied.
TEST_F(MyhomeVisitLogTest, TheRecordOpensAnEmptyCommentWindowForItsHouse) {
  using housingtest::HouseBytes;
  // The mark takes the owner's name from the record, which gives "for Bo".
  texts.SetText(201686, L"for #MARK1#");
  HouseBytes record;
  record.houseGuid = partytest::GuidHex("AA");
  record.ownerName = "02 00 00 00 42 00 6F 00";  // "Bo"
  // The answer is handled and returns true even though no window opens, because the house cannot
  // be found as a pilot yet.
  ASSERT_TRUE(Answer("0F", record));
  EXPECT_EQ(Window(L"SFRM_MYHOME_WRITE_VISIT_COMMENT"), nullptr) << "the house unit is no pilot";

  // The house counts as a pilot from here to the end of the test, so this object has to stay in
  // scope while the answer is handled.
  const housingtest::RegisteredHouse registered(house);
  // A window left open with old text and a buff row shows that the answer really empties both; a
  // fresh window would be empty anyway.
  XUI::CXUI_Wnd* stale = manager->Activate(L"SFRM_MYHOME_WRITE_VISIT_COMMENT", false, L"");
  ASSERT_NE(stale, nullptr);
  Type(Child(Child(stale, L"SFRM_BODY_SHD"), L"SFRM_COMMENT_WRITE"), L"MEDT_COMMENT_WRITE", L"old");
  auto* buffs = dynamic_cast<XUI::CXUI_List*>(Child(stale, L"LIST_MYHOME_BUFF_LIST"));
  ASSERT_NE(buffs, nullptr);
  ASSERT_NE(buffs->AddItem(std::wstring(), 0), nullptr);

  ASSERT_TRUE(Answer("0F", record));
  XUI::CXUI_Wnd* window = Window(L"SFRM_MYHOME_WRITE_VISIT_COMMENT");
  ASSERT_NE(window, nullptr);
  XUI::CXUI_Wnd* body = Child(window, L"SFRM_BODY_SHD");
  EXPECT_EQ(body->Text(), L"for Bo");
  auto* edit = dynamic_cast<XUI::CXUI_Edit*>(Child(Child(body, L"SFRM_COMMENT_WRITE"), L"MEDT_COMMENT_WRITE"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->EditText(), L"");
  EXPECT_EQ(buffs->FirstItem(), nullptr);
}

// A script holding a home record opens the same window (the answer stays
// false here: no buff table is loaded); a nil record or a house that is no
// pilot opens nothing.
TEST_F(MyhomeVisitLogTest, AScriptsRecordOpensTheCommentWindowToo) {
  SHouseInfo record;
  // The record points to its house by GUID only, so it must match the house that gets registered
  // below.
  record.houseGuid = house.GetID();
  record.ownerName = L"Bo";
  texts.SetText(201686, L"for #MARK1#");
  EXPECT_FALSE(CallScriptBool("OnCallMyhomeVisitComment", nullptr)) << "a nil record";
  EXPECT_FALSE(CallScriptBool("OnCallMyhomeVisitComment", lua_tinker::Handle<SHouseInfo>{&record}))
      << "the house unit is no pilot";
  EXPECT_EQ(Window(L"SFRM_MYHOME_WRITE_VISIT_COMMENT"), nullptr);

  // Record and call stay the same as in the refused attempt; registering the house is the only
  // difference.
  const housingtest::RegisteredHouse registered(house);
  // The result is left unchecked, and the window below shows whether the call worked.
  CallScriptBool("OnCallMyhomeVisitComment", lua_tinker::Handle<SHouseInfo>{&record});
  XUI::CXUI_Wnd* window = Window(L"SFRM_MYHOME_WRITE_VISIT_COMMENT");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Child(window, L"SFRM_BODY_SHD")->Text(), L"for Bo");
}

}  // namespace
