// The emporia administrator as the program installs it: its answers through
// the dispatcher's fallback chain, the emporia data the talk leaves, the
// requests and answers of its dialog scripts, the buildings the guild's
// emporia grade may build and their cost from the emporia definitions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/features/pvp/QdEmporiaAdmin.h"
#include "client/features/pvp/tests/EmporiaDefScope.h"
#include "client/features/pvp/tests/PvPInstallScope.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/features/trade/Calculator.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/objects/ClientServices.h"
#include "rules/content/tests/BattleSquareBytes.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using bsbytes::Bytes;
using bsbytes::Cat;
using bsbytes::GuidBytes;
using bsbytes::GuidOf;

constexpr int64_t kWeek = 6048000000000LL;

class EmporiaAdminTest : public ScriptFixture {
 protected:
  SendServiceScope sendScope_;  // first made, last gone
  void SetUp() override {
    InstallPvP();
    ScriptFixture::SetUp();
    Run("calls = {} "
        "function CallNpcFunctionUI(n, g, s, t) calls[#calls + 1] = 'ui ' .. n .. ' ' .. s .. ' ' .. t end "
        "function CallNpcFunctionUI2(n, g, s, t) calls[#calls + 1] = 'ui2 ' .. n end "
        "function CommonMsgBoxByTextTable(t, b) calls[#calls + 1] = 'box ' .. t end");
    m_kClock.SetLocalTime(2025, 6, 1, 12);
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& kPacket) {
      m_kSent.emplace_back(kPacket.Data().data(), kPacket.Data().data() + kPacket.Size());
      return true;
    };
    Admin().Clear();
    AddUnit(1, UT_PLAYER, 0.0f);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidOf(1)));
  }
  void TearDown() override {
    Admin().Clear();
    QdPilotMan::Get().ClearPlayer();
    for (const uint8_t byGuid : m_kPilots) {
      QdPilotMan::Get().FindPilot(GuidOf(byGuid))->SetWorldObject(nullptr);
      QdPilotMan::Get().RemovePilot(GuidOf(byGuid));
    }
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    ScriptFixture::TearDown();
  }
  static QdEmporiaAdmin& Admin() { return QdEmporiaAdmin::Instance(); }

  // A pilot of the GUID and kind whose actor stands at (x, 0, 0).
  void AddUnit(uint8_t byGuid, EUnitType eKind, float fX) {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(eKind, GuidOf(byGuid)));
    NiPointer<QdActor> spActor = new QdActor;
    spActor->SetTranslate(NiPoint3(fX, 0.0f, 0.0f), true);
    spActor->NiAVObject::Update(0.0f);
    m_kActors.push_back(spActor);
    pkPilot->SetWorldObject(spActor);
    const int32_t iThreads = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    const bool bInserted = QdPilotMan::Get().InsertPilot(GuidOf(byGuid), pkPilot);
    g_iUseAddUnitThread = iThreads;
    ASSERT_TRUE(bInserted);
    m_kPilots.push_back(byGuid);
  }
  static void Receive(uint16_t usType, const Bytes& kBody) {
    Kt::Stream kPacket = bsbytes::BsStream(kBody);
    ASSERT_TRUE(QdPacketDispatcher::Instance().Handle(usType, kPacket));
  }
  std::string Calls() {
    const std::string kText = Joined("calls", " | ");
    Run("calls = {}");
    return kText;
  }
  // NPC 7's talk: emporia 5, key 1, the entry state, owner, functions 2
  // (built from 100 to 200) and none else.
  // Function 2 from 100 to the expiry (8 bytes, little-endian).
  static Bytes Talk(uint8_t byEntry, const Bytes& kExpiry = {200, 0, 0, 0, 0, 0, 0, 0}) {
    return Cat({GuidBytes(7),
                {0x01},
                GuidBytes(5),
                {0x01, byEntry, 0x01},
                {0x01, 0, 0, 0, 0x02, 0x00},
                {100, 0, 0, 0, 0, 0, 0, 0},
                kExpiry,
                Bytes(8, 0)});
  }

  Kt::ManualClock m_kClock;
  PvPInstallScope m_kScope;
  std::vector<Bytes> m_kSent;
  std::vector<uint8_t> m_kPilots;
  std::vector<NiPointer<QdActor>> m_kActors;
};

TEST_F(EmporiaAdminTest, ATalkWithoutDataStillOpensTheMenuAndKeepsTheLastData) {
  AddUnit(7, UT_NPC, 100.0f);
  Receive(30815, Talk(2));
  ASSERT_NE(Admin().GetData(), nullptr);
  EXPECT_TRUE(Admin().IsEntryOpen());
  EXPECT_TRUE(Admin().IsFunctionCreated(2));
  EXPECT_EQ(Admin().GetData()->kEmporia, GuidOf(5));
  Receive(30815, Cat({GuidBytes(7), {0x00}}));
  EXPECT_EQ(Calls(), "ui 201 c_William 509374 | ui 201 c_William 509374");
  EXPECT_TRUE(Admin().IsFunctionCreated(2));
  // Data cut short replaces the old all the same, and the menu opens.
  Receive(30815, Cat({GuidBytes(7), {0x01}, GuidBytes(5), {0x01}}));
  EXPECT_EQ(Calls(), "ui 201 c_William 509374");
  ASSERT_NE(Admin().GetData(), nullptr);
  EXPECT_FALSE(Admin().IsFunctionCreated(2));
}

// The talk's data is the window data registry's holder of type 0: a new talk
// replaces it there, and the registry's flush when the connection is lost
// takes it, so the scripts read nothing of the old emporia.
TEST_F(EmporiaAdminTest, TheTalksDataIsTheRegistrysTypeZeroHolder) {
  AddUnit(7, UT_NPC, 100.0f);
  Receive(30815, Talk(2));
  QdUIData_EmporiaAdmin* pkHeld = nullptr;
  ASSERT_TRUE(QdUIDataMgr::Instance().Get(QdUIData_Base::EMPORIA_ADMIN, pkHeld));
  EXPECT_EQ(pkHeld, Admin().GetData());
  EXPECT_EQ(pkHeld->GetType(), 0);
  EXPECT_EQ(pkHeld->kEmporia, GuidOf(5));

  Receive(30815, Talk(1));
  ASSERT_TRUE(QdUIDataMgr::Instance().Get(QdUIData_Base::EMPORIA_ADMIN, pkHeld));
  EXPECT_EQ(pkHeld, Admin().GetData());
  EXPECT_EQ(pkHeld->byEntryOpen, 1) << "the second talk's";
  EXPECT_FALSE(Admin().IsEntryOpen());

  QdUIDataMgr::Instance().Clear();
  EXPECT_EQ(Admin().GetData(), nullptr);
  EXPECT_FALSE(Admin().IsFunctionCreated(2));
  Admin().SendEntryOpen(2, GuidOf(7));
  EXPECT_TRUE(m_kSent.empty()) << "no state to compare with";
  EXPECT_EQ(Calls(), "ui 201 c_William 509374 | ui 201 c_William 509374");
}

TEST_F(EmporiaAdminTest, OnlyANearNpcIsAnswered) {
  AddUnit(7, UT_NPC, 160.0f);
  AddUnit(8, UT_PLAYER, 10.0f);
  AddUnit(9, UT_NPC, 159.0f);
  Receive(30815, Talk(2));
  Receive(30815, Cat({GuidBytes(8), {0x00}}));  // not an NPC
  Receive(30815, Cat({GuidBytes(6), {0x00}}));  // nobody
  EXPECT_EQ(Admin().GetData(), nullptr);
  EXPECT_EQ(Calls(), "");
  Receive(30815, Cat({GuidBytes(9), {0x00}}));
  EXPECT_EQ(Calls(), "ui 201 c_William 509374");
}

TEST_F(EmporiaAdminTest, FunctionResultsExtendTheTimeByTheWeeksSent) {
  AddUnit(7, UT_NPC, 0.0f);
  Receive(30806, Cat({GuidBytes(7), {0x01, 0, 0, 0, 0x01, 0x03, 0x00, 0x02, 0x00}}));
  EXPECT_EQ(Calls(), "");  // no talk data yet: nothing read
  Receive(30815, Talk(0));
  Calls();
  const int64_t i64Now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  // Function 3, two weeks: unknown, so it starts now.
  Receive(30806, Cat({GuidBytes(7), {0x01, 0, 0, 0, 0x01, 0x03, 0x00, 0x02, 0x00}}));
  SEmporiaFunctionInfo kInfo;
  ASSERT_TRUE(Admin().GetData()->kFunctions.GetFunction(3, kInfo));
  EXPECT_EQ(kInfo.i64Start, i64Now);
  EXPECT_EQ(kInfo.i64Expiry, i64Now + 2 * kWeek);
  // Function 2, minus one week.
  Receive(30806, Cat({GuidBytes(7), {0x01, 0, 0, 0, 0x01, 0x02, 0x00, 0xFF, 0xFF}}));
  ASSERT_TRUE(Admin().GetData()->kFunctions.GetFunction(2, kInfo));
  EXPECT_EQ(kInfo.i64Start, 100);
  EXPECT_EQ(kInfo.i64Expiry, 200 - kWeek);
  EXPECT_EQ(Calls(), "ui2 203 | ui2 206");
  // The entry state, then the other results.
  Receive(30806, Cat({GuidBytes(7), {0x01, 0, 0, 0, 0x00, 0x02}}));
  EXPECT_TRUE(Admin().IsEntryOpen());
  for (const uint8_t byResult : {2, 3, 4, 5}) Receive(30806, Cat({GuidBytes(7), {byResult, 0, 0, 0}}));
  EXPECT_EQ(Calls(), "ui 207 c_William 60502 | box 60509 | box 60510 | box 60511");
}

// An expiry at either end of its field stays there, never wrapping round.
TEST_F(EmporiaAdminTest, TheWeeksSentHoldAnExpiryAtTheEndsOfItsRange) {
  AddUnit(7, UT_NPC, 0.0f);
  struct Case {
    Bytes expiry;
    uint8_t weeks[2];
    int64_t held;
  };
  const Case cases[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, {0x02, 0x00}, INT64_MAX},
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}, {0xFF, 0xFF}, INT64_MIN},
  };
  for (const Case& c : cases) {
    Receive(30815, Talk(0, c.expiry));
    Calls();
    Receive(30806, Cat({GuidBytes(7), {0x01, 0, 0, 0, 0x01, 0x02, 0x00, c.weeks[0], c.weeks[1]}}));
    SEmporiaFunctionInfo kInfo;
    ASSERT_TRUE(Admin().GetData()->kFunctions.GetFunction(2, kInfo));
    EXPECT_EQ(kInfo.i64Expiry, c.held);
    Calls();
  }
}

TEST_F(EmporiaAdminTest, ScriptsSendOnlyChanges) {
  AddUnit(7, UT_NPC, 0.0f);
  Run("EmporiaEntryOpenToOtherUser(2, GUID('" + std::string("00000007-0000-0000-0000-000000000000") + "'))");
  EXPECT_TRUE(m_kSent.empty());  // no talk data
  Receive(30815, Talk(2));
  const std::string kNpc = "GUID('00000007-0000-0000-0000-000000000000')";
  Run("EmporiaEntryOpenToOtherUser(2, " + kNpc + ") EmporiaEntryOpenToOtherUser(1, " + kNpc + ")");
  Run("EmporiaAddonBuildingDestruct(4, " + kNpc + ") EmporiaAddonBuildingDestruct(2, " + kNpc + ")");
  Run("EmporiaTalkAdministrator(" + kNpc + ")");
  const Bytes kHead = Cat({{0x54, 0x78}, GuidBytes(7)});
  EXPECT_EQ(m_kSent, (std::vector<Bytes>{Cat({kHead, {0x00, 0x01}}), Cat({kHead, {0x01, 0x02, 0x00}}),
                                         Cat({{0x5D, 0x78}, GuidBytes(7)})}));
  EXPECT_TRUE(Is("EmporiaAddonBuildingCreated(2) and not EmporiaAddonBuildingCreated(4)"));
  EXPECT_TRUE(Is("EmporiaEntryOpenState()"));
  EXPECT_TRUE(Is("not CheckEmporiaGuildOwner()"));  // the guild owns no emporia
}

// The administrator's dialog and the calculator stand open; the guild's
// emporia is emporia 5 at the grade the case sets, and its definition lets
// grade 1 build functions 1 (cost 300) and 3 (cost 0x1234), grade 2
// function 3 (cost 250, the record's second value; its first is not the
// cost) and grade 5 function 4.
class EmporiaAdminOfferTest : public EmporiaAdminTest {
 protected:
  void SetUp() override {
    EmporiaAdminTest::SetUp();
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool kLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(
        "<XUI><FORM ID=\"FRM_QUEST_FULLSCREEN\" W=\"300\" H=\"300\"><FORM ID=\"FRM_MAIN\" W=\"300\" H=\"300\">"
        "<FORM ID=\"FRM_TEXT_BG\" W=\"300\" H=\"300\"><FORM ID=\"FRM_TEXT\" W=\"300\" H=\"300\"/></FORM></FORM>"
        "</FORM><FORM ID=\"SFRM_CALCULATOR\" W=\"10\" H=\"10\"/></XUI>");
    ASSERT_TRUE(kLoaded);
    ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"FRM_QUEST_FULLSCREEN", false, L""), nullptr);
    m_kTexts.SetText(71998, L"cannot build");
    m_kTexts.SetText(60512, L"[upkeep]");
    m_kTexts.SetText(60513, L"[name 1]");
    m_kTexts.SetText(60515, L"[name 3]");
    m_kTexts.SetText(60518, L"cost %I64d");
    g_pkTT = &m_kTexts;
    DefTables kTables;
    auto& kGrades = kTables.At<99>()[GuidOf(5)].f7;
    kGrades[0][1].m0[1] = 300;
    kGrades[0][3].m0[1] = 0x1234;
    kGrades[1][3] = tagTblDefTable099Elem{};
    kGrades[1][3].m0[0] = 77;
    kGrades[1][3].m0[1] = 250;
    kGrades[4][4].m0[1] = 9;
    m_pkDefinition = std::make_unique<EmporiaDefScope>(kTables, GuidOf(5), std::vector<uint8_t>{});
    ASSERT_TRUE(m_pkDefinition->Loaded());
    AddUnit(7, UT_NPC, 0.0f);
  }
  void TearDown() override {
    m_pkDefinition.reset();
    QdClientGuildMgr::Instance().Clear();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    g_pkTT = nullptr;
    EmporiaAdminTest::TearDown();
  }
  static void SetGuildEmporia(uint8_t byGrade) {
    SGuildEmporiaInfo& kEmporia = QdClientGuildMgr::Instance().GetEmporiaInfo();
    kEmporia.emporia = GuidOf(5);
    kEmporia.joinValue = byGrade;
    kEmporia.state = 1;
  }
  static std::wstring DialogText() {
    XUI::CXUI_Wnd* pkDialog = XUI::CXUI_Manager::Instance().FindActive(L"FRM_QUEST_FULLSCREEN");
    XUI::CXUI_Wnd* pkText = pkDialog->GetControl(L"FRM_MAIN")->GetControl(L"FRM_TEXT_BG")->GetControl(L"FRM_TEXT");
    return pkText->Text();
  }
  // The calculator's 59-byte request, none when it is closed.
  static Bytes CalculatorRequest() {
    XUI::CXUI_Wnd* pkCalculator = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_CALCULATOR");
    std::vector<uint8_t> kData;
    if (pkCalculator == nullptr || !pkCalculator->GetCustomDataVector(kData)) return Bytes();
    return Bytes(kData.begin(), kData.end());
  }
  static std::string Npc() { return "GUID('00000007-0000-0000-0000-000000000000')"; }

  QdTextLookup m_kTexts;
  std::unique_ptr<EmporiaDefScope> m_pkDefinition;
};

TEST_F(EmporiaAdminOfferTest, TheGuildsGradeDecidesWhatMayBeBuilt) {
  const struct {
    uint8_t grade;
    int32_t function;
    bool useable;
  } cases[] = {
      {1, 1, true}, {1, 3, true}, {2, 3, true}, {2, 1, false}, {5, 4, true}, {3, 3, false},
      {0, 1, false}, {6, 1, false}, {1, 65539, false}, {1, -65535, false},
  };
  for (const auto& c : cases) {
    SetGuildEmporia(c.grade);
    EXPECT_EQ(Is("EmporiaAddonBuildingUseable(" + std::to_string(c.function) + ")"), c.useable)
        << int(c.grade) << " " << c.function;
  }
  // An emporia the tables do not define builds nothing.
  SetGuildEmporia(1);
  QdClientGuildMgr::Instance().GetEmporiaInfo().emporia = GuidOf(6);
  EXPECT_TRUE(Is("not EmporiaAddonBuildingUseable(1)"));
}

TEST_F(EmporiaAdminOfferTest, TheGradeTextNamesOnlyTheFirstTwoGrades) {
  SetGuildEmporia(5);
  EXPECT_TRUE(Is("GetEmporiaBuildingGradeStr(3):GetStr() == '1/2'"));
  EXPECT_TRUE(Is("GetEmporiaBuildingGradeStr(1):GetStr() == '1'"));
  EXPECT_TRUE(Is("GetEmporiaBuildingGradeStr(4):GetStr() == ''"));  // grade 5 alone
  EXPECT_TRUE(Is("GetEmporiaBuildingGradeStr(2):GetStr() == ''"));
  QdClientGuildMgr::Instance().GetEmporiaInfo().emporia = GuidOf(6);
  EXPECT_TRUE(Is("GetEmporiaBuildingGradeStr(3):GetStr() == ''"));
}

// The offer shows the building's name and its unit cost at the guild's
// grade and asks the weeks; the weeks confirmed go to the server.
TEST_F(EmporiaAdminOfferTest, ABuildingIsOfferedAtItsGradesCostAndTheWeeksAreSent) {
  SetGuildEmporia(2);
  Run("EmporiaAddonBuildingConstruct(3, " + Npc() + ")");
  EXPECT_EQ(DialogText(), L"[name 3]\ncost 250");
  // Kind 8, price 250, the NPC, no second GUID, item 0, no position,
  // count 100, the function as the extra, game money.
  EXPECT_EQ(CalculatorRequest(), Cat({{0x08, 0, 0, 0},
                                      {0xFA, 0, 0, 0, 0, 0, 0, 0},
                                      GuidBytes(7),
                                      Bytes(16, 0),
                                      {0, 0, 0, 0},
                                      {0, 0},
                                      {0x64, 0, 0, 0},
                                      {0x03, 0, 0, 0},
                                      {0x00}}));
  g_iCalcValue = 2;
  DoCalcuratorAction();
  // 30804: the NPC, kind 1, function 3, two weeks.
  EXPECT_EQ(m_kSent, (std::vector<Bytes>{Cat({{0x54, 0x78}, GuidBytes(7), {0x01, 0x03, 0x00, 0x02, 0x00}})}));
}

TEST_F(EmporiaAdminOfferTest, ABuildingTheGradeMayNotBuildIsRefusedWithoutTheCalculator) {
  SetGuildEmporia(1);
  Run("EmporiaAddonBuildingConstruct(4, " + Npc() + ")");
  EXPECT_EQ(DialogText(), L"cannot build");
  EXPECT_TRUE(CalculatorRequest().empty());
  EXPECT_TRUE(m_kSent.empty());
}

// The upkeep of a built function costs its grade's unit cost a week; one
// that is not built is offered nothing.
TEST_F(EmporiaAdminOfferTest, TheUpkeepOfABuiltFunctionIsCostedFromTheTable) {
  SetGuildEmporia(1);
  Run("EmporiaAddonBuildingMaintenancePayment(3, " + Npc() + ")");
  EXPECT_TRUE(CalculatorRequest().empty());  // no talk data: nothing built
  Receive(30815, Cat({GuidBytes(7), {0x01}, GuidBytes(5), {0x01, 0x00, 0x01}, {0x01, 0, 0, 0, 0x03, 0x00},
                      Bytes(24, 0)}));
  Run("EmporiaAddonBuildingMaintenancePayment(3, " + Npc() + ")");
  EXPECT_EQ(DialogText().rfind(L"cost 4660\n[upkeep]", 0), 0u) << DialogText().c_str();
  const Bytes kRequest = CalculatorRequest();
  ASSERT_EQ(kRequest.size(), 59u);
  EXPECT_EQ(Bytes(kRequest.begin() + 4, kRequest.begin() + 12), (Bytes{0x34, 0x12, 0, 0, 0, 0, 0, 0}));
  g_iCalcValue = 1;
  DoCalcuratorAction();
  EXPECT_EQ(m_kSent, (std::vector<Bytes>{Cat({{0x54, 0x78}, GuidBytes(7), {0x01, 0x03, 0x00, 0x01, 0x00}})}));
}

}  // namespace
