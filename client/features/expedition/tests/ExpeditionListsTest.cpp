// The expedition finder page and the invite list drawn from the manager.
#include "client/features/expedition/ExpeditionLists.h"

#include <gtest/gtest.h>

#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::Sent;
using partytest::GuidHex;

// The IDs here are the names the list code and the tests look up, and ELEMENT_ID names the form
// each list row is built from. FRM_PAGE2 stands beside FRM_EX_ITEM, not inside it, so it is read
// from the window itself while the finder's list is reached through FRM_EX_ITEM.
constexpr const char* kExpeditionListLayout = R"(<XUI>
  <FORM ID="EX_ROW" W="200" H="12"><FORM ID="FRM_NAME" W="80" H="12"/><FORM ID="FRM_MEMBER" W="40" H="12"/></FORM>
  <FORM ID="USER_ROW" W="200" H="12"><FORM ID="FRM_USER_ID" W="80" H="12"/><FORM ID="FRM_USER_LEVEL" W="40" H="12"/>
    <CHECK_BUTTON ID="CHK_INVITESTATE" W="10" H="10"/></FORM>
  <FORM ID="SFRM_PARTY_PART_FIND" W="300" H="200"><FORM ID="FRM_EX_ITEM" W="300" H="200">
    <LIST ID="LST_EXPEDITION_PART_LIST" W="300" H="150" ELEMENT_ID="EX_ROW"/></FORM>
    <FORM ID="FRM_PAGE2" W="40" H="12"/></FORM>
  <FORM ID="FRM_EXPEDITION_INVITATION" W="300" H="200">
    <LIST ID="LST_EXPEDITION_INVITE_LIST" W="300" H="150" ELEMENT_ID="USER_ROW"/></FORM>
</XUI>)";

// Writes the low eight bits as two digits and a space, so 60 gives "3C " and 256 would give "00 ".
// Callers that need the bare digits for GuidHex cut the space off with substr(0, 2).
std::string HexByte(int value) {
  static const char* kDigits = "0123456789ABCDEF";
  return std::string{kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]} + " ";
}

// 15619 of the count's entries: expedition i+1 (0 for a null one),
// master 11..., master name "M" and the entry's number as a letter, map 9,
// 3 of 10 members.
std::string FinderHex(int count, int nullAt = -1) {
  // The count is one byte followed by three zeros, a little-endian 32-bit number, so these packets
  // hold at most 255 entries.
  std::string out = "01 00 00 00 " + HexByte(count) + "00 00 00 ";
  for (int i = 0; i < count; ++i) {
    // Entry 8 gets a GUID of 09 bytes and the name "MI". The letter starts again after 26 entries,
    // so a test that tells rows apart by name has to stay below that.
    out += (i == nullAt ? GuidHex("00") : GuidHex(HexByte(i + 1).substr(0, 2).c_str())) + GuidHex("11") +
           "02 00 00 00 4D 00 " + HexByte('A' + i % 26) + "00 09 00 00 00 03 0A ";
  }
  return out;
}

// 15643 of the count's players, GUIDs 01... upwards, level 7, key item.
std::string UsersHex(int count) {
  std::string out = HexByte(count) + "00 00 00 ";
  // Each player is a GUID, the one-letter name "U", a 32-bit 1, the 16-bit level 7 and the key
  // item byte. The names are all the same, so the GUID is what tells two players apart.
  for (int i = 0; i < count; ++i) out += GuidHex(HexByte(i + 1).substr(0, 2).c_str()) + "01 00 00 00 55 00 01 00 00 00 07 00 01 ";
  return out;
}

// Fixture with both windows open before a packet arrives. The manager is a singleton that outlives
// each test, so whatever a test leaves in its lists or page would show up in the next one unless
// TearDown resets it.
class ExpeditionListsTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(kExpeditionListLayout));
    manager->Activate(L"SFRM_PARTY_PART_FIND", false, L"");
    manager->Activate(L"FRM_EXPEDITION_INVITATION", false, L"");
  }
  void TearDown() override {
    // Ending an expedition keeps the lists and their page: they go back to
    // what a new session starts with.
    Mgr().Clear();
    // A list of no entries takes the place of the one the test offered; Clear does not touch it.
    Offer(15619, FinderHex(0));
    Offer(15643, UsersHex(0));
    Mgr().SetListPage(1);
    PartyTest::TearDown();
  }
  static QdClientExpeditionMgr& Mgr() { return QdClientExpeditionMgr::Instance(); }
  static bool Offer(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return Mgr().ProcessPacket(type, packet);
  }
  // A null holder means the list hangs directly on the window. The window and the holder must
  // exist, since both are dereferenced unchecked; a control that is no list gives null.
  XUI::CXUI_List* ListOf(const wchar_t* window, const wchar_t* holder, const wchar_t* list) {
    XUI::CXUI_Wnd* pkWindow = manager->FindActive(window);
    XUI::CXUI_Wnd* pkHolder = holder != nullptr ? pkWindow->GetControl(holder) : pkWindow;
    return dynamic_cast<XUI::CXUI_List*>(pkHolder->GetControl(list));
  }
  // Reads the names from the row windows in list order, so a test sees what was drawn and not what
  // the manager holds.
  std::vector<std::wstring> FinderNames() {
    std::vector<std::wstring> out;
    XUI::CXUI_List* list = ListOf(L"SFRM_PARTY_PART_FIND", L"FRM_EX_ITEM", L"LST_EXPEDITION_PART_LIST");
    for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item))
      out.push_back(item->pWnd->GetControl(L"FRM_NAME")->Text());
    return out;
  }
};

TEST_F(ExpeditionListsTest, TheFinderHasEightRowsAPageAndEightPagesAtMost) {
  // Each pair is entries offered and pages expected. No entries still make one page, the ninth
  // opens a second, and 65 would need nine pages but stop at eight.
  const std::pair<int, int32_t> cases[] = {{0, 1}, {8, 1}, {9, 2}, {17, 3}, {64, 8}, {65, 8}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Offer(15619, FinderHex(c.first)));
    EXPECT_EQ(Mgr().GetListPageCount(), c.second) << c.first;
  }
}

TEST_F(ExpeditionListsTest, APageSkipsNullEntriesAndNamesItsRows) {
  // Entry 1, "MB", is the null one. Page one passes over it and goes on to "MI" to fill its eight
  // rows, while page two starts at the ninth entry with the null one counted, so "MI" appears on
  // both.
  EXPECT_TRUE(Offer(15619, FinderHex(10, 1)));
  EXPECT_EQ(manager->FindActive(L"SFRM_PARTY_PART_FIND")->GetControl(L"FRM_PAGE2")->Text(), L"1/2");
  EXPECT_EQ(FinderNames(), (std::vector<std::wstring>{L"MA", L"MC", L"MD", L"ME", L"MF", L"MG", L"MH", L"MI"}))
      << "eight real rows";
  Mgr().ShowListPage(2);
  EXPECT_EQ(FinderNames(), (std::vector<std::wstring>{L"MI", L"MJ"}));
  EXPECT_EQ(manager->FindActive(L"SFRM_PARTY_PART_FIND")->GetControl(L"FRM_PAGE2")->Text(), L"2/2");
  Mgr().ShowListPage(3);
  EXPECT_EQ(Mgr().GetListPage(), 2) << "beyond the count nothing changes";
}

TEST_F(ExpeditionListsTest, SixtyPlayersFillFiftyRowsAndATickedOneIsInvitedOnce) {
  EXPECT_TRUE(Offer(15643, UsersHex(60)));
  UpdateExpeditionUserList(lwUIWnd(manager->FindActive(L"FRM_EXPEDITION_INVITATION")));
  XUI::CXUI_List* list = ListOf(L"FRM_EXPEDITION_INVITATION", nullptr, L"LST_EXPEDITION_INVITE_LIST");
  ASSERT_EQ(list->VGetItemCount(), 50);
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_USER_LEVEL")->Text(), L"7");
  // An expedition 66... led by the player, with an empty name and no members, because the
  // invitation sent below carries the expedition's GUID.
  Kt::Stream joined = friendtest::Packet(GuidHex("66") + GuidHex("11") +
                                         "03 00 03 01 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 " +
                                         GuidHex("AA"));
  ASSERT_TRUE(Mgr().ProcessPacket(15601, joined));
  // The packet lists no member, so the player's unit gets its expedition GUID by hand here.
  me->unit.SetExpeditionGuid(Mgr().GetExpeditionGuid());
  Sent().clear();
  XUI::CXUI_Wnd* second = list->NextItem(list->FirstItem())->pWnd;
  // The second row belongs to GUID 02..., the one expected at the end of the packet.
  dynamic_cast<XUI::CXUI_CheckButton*>(second->GetControl(L"CHK_INVITESTATE"))->SetCheckState(true);
  SendInviteFromList(lwUIWnd(manager->FindActive(L"FRM_EXPEDITION_INVITATION")));
  // A second call straight after the first must add no packet.
  SendInviteFromList(lwUIWnd(manager->FindActive(L"FRM_EXPEDITION_INVITATION")));
  ASSERT_EQ(Sent().size(), 1u);
  // The packet starts with its type, low byte first (0x3D0A is 15626), then the expedition, a
  // count of one and the invited player.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("0A 3D " + GuidHex("66") + "01 00 00 00 " + GuidHex("02")));
}

}  // namespace
