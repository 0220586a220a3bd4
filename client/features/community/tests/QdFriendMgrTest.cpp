/*
 * Feeds hand-written packet bytes to a friend manager and checks what follows: the order of its
 * list, the name list of the chat manager, the log lines and message box, and the bytes sent back.
 * Received commands pass through Receive, and Names turns the resulting list into text that can be
 * compared. The manager under test belongs to the fixture, but the chat manager, the options and
 * the packet ports are shared by the whole program. Tests that switch an option, leave a login
 * notice or replace a receiver therefore undo it themselves.
 */
#include "client/features/community/QdFriendMgr.h"

#include <gtest/gtest.h>

#include "client/actor/ActorServices.h"
#include "client/app/QdOption.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using friendtest::Entry;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Sent;

class FriendMgrTest : public friendtest::FriendTest {
 protected:
  // The hex begins with the packet type, low byte first: "57 C3" is 0xC357, or 50007. Popping it
  // moves the stream on to the command byte, where RecvFriend_Command starts reading. The type
  // itself is not compared with anything.
  bool Receive(const std::string& hex) {
    Kt::Stream packet = Packet(hex);
    uint16_t type = 0;
    packet.Pop(type);
    return friends.RecvFriend_Command(packet);
  }
  // Asks for rows from index 0 until GetItemAt returns false, so the result keeps the manager's
  // own order. A row that only stands for a group has no character name and comes out as "/h".
  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    SFriendItem item;
    for (int32_t i = 0; friends.GetItemAt(i, item); ++i) names.push_back(item.characterName + L"/" + item.groupName);
    return names;
  }

  QdFriendMgr friends;
};

TEST_F(FriendMgrTest, AddByGuidAndLinkStatusAreSentAsWritten) {
  SFriendItem item;
  item.guid = GuidOf(L'1');
  EXPECT_TRUE(friends.SendFriend_Command(1, item));
  // 0x101 does not fit the single status byte of command 9: the packet below ends in 01. The item
  // passed along with that command is not written.
  friends.SetMyLinkStatus(0x101);
  EXPECT_TRUE(friends.SendFriend_Command(9, item));
  ASSERT_EQ(Sent().size(), 2u);
  // Type, command 1 and a count of 1, then one entry: empty group, GUID, flags, empty name, home
  // town and house, link status, ground number and GUID, class, level, channel. That makes 2 + 1 +
  // 4 + 62 = 69 bytes. The 07 is the link status of an untouched SFriendItem.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("56 C3 01 01 00 00 00 00 00 00 00 "
                                       "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 00 00 00 00 00 "
                                       "00 00 00 00 00 00 07 00 00 00 00 "
                                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                       "00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Sent()[0].size(), 69u);
  EXPECT_EQ(Sent()[1], vtest::HexBytes("56 C3 09 01"));
}

TEST_F(FriendMgrTest, CommandsThatAreNeverSentFail) {
  // A refused command has to report false and also leave the wire untouched, so both are checked.
  for (uint8_t command : {0, 3, 7, 11, 13}) {
    EXPECT_FALSE(friends.SendFriend_Command(command, SFriendItem())) << int(command);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FriendMgrTest, EntryReadsEveryFieldAndCutsLongNames) {
  // The group length 0x19 announces 25 letters, of which 19 are kept. The other six must still be
  // read past, or the GUID and every later field would start too early.
  Kt::Stream packet = Packet(
      "19 00 00 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 "
      "61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 61 00 "
      "22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 21 02 00 00 00 62 00 63 00 "
      "FE FF 03 00 00 00 01 0A 00 00 00 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 "
      "0B 00 00 00 2A 00 00 00 FF FF");
  SFriendItem item;
  ASSERT_TRUE(item.ReadFromPacket(packet));
  EXPECT_EQ(item.groupName, std::wstring(19, L'a'));
  EXPECT_EQ(item.guid, GuidOf(L'2'));
  EXPECT_EQ(item.flags, 0x21);
  EXPECT_EQ(item.characterName, L"bc");
  EXPECT_EQ(item.homeTown, -2);
  EXPECT_EQ(item.homeHouse, 3);
  EXPECT_TRUE(item.HasHome());
  EXPECT_EQ(item.linkStatus, 1);
  EXPECT_EQ(item.groundNo, 10u);
  EXPECT_EQ(item.groundGuid, GuidOf(L'3'));
  EXPECT_EQ(item.classNo, 11);
  EXPECT_EQ(item.level, 42);
  EXPECT_EQ(item.channel, -1);
  // An entry has to use up exactly its own bytes, since in a list the next entry begins right
  // behind it.
  EXPECT_EQ(packet.RemainSize(), 0u);
}

TEST_F(FriendMgrTest, FullListIsShownRequestsFirstAndDropsDoubleRequests) {
  // d offline, c on status 1, b asked by the player, a asking the player,
  // e with both request bits.
  ASSERT_TRUE(Receive("57 C3 03 00 05 00 00 00 " + Entry("11", "00", "64 00", "07") + Entry("22", "00", "63 00", "01") +
                      Entry("33", "10", "62 00", "01") + Entry("44", "20", "61 00", "07") +
                      Entry("55", "30", "65 00", "01")));
  // The packet names d first, so this order is made by the manager: flag 0x20, then 0x10, then
  // plain friends with status 1 ahead of status 7. The request from a leads although its own
  // status is 7.
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a/g", L"b/g", L"c/g", L"d/g"}));
  Kt::GUID guid;
  EXPECT_TRUE(QdChatMgrClient::Instance().NameToGuid(L"c", guid));
  EXPECT_EQ(guid, GuidOf(L'2'));
  EXPECT_FALSE(QdChatMgrClient::Instance().NameToGuid(L"d", guid));
  // Four rows are listed, all in group g, so passing true narrows both counts to two.
  EXPECT_EQ(friends.CountOfLogin(true), 2);
  EXPECT_EQ(friends.CountOfGroup(L"g", true), 2);
  // A full list replaces the old one, so a count of zero empties it.
  ASSERT_TRUE(Receive("5C C3 03 00 00 00 00 00"));
  EXPECT_EQ(friends.Count(), 0);
}

TEST_F(FriendMgrTest, CountsThatCannotFitDropTheNotice) {
  ASSERT_TRUE(Receive("57 C3 03 00 01 00 00 00 " + Entry("11", "00", "64 00", "07")));
  // In turn: two entries announced but one present, a count of 0xFFFFFFFF, an entry cut off after
  // three bytes, a rejection with two bytes of GUID, and an add answer without its result. In the
  // first case c can be read completely and must still not appear, so the old list may only give
  // way once the whole notice has been read.
  for (const std::string& body : {"03 00 02 00 00 00 " + Entry("22", "00", "63 00", "01"),
                                  std::string("03 00 FF FF FF FF"), std::string("03 00 01 00 00 00 01 00 00"),
                                  std::string("06 00 11 11"), std::string("01")}) {
    EXPECT_FALSE(Receive("57 C3 " + body)) << body;
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"d/g"})) << body;
  }
}

TEST_F(FriendMgrTest, AddAnswersAskOrTellByTheirFlags) {
  FakePilotRegistry registry;
  FakeUnit unit;
  FakeActionPilot me;
  me.unit = &unit;
  registry.player = &me;
  ASSERT_TRUE(Receive("57 C3 01 01 02 00 00 00 " + Entry("11", "20", "61 00", "07") + Entry("22", "10", "62 00", "07")));
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0"));
  ASSERT_NE(box, nullptr);
  // The name is set in front of the text. The box writes no log line, so the one line counted
  // below belongs to b.
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"a T700133");
  EXPECT_TRUE(LastLineIs(L"b T700014"));
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(friends.Count(), 2);
}

TEST_F(FriendMgrTest, AddResultsLogTheirTexts) {
  // These answers end at the result byte. Unlike result 01 they bring no entries, and they still
  // have to be accepted.
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"02", L"T700016"}, {"03", L"T700013"}, {"04", L"T700072"}, {"06", L"T700073"}, {"08", L"T700039"}};
  for (const auto& [result, text] : cases) {
    ASSERT_TRUE(Receive(std::string("57 C3 01 ") + result));
    EXPECT_TRUE(LastLineIs(text)) << result;
  }
  // Results 05 and 07 are accepted but silent, which shows only by comparing the number of lines
  // before and after.
  const size_t told = Lines().size();
  ASSERT_TRUE(Receive("57 C3 01 05"));
  ASSERT_TRUE(Receive("57 C3 01 07"));
  EXPECT_EQ(Lines().size(), told);
}

TEST_F(FriendMgrTest, RejectionDeletesOnlyAListedFriend) {
  ASSERT_TRUE(Receive("57 C3 06 00 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 01 00 00 00 62 00"));
  EXPECT_TRUE(LastLineIs(L"b T400596"));
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(Receive("57 C3 03 00 01 00 00 00 " + Entry("22", "00", "62 00", "07")));
  ASSERT_TRUE(Receive("57 C3 06 00 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 01 00 00 00 62 00"));
  ASSERT_EQ(Sent().size(), 1u);
  // The rejection carries just a GUID and a name. The group and the remaining fields of the delete
  // request come from the listed row, which is why an unlisted b above leads to a log line and no
  // packet.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("56 C3 08 01 00 00 00 " + Entry("22", "00", "62 00", "07")));
}

TEST_F(FriendMgrTest, DeletionLeavesTheNameListAndChangesKeepGroupsWithMembers) {
  ASSERT_TRUE(Receive("57 C3 03 00 02 00 00 00 " + Entry("11", "00", "61 00", "01") + Entry("22", "00", "62 00", "07")));
  // A row with a group and no character keeps an otherwise empty group visible.
  SFriendItem row;
  row.groupName = L"h";
  friends.AddOrUpdate(row);
  // Entry begins with its group, "01 00 00 00 67 00 ", which is 18 characters of hex text. Cutting
  // them off and writing 68 in place of 67 puts c into h instead of g.
  ASSERT_TRUE(Receive("57 C3 01 01 01 00 00 00 01 00 00 00 68 00 " + Entry("33", "00", "63 00", "07").substr(18)));
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a/g", L"b/g", L"/h", L"c/h"}));
  // c moves from h to g: h loses its row; a logs in from nowhere.
  ASSERT_TRUE(Receive("57 C3 0C 00 02 00 00 00 " + Entry("33", "00", "63 00", "07") +
                      Entry("11", "00", "61 00", "01", "00", "03")));
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"a/g", L"b/g", L"c/g"}));
  ASSERT_TRUE(Receive("57 C3 08 00 01 00 00 00 " + Entry("11", "00", "61 00", "01")));
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"b/g", L"c/g"}));
  Kt::GUID guid;
  EXPECT_FALSE(QdChatMgrClient::Instance().NameToGuid(L"a", guid));
}

// Only a listed friend coming from no ground with a class is announced.
TEST_F(FriendMgrTest, LoginNoticeFollowsTheOption) {
  ASSERT_TRUE(Receive("57 C3 03 00 02 00 00 00 " + Entry("11", "00", "61 00", "07") +
                      Entry("22", "00", "62 00", "07", "01")));
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  // With the option off this login is taken into the list but leaves no notice.
  ASSERT_TRUE(Receive("57 C3 0C 00 01 00 00 00 " + Entry("11", "00", "61 00", "01", "00", "03")));
  ASSERT_EQ(chat.NotifyCount(), 0u);
  QdOption::Instance().SetValue("ETC", "NOTIFY_FRIEND", 1, nullptr);
  // a without a class, b already in a ground, c not listed.
  ASSERT_TRUE(Receive("57 C3 0C 00 03 00 00 00 " + Entry("11", "00", "61 00", "01") +
                      Entry("22", "00", "62 00", "01", "01", "03") + Entry("33", "00", "63 00", "01", "00", "03")));
  EXPECT_EQ(chat.NotifyCount(), 0u);
  ASSERT_TRUE(Receive("57 C3 0C 00 01 00 00 00 " + Entry("11", "00", "61 00", "01", "00", "03")));
  // The option is shared, and a failing ASSERT leaves the test at once, so it is switched off
  // before the count is checked.
  QdOption::Instance().SetValue("ETC", "NOTIFY_FRIEND", 0, nullptr);
  ASSERT_EQ(chat.NotifyCount(), 1u);
  EXPECT_EQ(chat.GetNotifyGuid(), GuidOf(L'1'));
  // The notice queue is shared too; a notice left in it would upset the count of zero expected at
  // the start of this test when run again.
  chat.PopNotifyList();
}

TEST_F(FriendMgrTest, LookupsCopyAndTellOutOfRange) {
  SFriendItem item;
  EXPECT_FALSE(friends.GetItemAt(0, item));
  EXPECT_FALSE(friends.FindFriend(Kt::GUID(), item));
  SFriendItem first;
  first.guid = GuidOf(L'1');
  first.groupName = L"x";
  SFriendItem second = first;
  second.groupName = L"y";
  friends.AddOrUpdate(first);
  // The same GUID in another group does not overwrite the first row: the lookup below still finds
  // group x.
  EXPECT_EQ(friends.AddOrUpdate(second), 2);
  ASSERT_TRUE(friends.FindFriend(GuidOf(L'1'), item));
  EXPECT_EQ(item.groupName, L"x");
}

TEST_F(FriendMgrTest, InstallationReceivesNoticesAndAnswersFollowers) {
  const PacketReceiver saved = Ports().Receiver(EPacketReceiver::FriendCommand);
  InstallCommunity();
  // The bytes start at the command here, because ForwardPacket is given the type 50007 separately.
  Kt::Stream packet = Packet("03 00 01 00 00 00 " + Entry("44", "00", "64 00", "07"));
  EXPECT_TRUE(ForwardPacket(EPacketReceiver::FriendCommand, 50007, packet));
  EXPECT_TRUE(ActorServices::Get().isFollowFriend(GuidOf(L'4')));
  EXPECT_FALSE(ActorServices::Get().isFollowFriend(GuidOf(L'3')));
  // The installed receiver fills the shared manager and not the fixture's own, so that one is
  // cleared.
  QdFriendMgr::Instance().Clear();
  EXPECT_FALSE(ActorServices::Get().isFollowFriend(GuidOf(L'4')));
  Ports().Install(EPacketReceiver::FriendCommand, saved);
  ActorServices::Get().isFollowFriend = nullptr;
}

}  // namespace
