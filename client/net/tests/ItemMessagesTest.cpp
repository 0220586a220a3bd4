// Item, money and cash messages, the hidden-item reward, gifts and the
// inventory shown for another character.
#include <string>

#include "client/net/state/OtherInventory.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/items/QdInventory.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::PutText;
using nettest::Received;

// Lays u32 fields back to back as a message body. Messages with 64-bit, 16-bit or text fields are
// built by hand in their tests.
vtest::Bytes MessageValues(std::initializer_list<uint32_t> values) {
  vtest::Bytes body;
  for (uint32_t value : values) vtest::PutU32(body, value);
  return body;
}

// Records both message box scripts, one given finished text and one given a text number. Chat
// warnings go to ports.Log() and windows are looked up by name, so a test picks the place where
// its message ends up.
class ItemMessagesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    RecordScripts({"CommonMsgBox", "CommonMsgBoxByTextTable"});
  }
};

TEST_F(ItemMessagesTest, MoneySplitsIntoUnitsExactlyForEveryAmount) {
  Text(401111, L"G");
  Text(401112, L"S");
  Text(401113, L"C");
  Text(2151, L".");
  // One G is 10000 and one S is 100, and a unit of zero is left out: 10001 gives "1G 1C" and 0
  // just the closing text. 16777299 is 1677 * 10000 + 72 * 100 + 99. It is odd and above 2 to the
  // power 24, so a single-precision float could not hold it and the last digits would be off.
  for (uint32_t amount : {0u, 10000u, 10001u, 16777299u}) Dispatch(13008, MessageValues({amount}));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(.,true) | CommonMsgBox(1G.,true) | CommonMsgBox(1G 1C.,true) | "
                           "CommonMsgBox(1677G 72S 99C.,true)");
}

// The first u64 is the bonus and the second the cash, as "5 bonus" before "6 cash" shows. With
// both at 0 a fixed text takes the place of the two lines. The later amounts of 5000000000 do not
// fit into 32 bits.
TEST_F(ItemMessagesTest, CashMessagesAndLargeValues) {
  Text(2152, L" cash");
  Text(2153, L" bonus");
  vtest::Bytes both;
  vtest::PutU64(both, 5);
  vtest::PutU64(both, 6);
  Dispatch(13009, both);
  Dispatch(13009, vtest::Bytes(16, 0));
  Text(550009, L"value %I64d");
  vtest::Bytes large;
  vtest::PutU64(large, 5000000000ull);
  Dispatch(12453, large);
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(5 bonus\n6 cash,true) | CommonMsgBox(iCash and iBouns are 0!,true) | "
                           "CommonMsgBox(value 5000000000,true)");
  vtest::Bytes amount;
  vtest::PutU16(amount, 3);
  vtest::PutU64(amount, 5000000000ull);
  // The expected warning is four parts run together: T900003, T900000, the amount 5000000000 and
  // T9.
  Texts({900003, 900000, 9});
  Dispatch(13313, amount);
  EXPECT_EQ(ports.Log(), "warn(T900003T9000005000000000T9|1,0)");
}

TEST_F(ItemMessagesTest, PlayerNoticesGoToTheirReaderWhole) {
  Dispatch(12802, MessageValues({81}));
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::ResultNotice, 12802, 81));
}

// The body is a date and time in six u16 fields, 13:59:59 at the end, followed by a u32, the item
// number and two position bytes. The last second of the hour shows as 0:0:0.
TEST_F(ItemMessagesTest, HiddenItemShowsWhatIsLeftOfTheHour) {
  Text(401008, L"%d:%d:%d");
  vtest::Bytes body;
  for (uint16_t field : {2024, 5, 6, 13, 59, 59}) vtest::PutU16(body, field);
  vtest::PutU32(body, 0);
  vtest::PutU32(body, 700);
  body.push_back(2);
  body.push_back(9);
  EXPECT_TRUE(Dispatch(154, body));
  XUI::CXUI_Wnd* window = OpenWindow(L"SFRM_HIDDEN_ITEM");
  ASSERT_NE(window, nullptr);
  XUI::CXUI_Wnd* message = window->GetControl(L"FRM_MESSAGE");
  EXPECT_EQ(message->Text(), L"0:0:0");
  int32_t itemNo = 0;
  // Item number and position travel as raw bytes in the controls' custom data, so the buffers must
  // have the size that was stored: four bytes for the number and two for the position.
  EXPECT_TRUE(message->CopyCustomDataTo(&itemNo, sizeof(itemNo)));
  EXPECT_EQ(itemNo, 700);
  uint8_t pos[2] = {};
  EXPECT_TRUE(window->GetControl(L"BTN_OK")->CopyCustomDataTo(pos, sizeof(pos)));
  EXPECT_EQ(pos[1], 9);
}

// The ground attribute is tested before the body is touched. With the bit set, reading stops after
// the two bytes of the message type; with it cleared, the same body opens the window.
TEST_F(ItemMessagesTest, GiftsAreNotReadOnGroundsWithoutThem) {
  Text(1994, L" sent");
  ports.groundAttr = 0x80000;
  vtest::Bytes body;
  PutText(body, u"Cy");
  Dispatch(16240, body);
  EXPECT_EQ(ReadPosition(), 2u);
  ports.groundAttr = 0;
  Dispatch(16240, body);
  XUI::CXUI_Wnd* gift = OpenWindow(L"FRM_GIFT_RECV");
  ASSERT_NE(gift, nullptr);
  std::wstring data;
  gift->GetCustomDataAsStr(data);
  EXPECT_EQ(data, L"Cy sent");
}

// This inventory is shared state that survives from one message to the next, so an item put there
// by hand must be gone after a message that brings none.
TEST_F(ItemMessagesTest, OtherInventoryIsReadAfreshAndFlagsShowTheirBox) {
  QdInventory& other = OtherCharacterInventory();
  QdBase_Item stale;
  stale.SetItemNo(5);
  stale.SetCount(1);
  ASSERT_EQ(other.SetItemDirect(stale, SItemPos(3, 1)), 0);
  vtest::Bytes body = MessageValues({0});
  body.push_back(0);
  body.push_back(0);
  body.insert(body.end(), {0, 0, 0, 0, 0, 0});
  Dispatch(13221, body);
  EXPECT_EQ(other.GetItem(SItemPos(3, 1), stale), Kt::E_FAIL) << "the inventory is emptied first";
  // Two messages with the flags 0 and 1 are sent and one box is expected, so one of the values
  // stays silent.
  Dispatch(160, MessageValues({0}));
  Dispatch(160, MessageValues({1}));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(699972,true)");
}

// The text takes the player's name, the value and the item's name in this order. The value 3
// arrives as "v3", a form that depends on the bonus given with the item's definition.
TEST_F(ItemMessagesTest, ItemValueMessagesByTheItemsBonusText) {
  Text(699982, L"%s got %s of %s");
  ItemDefs({{40, 12}});
  vtest::Bytes body;
  PutText(body, u"Di");
  vtest::PutU32(body, 40);
  vtest::PutU32(body, 3);
  Dispatch(119, body);
  EXPECT_EQ(ports.Log(), "warn(Di got v3 of I40|1,0)");
}

}  // namespace
