// The party as the program joins it: types offered through the packet
// dispatcher reach the manager in the first fallback slot, and the hooks
// of the actions, actors and chat answer from the party.
#include "client/features/party/PartyInstall.h"

#include <gtest/gtest.h>

#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/community/IPartyWindowSource.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/features/quest/QuestSeams.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/world/actions/ActionSeams.h"
#include "testing/Fixture.h"

namespace {

using friendtest::GuidOf;
using friendtest::Sent;
using partytest::DefaultOptionHex;
using partytest::GuidHex;
using partytest::MemberHex;

// Packets go in through the dispatcher, and the effect is read back through the hooks, services
// and ports that other features use, so each answer shows that the wiring leads to one shared
// party. The installation has to run in the setup, because the tests call the hooks directly. One
// test fills and then clears the party; the other starts with none and looks at what is sent.
class PartyInstallTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    InstallParty();
  }
  // The type travels apart from the bytes, so the hex holds the body alone. The result is the
  // dispatcher's own answer, false for a type that nobody takes.
  static bool Dispatch(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
};

TEST_F(PartyInstallTest, APartyReportThroughTheDispatcherFillsTheSeamsTheProgramAsks) {
  // The body names party 77..., its two members, the name "P" (length 1, then 50 00), the master
  // 11... and the options, which supply the maximum of 4 read below.
  ASSERT_TRUE(Dispatch(15006, GuidHex("77") + "01 00 00 00 02 " + MemberHex("11", "Me") + MemberHex("22", "Ab") +
                                  "01 00 00 00 50 00 " + GuidHex("11") + DefaultOptionHex()));
  EXPECT_EQ(QdClientPartyMgr::Instance().GetMemberCount(), 2u);
  EXPECT_TRUE(ActionSeams::Get().isPartyMember(GuidOf(L'2')));
  EXPECT_FALSE(ActionSeams::Get().isPartyMember(GuidOf(L'3')));
  EXPECT_TRUE(ActorNameServices::Get().isMyPartyMember(GuidOf(L'1')));
  EXPECT_EQ(ActorServices::Get().partyGuid(), GuidOf(L'7'));
  EXPECT_TRUE(ChatSeams::Get().isInParty());
  ActorNameServices::SGroupRecord record;
  ASSERT_TRUE(ActorNameServices::Get().partyRecord(GuidOf(L'7'), GuidOf(L'2'), record));
  EXPECT_EQ(record.kName, L"P");
  EXPECT_EQ(record.kMaster, GuidOf(L'1'));
  EXPECT_EQ(record.iCount, 2);
  EXPECT_EQ(record.iMax, 4);
  Kt::GUID master;
  ASSERT_TRUE(QdClientWorldServices().GetPartyMaster(master));
  EXPECT_EQ(master, GuidOf(L'1'));
  EXPECT_EQ(QdClientUIScriptServices().PartyMemberCount(), 2);
  EXPECT_EQ(QuestSeams::Get().partyMemberCount(), 2) << "a quest is shared with this party";
  std::wstring name;
  ASSERT_TRUE(Ports().party->FindMemberName(GuidOf(L'2'), name));
  EXPECT_EQ(name, L"Ab");
  // The community's party windows read the same party.
  const IPartyWindowSource* windows = IPartyWindowSource::Installed();
  ASSERT_NE(windows, nullptr);
  EXPECT_EQ(windows->PartyGuid(), GuidOf(L'7'));
  EXPECT_EQ(windows->MasterGuid(), GuidOf(L'1'));
  EXPECT_EQ(windows->PartyName(), L"P");
  // The size is asserted first because the next check indexes the second member.
  ASSERT_EQ(windows->Members().size(), 2u);
  EXPECT_EQ(windows->Members()[1].Name, L"Ab");
  EXPECT_EQ(windows->Option().MaxMember, 4);
  EXPECT_FALSE(windows->IsInExpedition());
  // The window source fetched before the clearing is asked again after it: it must follow the
  // party as it changes, not keep a copy.
  Ports().party->ClearParty(true);
  EXPECT_TRUE(windows->MasterGuid().IsNull());
  EXPECT_FALSE(ChatSeams::Get().isInParty());
  EXPECT_FALSE(QdClientWorldServices().GetPartyMaster(master));
  EXPECT_EQ(QdClientUIScriptServices().PartyMemberCount(), 0);
  EXPECT_EQ(QuestSeams::Get().partyMemberCount(), 0);
  EXPECT_EQ(LastText(), L"T700058");
}

TEST_F(PartyInstallTest, AnUnknownPartyOfANameLineIsAskedOfTheServer) {
  ActorNameServices::SGroupRecord record;
  EXPECT_FALSE(ActorNameServices::Get().partyRecord(GuidOf(L'5'), GuidOf(L'2'), record));
  // The lookup fails at once, yet sends one request. A count of 1 also needs a setup that leaves
  // nothing sent.
  ASSERT_EQ(Sent().size(), 1u);
  // B5 3A is type 15029, low byte first; the party's GUID follows, and the member's GUID is not
  // sent.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 3A " + GuidHex("55")));
  EXPECT_FALSE(Dispatch(15004, "01")) << "no manager takes the party's own requests";
}

}  // namespace
