// The emporia status board as the program receives it: the status of each
// cycle state, the information lines, the owners and buttons of the board
// page, and the function list.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientNetwork.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildBasicInfo.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/features/pvp/QdEmporiaStateUI.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/EmporiaDefScope.h"
#include "client/features/pvp/tests/PvPInstallScope.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/features/pvp/tests/WorldSceneScope.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/world/QdWorld.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/emporia/QdEmporia.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace emporia_state_test {

constexpr const char* kLayouts = R"(<XUI>
<FORM ID="FRM_GUILDWAR" W="400" H="400"><FORM ID="FRM_INFO_1" W="10" H="10"/><FORM ID="FRM_INFO_2" W="10" H="10"/>
  <FORM ID="FRM_INFO_3" W="10" H="10"/><BUTTON ID="BTN_THROW" W="10" H="10"/>
  <FORM ID="FRM_EMPORIA_HELP" W="100" H="100"><FORM ID="FRM_HELP_CONTENTS_4" W="100" H="100">
   <ICON ID="ICN_REWARD0" W="10" H="10"/><ICON ID="ICN_REWARD1" W="10" H="10"/><ICON ID="ICN_REWARD3" W="10" H="10"/>
   <ICON ID="ICN_EM_REWARD0" W="10" H="10"/><ICON ID="ICN_EM_REWARD2" W="10" H="10"/><ICON ID="ICN_EM_REWARD4" W="10" H="10"/>
   <ICON ID="ICN_ACHIEVE0" W="10" H="10"/><ICON ID="ICN_ACHIEVE3" W="10" H="10"/>
   <ICON ID="ICN_EM_ACHIEVE2" W="10" H="10"/><ICON ID="ICN_EM_ACHIEVE4" W="10" H="10"/>
  </FORM></FORM>
  <FORM ID="FRM_STATUSBOARD" W="300" H="300">
   <FORM ID="FRM_OWNER_GRADE_1" W="100" H="20"><FORM ID="FRM_GUILD_NAME" W="100" H="20"/></FORM>
   <FORM ID="FRM_OWNER_GRADE_2" W="100" H="20"><FORM ID="FRM_GUILD_NAME" W="100" H="20"/></FORM>
   <BUTTON ID="BTN_JOIN" W="10" H="10"/><BUTTON ID="BTN_CHALLENGE_CANCEL" W="10" H="10"/>
   <FORM ID="FRM_BOX_0" W="100" H="40"><FORM ID="FRM_ATTACK" W="100" H="20"><BUTTON ID="BTN_MERCENARY_JOIN" W="10" H="10"/>
     <IMG ID="IMG_MARK" W="10" H="10"/><IMG ID="IMG_MARK_X" W="10" H="10"/><IMG ID="IMG_LINK" W="10" H="10"/></FORM>
    <FORM ID="FRM_DEFENCE" W="100" H="20"><BUTTON ID="BTN_MERCENARY_JOIN" W="10" H="10"/></FORM></FORM>
   <FORM ID="FRM_BOX_1" W="100" H="40"><FORM ID="FRM_ATTACK" W="100" H="20"><BUTTON ID="BTN_MERCENARY_JOIN" W="10" H="10"/>
     <IMG ID="IMG_MARK" W="10" H="10"/><IMG ID="IMG_MARK_X" W="10" H="10"/><IMG ID="IMG_LINK" W="10" H="10"/></FORM>
    <FORM ID="FRM_DEFENCE" W="100" H="20"><BUTTON ID="BTN_MERCENARY_JOIN" W="10" H="10"/>
     <IMG ID="IMG_MARK" W="10" H="10"/><IMG ID="IMG_MARK_X" W="10" H="10"/><IMG ID="IMG_LINK" W="10" H="10"/></FORM></FORM>
   <FORM ID="FRM_BOX_2" W="100" H="40"/>
   <FORM ID="FRM_BOX_3" W="100" H="40"><FORM ID="FRM_ATTACK" W="100" H="20"><IMG ID="IMG_MARK_X" W="10" H="10"/></FORM>
    <FORM ID="FRM_DEFENCE" W="100" H="20"><BUTTON ID="BTN_MERCENARY_JOIN" W="10" H="10"/></FORM></FORM>
   <FORM ID="FRM_PAN_BOX_0" W="10" H="10"><FORM ID="FRM_STATE" W="10" H="10"/><FORM ID="FRM_TIME" W="10" H="10"/></FORM>
   <FORM ID="FRM_PAN_BOX_1" W="10" H="10"><FORM ID="FRM_STATE" W="10" H="10"/></FORM>
   <FORM ID="FRM_PAN_BOX_2" W="10" H="10"><FORM ID="FRM_STATE" W="10" H="10"/></FORM>
   <FORM ID="FRM_PAN_BOX_3" W="10" H="10"><FORM ID="FRM_STATE" W="10" H="10"/><FORM ID="FRM_TIME" W="10" H="10"/></FORM>
   <IMG ID="FRM_PAN_ARROW_1" W="10" H="10"/><IMG ID="FRM_PAN_ARROW_2" W="10" H="10"/><IMG ID="FRM_PAN_ARROW_3" W="10" H="10"/>
  </FORM></FORM>
</XUI>)";

std::string Le(uint64_t value, int bytes) {
  uint8_t data[8] = {};
  for (int i = 0; i < bytes; ++i) data[i] = static_cast<uint8_t>(value >> (8 * i));
  return Hex(data, static_cast<size_t>(bytes)) + " ";
}

// An empty tree: no participants, no grade challenges, no tournament.
const std::string kEmptyTree = "00000000 00000000 00000000 ";

// A grade record of emporia 'E': the grade, its gate (0 no owner), and for
// an owner guild 'G' named "Ox" with emblem 3; a zero time stamp, functions
// left out.
std::string Grade(uint8_t grade, uint8_t gate) {
  std::string owner = gate == 0 ? std::string(32, '0') + " " : GuidHex('9') + " 02000000 4F00 7800 03 ";
  return GuidHex('E') + " " + Le(grade, 1) + Le(gate, 1) + owner + std::string(32, '0') + " 01 ";
}

std::string Grades(uint8_t firstGate) {
  std::string text = Grade(1, firstGate);
  for (uint8_t g = 2; g <= 5; ++g) text += Grade(g, 0);
  return text;
}

class EmporiaStateTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    static const bool kLoaded = ReadLayouts(kLayouts);
    ASSERT_TRUE(kLoaded);
    texts_.SetText(71055, L"#DAY#d #TIME#h #MIN#m");
    texts_.SetText(71060, L"#NUM# guilds");
    texts_.SetText(71061, L"vacant");
    texts_.SetText(71015, L"Apply");
    texts_.SetText(74000, L"Enter");
    texts_.SetText(71070, L"Join");
    board_ = XUI::CXUI_Manager::Instance().Call(L"FRM_GUILDWAR", false, L"");
    ASSERT_NE(board_, nullptr);
    // Names are fitted to their windows: measured in a font of ten pixels a
    // character, known to this test program only.
    static const bool kFont = XUI::CXUI_FontManager::Instance().RegisterFont(
                                  L"EmporiaTenPixels", new uitest::TenPixelFont(L"EmporiaTenPixels")) != nullptr;
    ASSERT_TRUE(kFont);
    for (const wchar_t* grade : {L"FRM_OWNER_GRADE_1", L"FRM_OWNER_GRADE_2"}) {
      Page(grade)->GetControl(L"FRM_GUILD_NAME")->SetFontName(L"EmporiaTenPixels");
    }
    const int32_t tab = 1;
    board_->SetCustomData(&tab, sizeof(tab));
    now_ = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  }
  void TearDown() override {
    if (pilot_) {
      QdPilotMan::Get().ClearPlayer();
      QdPilotMan::Get().RemovePilot(GuidNo('5'));
      Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    }
    QdClientGuildMgr::Instance().Clear();
    QdEmporiaStateUI::Instance().ClearFunctions();
    QdEmporiaStateUI::Instance().SetMode(0);
    Kt::Stream none = HexStream("00000000 " + std::string(32, '0') + " 00000000");
    QdEmporiaStateUI::Instance().ProcessPacket(30802, none);
    PvPFixture::TearDown();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  std::wstring Text(const wchar_t* id) const {
    XUI::CXUI_Wnd* control = board_->GetControl(id);
    return control != nullptr ? control->Text() : L"<none>";
  }
  XUI::CXUI_Wnd* Page(const wchar_t* id) const { return board_->GetControl(L"FRM_STATUSBOARD")->GetControl(id); }

  Kt::ManualClock clock_;
  XUI::CXUI_Wnd* board_ = nullptr;
  int64_t now_ = 0;
  bool pilot_ = false;
};

TEST_F(EmporiaStateTest, EachCycleStateReadsItsOwnBodyAndShowsItsLines) {
  const int64_t day = QdEmporiaStateUI::kDayTicks;
  const int64_t halfDay = 12 * 36000000000LL + 30 * 600000000LL;  // 12 h 30 min
  struct Case {
    const char* name;
    std::string body;
    int32_t state;
    const wchar_t* info1;
    const wchar_t* info2;
    const wchar_t* info3;
    bool gradeOwned;
    const wchar_t* join;
  };
  const Case cases[] = {
      // Three applicants share 100,000: 33,333 in units of 10,000.
      {"applying",
       "00000000 " + GuidHex('E') + " 02000000 03000000 " + Le(100000, 8) +
           Le(static_cast<uint64_t>(now_ + day + halfDay), 8) + kEmptyTree + Grades(1),
       2, L"01d 12h 30m", L"3 guilds", L"3", true, L"Apply"},
      {"past the deadline",
       "00000000 " + GuidHex('E') + " 02000000 00000000 " + Le(5000, 8) + Le(static_cast<uint64_t>(now_ + day - 1), 8) +
           kEmptyTree + Grades(0),
       2, L"00d 00h 00m", L"0 guilds", L"5000", false, L"Apply"},
      {"battle",
       "00000000 " + GuidHex('E') + " 04000000 " + Le(static_cast<uint64_t>(now_), 8) + kEmptyTree + Grades(2), 4,
       L"00d 00h 00m", L"0 guilds", L"0", true, L"Enter"},
      // The lowest deadline the field holds: long past, not wrapped ahead.
      {"applying, the deadline at the lowest value",
       "00000000 " + GuidHex('E') + " 02000000 00000000 " + Le(0, 8) + Le(0x8000000000000000ULL, 8) + kEmptyTree +
           Grades(0),
       2, L"00d 00h 00m", L"0 guilds", L"0", false, L"Apply"},
      // No cycle: nothing more is read and the grades are emptied.
      {"no cycle", "00000000 " + GuidHex('E') + " 09000000", 9, L"00d 00h 00m", L"0 guilds", L"0", false, L"Apply"},
      // Applying, its money cut off: the state and the count read, the rest
      // at 0 and the grades empty.
      {"cut short", "00000000 " + GuidHex('E') + " 02000000 03000000", 2, L"00d 00h 00m", L"3 guilds", L"0", false,
       L"Apply"},
      // The battle cut inside its tree: the state and the time read.
      {"battle cut short", "00000000 " + GuidHex('E') + " 04000000 " + Le(static_cast<uint64_t>(now_), 8) + "01", 4,
       L"00d 00h 00m", L"0 guilds", L"0", false, L"Enter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ReceiveHex(30802, c.body));
    const QdEmporiaStateUI& board = QdEmporiaStateUI::Instance();
    EXPECT_EQ(board.GetState(), c.state);
    EXPECT_EQ(board.GetBoardGuid(), GuidNo('E'));
    EXPECT_EQ(Text(L"FRM_INFO_1"), c.info1);
    EXPECT_EQ(Text(L"FRM_INFO_2"), c.info2);
    EXPECT_EQ(Text(L"FRM_INFO_3"), c.info3);
    XUI::CXUI_Wnd* grade = Page(L"FRM_OWNER_GRADE_1");
    EXPECT_EQ(grade->GrayScale(), !c.gradeOwned);
    EXPECT_EQ(grade->GetControl(L"FRM_GUILD_NAME")->Text(), c.gradeOwned ? L"Ox" : L"vacant");
    EXPECT_EQ(grade->OwnerGuid(), c.gradeOwned ? GuidNo('9') : Kt::GUID());
    EXPECT_EQ(Page(L"BTN_JOIN")->Text(), c.join);
    EXPECT_FALSE(Page(L"BTN_JOIN")->IsEnable()) << "the player leads no guild";
  }
}

// The help page shows the board emporia's rewards: each place's and each
// grade's item as its icon's data.
TEST_F(EmporiaStateTest, TheHelpPageShowsTheEmporiasRewards) {
  XUI::CXUI_Wnd* contents = board_->GetControl(L"FRM_EMPORIA_HELP")->GetControl(L"FRM_HELP_CONTENTS_4");
  const auto shown = [contents](const wchar_t* icon) {
    std::vector<uint8_t> data;
    contents->GetControl(icon)->GetCustomDataVector(data);
    return Hex(data.data(), data.size());
  };
  const std::string status = "00000000 " + GuidHex('E') + " 09000000";
  {
    const EmporiaDefScope tables(GuidNo('D'), EmporiaRewardBytes());
    ASSERT_TRUE(tables.Loaded());
    ASSERT_TRUE(ReceiveHex(30802, status));
    EXPECT_EQ(shown(L"ICN_REWARD0"), "") << "another emporia's definition";
  }
  const EmporiaDefScope tables(GuidNo('E'), EmporiaRewardBytes());
  ASSERT_TRUE(ReceiveHex(30802, status));
  EXPECT_EQ(shown(L"ICN_REWARD0"), "591B0000");
  EXPECT_EQ(shown(L"ICN_REWARD1"), "00000000");
  EXPECT_EQ(shown(L"ICN_REWARD3"), "5C1B0000");
  EXPECT_EQ(shown(L"ICN_EM_REWARD0"), "8B130000");
  EXPECT_EQ(shown(L"ICN_EM_REWARD2"), "00000000");
  EXPECT_EQ(shown(L"ICN_EM_REWARD4"), "00000000");
}

// Beside each reward, the medal (the reward item) of the achievement the
// place or grade earns: the emporia achievements list key 0 for the
// tournament's places, 1 for its fourth, 100 + the grade for the grades.
TEST_F(EmporiaStateTest, TheHelpPageShowsTheMedalOfEachAchievementEarned) {
  XUI::CXUI_Wnd* contents = board_->GetControl(L"FRM_EMPORIA_HELP")->GetControl(L"FRM_HELP_CONTENTS_4");
  const auto shown = [contents](const wchar_t* icon) {
    std::vector<uint8_t> data;
    contents->GetControl(icon)->GetCustomDataVector(data);
    return Hex(data.data(), data.size());
  };
  // Keys 0, 1 and 102 name 8100, 8101 and 8102, whose medals are 6100
  // (0x17D4), 6101 and 6102; key 104 names 8104, which has no definition.
  DefTables achievements;
  auto& emporia = tabletest::At<102>(achievements)[tagTBL_KEY<int>(QdEmporia::kAchievementType)].elems;
  for (const int32_t key : {0, 1, 102, 104}) {
    tagTblDefTable103 listed;
    listed.m0[7] = 8100 + key % 100;
    emporia[tagTBL_KEY<int>(key)] = listed;
  }
  for (const int32_t number : {8100, 8101, 8102}) {
    tagTblDefTable103 def;
    def.m0[0] = number;
    def.m0[6] = number - 2000;
    tabletest::At<103>(achievements)[tagTBL_KEY<int>(number)] = def;
  }
  const EmporiaDefScope tables(achievements, GuidNo('E'), EmporiaRewardBytes());
  ASSERT_TRUE(tables.Loaded());
  ASSERT_TRUE(ReceiveHex(30802, "00000000 " + GuidHex('E') + " 09000000"));
  EXPECT_EQ(shown(L"ICN_ACHIEVE0"), "D4170000");
  EXPECT_EQ(shown(L"ICN_ACHIEVE3"), "D5170000");
  EXPECT_EQ(shown(L"ICN_EM_ACHIEVE2"), "D6170000");
  EXPECT_EQ(shown(L"ICN_EM_ACHIEVE4"), "00000000") << "an achievement without its definition";
}

TEST_F(EmporiaStateTest, TheGuildRelationDecidesTheButtons) {
  const std::string applying =
      "00000000 " + GuidHex('E') + " 02000000 00000000 " + Le(0, 8) + Le(0, 8) + kEmptyTree + Grades(0);
  ASSERT_TRUE(ReceiveHex(30802, applying));
  EXPECT_FALSE(Page(L"BTN_CHALLENGE_CANCEL")->VIsVisible()) << "only the guild's owner withdraws";
  // The guild window's refresh sets the withdraw button by the guild's kept
  // relation; the guild's new emporia data only redraws the board.
  ASSERT_TRUE(GuildSeams::Get().refreshEmporiaBoard);
  for (uint8_t relation : {2, 0}) {
    QdClientGuildMgr::Instance().GetEmporiaInfo().state = relation;
    QdClientGuildMgr::Instance().RefreshGuildWindow();
    EXPECT_EQ(board_->GetControl(L"BTN_THROW")->IsEnable(), relation == 2);
    GuildSeams::Get().refreshEmporiaBoard(relation == 2 ? 0 : 2);
    EXPECT_EQ(board_->GetControl(L"BTN_THROW")->IsEnable(), relation == 2) << "the board's redraw keeps it";
  }
  const std::string battle = "00000000 " + GuidHex('E') + " 05000000 " + Le(0, 8) + kEmptyTree + Grades(0);
  for (uint8_t relation : {4, 5, 1}) {
    QdClientGuildMgr::Instance().GetEmporiaInfo().state = relation;
    ASSERT_TRUE(ReceiveHex(30802, battle));
    EXPECT_EQ(Page(L"BTN_JOIN")->IsEnable(), relation != 1) << "a guild in the running battle enters";
  }
  // The board page stays as it was while its tab is not chosen.
  const int32_t otherTab = 2;
  board_->SetCustomData(&otherTab, sizeof(otherTab));
  ASSERT_TRUE(ReceiveHex(30802, applying));
  EXPECT_EQ(Page(L"BTN_JOIN")->Text(), L"Enter");
  EXPECT_EQ(Text(L"FRM_INFO_2"), L"0 guilds");
}

TEST_F(EmporiaStateTest, TheFunctionListIsReplacedWholeAndShrunkByNumber) {
  // Functions 7 and 3, each a start, an expiry and eight unread bytes.
  const std::string record = Le(1, 8) + Le(2, 8) + Le(0, 8);
  ASSERT_TRUE(ReceiveHex(30808, "02000000 0700 " + record + "0300 " + record));
  EXPECT_EQ(QdEmporiaStateUI::Instance().GetFunctions().GetFunctions().size(), 2u);
  ASSERT_TRUE(ReceiveHex(30808, "03000000 0700 " + record));
  EXPECT_EQ(QdEmporiaStateUI::Instance().GetFunctions().GetFunctions().size(), 2u) << "a short list changes nothing";
  ASSERT_TRUE(ReceiveHex(30809, "03000000 0300 0300"));
  EXPECT_EQ(QdEmporiaStateUI::Instance().GetFunctions().GetFunctions().size(), 2u) << "a count beyond its bytes";
  ASSERT_TRUE(ReceiveHex(30809, "02000000 0300 0300"));
  const auto& left = QdEmporiaStateUI::Instance().GetFunctions().GetFunctions();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.begin()->first, 7);
  EXPECT_EQ(left.begin()->second.i64Expiry, 2);
}

// The map's buildings of the emporia's functions stand while the list holds
// them, and only for the map's owner.
TEST_F(EmporiaStateTest, TheFunctionBuildingsOfTheMapFollowTheListForItsOwner) {
  // Buildings stand in a scene with its physics: empty ones will do.
  vtest::TempDir folder;
  NiNIFStream scene;
  const NiPointer<NiNode> root = new NiNode;
  const NiPointer<NiPhysXScene> physics = new NiPhysXScene;
  scene.InsertObject(root);
  scene.InsertObject(physics);
  ASSERT_TRUE(scene.Save((folder / "map.nif").c_str()));
  TiXmlDocument description;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLD ID='w_test'><NIFPATH>" + folder / "map.nif" +
                                   "</NIFPATH><BUILDING ID='3'/><BUILDING ID='7'/><BUILDING ID='9'/></WORLD>",
                               description));
  auto world = std::make_unique<QdWorld>();
  world->ParseXml(description.RootElement());
  // Opening again fails only for an open building; the probe puts it back.
  const auto standing = [&world](uint16_t number) {
    const QdBuildingObject::BuildingState state{};
    const bool open = !world->SetBuildingActive(number, &state, true);
    if (!open) world->SetBuildingActive(number, nullptr, false);
    return open;
  };
  const auto shown = [&standing] {
    return std::string(standing(3) ? "3" : "-") + (standing(7) ? "7" : "-") + (standing(9) ? "9" : "-");
  };
  ASSERT_EQ(shown(), "---");
  const std::string record = Le(1, 8) + Le(2, 8) + Le(0, 8);
  world->SetOwnerInfo(0, Kt::GUID());  // a map of no one in particular is everyone's
  ASSERT_TRUE(ReceiveHex(30808, "02000000 0700 " + record + "0300 " + record));
  EXPECT_EQ(shown(), "37-");
  ASSERT_TRUE(ReceiveHex(30808, "01000000 0700 " + record));
  EXPECT_EQ(shown(), "-7-") << "a function gone from the list";
  ASSERT_TRUE(ReceiveHex(30809, "02000000 0700 0900"));
  EXPECT_EQ(shown(), "---");
  // Another character's map: his functions are listed but not shown.
  world->SetOwnerInfo(1, GuidNo('4'));
  ASSERT_TRUE(ReceiveHex(30808, "01000000 0900 " + record));
  EXPECT_EQ(shown(), "---");
  EXPECT_EQ(QdEmporiaStateUI::Instance().GetFunctions().GetFunctions().count(9), 1u);
}

// The program's map move, as the scripts call it, forgets the functions
// before anything else.
TEST_F(EmporiaStateTest, AMapMoveForgetsTheFunctions) {
  const PvPInstallScope scope;
  InstallPvP();
  ASSERT_TRUE(ReceiveHex(30808, "01000000 0700 " + Le(1, 8) + Le(2, 8) + Le(0, 8)));
  ASSERT_EQ(QdEmporiaStateUI::Instance().GetFunctions().GetFunctions().size(), 1u);
  ManagerGlobals::CallMapMove(true);
  EXPECT_TRUE(QdEmporiaStateUI::Instance().GetFunctions().GetFunctions().empty());
  ManagerGlobals::CallMapMove(false);
}

// A participant: the GUID digit, a one-letter name, emblem 2, the
// mercenary requirement (classes, minimum level), no mercenaries.
std::string Participant(char guid, char name, uint64_t classes, uint16_t level) {
  const uint8_t unit[] = {static_cast<uint8_t>(name), 0};
  return GuidHex(guid) + " 01000000 " + Hex(unit, 2) + " 02 " + Le(classes, 8) + Le(level, 2) +
         "000000000000 00000000 ";
}

// A tournament battle: its index, flags, time and the two seats.
std::string Battle(uint32_t index, uint8_t flags, int64_t time, char attacker, char defender) {
  const auto seat = [](char guid) { return guid == 0 ? std::string(32, '0') + " " : GuidHex(guid) + " "; };
  return Le(index, 4) + Le(flags, 1) + Le(static_cast<uint64_t>(time), 8) + seat(attacker) + seat(defender);
}

TEST_F(EmporiaStateTest, AWinnerWhoseNextBattleRunsTakesMercenariesForIt) {
  FakeWorld world;
  CUnit* me = AddPlayer('5');
  ASSERT_NE(me, nullptr);
  pilot_ = true;
  ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('5')));
  dynamic_cast<QdPlayer&>(*me).SetClassOrLevelRaw(1, 20);
  dynamic_cast<QdPlayer&>(*me).SetClassOrLevelRaw(2, 3);
  // Guild 7 takes class 3 from level 10, guild 8 has no minimum level: it
  // admits nobody. 7 won the semi-final 1 and attacks in the running final.
  const std::string tree = "02000000 " + Participant('7', 'A', 1u << 3, 10) + Participant('8', 'B', 1u << 3, 0) +
                           "00000000 03000000 " + Battle(0, 0x01, 5000, '7', 0) + Battle(1, 0x10, 4000, '7', '8') +
                           Battle(2, 0x00, 4500, 0, 0);
  const std::string status = "00000000 " + GuidHex('E') + " 03000000 " + Le(100000000, 8) + tree + Grades(0);
  struct Case {
    int32_t attr;
    bool enabled;
    const wchar_t* text;
  };
  for (const Case& c : {Case{0, true, L"Join"}, Case{32, false, L"Join"}}) {
    world.attr = c.attr;
    ASSERT_TRUE(ReceiveHex(30802, status));
    XUI::CXUI_Wnd* button = Page(L"FRM_BOX_1")->GetControl(L"FRM_ATTACK")->GetControl(L"BTN_MERCENARY_JOIN");
    EXPECT_EQ(button->IsEnable(), c.enabled) << c.attr;
    EXPECT_EQ(button->Text(), c.text) << "a closed ground keeps the earlier text";
    uint32_t index = 99;
    ASSERT_TRUE(button->CopyCustomDataTo(&index, sizeof(index)));
    EXPECT_EQ(index, 0u) << "the final is joined";
    EXPECT_EQ(button->OwnerState(), 1u) << "the semi-final's winner attacks in the final";
    EXPECT_EQ(button->OwnerGuid(), GuidNo('E'));
  }
  world.attr = 0;
  Page(L"FRM_BOX_3")->GetControl(L"FRM_ATTACK")->GetControl(L"IMG_MARK_X")->VVisible(false);
  ASSERT_TRUE(ReceiveHex(30802, status));
  XUI::CXUI_Wnd* loser = Page(L"FRM_BOX_1")->GetControl(L"FRM_DEFENCE");
  EXPECT_FALSE(loser->GetControl(L"BTN_MERCENARY_JOIN")->IsEnable()) << "minimum level 0 admits nobody";
  EXPECT_TRUE(loser->GetControl(L"IMG_MARK_X")->VIsVisible()) << "the loser is crossed";
  XUI::CXUI_Wnd* winner = Page(L"FRM_BOX_1")->GetControl(L"FRM_ATTACK");
  EXPECT_TRUE(winner->GetControl(L"IMG_LINK")->VIsVisible());
  EXPECT_EQ(winner->GetControl(L"IMG_MARK")->UVInfo().Index, 3) << "emblem 2";
  std::vector<uint8_t> name;
  winner->GetControl(L"IMG_MARK")->GetCustomDataVector(name);
  EXPECT_EQ(name, (std::vector<uint8_t>{'A', 0})) << "the name in UTF-16";
  EXPECT_TRUE(Page(L"FRM_BOX_3")->GetControl(L"FRM_ATTACK")->GetControl(L"IMG_MARK_X")->VIsVisible())
      << "a box beyond the tree is an empty battle";
  // Panels: the challenge is over; the final runs; the undecided semi-final
  // 2 makes its panel coming; no quarter-final is listed.
  EXPECT_EQ(Page(L"FRM_PAN_BOX_0")->UVInfo().Index, 3);
  EXPECT_EQ(Page(L"FRM_PAN_BOX_3")->UVInfo().Index, 1);
  EXPECT_EQ(Page(L"FRM_PAN_BOX_2")->UVInfo().Index, 2);
  EXPECT_EQ(Page(L"FRM_PAN_BOX_1")->UVInfo().Index, 3);
  EXPECT_EQ(Page(L"FRM_PAN_ARROW_1")->UVInfo().Index, 2);
  EXPECT_EQ(Page(L"FRM_PAN_ARROW_3")->UVInfo().Index, 1);

  // A player of class 0 is admitted by no requirement.
  dynamic_cast<QdPlayer&>(*me).SetClassOrLevelRaw(2, 0);
  ASSERT_TRUE(ReceiveHex(30802, status));
  EXPECT_FALSE(Page(L"FRM_BOX_1")->GetControl(L"FRM_ATTACK")->GetControl(L"BTN_MERCENARY_JOIN")->IsEnable());
}

TEST_F(EmporiaStateTest, ThePeriodsShowTheirWeekdaysAndKeepTheirFullDates) {
  texts_.SetText(11001, L"Mon");
  texts_.SetText(11003, L"Wed");
  texts_.SetText(11004, L"Thu");
  texts_.SetText(71056, L"#YEAR#-#MONTH#-#DAY#");
  texts_.SetText(71057, L"#HOUR#:#MIN#");
  // The battle day 2025-01-02 10:05; the final at 20:30 that day. The board
  // only announces (state 1): the scheduled final does not make its panel
  // coming.
  const int64_t battleDay = 133802859000000000LL;
  const int64_t finalTime = 133803234000000000LL;
  const std::string tree = "00000000 00000000 01000000 " + Battle(0, 0x00, finalTime, 0, 0);
  ASSERT_TRUE(ReceiveHex(
      30802, "00000000 " + GuidHex('E') + " 01000000 " + Le(static_cast<uint64_t>(battleDay), 8) + tree + Grades(0)));
  XUI::CXUI_Wnd* challenge = Page(L"FRM_PAN_BOX_0");
  EXPECT_EQ(challenge->UVInfo().Index, 2) << "the challenge is coming";
  XUI::CXUI_Wnd* time = challenge->GetControl(L"FRM_TIME");
  EXPECT_EQ(time->Text(), L"Mon ~ Wed");
  std::wstring full;
  time->GetCustomDataAsStr(full);
  EXPECT_EQ(full, L"2024-12-30 10:05 ~ 2025-01-01 10:05") << "each date with its own year";
  XUI::CXUI_Wnd* final = Page(L"FRM_PAN_BOX_3");
  EXPECT_EQ(final->UVInfo().Index, 3);
  EXPECT_EQ(final->GetControl(L"FRM_TIME")->Text(), L"Thu 20:30");
  final->GetControl(L"FRM_TIME")->GetCustomDataAsStr(full);
  EXPECT_EQ(full, L"2025-01-02 20:30");
}

float s_fTimerNow = 0.0f;
float TimerNow() { return s_fTimerNow; }

// The guild commands go out through the network's own send.
std::vector<std::string>* g_pkNetworkSent = nullptr;
bool CaptureNetworkSend(const Tesk::SESSION_KEY&, const Kt::Stream& packet) {
  if (g_pkNetworkSent != nullptr) g_pkNetworkSent->push_back(Hex(packet.Data().data(), packet.Size()));
  return true;
}

class MercenaryTest : public EmporiaStateTest {
 protected:
  void SetUp() override {
    EmporiaStateTest::SetUp();
    g_pkNetworkSent = &sent_;
    savedFlags_ = g_kNetwork.GetFlags();
    g_kNetwork.SetFlags(0);
    QdClientNetwork::SetSender(&CaptureNetworkSend);
    Run("invited = 0 function CallMercenaryJoinNotice(guid) invited = invited + 1 end");
    QdEventTimer::SetClock(&TimerNow);
    s_fTimerNow = 100.0f;
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    me_ = AddPlayer('5');
    ASSERT_NE(me_, nullptr);
    pilot_ = true;
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('5')));
    dynamic_cast<QdPlayer&>(*me_).SetClassOrLevelRaw(1, 20);
    dynamic_cast<QdPlayer&>(*me_).SetClassOrLevelRaw(2, 3);
  }
  void TearDown() override {
    QdClientNetwork::SetSender(nullptr);
    g_kNetwork.SetFlags(savedFlags_);
    g_pkNetworkSent = nullptr;
    QdEventTimer::Instance().DelAllTimer();
    QdEventTimer::SetClock(nullptr);
    EmporiaStateTest::TearDown();
  }
  // The chat's notice 71024 after its number: emporia 'E' and the battle's
  // requirement.
  static Kt::Stream Notice(uint64_t classes, uint16_t level) {
    return HexStream(GuidHex('E') + " " + Le(classes, 8) + Le(level, 2) + "000000000000");
  }

  SendServiceScope sendScope_;
  std::vector<std::string> sent_;
  uint8_t savedFlags_ = 0;
  CUnit* me_ = nullptr;
};

TEST_F(MercenaryTest, EachStatusAsksForTheGuildsOwnEmporiaRecordWhenInAGuild) {
  // 50101 (0xC3B5), command 54 and the player's guild GUID.
  const std::string request = "B5C336" + GuidHex('9');
  const std::string bodies[] = {"", "01",
                                "01000000 " + GuidHex('E') + " 09000000",   // the mercenary check's kind
                                "00000000 " + GuidHex('E') + " 09000000"};
  // The guild manager's record alone is not the player's guild.
  SGuildBasicInfo guild;
  guild.guild = GuidNo('8');
  QdClientGuildMgr::Instance().SetBasicInfo(guild);
  for (const std::string& body : bodies) {
    sent_.clear();
    ASSERT_TRUE(ReceiveHex(30802, body));
    EXPECT_TRUE(sent_.empty()) << "no guild: " << body;
  }
  dynamic_cast<QdPlayer&>(*me_).SetGuildGuid(GuidNo('9'));
  for (const std::string& body : bodies) {
    sent_.clear();
    ASSERT_TRUE(ReceiveHex(30802, body));
    EXPECT_EQ(sent_, std::vector<std::string>{request}) << body;
  }
}

TEST_F(MercenaryTest, AnAdmittedPlayerAsksForTheBoardAndIsInvitedWhenTheBattleStarts) {
  WorldSceneScope scene;
  struct Case {
    uint64_t classes;
    uint16_t level;
    uint8_t relation;
    bool asks;
  };
  const Case cases[] = {{1u << 3, 0, 0, false},   // minimum level 0 admits nobody
                        {1u << 4, 10, 0, false},  // another class
                        {1u << 3, 10, 2, false},  // the guild has a part in the cycle
                        {1u << 3, 21, 0, false},  // above the player's level
                        {1u << 3, 20, 0, true}};
  for (const Case& c : cases) {
    sent_.clear();
    QdClientGuildMgr::Instance().GetEmporiaInfo().state = c.relation;
    Kt::Stream notice = Notice(c.classes, c.level);
    ASSERT_TRUE(ChatSeams::Get().mercenaryNotice);
    EXPECT_TRUE(ChatSeams::Get().mercenaryNotice(notice));
    EXPECT_EQ(sent_.size(), c.asks ? 1u : 0u) << c.classes << " " << c.level;
  }
  EXPECT_EQ(sent_, std::vector<std::string>{"5178" + GuidHex('E') + "01000000"});
  EXPECT_EQ(QdEmporiaStateUI::Instance().GetMode(), 1);

  // The answer: the final of guild 7 takes class 3 from level 10 and
  // recruits, ten seconds from now.
  const int64_t start = now_ + 10 * 10000000LL;
  const std::string tree =
      "01000000 " + Participant('7', 'A', 1u << 3, 10) + "00000000 01000000 " + Battle(0, 0x02, start, '7', 0);
  ASSERT_TRUE(ReceiveHex(
      30802, "01000000 " + GuidHex('E') + " 03000000 " + Le(static_cast<uint64_t>(start), 8) + tree + Grades(0)));
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("EVENT_EMPORIA_AD_MERCENARY"));
  const SGuildEmporiaInfo before = QdClientGuildMgr::Instance().GetEmporiaInfo();
  s_fTimerNow += 9.5f;
  QdEventTimer::Instance().Update(QdEventTimer::Now());
  EXPECT_TRUE(Is("invited == 0"));
  s_fTimerNow += 1.0f;
  QdEventTimer::Instance().Update(QdEventTimer::Now());
  EXPECT_TRUE(Is("invited == 1")) << "called with the board's GUID, no text run";
  EXPECT_EQ(QdClientGuildMgr::Instance().GetEmporiaInfo().state, before.state) << "the guild record stays";
  EXPECT_EQ(QdEmporiaStateUI::Instance().GetMode(), 1);
}

// The emporia results (the chat's notice 71018) keep the battle's time for
// the player's guild when it is one of the two, and fire the emporia's
// waiting timers of the current world at once.
TEST_F(MercenaryTest, TheResultsKeepTheGuildsBattleTimeAndFireTheWaitingTimers) {
  WorldSceneScope scene;
  int32_t fired = 0;
  tagTimerEvent mercenary;
  mercenary.SetAction(60.0f, [&] { ++fired; }, 2);
  ASSERT_TRUE(QdEventTimer::Instance().AddTimer("EVENT_EMPORIA_AD_MERCENARY", mercenary, false));
  tagTimerEvent join;
  join.SetAction(60.0f, [&] { fired += 10; }, 1);
  ASSERT_TRUE(QdEventTimer::Instance().AddTimer("EVENT_EMPORIA_START_JOIN", join, false));

  SGuildBasicInfo guild;
  guild.guild = GuidNo('9');
  guild.name = L"Ox";
  QdClientGuildMgr::Instance().SetBasicInfo(guild);
  // 71018, time 0x0102030405060708, grade 7 (no line), guilds "Ox" and "".
  const std::string ox = "02000000 4F007800";
  Kt::Stream results = HexStream("6A150100 0807060504030201 07000000 " + ox + " 00000000");
  EXPECT_TRUE(QdChatMgrClient::Instance().RecvSystemNotice(results));
  EXPECT_EQ(QdClientGuildMgr::Instance().GetEmporiaInfo().battleTime, 0x0102030405060708LL);
  EXPECT_EQ(fired, 11);
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("EVENT_EMPORIA_AD_MERCENARY")) << "one run left";
  EXPECT_FALSE(QdEventTimer::Instance().IsTimer("EVENT_EMPORIA_START_JOIN"));
  // Two other guilds' battle leaves the time; so does a player without a
  // guild when the names are empty.
  Kt::Stream others = HexStream("6A150100 0100000000000000 07000000 02000000 41004200 00000000");
  EXPECT_TRUE(QdChatMgrClient::Instance().RecvSystemNotice(others));
  EXPECT_EQ(QdClientGuildMgr::Instance().GetEmporiaInfo().battleTime, 0x0102030405060708LL);
  EXPECT_EQ(fired, 12);
  QdClientGuildMgr::Instance().SetBasicInfo(SGuildBasicInfo());
  Kt::Stream unnamed = HexStream("6A150100 0100000000000000 07000000 00000000 00000000");
  EXPECT_TRUE(QdChatMgrClient::Instance().RecvSystemNotice(unnamed));
  EXPECT_EQ(QdClientGuildMgr::Instance().GetEmporiaInfo().battleTime, 0x0102030405060708LL);
}

}  // namespace emporia_state_test
