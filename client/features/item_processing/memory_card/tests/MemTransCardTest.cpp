// The memory transfer card through the program's installation: the card's
// use and its question, the request bytes, the answers' texts and the
// chat's memorizing, against a player holding one memorized place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/item_processing/memory_card/MemTransCardInstall.h"
#include "client/features/item_processing/memory_card/QdMemTransCard.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/ServerTimeSequence.h"
#include "client/uiscript/IUIMemTransCardPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/QdWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// Loaded so that the question has a box to open; FRM_MESSAGE is the control whose text the first
// test reads.
constexpr const char* kBoxLayout = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOX" W="300" H="150">
    <FORM ID="FRM_MESSAGE" X="20" W="260" H="20"/>
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/>
  </MSG_BOX>
</XUI>)";

// The warnings as "text|level".
std::vector<std::string> Warnings(const nettest::ReportLog& report) {
  std::vector<std::string> out;
  for (size_t i = 0; i < report.log.size(); ++i) {
    // The first five characters of a log entry are cut off so that the text alone remains. The
    // same index is used for the levels, so this fits only a log that holds nothing but warnings.
    out.push_back(report.log[i].substr(5) + "|" + std::to_string(report.warnLevels[i]));
  }
  return out;
}

// Map 40 may be memorized (attribute 0x40); map 41's attribute has bit 17;
// map 42 has no definition.
class MemTransCardTest : public friendtest::FriendTest {
 protected:
  // Puts back the ports, slots and script registrations the installation
  // changes, even after a failed assertion.
  ProgramInstallScope installScope;

  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kBoxLayout));
    // Each text spells its own number, so an expected "T790332" tells which constant was used.
    for (int32_t number : {20027, 790330, 790331, 790332, 790333, 790334}) texts.SetText(number, L"T" + std::to_wstring(number));
    // The only text with a placeholder; the place's name goes in there.
    texts.SetText(790335, L"Go back to %s?");
    DefTables tables;
    tagTblDefMap map;
    // f2[1] is the field MapDefAttr reads. The same record is stored twice, with the attribute
    // changed in between.
    map.f2[1] = 0x40;
    tabletest::At<16>(tables)[tagTBL_KEY<int>(40)] = map;
    map.f2[1] = 0x20000;
    tabletest::At<16>(tables)[tagTBL_KEY<int>(41)] = map;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    savedReport = Ports().report;
    Ports().report = &report;
    InstallMemTransCard();
    // The card object is shared by the whole program, so a position left by another test is
    // cleared first.
    QdMemTransCard::Instance().SetCardPos(SItemPos());
  }
  void TearDown() override {
    // These objects outlive the fixture. The report pointer in particular must go back, because it
    // points to a member of this test.
    QdMemTransCard::Instance().SetCardPos(SItemPos());
    FeaturePorts().memTransCard = nullptr;
    Ports().Install(EPacketReceiver::MemTransCard, nullptr);
    ChatSeams::Get().memorizePlace = nullptr;
    Ports().report = savedReport;
    // Undone in the reverse order of PlayerRemembering: first the choice of the player, then the
    // pilot, then the units.
    QdPilotMan::Get().ClearPlayer();
    if (pilotAdded) QdPilotMan::Get().RemovePilot(friendtest::GuidOf(L'7'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    FriendTest::TearDown();
  }

  // The player 7... with a memorized place 9... on the map; none for map 0.
  void PlayerRemembering(int32_t mapNo) {
    auto* pilot = new QdPilot;
    pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, friendtest::GuidOf(L'7')));
    // The global is changed only around InsertPilot and put back before the first assertion, so a
    // failure cannot leave it altered.
    const int32_t threads = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    pilotAdded = QdPilotMan::Get().InsertPilot(friendtest::GuidOf(L'7'), pilot);
    g_iUseAddUnitThread = threads;
    ASSERT_TRUE(pilotAdded);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(friendtest::GuidOf(L'7')));
    auto* player = dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit());
    ASSERT_NE(player, nullptr);
    // Leaves a valid player whose list of places is empty, which is a different case from having
    // no player.
    if (mapNo == 0) return;
    SPlayerGuidRecord place;
    place.iValue = mapNo;
    ASSERT_TRUE(player->AddGuidRecord(friendtest::GuidOf(L'9'), place));
  }

  // Goes through ForwardPacket and not straight to RecvResult, so the handler set by the
  // installation is tested too.
  static void Answer(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    ASSERT_TRUE(ForwardPacket(EPacketReceiver::MemTransCard, type, packet));
  }

  // Null while no question is open.
  XUI::CXUI_MsgBox* Box() const { return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0")); }

  nettest::ReportLog report;
  IDispatchReport* savedReport = nullptr;
  // Tells TearDown whether there is a pilot to remove, since some tests never add one.
  bool pilotAdded = false;
};

TEST_F(MemTransCardTest, TheCardAsksWithThePlaceNameAndItsYesSendsTheTransfer) {
  // Constructing a world is enough for QdWorld::GetWorld to find it; without one UseCard returns
  // at once.
  QdWorld world;
  PlayerRemembering(40);
  IUIMemTransCardPort* cards = FeaturePorts().memTransCard;
  ASSERT_NE(cards, nullptr);
  ASSERT_TRUE(cards->AskUse(SItemPos(2, 6)));
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->Record().kind, 31);
  EXPECT_EQ(Box()->Record().owner, friendtest::GuidOf(L'7'));
  // Only the fixed start of the text is compared, so the test does not depend on how map 40 is
  // named.
  EXPECT_NE(Box()->GetControl(L"FRM_MESSAGE")->Text().find(L"Go back to "), std::wstring::npos);
  // The elapsed time only grows: past the last one handed out.
  ServerTimeSequence::SetLast(0x7FFFFFF0);
  cards->UseCard();
  // Put back to 0 so that later tests do not inherit the large value.
  ServerTimeSequence::SetLast(0);
  // 17103, card 2/6, the elapsed time, the place's GUID.
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  const vtest::Bytes& sent = friendtest::Sent()[0];
  // Two bytes of packet type, two of position, four of time and sixteen of GUID: 24 in all.
  ASSERT_EQ(sent.size(), 2u + 2u + 4u + 16u);
  EXPECT_EQ(vtest::Bytes(sent.begin(), sent.begin() + 4), (vtest::Bytes{0xCF, 0x42, 0x02, 0x06}));
  // The value after 0x7FFFFFF0 is 0x7FFFFFF1, stored with its low byte first.
  EXPECT_EQ(vtest::Bytes(sent.begin() + 4, sent.begin() + 8), (vtest::Bytes{0xF1, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(vtest::Bytes(sent.begin() + 8, sent.end()), vtest::Bytes(16, 0x99));
  EXPECT_TRUE(report.log.empty());
}

TEST_F(MemTransCardTest, NoPlaceOrNoPlayerAsksNothing) {
  QdWorld world;
  // Fails at the player's GUID, before any place is looked up.
  EXPECT_FALSE(FeaturePorts().memTransCard->AskUse(SItemPos(2, 6))) << "no player";
  PlayerRemembering(0);
  EXPECT_FALSE(FeaturePorts().memTransCard->AskUse(SItemPos(2, 6))) << "no place";
  EXPECT_EQ(Box(), nullptr);
  // AskUse stores the position before it checks anything, so both failed calls leave it set.
  EXPECT_EQ(QdMemTransCard::Instance().GetCardPos(), SItemPos(2, 6)) << "the position is kept all the same";
  EXPECT_TRUE(report.log.empty());
}

// Each refusal of the transfer: its text at level 1, nothing sent.
TEST_F(MemTransCardTest, TransfersTheGroundOrThePlaceRefuses) {
  struct Case {
    const char* what;
    int32_t ground;
    int32_t mapNo;
    const char* warning;
  };
  // The first two cases hold a usable place, so only the ground can refuse them. The others stand
  // on attribute 0, which passes the ground check, and fail at the place: no record, then bit 17
  // of map 41, then the missing row of map 42.
  const Case cases[] = {
      {"a ground of attribute 3", 3, 40, "T20027|1"},
      {"a ground of attribute 35", 35, 40, "T20027|1"},
      {"no place", 0, 0, "T790332|1"},
      {"a place on a ground that may not be memorized", 0, 41, "T790332|1"},
      {"a place on a map without definition", 0, 42, "T790332|1"},
  };
  for (const Case& c : cases) {
    // A new world for each case, destroyed at the end of its turn.
    QdWorld world;
    world.SetAttr(c.ground);
    PlayerRemembering(c.mapNo);
    report = nettest::ReportLog();
    QdMemTransCard::Instance().UseCard();
    EXPECT_EQ(Warnings(report), std::vector<std::string>{c.warning}) << c.what;
    EXPECT_TRUE(friendtest::Sent().empty()) << c.what;
    // Each turn adds the same pilot again, so the previous one has to go first. Clearing
    // pilotAdded keeps TearDown from removing it a second time.
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(friendtest::GuidOf(L'7'));
    pilotAdded = false;
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
}

TEST_F(MemTransCardTest, TheChatMemorizesWhereTheGroundAllowsIt) {
  ASSERT_TRUE(ChatSeams::Get().memorizePlace);
  ChatSeams::Get().memorizePlace();
  EXPECT_TRUE(friendtest::Sent().empty()) << "no world";
  QdWorld world;
  // Bit 17 is one of the forbidden bits, so the request stops with text 790333.
  world.SetAttr(0x20000);
  ChatSeams::Get().memorizePlace();
  EXPECT_TRUE(friendtest::Sent().empty());
  world.SetAttr(0x40);
  ChatSeams::Get().memorizePlace();
  // 17101 with an empty wide string.
  EXPECT_EQ(friendtest::Sent(), (std::vector<vtest::Bytes>{{0xCD, 0x42, 0x00, 0x00, 0x00, 0x00}}));
  // The refusal has level 1 and the confirmation level 0. The confirmation is already there
  // although no answer has arrived.
  EXPECT_EQ(Warnings(report), (std::vector<std::string>{"T790333|1", "T790334|0"}));
}

// The four refusal codes have texts; success and other codes none; every
// answer forgets the card, even one too short to read.
TEST_F(MemTransCardTest, AnswersShowTheirTextsAndForgetTheCard) {
  struct Case {
    uint16_t type;
    const char* hex;
    std::vector<std::string> warnings;
  };
  // The bytes run from low to high, so "f7 43 00 80" is 0x800043F7. The packet types vary because
  // the text depends on the code alone; "fb" is one past the last code with a text, and "f7 43"
  // has only two of the four bytes.
  const Case cases[] = {
      {17102, "f7 43 00 80", {"T790330|1"}}, {17104, "f8 43 00 80", {"T790331|1"}},
      {17104, "f9 43 00 80", {"T790332|1"}}, {17102, "fa 43 00 80", {"T790333|1"}},
      {17104, "00 00 00 00", {}},            {17104, "fb 43 00 80", {}},
      {17104, "f7 43", {}},
  };
  for (const Case& c : cases) {
    // Set anew for each case, as the answer before has cleared it; otherwise the last check would
    // prove nothing.
    QdMemTransCard::Instance().SetCardPos(SItemPos(2, 6));
    report = nettest::ReportLog();
    Answer(c.type, c.hex);
    EXPECT_EQ(Warnings(report), c.warnings) << c.hex;
    EXPECT_EQ(QdMemTransCard::Instance().GetCardPos(), SItemPos()) << c.hex;
  }
}

}  // namespace
