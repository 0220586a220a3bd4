/*
 * Calls the item request functions directly and compares the bytes they would send, held in
 * script_.sent, with packets written out by hand. SetUp fixes the server time and the safe's NPC,
 * so whole packets can be compared, headers included. Where a request needs more, such as a guild,
 * a worn pet or a yes/no box, the test first shows that nothing goes out without it, then supplies
 * it and expects the packet. Multi-byte numbers are expected low byte first, so 12347 (0x303B)
 * starts a packet as 3B 30.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/icon/ItemProcessWindowTable.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/tests/GuildOnlyPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/player/QdPet.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using uiscripttest::UIScriptTest;
using RequestBytes = std::vector<uint8_t>;

// Gives count bytes rising by one from first, so Counting(0x40, 16) is 40 to 4F. Each GUID in
// these tests starts at a different value, which makes one put in the wrong field show up in the
// comparison.
RequestBytes Counting(uint8_t first, size_t count) {
  RequestBytes bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

// Takes a by value and appends to that copy, so calls can be nested to build a packet field by
// field.
RequestBytes Then(RequestBytes a, const RequestBytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Copies the raw bytes over the GUID, so bytes must hold at least sizeof guid of them; the callers
// pass 16.
Kt::GUID GuidFrom(const RequestBytes& bytes) {
  Kt::GUID guid;
  std::memcpy(&guid, bytes.data(), sizeof guid);
  return guid;
}

class ItemRequestsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayoutWithYesNoBox(R"(<FORM ID="SFRM_REPAIR" W="10" H="10"/>
      <FORM ID="SFRM_ITEM_PLUS_UPGRADE" W="10" H="10"/>)");
    // Each text is T and its own number, so a warning or a box's message shows which text number
    // the code looked up.
    for (const int32_t number : {1208, 1223, 400732, 269, 700, 355}) texts_.SetText(number, L"T" + std::to_wstring(number));
    // Appears in the packets as the four bytes 00 10 00 00.
    script_.serverTime32 = 0x1000;
    UIScriptLayer().safeNpcGuid = GuidFrom(Counting(0x00, 16));
  }
  void TearDown() override {
    // The ports can still point at a guild that was local to a test body and is already gone, so
    // they are reset before anything else is torn down.
    FeaturePorts() = UIFeaturePorts();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // Finds the open question by its window name, for example OK_CANCEL_BOX_27 for type 27; null
  // when there is none.
  XUI::CXUI_MsgBox* BoxOfType(int32_t type) {
    return dynamic_cast<XUI::CXUI_MsgBox*>(
        XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_" + std::to_wstring(type)));
  }
};

// The first open window of the table refuses with its text; a running trade
// refuses with 400732; the warning only when asked for.
TEST_F(ItemRequestsTest, ProcessingWindowsAndTradesRefuseItemMoves) {
  EXPECT_TRUE(IsItemMoveAllowed(true));
  EXPECT_TRUE(script_.warnings.empty());
  script_.tradeGuid = Kt::GUID::Create();
  EXPECT_FALSE(IsItemMoveAllowed(false));
  EXPECT_TRUE(script_.warnings.empty());
  // The trade keeps running from here on, yet the next two refusals give the windows' texts: open
  // windows are looked at before the trade.
  EXPECT_FALSE(IsItemMoveAllowed(true));
  Open(L"SFRM_REPAIR");
  EXPECT_FALSE(IsItemMoveAllowed(true));
  // The repair window is still open too. The answer changes from T1223 to T1208 because the table,
  // not the order of opening, decides which window speaks.
  Open(L"SFRM_ITEM_PLUS_UPGRADE");
  EXPECT_FALSE(IsItemMoveAllowed(true));
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"T400732|1|0", L"T1223|1|0", L"T1208|1|0"}));
  // Pins a row by its index, so adding or removing a row before it fails here.
  EXPECT_STREQ(ItemProcessWindowTable[27].windowId, "SFRM_EXCHANGE_PURESILVER_KEY");
}

// 12347: source, target, the time and the safe's NPC.
TEST_F(ItemRequestsTest, AMoveIsSentWithTheTimeAndTheSafe) {
  SendItemMove(SItemPos(2, 5), SItemPos(7, 26));
  // An empty source or target sends nothing, which is why a single packet is expected after three
  // calls.
  SendItemMove(SItemPos(), SItemPos(7, 26));
  SendItemMove(SItemPos(2, 5), SItemPos());
  const RequestBytes expected = Then({0x3B, 0x30, 0x02, 0x05, 0x07, 0x1A, 0x00, 0x10, 0x00, 0x00}, Counting(0, 16));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
}

// Putting a weaker item into a worn value slot asks first, holding the move;
// an equal or better one, or a worn item of no value, moves at once.
TEST_F(ItemRequestsTest, ReplacingAWorthierWornItemAsksFirst) {
  CAbilObject worn, weaker, equal;
  // Ability 12110 is the value compared: 5 worn against 3 for the weaker item and 5 for the equal
  // one.
  worn.SetAbil(12110, 5);
  weaker.SetAbil(12110, 3);
  equal.SetAbil(12110, 5);
  script_.itemDefs = {{500, &worn}, {300, &weaker}, {501, &equal}};
  script_.itemsAt = {{SItemPos(7, 10), {500, 1}}, {SItemPos(1, 3), {300, 1}}, {SItemPos(1, 4), {501, 1}}};
  SendItemMove(SItemPos(1, 3), SItemPos(7, 10));
  EXPECT_EQ(script_.sent.size(), 1u) << "without the player's inventory nothing is asked";
  script_.sent.clear();
  script_.player = &player_;
  script_.hasInventory = true;
  SendItemMove(SItemPos(1, 4), SItemPos(7, 10));
  EXPECT_EQ(script_.sent.size(), 1u);
  EXPECT_EQ(BoxOfType(27), nullptr);
  SendItemMove(SItemPos(1, 3), SItemPos(7, 10));
  EXPECT_EQ(script_.sent.size(), 1u) << "held by the question";
  XUI::CXUI_MsgBox* box = BoxOfType(27);
  ASSERT_NE(box, nullptr);
  std::vector<uint8_t> held;
  box->GetCustomDataVector(held);
  // The box holds the complete packet, time and NPC included, unlike the asked move of type 29,
  // which gets them on yes.
  EXPECT_EQ(held, Then({0x3B, 0x30, 0x01, 0x03, 0x07, 0x0A, 0x00, 0x10, 0x00, 0x00}, Counting(0, 16)));
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"T269");
  SendItemMove(SItemPos(1, 3), SItemPos(7, 30));
  EXPECT_EQ(script_.sent.size(), 2u) << "the other value slot holds nothing";
  // The definitions are registered by pointer, so this change is seen by the next move.
  worn.SetAbil(12110, 0);
  SendItemMove(SItemPos(1, 3), SItemPos(7, 10));
  EXPECT_EQ(script_.sent.size(), 3u) << "a worn item of no value";
}

// The asked move holds only the positions; its yes adds the time and the
// safe's NPC.
TEST_F(ItemRequestsTest, AnAskedMoveIsCompletedByItsYes) {
  AskItemMove(700, SItemPos(2, 5), SItemPos(5, 12));
  // Without a source this call must not disturb the question already open; the packet sent on yes
  // still carries 2/5 and 5/12.
  AskItemMove(700, SItemPos(), SItemPos(5, 12));
  XUI::CXUI_MsgBox* box = BoxOfType(29);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(script_.sent.empty());
  Give("yes", box->GetControl(L"BTN_OK"));
  RunScript("yes:OnOk()");
  const RequestBytes expected = Then({0x3B, 0x30, 0x02, 0x05, 0x05, 0x0C, 0x00, 0x10, 0x00, 0x00}, Counting(0, 16));
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
}

// 50101 sub-command 51: the guild, the mode of the direction, the positions,
// the time and the guild inventory's NPC.
TEST_F(ItemRequestsTest, GuildInventoryMovesCarryTheirDirection) {
  SendGuildInvMove(SItemPos(2, 5), SItemPos(1, 3), true, true);
  EXPECT_TRUE(script_.sent.empty()) << "without the guild";
  icontest::GuildOnly guild;
  FeaturePorts().chatGuild = &guild;
  UIScriptLayer().guildInvNpcGuid = GuidFrom(Counting(0x40, 16));
  struct Case {
    bool from;
    bool to;
    uint8_t mode;
  };
  // Both flags give mode 5, only the first 4, only the second 3. The mode fills four bytes, after
  // the sub-command 0x33 and the guild's GUID.
  for (const Case& c : {Case{true, true, 5}, Case{true, false, 4}, Case{false, true, 3}}) {
    script_.sent.clear();
    SendGuildInvMove(SItemPos(2, 5), SItemPos(1, 3), c.from, c.to);
    const RequestBytes expected = Then(Then(Then({0xB5, 0xC3, 0x33}, Counting(0x80, 16)),
                                            {c.mode, 0x00, 0x00, 0x00, 0x02, 0x05, 0x01, 0x03, 0x00, 0x10, 0x00, 0x00}),
                                       Counting(0x40, 16));
    EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
  }
  script_.sent.clear();
  // With neither flag set there is no mode to send, and an empty source is refused as well.
  SendGuildInvMove(SItemPos(2, 5), SItemPos(1, 3), false, false);
  SendGuildInvMove(SItemPos(), SItemPos(1, 3), true, true);
  EXPECT_TRUE(script_.sent.empty());
}

// 12356: the bar slot, then the entry's group and number.
TEST_F(ItemRequestsTest, AQuickSlotEntryIsSentWithItsSlot) {
  QdQuickInventory::SlotInfo entry;
  entry.byKind = 0x66;
  entry.iNumber = 100001001;
  SendQuickSlotSet(10, entry);
  // The slot takes four bytes, the group one and the number four: 100001001 is 0x05F5E4E9, sent as
  // E9 E4 F5 05.
  const RequestBytes expected = {0x44, 0x30, 0x0A, 0x00, 0x00, 0x00, 0x66, 0xE9, 0xE4, 0xF5, 0x05};
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
}

// A pet that is out and ready (a new pet is not).
class ReadyPet : public QdPet {
 public:
  bool IsUsable() const override { return true; }
};

// 19108: the two positions, the time and the flag. An item leaving the
// player's inventory goes only to the worn pet when it is out and ready;
// one coming back needs only the worn pet.
TEST_F(ItemRequestsTest, PetItemMovesNeedTheWornPetOutAndReady) {
  const RequestBytes expected = {0xA4, 0x4A, 0x0F, 0x02, 0x02, 0x04, 0x00, 0x10, 0x00, 0x00, 0x01};
  SendPetItemMove(SItemPos(15, 2), SItemPos(2, 4), 1);
  EXPECT_TRUE(script_.sent.empty()) << "no worn pet";
  QdBase_Item petItem;
  petItem.SetItemNo(900);
  petItem.SetCount(1);
  const Kt::GUID petGuid = GuidFrom(Counting(0x50, 16));
  petItem.Guid(petGuid);
  // The worn pet is the item record at 7/26; its GUID is the key under which the pet's unit is
  // looked up in pilots.
  script_.itemRecordsAt[SItemPos(7, 26)] = petItem;
  script_.itemsAt[SItemPos(15, 2)] = {600, 1};
  SendPetItemMove(SItemPos(15, 2), SItemPos(2, 4), 1);
  EXPECT_TRUE(script_.sent.empty()) << "the pet is not out";
  // Exactly one warning: the earlier call, with no pet worn, was dropped silently.
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T355|1|0"});
  QdPet unready;
  script_.pilots[petGuid] = &unready;
  SendPetItemMove(SItemPos(15, 2), SItemPos(2, 4), 1);
  EXPECT_TRUE(script_.sent.empty()) << "not ready";
  // Reports the pet unit type but is no QdPet, so the type alone must not be enough.
  FakeUnit notAPet(UT_PET);
  script_.pilots[petGuid] = &notAPet;
  SendPetItemMove(SItemPos(15, 2), SItemPos(2, 4), 1);
  EXPECT_TRUE(script_.sent.empty()) << "a pet's unit type without being a pet";
  ReadyPet ready;
  script_.pilots[petGuid] = &ready;
  SendPetItemMove(SItemPos(15, 2), SItemPos(2, 4), 1);
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
  script_.sent.clear();
  script_.pilots.clear();
  // With no item at the source the move counts as one coming back, so it is sent although no pet
  // is out any more.
  script_.itemsAt.erase(SItemPos(15, 2));
  SendPetItemMove(SItemPos(15, 2), SItemPos(2, 4), 1);
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected}) << "nothing leaves the player's inventory";
  script_.sent.clear();
  SendPetItemMove(SItemPos(), SItemPos(2, 4), 1);
  // Without a player nothing is sent, even with the positions that worked just before.
  script_.player = nullptr;
  SendPetItemMove(SItemPos(15, 2), SItemPos(2, 4), 1);
  EXPECT_TRUE(script_.sent.empty());
}

}  // namespace
