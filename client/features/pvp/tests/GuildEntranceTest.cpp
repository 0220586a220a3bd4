// The guild entrance board asked of the server at most once a local day,
// and the mercenary join from its button to the request it sends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/pvp/GuildEntranceScripts.h"
#include "client/features/pvp/tests/EmporiaDefScope.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/content/tests/BattleSquareBytes.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "rules/tables/TableNames.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using bsbytes::Bytes;
using bsbytes::Cat;
using bsbytes::GuidBytes;
using bsbytes::GuidOf;

// The tests call the guild entrance and mercenary join scripts directly and compare what leaves
// the client byte for byte. SetUp replaces the send service and the report port, so packets
// collect in m_kSent and warnings in m_kReport, while m_kClock decides which day it is. The
// window, guild, pilot and unit managers are singletons that outlive a test, so TearDown empties
// them and puts the report port back. FillBoard is called only by the test that needs a player and
// a filled board.
class GuildEntranceTest : public ::testing::Test {
 protected:
  SendServiceScope sendScope_;  // first made, last gone
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // Parsed by the first SetUp only; later tests reuse the stored result, so a failed parse fails
    // each of them. The layout has no ICN_REWARD1, and the reward test depends on that gap.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(
        "<XUI><FORM ID=\"SFRM_MERCENARY_JOIN\" W=\"10\" H=\"10\"><ICON ID=\"ICN_REWARD0\" W=\"10\" H=\"10\"/>"
        "<ICON ID=\"ICN_REWARD2\" W=\"10\" H=\"10\"/><ICON ID=\"ICN_REWARD3\" W=\"10\" H=\"10\"/></FORM>"
        "<BUTTON ID=\"BTN_MERCENARY_JOIN\" W=\"10\" H=\"10\"/></XUI>");
    ASSERT_TRUE(bLoaded);
    m_kClock.SetLocalTime(2025, 6, 1, 12);
    // The bytes are copied out because the stream belongs to the sender. The lambda holds this, so
    // it must not be called once the fixture is gone.
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& kPacket) {
      m_kSent.emplace_back(kPacket.Data().data(), kPacket.Data().data() + kPacket.Size());
      return true;
    };
    m_pkSavedReport = Ports().report;
    Ports().report = &m_kReport;
  }
  void TearDown() override {
    // m_kReport dies with the fixture, so the port must stop pointing at it here.
    Ports().report = m_pkSavedReport;
    QdClientGuildMgr::Instance().Clear();
    QdPilotMan::Get().ClearPlayer();
    // The player is cleared before its pilot is removed, and the removal is skipped when FillBoard
    // never inserted one.
    if (m_bPilot) QdPilotMan::Get().RemovePilot(GuidOf(1));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    XUI::CXUI_Manager::Instance().CloseAll();
    // Closing only marks the windows; they go at the next display, so without this call a
    // confirmation could still be found by the next test.
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // The player and a board of one guild: rank 1, GUID 4, no texts.
  void FillBoard() {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, GuidOf(1)));
    const int32_t iThreads = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    m_bPilot = QdPilotMan::Get().InsertPilot(GuidOf(1), pkPilot);
    // The global goes back before the ASSERT below, which returns on failure and would otherwise
    // leave it at 1 for later tests. Such a return leaves FillBoard only; the calling test carries
    // on.
    g_iUseAddUnitThread = iThreads;
    ASSERT_TRUE(m_bPilot);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidOf(1)));
    Kt::Stream kList = bsbytes::BsStream(Cat({{0x01, 0, 0, 0, 0x01, 0, 0, 0},
                                              GuidBytes(4),
                                              {0x0A, 0x00},
                                              Bytes(16, 0),
                                              Bytes(4, 0),
                                              {0x02},
                                              Bytes(4, 0),
                                              {0x0F, 0x00},
                                              Bytes(8, 0),
                                              {0x00, 0, 0, 0}}));
    ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_EntranceOpenList(kList));
  }
  // The count covers the whole test and is never reset, so expectations grow from 2 to 3. Only
  // packets of exactly these two bytes count; a longer one with the same start does not.
  size_t BoardRequests() const {
    size_t uiCount = 0;
    for (const Bytes& kSent : m_kSent) uiCount += kSent == Bytes{0xC5, 0xC3} ? 1 : 0;
    return uiCount;
  }

  Kt::ManualClock m_kClock;
  std::vector<Bytes> m_kSent;
  ReportRecorder m_kReport;
  IDispatchReport* m_pkSavedReport = nullptr;
  // Set by FillBoard and read by TearDown, so only a pilot that was really inserted is removed.
  bool m_bPilot = false;
};

TEST_F(GuildEntranceTest, TheBoardIsAskedForOnceALocalDay) {
  OpenGuildEntranceBoard();
  OpenGuildEntranceBoard();
  EXPECT_EQ(BoardRequests(), 2u);  // an empty board always asks
  FillBoard();
  OpenGuildEntranceBoard();
  EXPECT_EQ(BoardRequests(), 2u);
  // Still 1 June, almost twelve hours after the setup's noon, so the count stays at 2.
  m_kClock.SetLocalTime(2025, 6, 1, 23, 59, 59);
  OpenGuildEntranceBoard();
  EXPECT_EQ(BoardRequests(), 2u);
  // Two seconds later the date is 2 June and the board is asked for again. The calendar day
  // decides, not 24 hours gone by.
  m_kClock.SetLocalTime(2025, 6, 2, 0, 0, 1);
  OpenGuildEntranceBoard();
  EXPECT_EQ(BoardRequests(), 3u);
  // No new board has arrived since the last request, yet nothing more is sent: asking is enough to
  // use up the day.
  OpenGuildEntranceBoard();
  EXPECT_EQ(BoardRequests(), 3u);
}

TEST_F(GuildEntranceTest, TheWarBoardIsAskedOfTheLowestEmporiaOnly) {
  RequestGuildWarBoard();
  EXPECT_TRUE(m_kSent.empty()) << "no emporia definitions";
  DefTables kTables;
  // 9 goes in before 3, so the expected 3 cannot come from taking the first one inserted.
  kTables.At<99>()[GuidOf(9)] = tagTblDefTable099();
  kTables.At<99>()[GuidOf(3)] = tagTblDefTable099();
  Kt::Stream kStream;
  PushPacketTables(kTables, kStream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
  // Nothing may be left over; a remainder would mean the tables were written and read in different
  // shapes.
  ASSERT_EQ(kStream.RemainSize(), 0u);
  RequestGuildWarBoard();
  // The table manager outlives the test, so an empty set is loaded before the size check, whose
  // failure would end the test early.
  Kt::Stream kEmpty;
  PushPacketTables(DefTables(), kEmpty);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kEmpty);
  ASSERT_EQ(m_kSent.size(), 1u);
  EXPECT_EQ(m_kSent[0], Cat({{0x51, 0x78}, GuidBytes(3), {0, 0, 0, 0}}));
}

TEST_F(GuildEntranceTest, TheMercenaryJoinKeepsItsRequestUntilConfirmed) {
  FakeWorld kWorld;
  XUI::CXUI_Wnd* pkButton = XUI::CXUI_Manager::Instance().Call(L"BTN_MERCENARY_JOIN", false, L"");
  ASSERT_NE(pkButton, nullptr);
  // The button carries the choice: the owner GUID names the emporia and the four bytes of custom
  // data the battle.
  pkButton->SetOwnerGuid(GuidOf(5));
  pkButton->SetOwnerState(0);
  const uint32_t uiBattle = 3;
  pkButton->SetCustomData(&uiBattle, sizeof(uiBattle));

  // With this ground attribute the join is refused: one warning and no confirmation window.
  kWorld.attr = 0x20;
  PrepareMercenaryJoin(*pkButton);
  EXPECT_EQ(m_kReport.lines.size(), 1u);  // warning 71572
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MERCENARY_JOIN"), nullptr);

  kWorld.attr = 0;
  PrepareMercenaryJoin(*pkButton);
  EXPECT_EQ(QdClientGuildMgr::Instance().GetEmporiaInfo().state, 2);  // the defending side
  XUI::CXUI_Wnd* pkConfirm = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MERCENARY_JOIN");
  ASSERT_NE(pkConfirm, nullptr);
  EXPECT_EQ(pkConfirm->OwnerGuid(), GuidOf(5));
  // Preparing only opens the window. The request leaves when SendMercenaryJoin is given that
  // window.
  EXPECT_TRUE(m_kSent.empty());
  SendMercenaryJoin(*pkConfirm);
  // The values set on the button come back through the window: GUID 5, then battle 3 as the
  // little-endian bytes 03 00 00 00.
  EXPECT_EQ(m_kSent, (std::vector<Bytes>{Cat({{0x61, 0x78}, GuidBytes(5), {0x03, 0, 0, 0, 0x00}})}));
}

// The grades' rewards from the highest grade, then the places': the first
// three items on offer, a missing icon taking its turn.
TEST_F(GuildEntranceTest, TheConfirmationShowsTheFirstThreeRewardsFromTheHighestGrade) {
  FakeWorld kWorld;
  XUI::CXUI_Wnd* pkButton = XUI::CXUI_Manager::Instance().Call(L"BTN_MERCENARY_JOIN", false, L"");
  ASSERT_NE(pkButton, nullptr);
  pkButton->SetOwnerGuid(GuidOf(5));
  // A named local, so the definitions stay loaded until the test ends.
  const EmporiaDefScope kTables(GuidOf(5), EmporiaRewardBytes());
  ASSERT_TRUE(kTables.Loaded());
  PrepareMercenaryJoin(*pkButton);
  XUI::CXUI_Wnd* pkConfirm = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MERCENARY_JOIN");
  ASSERT_NE(pkConfirm, nullptr);
  // Each call reads into a new vector, so an icon without data gives an empty one and not the
  // previous icon's bytes.
  const auto shown = [pkConfirm](const wchar_t* pcIcon) {
    std::vector<uint8_t> kData;
    pkConfirm->GetControl(pcIcon)->GetCustomDataVector(kData);
    return kData;
  };
  // 5001 is 0x1389, stored low byte first as 89 13 00 00.
  EXPECT_EQ(shown(L"ICN_REWARD0"), (std::vector<uint8_t>{0x89, 0x13, 0, 0}));  // grade 4's 5001
  // The second reward falls to the missing ICN_REWARD1 and is not moved along, so ICN_REWARD2
  // shows the third, 5003 or 0x138B.
  EXPECT_EQ(shown(L"ICN_REWARD2"), (std::vector<uint8_t>{0x8B, 0x13, 0, 0}));  // grade 1's 5003
  EXPECT_TRUE(shown(L"ICN_REWARD3").empty()) << "three icons at most; no place's reward";
}

}  // namespace
