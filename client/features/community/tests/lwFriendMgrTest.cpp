// The script classes "FriendMgr" and "FriendItem" and their globals.
#include "client/features/community/lwFriendMgr.h"

#include <gtest/gtest.h>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"

namespace {

using friendtest::Entry;
using friendtest::Packet;
using friendtest::Sent;

// Drives the friend list through Lua chunks as a window script would, then compares the script
// results, the chat lines and the sent packets. The list is a singleton, so it is cleared both
// before and after each test.
class FriendScriptTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    QdFriendMgr::Instance().Clear();
    // The own status starts at 7, which is why a later change to 7 is refused while a change to 1
    // is sent.
    QdFriendMgr::Instance().SetMyLinkStatus(7);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
    // Runs after Init because the globals live in the script state. Update_FriendList only counts
    // its calls, and fm stays available to all later chunks of the test.
    ASSERT_EQ(Run("updates = 0 function Update_FriendList() updates = updates + 1 end fm = GetFriendMgr()"), "");
  }
  void TearDown() override {
    QdScripting::Terminate();
    QdFriendMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  // a and b in group g, c offline in group k.
  void ListThree() {
    // Entry starts with its group, here g. For c, substr(18) cuts the first six bytes, at three
    // characters per byte in the hex text, and the bytes written before it put the group k (6B 00)
    // in their place.
    Kt::Stream packet = Packet("03 00 03 00 00 00 " + Entry("11", "00", "61 00", "01") +
                               Entry("22", "00", "62 00", "07") +
                               "01 00 00 00 6B 00 " + Entry("33", "00", "63 00", "07").substr(18));
    ASSERT_TRUE(QdFriendMgr::Instance().RecvFriend_Command(packet));
  }
  std::string Run(const std::string& chunk) { return friendtest::RunScript(chunk); }
  // Results come back as strings through the global result, so numbers and booleans are compared
  // as "3" or "true". A failing chunk is reported here, but the value returned may then be left
  // over from an earlier call.
  std::string Evaluate(const std::string& expression) {
    EXPECT_EQ(Run("result = tostring(" + expression + ")"), "");
    return friendtest::ScriptGlobal("result");
  }
};

TEST_F(FriendScriptTest, ClassesAndGlobalsArePublished) {
  for (const char* name :
       {"SendFriend_Command_AddByName", "SendFriend_Command_AddByGuid", "SendFriend_Command_AddGroup",
        "SendFriend_Command_Delete", "SendFriend_Command_DeleteGroup", "SendFriend_Command_ModifyGroup",
        "SendFriend_Command_ModifyGroupName", "Friend_List_UpdateReq", "RecvFriend_Command", "Friend_Accept",
        "Friend_Reject", "Friend_Count", "FriendItem_ByAt", "FriendItem_ByNameW", "FriendItem_ByName", "CountOfGroup",
        "CountOfLogin", "MyLinkStatus", "SendFriend_Command_LinkStateChange", "SendFriend_Command_ChatStateChange",
        "ChangeGroupName"}) {
    EXPECT_EQ(Evaluate(std::string("type(FriendMgr.") + name + ")"), "function") << name;
  }
  for (const char* name : {"CharacterName", "GroupName", "SetGroupName", "Guid", "IsOnline", "IsOffline",
                           "IsLinkStatus", "Location", "IsBlock_HeCanTalk", "IsBlock_HeCanListen", "IsHaveHome",
                           "SetMyHomeStatus", "IsRequester", "IsAccepter", "IsNil", "Level", "Channel", "Class"}) {
    EXPECT_EQ(Evaluate(std::string("type(FriendItem.") + name + ")"), "function") << name;
  }
  ListThree();
  EXPECT_EQ(Evaluate("fm:Friend_Count()"), "3");
  EXPECT_EQ(Evaluate("IsMyFriend(fm:FriendItem_ByName('b'):Guid())"), "true");
  EXPECT_EQ(Evaluate("IsMyFriend(fm:FriendItem_ByAt(0):Guid())"), "true");
}

TEST_F(FriendScriptTest, ItemsAreSnapshots) {
  ListThree();
  EXPECT_EQ(Evaluate("fm:FriendItem_ByAt(0):CharacterName():GetStr()"), "a");
  // FriendItem(...) makes a copy of the item. Its group becomes z while a fresh lookup of c still
  // gives k, hence "zk".
  ASSERT_EQ(Run("item = FriendItem(fm:FriendItem_ByNameW(WideString('c'))) item:SetGroupName('z')"), "");
  EXPECT_EQ(Evaluate("item:GroupName():GetStr() .. fm:FriendItem_ByName('c'):GroupName():GetStr()"), "zk");
  EXPECT_EQ(Evaluate("tostring(item:IsOffline()) .. item:Level() .. item:Channel() .. item:IsLinkStatus()"),
            "true527");
  // With three entries, index 3 is one past the end. This and an unknown name yield an item whose
  // IsNil is true, not a Lua nil, so the method call itself still works.
  EXPECT_EQ(Evaluate("fm:FriendItem_ByAt(3):IsNil()"), "true");
  EXPECT_EQ(Evaluate("fm:FriendItem_ByName('nobody'):IsNil()"), "true");
}

TEST_F(FriendScriptTest, GroupRowsStayLocal) {
  ListThree();
  // The second, duplicate e adds no row: 3 friends and 1 group row make 4. The update count runs
  // from SetUp and so includes any call caused by ListThree.
  ASSERT_EQ(Run("fm:SendFriend_Command_AddGroup(WideString('e')) fm:SendFriend_Command_AddGroup(WideString('e'))"), "");
  EXPECT_EQ(Evaluate("fm:Friend_Count() .. ' ' .. updates"), "4 2");
  // Group g still holds a and b, so it is refused with a chat line.
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_DeleteGroup(WideString('g'))"), "false");
  EXPECT_TRUE(LastLineIs(L"T700024"));
  ASSERT_EQ(Run("fm:ChangeGroupName(WideString('e'), WideString('f'))"), "");
  // Returns false too, yet the empty row is gone, as the count falling from 4 to 3 shows. The
  // return value alone therefore does not tell a refusal from a local removal.
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_DeleteGroup(WideString('f'))"), "false");
  EXPECT_EQ(Evaluate("fm:Friend_Count() .. ' ' .. updates"), "3 3");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FriendScriptTest, CommandsSendWhatTheWindowAsks) {
  ListThree();
  // The name k is already taken by c's group, so the rename is refused with a chat line and sends
  // nothing.
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_ModifyGroupName(WideString('g'), WideString('k'))"), "false");
  EXPECT_TRUE(LastLineIs(L"T700029"));
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_ModifyGroupName(WideString('k'), WideString('n'))"), "true");
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_LinkStateChange(7)"), "false");
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_LinkStateChange(1)"), "true");
  // Only the low byte of 0x103 travels: the third packet carries 03 for a, where the list had 00.
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_ChatStateChange(fm:FriendItem_ByName('a'):Guid(), 0x103)"), "true");
  EXPECT_EQ(Evaluate("fm:FriendItem_ByName('a'):IsBlock_HeCanTalk()"), "false");
  EXPECT_EQ(Evaluate("fm:SendFriend_Command_AddByName(WideString(''))"), "false");
  // Six commands were issued, and the three that returned true are the ones that sent a packet.
  ASSERT_EQ(Sent().size(), 3u);
  // 6B 00 is the old name k and 6E 00 the new name n, each preceded by its length of 1.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("56 C3 0A 01 00 00 00 01 00 00 00 6B 00 "
                                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 6E 00 "
                                       "00 00 00 00 00 00 07 00 00 00 00 "
                                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                       "00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("56 C3 09 01"));
  EXPECT_EQ(Sent()[2], vtest::HexBytes("56 C3 04 01 00 00 00 " + Entry("11", "03", "61 00", "01")));
}

}  // namespace
