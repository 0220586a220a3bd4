// The hard-core dungeon's entry vote as the program installs it: the vote
// state through the packet dispatcher fills the vote window's slots and
// buttons, and a member leaving the party resets its slot.
#include "client/features/dungeon_events/HardCoreVote.h"

#include <gtest/gtest.h>

#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/dungeon_events/tests/ProgramRouting.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "testing/Fixture.h"

namespace {

using friendtest::GuidOf;
using partytest::GuidHex;

// Only the slot's own ID is unique. The two image IDs repeat in each slot, so they have to be
// looked up through their slot.
std::string SlotXml(int slot) {
  return "<FORM ID=\"SFRM_VOTE_" + std::to_string(slot) +
         "\" W=\"50\" H=\"10\"><IMG ID=\"IMG_OK\" W=\"8\" H=\"8\"/><IMG ID=\"IMG_CANCEL\" W=\"8\" H=\"8\"/></FORM>";
}

std::string VoteLayout() {
  std::string slots;
  for (int slot = 1; slot <= 5; ++slot) slots += SlotXml(slot);
  // The selector is a window of its own beside the vote, there to show that an arriving vote
  // closes it.
  return "<XUI><FORM ID=\"SFRM_HCD_VOTE\" W=\"200\" H=\"200\">" + slots +
         "<BUTTON ID=\"BTN_OK\" W=\"10\" H=\"10\"/><BUTTON ID=\"BTN_CANCEL\" W=\"10\" H=\"10\"/></FORM>"
         "<FORM ID=\"FRM_PVP_SELECTOR\" W=\"10\" H=\"10\"/></XUI>";
}

// The vote state: state byte, contents number, ground 7 with a null
// instance, the count and per member its GUID byte, a null GUID and its
// vote.
std::string VotesHex(const char* count, const std::vector<std::pair<const char*, const char*>>& votes) {
  // The count is passed apart from the members, so a test can send one that doesn't match them.
  // Members are written in the order given, 33 bytes each: two 16-byte GUIDs and the vote.
  std::string out = std::string("02 05 00 00 00 07 00 00 00 ") + GuidHex("00") + count + " 00 00 00 ";
  for (const auto& vote : votes) out += GuidHex(vote.first) + GuidHex("00") + vote.second + " ";
  return out;
}

class HardCoreVoteTest : public partytest::PartyTest {
 protected:
  // The installation below changes the program's ports and registrations.
  ProgramInstallScope installed;
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(VoteLayout()));
    ASSERT_TRUE(ProgramRouting());
    InstallDungeonEvents();
  }
  void TearDown() override {
    // Two tests join a party in the manager singleton. Left there, it would change names and
    // buttons in the tests that follow.
    QdClientPartyMgr::Instance().Clear(false);
    PartyTest::TearDown();
  }
  static bool Dispatch(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
  // This is null until a vote packet has opened the window. Slot and Enabled use the result
  // unchecked, so call them only after a dispatched vote.
  XUI::CXUI_Wnd* Vote() { return manager->FindActive(L"SFRM_HCD_VOTE"); }
  XUI::CXUI_Wnd* Slot(int slot) { return Vote()->GetControl(L"SFRM_VOTE_" + std::to_wstring(slot)); }
  // The slot's accept and decline cells and whether each is enabled.
  std::string Images(int slot) {
    // The accept cell comes first, then the decline cell, each as its image index with + for
    // enabled or - for disabled. In these tests "1+1+" is the player's open vote, "3-4-" an
    // accepted one, "4-3-" a declined one and "4-4-" an empty slot or another member who has not
    // voted.
    std::string out;
    for (const wchar_t* image : {L"IMG_OK", L"IMG_CANCEL"}) {
      const XUI::CXUI_Wnd* part = Slot(slot)->GetControl(image);
      out += std::to_string(part->UVInfo().Index) + (part->IsEnable() ? "+" : "-");
    }
    return out;
  }
  bool Enabled(const wchar_t* button) { return Vote()->GetControl(button)->IsEnable(); }
};

TEST_F(HardCoreVoteTest, ASoloPlayerVotesInItsOwnSlotWithBothButtons) {
  manager->Activate(L"FRM_PVP_SELECTOR", false, L"");
  // The packet lists 33, 11, 22, but the slots come out as 11, 22, 33. The player, 11, therefore
  // lands in slot 1 and the accepting 33 in slot 3.
  ASSERT_TRUE(Dispatch(31003, VotesHex("03", {{"33", "01"}, {"11", "00"}, {"22", "05"}})));
  ASSERT_NE(Vote(), nullptr);
  // A closed window can still be found until the manager's next VDisplay, so the pointer is valid
  // here.
  EXPECT_TRUE(manager->FindActive(L"FRM_PVP_SELECTOR")->IsClosed());
  EXPECT_EQ(Slot(1)->Text(), L"Me") << "slots in member order";
  EXPECT_EQ(Slot(1)->FontColor(), 0xFFFFF568u);
  EXPECT_EQ(Images(1), "1+1+") << "the player has not voted";
  EXPECT_EQ(Slot(2)->Text(), L"") << "not in the party";
  EXPECT_EQ(Slot(2)->FontColor(), 0xFFFFFFFFu);
  EXPECT_EQ(Images(2), "4-3-") << "state 5 declines";
  EXPECT_EQ(Slot(3)->OwnerGuid(), GuidOf(L'3'));
  EXPECT_EQ(Images(3), "3-4-");
  EXPECT_EQ(Images(4), "4-4-");
  EXPECT_EQ(Slot(5)->Text(), L"");
  EXPECT_TRUE(Enabled(L"BTN_OK"));
  EXPECT_TRUE(Enabled(L"BTN_CANCEL"));
  EXPECT_EQ(Vote()->GetCustomDataSize(), 0u) << "untouched when in charge";
}

TEST_F(HardCoreVoteTest, AMemberWhoVotedWaitsAndALeavingMemberLosesItsSlot) {
  dungeontest::JoinProgramParty("22");
  ASSERT_TRUE(Dispatch(31003, VotesHex("02", {{"11", "01"}, {"22", "00"}})));
  EXPECT_EQ(Images(1), "3-4-");
  EXPECT_FALSE(Enabled(L"BTN_OK"));
  EXPECT_FALSE(Enabled(L"BTN_CANCEL"));
  // Zero is no slot number, so reading 1 proves that the window was given the player's slot. The
  // solo player's window above holds no such data.
  int32_t mySlot = 0;
  ASSERT_TRUE(Vote()->CopyCustomDataTo(&mySlot, sizeof(mySlot)));
  EXPECT_EQ(mySlot, 1);
  EXPECT_EQ(Slot(2)->Text(), L"Bryn") << "the party's name of the member";
  EXPECT_EQ(Images(2), "4-4-");
  // The leave notice goes straight to the party manager, not through the dispatcher. The vote
  // window still has to hear of it and clear the slot of member 22 alone.
  Kt::Stream left = friendtest::Packet(GuidHex("22") + "00");
  ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15012, left));
  EXPECT_EQ(Slot(2)->Text(), L"") << "reset";
  EXPECT_EQ(Slot(2)->GetCustomDataSize(), 0u);
  EXPECT_EQ(Slot(1)->Text(), L"Me") << "the others stay";
}

// The master has voted too, yet keeps both buttons, where the plain member above lost them. Only
// the master's own cells show the vote.
TEST_F(HardCoreVoteTest, TheMasterKeepsBothButtonsAndABadCountResetsEverySlot) {
  dungeontest::JoinProgramParty("11");
  ASSERT_TRUE(Dispatch(31003, VotesHex("02", {{"11", "02"}, {"22", "00"}})));
  EXPECT_TRUE(Enabled(L"BTN_OK"));
  EXPECT_TRUE(Enabled(L"BTN_CANCEL"));
  EXPECT_EQ(Images(1), "4-3-");
  // Nine members exceed the five slots, and only one entry follows the count. The packet is still
  // handled, but slot 1 loses the name and vote it had from the packet before.
  ASSERT_TRUE(Dispatch(31003, VotesHex("09", {{"11", "02"}})));
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(Slot(slot)->Text(), L"") << slot;
    EXPECT_EQ(Images(slot), "4-4-") << slot;
  }
}

// The item use asks the installed events whether the vote runs: only while
// its window is active.
TEST_F(HardCoreVoteTest, ItemUseSeesTheVoteRunningOnlyWhileItsWindowIsActive) {
  EXPECT_FALSE(UIItemUseRules::IsHardCoreDungeonVoting()) << "no vote yet";
  ASSERT_TRUE(Dispatch(31003, VotesHex("01", {{"11", "00"}})));
  ASSERT_NE(Vote(), nullptr);
  EXPECT_TRUE(UIItemUseRules::IsHardCoreDungeonVoting());
  manager->Close(L"SFRM_HCD_VOTE");
  // Close only marks the window, and VDisplay then takes it off the active list. Until that
  // happens the item rule still reports a running vote.
  EXPECT_TRUE(UIItemUseRules::IsHardCoreDungeonVoting()) << "closed, still listed until the frame ends";
  manager->VDisplay();
  EXPECT_FALSE(UIItemUseRules::IsHardCoreDungeonVoting());
}

}  // namespace
