// The league team asked for from the team form: the name and party checks
// with their texts, and the team record the request carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/pvp/RegisterLeagueTeam.h"
#include "client/features/pvp/SPvPLeagueTeam.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// A party member record: the GUID GuidNo(guid), level 7, HP 10000, MP
// 5000, class 3, ground 5 with a null instance and channel 2, a one-letter
// name, counter 1, member GUID GuidNo('9'), value 0, position (1, 2, 3), no
// home.
std::string PartyMember(char guid, const char* letter) {
  // Numbers are little-endian hex: 1027 is 0x2710, or 10000, and 0000803F is the float 1. The
  // letter is the low byte of one wide character, so "41" becomes 4100, an "A". The spaces are for
  // the reader.
  return GuidHex(guid) + " 0700 1027 8813 03000000 05000000 " + std::string(32, '0') + " 0200 01000000 " + letter +
         "00 01000000 " + GuidHex('9') + " 00000000 0000803F 00000040 00004040 000000000000";
}

// 15006 of party GuidNo('7'): result 1, the members, name "P", the master,
// the default option.
std::string PartyJoined(const std::string& count, const std::string& members, char master) {
  // The member count is a single byte and is not worked out from the records, so a caller must
  // pass "02" together with two PartyMember records.
  return GuidHex('7') + " 01000000 " + count + " " + members + " 01000000 5000 " + GuidHex(master) +
         " 0300 0301 0300000000000000 01000000 01000000 04000000 0000000000";
}

class PvPLeagueTeamTest : public PvPFixture {
 protected:
  // As a member it exists before SetUp replaces sendPacket and lasts until after TearDown, so it
  // spans the whole time the callback holding this fixture is installed.
  SendServiceScope sendScope_;

  void SetUp() override {
    PvPFixture::SetUp();
    static const bool kLoaded = ReadLayouts(
        R"(<XUI><FORM ID="FRM_TEST_TEAM_FORM" W="100" H="100"><EDIT ID="EDIT_NAME" W="100" H="20"/></FORM></XUI>)");
    ASSERT_TRUE(kLoaded);
    // Replaces the script's message box with a collector, so that a refusal can be read back as
    // text instead of opening a window.
    Run("messages = {} function CommonMsgBox(text) messages[#messages + 1] = text end");
    // Each text is its own number, so the message seen in the collector tells which text was asked
    // for.
    for (int32_t text : {200000, 560050, 560051, 560076, 560080, 560081}) texts_.SetText(text, std::to_wstring(text));
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    // The player has to exist before it can be made the pilot. Its GUID is the one that the party
    // records and the sent request are compared with.
    ASSERT_NE(AddPlayer('1'), nullptr);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('1')));
    form_ = XUI::CXUI_Manager::Instance().Call(L"FRM_TEST_TEAM_FORM", false, L"");
    ASSERT_NE(form_, nullptr);
  }
  // The party, the pilot and the object manager are singletons that outlive the fixture, so they
  // are emptied here; otherwise the next test would start with this one's party and player.
  void TearDown() override {
    QdClientPartyMgr::Instance().Clear(false);
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidNo('1'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    PvPFixture::TearDown();
  }
  void SetName(const std::wstring& name) {
    // The cast is to a reference, so a control of another type throws std::bad_cast instead of
    // passing on a null pointer.
    dynamic_cast<XUI::CXUI_Edit&>(*form_->GetControl(L"EDIT_NAME")).SetEditText(name, false);
  }
  static void JoinParty(const std::string& count, const std::string& members, char master) {
    Kt::Stream packet = HexStream(PartyJoined(count, members, master));
    ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, packet));
  }
  // Empties the collector after reading it, so each check sees just the messages since the one
  // before.
  std::string Messages() {
    const std::string text = Joined("messages", " | ");
    Run("messages = {}");
    return text;
  }

  XUI::CXUI_Wnd* form_ = nullptr;
  std::vector<std::string> sent_;
};

TEST_F(PvPLeagueTeamTest, ATeamRecordWritesItsFieldsInOrder) {
  SPvPLeagueTeam team;
  team.name = L"T";
  team.members = {{GuidNo('2'), L"B"}};
  team.number = 3;
  team.level = 4;
  Kt::Stream packet;
  team.WriteToPacket(packet);
  // The order is name, members, the team's GUID, number, level and a last value. The GUID and the
  // last value are not set above and go out as zeros.
  EXPECT_EQ(Hex(packet.Data().data(), packet.Size()), "010000005400" "01000000" + GuidHex('2') + "010000004200" +
                                                         std::string(32, '0') + "03000000" "04000000" "00000000");
}

TEST_F(PvPLeagueTeamTest, EachRefusalTellsWhyAndSendsNothing) {
  EXPECT_FALSE(RegisterLeagueTeam(nullptr));
  struct Case {
    std::wstring name;
    const char* message;
  };
  // The name is checked before the party: there is no party yet, but the first two cases still get
  // the name texts. Twenty letters are too many, and a name that passes meets the missing party.
  for (const Case& c : {Case{L"", "560080"}, Case{std::wstring(20, L'a'), "560081"}, Case{L"Team", "560050"}}) {
    SetName(c.name);
    EXPECT_FALSE(RegisterLeagueTeam(form_));
    EXPECT_EQ(Messages(), c.message) << std::string(c.name.begin(), c.name.end());
  }
  // The party has one member and another master, and the answer is 560051 rather than 560076, so
  // the master is checked before the number of members.
  JoinParty("01", PartyMember('1', "41"), '2');
  SetName(L"Team");
  EXPECT_FALSE(RegisterLeagueTeam(form_));
  EXPECT_EQ(Messages(), "560051") << "not the master";
  EXPECT_TRUE(sent_.empty());
}

TEST_F(PvPLeagueTeamTest, TheMasterOfAPartyOfTwoAsksForTheTeamOfItsMembers) {
  JoinParty("01", PartyMember('1', "41"), '1');
  // Nineteen letters pass the name check, where twenty were refused, so the refusal that follows
  // is about the party's size.
  SetName(std::wstring(19, L'a'));
  EXPECT_FALSE(RegisterLeagueTeam(form_));
  EXPECT_EQ(Messages(), "560076") << "alone";

  JoinParty("02", PartyMember('1', "41") + PartyMember('2', "42"), '1');
  SetName(L"T");
  EXPECT_TRUE(Is("OnClick_RegistTeam ~= nil"));
  ASSERT_TRUE(RegisterLeagueTeam(form_));
  ASSERT_EQ(sent_.size(), 1u);
  // F880 is the packet number 33016 with its low byte first. The player's GUID follows, then a
  // team record in the order checked above, with the team's GUID, number and level still zero.
  EXPECT_EQ(sent_[0], "F880" + GuidHex('1') + "010000005400" "02000000" + GuidHex('1') + "010000004100" +
                          GuidHex('2') + "010000004200" + std::string(32, '0') + "00000000" "00000000" "00000000");
}

}  // namespace
