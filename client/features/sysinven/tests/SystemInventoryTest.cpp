// The system inventories: numbers given lowest first, the windows placed
// and filled, items taken and thrown away, time-outs, and the program's
// installation of the packets, the drop question's answer and the reset.
#include <gtest/gtest.h>

#include <map>

#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/sysinven/QdSystemInventoryMgr.h"
#include "client/features/sysinven/SystemInventoryInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/items/CItemDef.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using friendtest::Sent;
using Mgr = QdSystemInventoryMgr;

// The window form is a template: the tests look for copies named with the number appended. It has
// three of the twelve possible icons, enough for the largest list sent here. Inv is present
// because a check is expected to leave it active.
constexpr const char* kSystemInventoryLayout = R"(<XUI>
  <FORM ID="Inv" W="100" H="100"/>
  <FORM ID="SFRM_SYSTEM_INVEN" W="200" H="100">
    <FORM ID="SFRM_TITLE" W="100" H="16"/><FORM ID="SFRM_TIMER_COUNT" W="50" H="16"/>
    <ICON ID="ICN_SYSTEM_INVEN0" W="32" H="32"/><ICON ID="ICN_SYSTEM_INVEN1" W="32" H="32"/>
    <ICON ID="ICN_SYSTEM_INVEN2" W="32" H="32"/>
  </FORM>
</XUI>)";

// The event timer takes a plain function as its clock, so the test time lives in a global that
// each SetUp puts back to 10 seconds.
float g_fSystemInventoryNow = 0.0f;
float SystemInventoryTestClock() { return g_fSystemInventoryNow; }

// An item of the GUID byte and the item number (as four hex bytes): count
// 1, state 0, no creation date, no extra parts.
std::string ItemHex(const char* guidByte, const char* itemNoHex) {
  return friendtest::Guid(guidByte) + itemNoHex + " 01 00 00 00 00 00 00 00 ";
}

class SystemInventoryTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kSystemInventoryLayout));
    texts.SetText(400429, L"Box %d");
    texts.SetText(400431, L"Drop box %d?");
    texts.SetText(400432, L"Not taken");
    texts.SetText(400433, L"Box %d is gone");
    QdEventTimer::SetClock(&SystemInventoryTestClock);
    g_fSystemInventoryNow = 10.0f;
    // Cleared last, so that the tests count only the packets they cause themselves.
    Sent().clear();
  }
  void TearDown() override {
    // The services may be a test's local object, already destroyed by now, so the pointer goes
    // before the base class tears down.
    SetUIScriptServices(nullptr);
    QdEventTimer::SetClock(nullptr);
    // The cursor is shared by the whole process; an icon left on it would carry over into the next
    // test.
    XUI::CXUI_Cursor::Instance().SetCarriedIcon(XUI::tagIconRecord());
    FriendTest::TearDown();
  }
  static void Offer(void (Mgr::*handler)(Kt::Stream&), Mgr& mgr, const std::string& hex) {
    // The handlers read from a non-const reference, so the packet has to be a named object and not
    // a temporary.
    Kt::Stream packet = friendtest::Packet(hex);
    (mgr.*handler)(packet);
  }
  // A list of the items given as hex.
  void NewItems(const std::string& count, const std::string& items) {
    Offer(&Mgr::RecvNewItems, mgr, count + " " + items);
  }
  // Window 7 is found as SFRM_SYSTEM_INVEN7. A closed window is still expected to be found, as the
  // IsClosed checks after a removal rely on it.
  XUI::CXUI_Wnd* Window(uint32_t number) const {
    return manager->FindActive(L"SFRM_SYSTEM_INVEN" + std::to_wstring(number));
  }
  // Only for a window that exists, since the result of the window lookup is used unchecked.
  XUI::CXUI_Icon* Icon(uint32_t number, int i) const {
    return dynamic_cast<XUI::CXUI_Icon*>(Window(number)->GetControl(L"ICN_SYSTEM_INVEN" + std::to_wstring(i)));
  }

  static int32_t CarriedGroup() {
    const XUI::tagIconRecord carried = XUI::CXUI_Cursor::Instance().CarriedIcon();
    return carried.group;
  }

  Mgr mgr;
};

TEST_F(SystemInventoryTest, WindowsTakeTheLowestNumbersAndCascade) {
  // E9 03 00 00 is item number 1001 with the low byte first. Each list opens its own window, so
  // nine lists take the numbers 0 to 8.
  for (int i = 0; i < 9; ++i) NewItems("01 00 00 00", ItemHex("A1", "E9 03 00 00"));
  ASSERT_EQ(mgr.GetInventories().size(), 9u);
  mgr.CheckSystemInventory();
  struct Case {
    uint32_t number;
    int32_t x;
    int32_t y;
  };
  for (const Case& c : {Case{0, 260, 100}, Case{7, 300, 100}, Case{8, 320, 130}}) {
    ASSERT_NE(Window(c.number), nullptr) << c.number;
    EXPECT_EQ(Window(c.number)->Location().x, c.x) << c.number;
    EXPECT_EQ(Window(c.number)->Location().y, c.y) << c.number;
  }
  // Titles count from 1, so window 7 reads Box 8.
  EXPECT_EQ(Window(7)->GetControl(L"SFRM_TITLE")->Text(), L"Box 8");
  float expiry = 0.0f;
  // The timer control carries the expiry as a raw float in its custom data: made at 10 seconds
  // plus a life of 180 gives 190.
  ASSERT_TRUE(Window(0)->GetControl(L"SFRM_TIMER_COUNT")->CopyCustomDataTo(&expiry, sizeof expiry));
  EXPECT_FLOAT_EQ(expiry, 190.0f);
  EXPECT_NE(manager->FindActive(L"Inv"), nullptr);

  // A taken number comes back first.
  mgr.RemoveSystemInventory(2);
  mgr.RemoveSystemInventory(0);
  // Number 0 was given back after 2 yet stands first, so the free list is kept in order of number
  // and not of return.
  EXPECT_EQ(mgr.GetFreeNumbers().front(), 0u);
  NewItems("01 00 00 00", ItemHex("A2", "E9 03 00 00"));
  EXPECT_EQ(mgr.GetInventories().count(0), 1u);
  EXPECT_EQ(mgr.GetFreeNumbers().front(), 2u);
}

TEST_F(SystemInventoryTest, EmptyOrUnreadableListsTakeNoNumberAndAFullSetThrowsItemsAway) {
  NewItems("00 00 00 00", "");
  // The whole list is refused when it ends early; even the one item that was readable opens no
  // window.
  NewItems("05 00 00 00", ItemHex("A1", "E9 03 00 00")) /* five announced, one sent */;
  EXPECT_TRUE(mgr.GetInventories().empty());
  // A count of all ones is -1 or 4294967295, depending on how it is read, and must neither open a
  // window nor reserve room for that many items.
  NewItems("FF FF FF FF", "");
  EXPECT_TRUE(mgr.GetInventories().empty());
  // Uses up all hundred numbers; none of these lists may cause a packet.
  for (uint32_t i = 0; i < Mgr::kWindowCount; ++i) NewItems("01 00 00 00", ItemHex("A1", "E9 03 00 00"));
  ASSERT_TRUE(Sent().empty());
  NewItems("02 00 00 00", ItemHex("B1", "E9 03 00 00") + ItemHex("B2", "EA 03 00 00"));
  ASSERT_EQ(Sent().size(), 1u);
  // CD 00 is packet 205 with the low byte first, followed by the count 2 and the GUIDs in arrival
  // order. With no number left, the items are thrown away at once.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("CD 00 02 00 00 00 " + friendtest::Guid("B1") + friendtest::Guid("B2")));
}

TEST_F(SystemInventoryTest, TakingItemsKeepsTheOthersInPlaceUntilTheLast) {
  NewItems("03 00 00 00", ItemHex("A1", "E9 03 00 00") + ItemHex("A2", "EA 03 00 00") + ItemHex("A3", "EB 03 00 00"));
  mgr.CheckSystemInventory();
  const XUI::tagIconRecord third = Icon(0, 2)->IconInfo();
  EXPECT_EQ(int32_t{third.group}, Mgr::kIconGroup);
  // Window 0, place 2: 0 x 12 + 2 = 2.
  EXPECT_EQ(uint32_t{third.key}, 2u);
  mgr.RequestGetAll(0);
  ASSERT_EQ(Sent().size(), 1u);
  // CB 00 is packet 203. Each GUID is followed by a two-byte target and the auto-place flag; 00 00
  // 01 names no slot and leaves the place to the server.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("CB 00 03 00 00 00 " + friendtest::Guid("A1") + "00 00 01 " +
                                       friendtest::Guid("A2") + "00 00 01 " + friendtest::Guid("A3") + "00 00 01"));
  // The second is taken.
  Offer(&Mgr::RecvGetReply, mgr, "00 00 00 00 01 00 00 00 " + friendtest::Guid("A2") + "02 03 00");
  // Refers to the entry inside the manager's map, so it must not be used once the drop's answer
  // below removes window 0.
  const SSystemInventory& box = mgr.GetInventories().at(0);
  // The count falls from 3 to 2 while the vector keeps its length: place 1 becomes an empty item
  // and 1003 stays at place 2, so the keys of the icons still fit.
  EXPECT_EQ(box.iItemCount, 2);
  EXPECT_EQ(box.kItems[1].ItemNo(), 0);
  EXPECT_EQ(box.kItems[2].ItemNo(), 1003);
  mgr.RequestDropAll(0);
  // The empty place is skipped, so the count is 2 and only A1 and A3 are named.
  EXPECT_EQ(Sent().back(), vtest::HexBytes("CD 00 02 00 00 00 " + friendtest::Guid("A1") + friendtest::Guid("A3")));
  // A refusal keeps the items; the drop's answer takes the rest.
  Offer(&Mgr::RecvGetReply, mgr, "01 00 00 00 01 00 00 00 " + friendtest::Guid("A1") + "00 00 01");
  // The reply's first four bytes are the result: 0 above took the item, 1 here changes nothing.
  EXPECT_EQ(mgr.GetInventories().at(0).iItemCount, 2);
  Offer(&Mgr::RecvDropReply, mgr, "00 00 00 00 02 00 00 00 " + friendtest::Guid("A1") + friendtest::Guid("A3"));
  EXPECT_TRUE(mgr.GetInventories().empty());
  // Losing its last item closes the window, and its number goes back to the front of the free
  // list.
  EXPECT_TRUE(Window(0)->IsClosed());
  EXPECT_EQ(mgr.GetFreeNumbers().front(), 0u);
}

TEST_F(SystemInventoryTest, ATimeOutClosesTheWindowTellsItAndEmptiesTheCursor) {
  NewItems("01 00 00 00", ItemHex("A1", "E9 03 00 00"));
  NewItems("01 00 00 00", ItemHex("A2", "E9 03 00 00"));
  mgr.CheckSystemInventory();
  XUI::tagIconRecord carried;
  carried.group = Mgr::kIconGroup;
  // The key 1 x 12 + 0 = 12 names the first item of window 1.
  carried.key = 1 * Mgr::kIconCount + 0;
  XUI::CXUI_Cursor::Instance().SetCarriedIcon(carried);
  mgr.TimeOut(0);
  // Window 0 covers the keys 0 to 11, so its time-out must leave key 12 on the cursor.
  EXPECT_EQ(CarriedGroup(), Mgr::kIconGroup) << "an icon of another window";
  mgr.TimeOut(1);
  EXPECT_EQ(CarriedGroup(), 0);
  ASSERT_FALSE(Lines().empty());
  EXPECT_NE(Lines().back().find(L"Box 2 is gone"), std::wstring::npos);
  EXPECT_TRUE(mgr.GetInventories().empty());
  EXPECT_TRUE(Window(1)->IsClosed());

  // A window past its time goes at the next check.
  NewItems("01 00 00 00", ItemHex("A3", "E9 03 00 00"));
  // The new window was made at 10 and expires at 190; the clock now stands at 191.
  g_fSystemInventoryNow += 181.0f;
  mgr.CheckSystemInventory();
  EXPECT_TRUE(mgr.GetInventories().empty());
}

TEST_F(SystemInventoryTest, ATitleThatDoesNotTakeTheNumberIsLeftAsItWas) {
  texts.SetText(400429, L"Box %s");
  NewItems("01 00 00 00", ItemHex("A1", "E9 03 00 00"));
  mgr.CheckSystemInventory();
  // A number does not fit %s, so no title is made and the control keeps the empty text it has from
  // the layout.
  EXPECT_EQ(Window(0)->GetControl(L"SFRM_TITLE")->Text(), L"");
}

// A reset empties the table and frees every number; the open window is left
// as it is.
TEST_F(SystemInventoryTest, AResetEmptiesTheTableAndLeavesTheOpenWindows) {
  NewItems("01 00 00 00", ItemHex("A1", "E9 03 00 00"));
  mgr.CheckSystemInventory();
  mgr.Reset();
  EXPECT_FALSE(Window(0)->IsClosed());
  EXPECT_TRUE(mgr.GetInventories().empty());
  EXPECT_EQ(mgr.GetFreeNumbers().size(), Mgr::kWindowCount);
}

// The player, the bag's items and the definitions a take looks at.
class TakeServices : public QdUIScriptServices {
 public:
  // Returned through a pointer, so a test can take the player away without destroying the unit.
  CUnit* PlayerUnit() override { return player; }
  bool InventoryItemAt(const SItemPos& position, QdBase_Item& item) override {
    // A position without an entry gives false, one with an empty item gives true; the take has to
    // treat both as a free slot.
    const auto found = items.find(position);
    if (found == items.end()) return false;
    item = found->second;
    return true;
  }
  // Only 1001 has a definition, which makes 1002 the item that cannot be taken.
  const CAbilObject* ItemDef(int32_t itemNo) override { return itemNo == 1001 ? &definition : nullptr; }

  FakeUnit hero;
  CUnit* player = &hero;
  std::map<SItemPos, QdBase_Item> items;
  CItemDef definition;
};

// An icon's key names its window and place; a take asks for the slot only
// when the slot is free and of the item's own inventory, else for the
// server's choice.
TEST_F(SystemInventoryTest, AnIconsItemGoesToItsSlotOrWhereTheServerPutsIt) {
  TakeServices services;
  // Ability 5015 gives the item's own inventory, here 3, which a target has to match.
  services.definition.SetAbil(5015, 3);
  QdBase_Item held;
  held.SetItemNo(77);
  held.SetCount(1);
  services.items[SItemPos(3, 4)] = held;
  services.items[SItemPos(3, 6)] = QdBase_Item();
  SetUIScriptServices(&services);
  NewItems("01 00 00 00", ItemHex("A1", "E9 03 00 00"));
  NewItems("02 00 00 00", ItemHex("B1", "E9 03 00 00") + ItemHex("B2", "EA 03 00 00"));
  ASSERT_NE(mgr.GetItemByIconKey(13), nullptr);
  // 13 / 12 gives window 1 and the remainder 1 gives its second item, number 1002.
  EXPECT_EQ(mgr.GetItemByIconKey(13)->ItemNo(), 1002);
  // Key 2 lies past the only item of window 0, key 14 past the two of window 1, and key 60 asks
  // for window 5, which does not exist.
  for (uint32_t none : {2u, 14u, 12u * 5u}) EXPECT_EQ(mgr.GetItemByIconKey(none), nullptr) << none;

  struct Case {
    SItemPos target;
    const char* record;  // target, auto-place flag
  };
  // In order: a slot holding an empty item, an occupied slot, another inventory, a slot with no
  // entry, and no position at all. Only the first and fourth are asked for by position.
  for (const Case& c : {Case{SItemPos(3, 6), "03 06 00"}, Case{SItemPos(3, 4), "00 00 01"},
                        Case{SItemPos(2, 6), "00 00 01"}, Case{SItemPos(3, 9), "03 09 00"},
                        Case{SItemPos(), "00 00 01"}}) {
    Sent().clear();
    // No reply is offered, so the item stays in window 1 and the same key serves each case.
    mgr.TakeItemToSlot(12, c.target);
    ASSERT_EQ(Sent().size(), 1u) << c.record;
    EXPECT_EQ(Sent()[0], vtest::HexBytes("CB 00 01 00 00 00 " + friendtest::Guid("B1") + c.record));
  }
  Sent().clear();
  // Key 13 has an item without a definition and key 14 has no item; the last call has both but no
  // player.
  mgr.TakeItemToSlot(13, SItemPos(3, 6));
  mgr.TakeItemToSlot(14, SItemPos(3, 6));
  services.player = nullptr;
  mgr.TakeItemToSlot(12, SItemPos(3, 6));
  EXPECT_TRUE(Sent().empty()) << "no definition, no item, no player";
}

class SystemInventoryInstallTest : public SystemInventoryTest {
 protected:
  void TearDown() override {
    // The installed functions fill the shared manager, not the fixture's own, and it outlives the
    // test; its windows must not reach the next one.
    QdSystemInventoryMgr::Instance().Reset();
    SystemInventoryTest::TearDown();
  }

  ProgramInstallScope installed;
};

TEST_F(SystemInventoryInstallTest, ThePacketsAndTheDropAnswerReachTheProgramsManager) {
  InstallSystemInventory();
  Kt::Stream list = friendtest::Packet("01 00 00 00 " + ItemHex("A1", "E9 03 00 00"));
  ASSERT_NE(Ports().Receiver(EPacketReceiver::SystemInventoryList), nullptr);
  Ports().Receiver(EPacketReceiver::SystemInventoryList)(202, list);
  ASSERT_EQ(QdSystemInventoryMgr::Instance().GetInventories().size(), 1u);
  ASSERT_NE(FeaturePorts().content, nullptr);
  // The value 0 is a valid window number, the first one, and must not be taken for no answer.
  FeaturePorts().content->SystemInventoryRequest(0);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("CD 00 01 00 00 00 " + friendtest::Guid("A1")));
  Kt::Stream dropped = friendtest::Packet("00 00 00 00 01 00 00 00 " + friendtest::Guid("A1"));
  // Result 0, count 1 and the GUID: the last item goes, and the window with it.
  Ports().Receiver(EPacketReceiver::SystemInventoryDrop)(206, dropped);
  EXPECT_TRUE(QdSystemInventoryMgr::Instance().GetInventories().empty());
}

}  // namespace
