// The event view as the program installs it: the request chain through the
// dispatcher fills the window's two lists, the shown entry with its reward
// groups or coupon items, and the claim, with the game clock standing at
// 2026-12-31 12:00:00.
#include "client/features/dungeon_events/EventView.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/dungeon_events/tests/ProgramRouting.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr int32_t kItemName = 900;

// Numbers the ids from 0: FRM_REWARD with a count of 3 gives FRM_REWARD0 to FRM_REWARD2.
std::string Repeat(const char* tag, const char* id, int count, const char* inner = "") {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += std::string("<") + tag + " ID=\"" + id + std::to_string(i) + "\" W=\"10\" H=\"10\">" + inner + "</" + tag +
           ">";
  }
  return out;
}

// Holds the parts under the ids the tests look up. EVENT_ROW is the element both lists name for
// their rows. SFRM_EVENT_TYPE0 holds three reward groups of ten icons each, ICON_REWARD0 to
// ICON_REWARD29, and SFRM_EVENT_TYPE1 the three items of a coupon event. SFRM_EVENT_COUPON stands
// outside the window as a form of its own.
std::string EventLayout() {
  return "<XUI><CHECK_BUTTON ID=\"EVENT_ROW\" W=\"120\" H=\"10\"/><FORM ID=\"SFRM_EVENT_COUPON\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"SFRM_EVENT\" W=\"400\" H=\"400\">"
         "<LIST ID=\"LST_EVENT0\" W=\"120\" H=\"100\" ELEMENT_ID=\"EVENT_ROW\"/>"
         "<LIST ID=\"LST_EVENT1\" W=\"120\" H=\"100\" ELEMENT_ID=\"EVENT_ROW\"/>"
         "<FORM ID=\"SFRM_EVENT_TITLE\" W=\"100\" H=\"10\"/><FORM ID=\"SFRM_PERIOD\" W=\"100\" H=\"10\"/>"
         "<FORM ID=\"SFRM_CONTENT\" W=\"100\" H=\"10\"/><BUTTON ID=\"BTN_TAKE_ITEM\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_BACKGROUND\" W=\"10\" H=\"10\">" +
         Repeat("FORM", "SFRM_EVENT_ITEM_BG", 2) + "</FORM><FORM ID=\"SFRM_EVENT_TYPE0\" W=\"300\" H=\"300\">" +
         Repeat("FORM", "FRM_REWARD", 3) + Repeat("ICON", "ICON_REWARD", 30) + Repeat("FORM", "FRM_DISABLE", 30) +
         "</FORM><FORM ID=\"SFRM_EVENT_TYPE1\" W=\"300\" H=\"300\">" +
         Repeat("FORM", "SFRM_ITEM", 3, "<ICON ID=\"ICN_ICON\" W=\"10\" H=\"10\"/>") + "</FORM></FORM></XUI>";
}

// Packed: bits 0-5 year - 2000, 6-9 month, 10-14 day, 15-19 hour,
// 20-25 minute, 26-31 second; all in December 2026.
uint32_t Packed(uint32_t day, uint32_t hour, uint32_t minute = 0, uint32_t second = 0) {
  // The fields fill the 32 bits exactly. Packed(30, 0) is 26 + 768 + 30720 = 31514, midnight at
  // the start of the 30th.
  return 26u | 12u << 6 | day << 10 | hour << 15 | minute << 20 | second << 26;
}

// The length counts UTF-16 units, not bytes: 4 for "Snow".
void PutText(vtest::Bytes& out, const char16_t* text) {
  vtest::PutU32(out, static_cast<uint32_t>(std::u16string_view(text).size()));
  vtest::PutUtf16(out, text);
}

void PutEvent(vtest::Bytes& out, uint32_t no, uint32_t begin, uint32_t end, const char16_t* title) {
  vtest::PutU32(out, no);
  vtest::PutU32(out, begin);
  vtest::PutU32(out, end);
  PutText(out, title);
  PutText(out, u"About it");
}

void PutReward(vtest::Bytes& out, uint32_t no, uint32_t eventNo, const char16_t* name, uint32_t firstItem) {
  vtest::PutU32(out, no);
  vtest::PutU32(out, eventNo);
  PutText(out, name);
  // Ten item numbers are written in any case. With firstItem 120 they are 120, 121 and eight
  // zeros; with 0 all ten are zero, which makes an empty group.
  for (uint32_t p = 0; p < 10; ++p) vtest::PutU32(out, p < 2 && firstItem != 0 ? firstItem + p : 0);
}

// Writes six 16-bit fields, the last three setting the time to midnight, and a 32-bit zero: 16
// bytes in all.
void PutStamp(vtest::Bytes& out, uint16_t year, uint16_t month, uint16_t day) {
  for (uint16_t field : {year, month, day, uint16_t{0}, uint16_t{0}, uint16_t{0}}) vtest::PutU16(out, field);
  vtest::PutU32(out, 0);
}

// A coupon event running from 2026-12-30 to 2027-01-02 unless it ends on
// the 31st at midnight.
void PutCoupon(vtest::Bytes& out, uint32_t no, uint32_t type, const char16_t* title, uint32_t items[3],
               bool ended = false) {
  // items must point to three numbers, since an array parameter is only a pointer and the loop
  // below reads three.
  vtest::PutU32(out, no);
  vtest::PutU32(out, type);
  PutText(out, title);
  PutText(out, u"Coupon text");
  PutStamp(out, 2026, 12, 30);
  if (ended) {
    // Midnight of the 31st is twelve hours before the time on the tests' clock, so the event is
    // over.
    PutStamp(out, 2026, 12, 31);
  } else {
    PutStamp(out, 2027, 1, 2);
  }
  vtest::PutU32(out, 0);
  for (int k = 0; k < 3; ++k) vtest::PutU32(out, items[k]);
  // These 72 zero bytes stand between the items and the three closing numbers; without them the
  // next coupon event in the body would be read from the wrong place.
  out.insert(out.end(), 24 + 48, 0);
  for (int k = 0; k < 3; ++k) vtest::PutU32(out, 0);
}

// Runs the program's packet route and script functions against a clock set by hand. SetUp prepares
// texts, items and scripts; OpenWithEverything then sends the lists that open the window. Part,
// Rows, Row and Icons use that window unchecked, so it must be open.
class EventViewTest : public partytest::PartyTest {
 protected:
  // The installation below changes the program's ports and registrations.
  ProgramInstallScope installed;
  void SetUp() override {
    PartyTest::SetUp();
    clock->SetLocalTime(2026, 12, 31, 12);
    // In SYSTEMTIME the day of the week stands between month and day, hence the 0 before 31. Both
    // clocks get the same noon, against which the events below are running or over.
    const win32::SYSTEMTIME noon{2026, 12, 0, 31, 12, 0, 0, 0};
    ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&noon, &noon));
    ASSERT_TRUE(Load(EventLayout()));
    ASSERT_TRUE(ProgramRouting());
    texts.SetText(1989, L"Period");
    texts.SetText(1987, L"Coupon");
    texts.SetText(1961, L"Claim");
    texts.SetText(19931, L"Items");
    DefTables tables;
    tagTblDefStrings name;
    name.textNo = kItemName;
    name.text = L"Item";
    tabletest::At<tablepos::kDefStrings>(tables).emplace(tagTBL_KEY<int>(kItemName), name);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    // Items 5 and 7 are the ones the coupon event "Gift" carries; both take their name from text
    // 900.
    for (int32_t itemNo : {5, 7}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      row.m0[1] = kItemName;
      row.abilRows[0] = itemNo;
      rows[tagTBL_KEY<int>(itemNo)] = row;
      abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallDungeonEvents();
    ASSERT_TRUE(QdScripting::Init());
    // Puts a message box in place that only records its arguments, in the form "4504,true", so
    // that a test can check which text was asked for.
    ASSERT_EQ(Run("boxes = '' function CommonMsgBoxByTextTable(n, k) boxes = boxes .. n .. ',' .. tostring(k) end"),
              "");
    friendtest::Sent().clear();
  }
  void TearDown() override {
    // The event view is one instance for the program, so empty lists are sent to clear it: no
    // events and no rewards, then no coupon events.
    Dispatch(86, "00 00 00 00 00 00 00 00");
    Dispatch(17164, "00 00 00 00");
    QdScripting::Terminate();
    // The tables and the item definitions are shared too, and are filled again with nothing.
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    dungeontest::ItemDefs().Build();
    clock.reset();
    Kt::TSingleton<QdGameClock>::Instance().ReadTestTime(nullptr);
    PartyTest::TearDown();
  }
  static bool Dispatch(uint16_t type, const vtest::Bytes& body) {
    Kt::Stream packet;
    packet.Push(body.data(), body.size());
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
  static bool Dispatch(uint16_t type, const char* hex) { return Dispatch(type, vtest::HexBytes(hex)); }
  XUI::CXUI_Wnd* Window() { return manager->FindOpen(L"SFRM_EVENT"); }
  XUI::CXUI_Wnd* Part(const wchar_t* area, const std::wstring& id) {
    return Window()->GetControl(area)->GetControl(id);
  }
  // The numbers the list's rows carry, in row order.
  std::vector<uint32_t> Rows(int list) {
    std::vector<uint32_t> out;
    auto* kList = dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LST_EVENT" + std::to_wstring(list)));
    for (XUI::tagListItem* item = kList->FirstItem(); item != nullptr; item = kList->NextItem(item)) {
      uint32_t number = 0;
      item->pWnd->CopyCustomDataTo(&number, sizeof(number));
      out.push_back(number);
    }
    return out;
  }
  XUI::CXUI_Wnd* Row(int list, int index) {
    auto* kList = dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LST_EVENT" + std::to_wstring(list)));
    return kList->VGetItemAt(index)->pWnd;
  }
  // "+" for each shown icon of the group, "-" for each hidden one.
  std::string Icons(int group) {
    std::string out;
    // Group 1 covers ICON_REWARD10 to ICON_REWARD19.
    for (int p = 0; p < 10; ++p) {
      out += Part(L"SFRM_EVENT_TYPE0", L"ICON_REWARD" + std::to_wstring(group * 10 + p))->VIsVisible() ? "+" : "-";
    }
    return out;
  }
  static void Select(XUI::CXUI_Wnd* row) { CallScript("ViewSelectEventInfo", lwUIWnd(row)); }
  void Claim() { CallScript("GetEventItem", lwUIWnd(Window()->GetControl(L"BTN_TAKE_ITEM"))); }
  static std::string Box() { return Run("if boxes ~= '' then error(boxes) end"); }

  // Two running events, the first with four reward groups; one ended, one
  // whose start is this very second; then two coupon events (kind 1002 with
  // items 5, 0, 7 and kind 1001) and an ended one.

  void OpenWithEverything() {
    vtest::Bytes events;
    vtest::PutU32(events, 4);
    // Event 20 is sent before 10, so that the list's order by number shows.
    PutEvent(events, 20, Packed(30, 0), Packed(31, 23, 59), u"Winter");
    PutEvent(events, 10, Packed(1, 0), Packed(31, 23), u"Snow");
    // Event 30 ended one second before the clock's noon. Event 5 starts at noon itself and is not
    // running yet, since the start must lie before now.
    PutEvent(events, 30, Packed(1, 0), Packed(31, 11, 59, 59), u"Ended");
    PutEvent(events, 5, Packed(31, 12), Packed(31, 13), u"Boundary");
    vtest::PutU32(events, 6);
    // The groups are sent out of order but shown by their number, so "Fourth" is the one left
    // without a place.
    PutReward(events, 4, 10, u"Fourth", 140);
    PutReward(events, 2, 10, u"Second", 120);
    PutReward(events, 3, 10, u"Third", 130);
    PutReward(events, 1, 10, u"First", 110);
    // Reward number 1 is used under three events; groups are matched by event number first, so
    // they do not collide.
    PutReward(events, 1, 20, u"Only", 0);
    PutReward(events, 1, 30, u"Gone", 300);
    ASSERT_TRUE(Dispatch(86, events));
    // Sent() must be empty on entry, as this count would include whatever was sent before.
    ASSERT_EQ(friendtest::Sent().size(), 1u);
    EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("0B 43")) << "the coupon list asked after the events";
    EXPECT_EQ(manager->FindOpen(L"SFRM_EVENT"), nullptr) << "only the coupon list opens the window";
    vtest::Bytes coupons;
    vtest::PutU32(coupons, 3);
    uint32_t items[3] = {5, 0, 7};
    uint32_t none[3] = {0, 0, 0};
    PutCoupon(coupons, 9, 1002, u"Gift", items);
    PutCoupon(coupons, 8, 1001, u"Claimable", none);
    PutCoupon(coupons, 3, 1001, u"Over", none, true);
    ASSERT_TRUE(Dispatch(17164, coupons));
    ASSERT_NE(Window(), nullptr);
  }

  // Held by pointer so that TearDown can destroy it before the base fixture is torn down.
  std::unique_ptr<Kt::ManualClock> clock = std::make_unique<Kt::ManualClock>();
};

TEST_F(EventViewTest, TheChainListsRunningEntriesAndShowsTheFirstEventsThreeRewardGroups) {
  ASSERT_EQ(Run("CallEventViewUI()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("55 00"));
  friendtest::Sent().clear();
  OpenWithEverything();
  EXPECT_EQ(Rows(0), (std::vector<uint32_t>{10, 20})) << "by number; the boundary second is kept but not listed";
  EXPECT_EQ(Rows(1), (std::vector<uint32_t>{8, 9}));
  EXPECT_EQ(Window()->GetControl(L"SFRM_EVENT_TITLE")->Text(), L"Snow");
  EXPECT_EQ(Window()->GetControl(L"SFRM_CONTENT")->Text(), L"About it");
  // Month, day and time are not padded, hence 12-1 and 0:0.
  EXPECT_EQ(Window()->GetControl(L"SFRM_PERIOD")->Text(), L"Period : 2026-12-1 0:0 ~ 2026-12-31 23:0");
  EXPECT_EQ(Window()->GetControl(L"BTN_TAKE_ITEM")->Text(), L"Coupon");
  EXPECT_TRUE(Window()->GetControl(L"SFRM_EVENT_TYPE0")->VIsVisible());
  EXPECT_FALSE(Window()->GetControl(L"SFRM_EVENT_TYPE1")->VIsVisible());
  EXPECT_FALSE(Window()->GetControl(L"FRM_BACKGROUND")->GetControl(L"SFRM_EVENT_ITEM_BG1")->VIsVisible());
  EXPECT_EQ(Part(L"SFRM_EVENT_TYPE0", L"FRM_REWARD0")->Text(), L"First");
  EXPECT_EQ(Part(L"SFRM_EVENT_TYPE0", L"FRM_REWARD2")->Text(), L"Third") << "the fourth group is not shown";
  EXPECT_EQ(Icons(1), "++--------");
  uint32_t item = 0;
  ASSERT_TRUE(Part(L"SFRM_EVENT_TYPE0", L"ICON_REWARD11")->CopyCustomDataTo(&item, sizeof(item)));
  EXPECT_EQ(item, 121u);

  // The event with one empty group after three: groups 1 and 2 empty.
  ASSERT_TRUE(EventView::ShowEventInfo(20, *Window(), EventView::kEventKind));
  // Event 20 has a single group without items. The texts and icons left from event 10 must be gone
  // from the other two places.
  EXPECT_EQ(Part(L"SFRM_EVENT_TYPE0", L"FRM_REWARD0")->Text(), L"Only");
  EXPECT_EQ(Icons(0), "----------");
  EXPECT_EQ(Part(L"SFRM_EVENT_TYPE0", L"FRM_REWARD1")->Text(), L"");
  EXPECT_EQ(Icons(2), "----------");

  // Nothing under that number: every text empty, the claim number gone.
  EXPECT_FALSE(EventView::ShowEventInfo(30, *Window(), EventView::kEventKind));
  EXPECT_EQ(Window()->GetControl(L"SFRM_EVENT_TITLE")->Text(), L"");
  EXPECT_EQ(Window()->GetControl(L"SFRM_PERIOD")->Text(), L"");
  EXPECT_EQ(Window()->GetControl(L"BTN_TAKE_ITEM")->GetCustomDataSize(), 0u);
}

TEST_F(EventViewTest, ARepeatedRunningCouponNumberEmptiesTheCouponList) {
  OpenWithEverything();
  vtest::Bytes coupons;
  vtest::PutU32(coupons, 3);
  uint32_t none[3] = {0, 0, 0};
  PutCoupon(coupons, 8, 1001, u"Claimable", none);
  PutCoupon(coupons, 9, 1001, u"First", none);
  PutCoupon(coupons, 9, 1001, u"Repeated", none);
  ASSERT_TRUE(Dispatch(17164, coupons));
  // 8 and the first 9 are collected before the second 9 fails. CollectCouponEvents then returns
  // false, and the titles gathered so far are not listed either.
  EXPECT_TRUE(Rows(1).empty()) << "the collection fails at the repeated number";
  EXPECT_EQ(Rows(0), (std::vector<uint32_t>{10, 20})) << "the event list is not touched";
}

TEST_F(EventViewTest, ACouponRowShowsItsItemsAndOnlyClaimableKindsAreClaimed) {
  OpenWithEverything();
  friendtest::Sent().clear();
  Select(Window()->GetControl(L"LST_EVENT1"));  // not a row: nothing changes
  EXPECT_EQ(Window()->GetControl(L"SFRM_EVENT_TITLE")->Text(), L"Snow");
  // Row 1 of the coupon list is event 9, "Gift", as the rows stand in the order 8, 9.
  Select(Row(1, 1));
  auto* gift = dynamic_cast<XUI::CXUI_CheckButton*>(Row(1, 1));
  EXPECT_TRUE(gift->GetCheckState());
  EXPECT_TRUE(gift->IsClickLock());
  // The two lists share one selection: with a coupon row checked, the first event's row is not.
  EXPECT_FALSE(dynamic_cast<XUI::CXUI_CheckButton*>(Row(0, 0))->GetCheckState());
  EXPECT_EQ(Window()->GetControl(L"SFRM_EVENT_TITLE")->Text(), L"Gift");
  EXPECT_EQ(Window()->GetControl(L"BTN_TAKE_ITEM")->Text(), L"Claim");
  EXPECT_TRUE(Window()->GetControl(L"SFRM_EVENT_TYPE1")->VIsVisible());
  EXPECT_EQ(Window()->GetControl(L"SFRM_EVENT_TYPE1")->Text(), L"Items");
  EXPECT_TRUE(Part(L"SFRM_EVENT_TYPE1", L"SFRM_ITEM0")->VIsVisible());
  // Item 0 is an empty place: its cell is hidden, and item 7 stays in the third cell rather than
  // moving up.
  EXPECT_FALSE(Part(L"SFRM_EVENT_TYPE1", L"SFRM_ITEM1")->VIsVisible());
  EXPECT_TRUE(Part(L"SFRM_EVENT_TYPE1", L"SFRM_ITEM2")->VIsVisible());
  EXPECT_EQ(Part(L"SFRM_EVENT_TYPE1", L"SFRM_ITEM2")->Text(), L"Item");
  EXPECT_EQ(Part(L"SFRM_EVENT_TYPE1", L"SFRM_ITEM2")->GetControl(L"ICN_ICON")->GetCustomDataSize(), 8u);
  EXPECT_TRUE(friendtest::Sent().empty()) << "a selection sends nothing";

  struct Case {
    uint32_t type;
    bool claimed;
  };
  // The claimable kinds lie above 1000 and below 2000; the four cases stand on both sides of each
  // end.
  for (const Case& c : {Case{1000, false}, Case{1001, true}, Case{1999, true}, Case{2000, false}}) {
    // Each round replaces the whole coupon list, so event 12 has only the kind under test.
    vtest::Bytes coupons;
    vtest::PutU32(coupons, 1);
    uint32_t none[3] = {0, 0, 0};
    PutCoupon(coupons, 12, c.type, u"Kind", none);
    ASSERT_TRUE(Dispatch(17164, coupons));
    ASSERT_TRUE(EventView::ShowEventInfo(12, *Window(), EventView::kCouponKind));
    // Cleared after the list and the shown entry are set, so that what is counted can only come
    // from the claim.
    friendtest::Sent().clear();
    Claim();
    if (c.claimed) {
      ASSERT_EQ(friendtest::Sent().size(), 1u) << c.type;
      // The packet type comes low byte first, then the coupon event's number, 12, in four bytes.
      EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("09 43 0C 00 00 00")) << c.type;
    } else {
      EXPECT_TRUE(friendtest::Sent().empty()) << c.type;
    }
  }
}

TEST_F(EventViewTest, TheEventsRewardButtonOpensTheCouponWindowAndAFailedClaimShowsItsText) {
  OpenWithEverything();
  // The window first shows event 10, which is not a coupon event, so the button leads to the
  // coupon form.
  Claim();
  EXPECT_NE(manager->FindOpen(L"SFRM_EVENT_COUPON"), nullptr);
  ASSERT_TRUE(Dispatch(17162, "00 00 00 00"));
  EXPECT_EQ(Box(), "") << "success shows nothing";
  ASSERT_TRUE(Dispatch(17162, "21 4E 00 80"));
  // Compared inside the script, because Lua puts the place of the error before the text and the
  // result of Box() could not be matched exactly.
  EXPECT_EQ(Run("if boxes ~= '4504,true' then error(boxes) end"), "");
}

}  // namespace
