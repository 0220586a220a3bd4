// The defence mode's packets from hand-written bytes: what each hands to
// the stage scripts, shows, sends and stores, and that a body ending early
// changes nothing.
#include <gtest/gtest.h>

#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using missiontest::kStartHex;
using missiontest::MissionTest;
using partytest::GuidHex;

// Installer 11..., then one guardian: number 4, unit 22..., at the point.
std::string OneGuardianHex(const std::string& kPoint) {
  return GuidHex("11") + "01 00 00 00 " + missiontest::WideHex(kPoint) + "04 00 00 00 " + GuidHex("22");
}

// Offers hex bodies to the packet handlers and reads back what they left: script calls in Calls(),
// shown lines in report.lines, chosen maps in world.miniMaps. These pile up within a test, so a
// test that checks several packets clears them in between.
class DefencePacketsTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    texts.SetText(400917, L"no item");
    texts.SetText(2851, L"not now");
    texts.SetText(1240, L"no money");
    texts.SetText(10410, L"failed");
    texts.SetText(400924, L"time max");
    texts.SetText(401304, L"time used");
    texts.SetText(400929, L"hp max");
    texts.SetText(400928, L"hp used");
    texts.SetText(400923, L"time +#TIME#");
    texts.SetText(400927, L"hp +#HP#");
    texts.SetText(401150, L"got #POINT# and #BONUS# = #SUM#");
    texts.SetText(401151, L"got #POINT# (#BONUS#, #SUM#)");
    // The player is on team 2, whose entries in the point maps the tests below follow.
    me->unit.SetAbil(QdMissionMgr::kTeamAbility, 2);
    world.level = 9;
  }
  QdMissionMgr& Mgr() { return QdMissionMgr::Instance(); }
};

TEST_F(DefencePacketsTest, TheMissionStartHandsItsFieldsToTheScriptAndSetsTheStage) {
  Mgr().SetGainedPoint(9);
  ASSERT_TRUE(Offer(13470, kStartHex));
  EXPECT_EQ(Calls(), "Start_Defence_Mission(1,2,3,4,5,true,7)");
  EXPECT_EQ(Mgr().GetDefenceStage(), 3);
  EXPECT_EQ(Mgr().GetGainedPoint(), 0);
  EXPECT_EQ(world.miniMaps, std::vector<std::string>{"mini_02"});
}

// Team 2 gets mini_02, and the other values tried, 0 and 3 among them, get mini_01. With
// world.loaded false the packet is still taken but no map is chosen.
TEST_F(DefencePacketsTest, TheMissionStartSelectsTheTeamsMiniMap) {
  const struct {
    int32_t iTeam;
    const char* pcMiniMap;
  } kCases[] = {{0, "mini_01"}, {1, "mini_01"}, {2, "mini_02"}, {3, "mini_01"}};
  for (const auto& kCase : kCases) {
    me->unit.SetAbil(QdMissionMgr::kTeamAbility, kCase.iTeam);
    world.miniMaps.clear();
    ASSERT_TRUE(Offer(13470, kStartHex));
    EXPECT_EQ(world.miniMaps, std::vector<std::string>{kCase.pcMiniMap}) << kCase.iTeam;
  }
  world.loaded = false;
  world.miniMaps.clear();
  ASSERT_TRUE(Offer(13470, kStartHex));
  EXPECT_TRUE(world.miniMaps.empty());
}

TEST_F(DefencePacketsTest, AShortMissionStartChangesNothing) {
  Mgr().SetDefenceStage(6);
  const std::string kHex(kStartHex);
  // Three characters are one space and two digits, so the body lacks its last byte. The stage of 6
  // would turn to 3 if the fields were applied as they are read.
  ASSERT_TRUE(Offer(13470, kHex.substr(0, kHex.size() - 3)));
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(Mgr().GetDefenceStage(), 6);
  EXPECT_TRUE(world.miniMaps.empty());
}

// The fields are unsigned; the scripts get them as every native unsigned
// value reaches them, 2^31 and above as negative numbers. A stage beyond
// the stage tables' signed range is no stage: the start is refused and the
// stage kept.
TEST_F(DefencePacketsTest, TheStartsFieldsStayUnsignedAndAStageOutOfRangeIsRefused) {
  // The second field is one byte: 02 01 00 00 arrives as 2, where a read of four bytes would give
  // 258. The stage FF FF FF 7F is 2147483647, the highest one taken.
  ASSERT_TRUE(Offer(13470, "00 00 00 80 02 01 00 00 ff ff ff 7f ff ff ff ff 05 01 07 00 00 00"));
  EXPECT_EQ(Calls(), "Start_Defence_Mission(-2147483648,2,2147483647,-1,5,true,7)");
  EXPECT_EQ(Mgr().GetDefenceStage(), 2147483647);
  Mgr().SetDefenceStage(6);
  Mgr().SetGainedPoint(9);
  ASSERT_EQ(Run("calls = ''"), "");
  // The stage is now 4294967295. Nothing of the packet may act, so the gained points keep their 9
  // as the stage keeps its 6.
  ASSERT_TRUE(Offer(13470, "01 00 00 00 02 01 00 00 ff ff ff ff 04 00 00 00 05 01 07 00 00 00"));
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(Mgr().GetDefenceStage(), 6);
  EXPECT_EQ(Mgr().GetGainedPoint(), 9);
}

// Empty bodies are enough, as Offer answers whether the type is taken and not whether the body
// could be used. The refused types lie next to or between the taken ones.
TEST_F(DefencePacketsTest, TheFifteenDefenceTypesAreTakenAndNoOthers) {
  for (uint16_t usType : {13470, 13472, 13474, 13476, 13478, 13480, 13483, 13485, 13493, 13495, 13498, 13502, 13510,
                          13512, 13516}) {
    EXPECT_TRUE(Offer(usType, "")) << usType;
  }
  for (uint16_t usType : {13469, 13471, 13475, 13481, 13497, 13501, 13511, 13517}) {
    EXPECT_FALSE(Offer(usType, "")) << usType;
  }
}

TEST_F(DefencePacketsTest, ScriptNoticesPassTheirValues) {
  // 13478 carries 58 02 00 00, lowest byte first, which is 0x258 or 600. 13474 and 13510 are taken
  // without a script call.
  const struct {
    uint16_t usType;
    const char* pcHex;
    const char* pcCall;
  } kCases[] = {
      {13472, "01 09", "Start_Defence_Wave(true,9)"},
      {13476, "", "End_Defence_Mission()"},
      {13478, "58 02 00 00", "Set_Defence_Timer(600)"},
      {13516, "", "CallMissionStart()"},
      {13474, "01 02 03", ""},
      {13510, "01 00 00 00 05 00 00 00 06 00 00 00", ""},
  };
  for (const auto& kCase : kCases) {
    ASSERT_EQ(Run("calls = ''"), "");
    EXPECT_TRUE(Offer(kCase.usType, kCase.pcHex));
    EXPECT_EQ(Calls(), kCase.pcCall) << kCase.usType;
  }
  EXPECT_TRUE(report.lines.empty());
}

TEST_F(DefencePacketsTest, ResultCodesShowTheirWarnings) {
  // A code's line depends on the packet type: EE 43 00 80 gives the time maximum for 13485 but the
  // general failure for 13493, and a code without a line of its own, such as 7, gives the failure
  // too. Code 0 is success and a value follows: 98 FF 00 00 is 65432, shown as 65 whole thousands,
  // while FA 00 00 00 is shown as 250, undivided.
  const struct {
    uint16_t usType;
    const char* pcHex;
    const wchar_t* pcLine;
  } kCases[] = {
      {13483, "EF 4B 00 80", L"warn no item 1"},   {13483, "F0 4B 00 80", L"warn not now 1"},
      {13483, "F1 4B 00 80", L"warn no money 1"},  {13483, "F2 4B 00 80", L"warn failed 1"},
      {13483, "07 00 00 00", L"warn failed 1"},    {13485, "EE 43 00 80", L"warn time max 1"},
      {13485, "08 40 00 80", L"warn time used 1"}, {13485, "0E 40 00 80", L"warn not now 1"},
      {13485, "10 40 00 80", L"warn no money 1"},  {13485, "05 40 00 80", L"warn failed 1"},
      {13493, "F4 4B 00 80", L"warn hp max 1"},    {13493, "25 40 00 80", L"warn hp used 1"},
      {13493, "0E 40 00 80", L"warn not now 1"},   {13493, "10 40 00 80", L"warn no money 1"},
      {13493, "EE 43 00 80", L"warn failed 1"},    {13485, "00 00 00 00 98 FF 00 00", L"warn time +65 0"},
      {13493, "00 00 00 00 FA 00 00 00", L"warn hp +250 0"},
  };
  for (const auto& kCase : kCases) {
    report.lines.clear();
    EXPECT_TRUE(Offer(kCase.usType, kCase.pcHex));
    EXPECT_EQ(report.lines, std::vector<std::wstring>{kCase.pcLine}) << kCase.usType << " " << kCase.pcHex;
  }
  // Calls are not cleared in the loop, so this single entry covers all cases: the time success
  // alone reaches the script, with its undivided 65432.
  EXPECT_EQ(Calls(), "Add_Defence_Time(65432)");
}

TEST_F(DefencePacketsTest, ASuccessfulTimeAnswerWithoutItsTimeShowsNothing) {
  EXPECT_TRUE(Offer(13485, "00 00 00 00 98 FF 00"));
  EXPECT_TRUE(Offer(13493, "00 00 00 00"));
  EXPECT_TRUE(report.lines.empty());
  EXPECT_EQ(Calls(), "");
}

// After the result and the id come the done flag, one more byte and a four-byte number. A flag of
// 0 sends nothing, and neither does a set flag in a body one byte short. The request is the bare
// type: A3 34 is 0x34A3 or 13475, one of the types the test above expects to be refused when
// offered.
TEST_F(DefencePacketsTest, ADoneSelectionSendsTheGoRequest) {
  const std::string kSelection = "00 00 00 00 " + GuidHex("11");
  EXPECT_TRUE(Offer(13483, kSelection + "00 01 03 00 00 00"));
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_TRUE(Offer(13483, kSelection + "01 01 03 00 00"));
  EXPECT_TRUE(friendtest::Sent().empty()) << "short";
  EXPECT_TRUE(Offer(13483, kSelection + "01 01 03 00 00 00"));
  EXPECT_EQ(friendtest::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("A3 34")});
}

// A body holds a team, the point, the bonus, a flag byte and then a counted map from team to
// points. The gain adds up the rises of the player's team in that map, whichever team stands
// first: 0 to 30 and 30 to 40 make 40.
TEST_F(DefencePacketsTest, PointNoticesKeepTheGainAndWriteTheTeamsLine) {
  // Team 2 holds 30, then a rise to 40 with no bonus, flagged.
  ASSERT_TRUE(Offer(13495, "01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00 1E 00 00 00"));
  report.lines.clear();
  ASSERT_TRUE(Offer(13495, "02 00 00 00 0A 00 00 00 00 00 00 00 01 01 00 00 00 02 00 00 00 28 00 00 00"));
  EXPECT_EQ(Mgr().GetGainedPoint(), 40);
  EXPECT_EQ(Mgr().GetLastPointSum(), 10);
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"31 got 10 (0, 10)"});
  // A drop to 5 with a bonus keeps the gain; the line takes the bonus text.
  report.lines.clear();
  ASSERT_TRUE(Offer(13495, "02 00 00 00 03 00 00 00 02 00 00 00 00 01 00 00 00 02 00 00 00 05 00 00 00"));
  EXPECT_EQ(Mgr().GetGainedPoint(), 40);
  EXPECT_EQ(Mgr().GetLastPointSum(), 10) << "not flagged";
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"31 got 3 and 2 = 5"});
}

// Gain and sum are formed wide: a notice whose gain or sum no 32-bit field
// holds is refused whole; the widest that fits is taken.
TEST_F(DefencePacketsTest, PointNoticesPast32BitsAreRefusedWhole) {
  // Team 2 at the lowest 32-bit value: a fall, no gain.
  ASSERT_TRUE(Offer(13495, "01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00 00 00 00 80"));
  report.lines.clear();
  // Each body fails for one reason. The first would gain 2147483647 - (-2147483648) = 4294967295;
  // the other two leave the team's points unchanged, so their sums alone are refused: 2147483647 +
  // 1, and -1 + -2147483648.
  const char* kRefused[] = {
      // A rise to the highest: 2^32 - 1 gained at once.
      "02 00 00 00 0A 00 00 00 00 00 00 00 01 01 00 00 00 02 00 00 00 FF FF FF 7F",
      // Point and bonus summing past 2^31 - 1, and below -2^31.
      "02 00 00 00 FF FF FF 7F 01 00 00 00 01 01 00 00 00 02 00 00 00 00 00 00 80",
      "02 00 00 00 FF FF FF FF 00 00 00 80 01 01 00 00 00 02 00 00 00 00 00 00 80",
  };
  for (const char* pcBody : kRefused) {
    ASSERT_TRUE(Offer(13495, pcBody)) << pcBody;
    EXPECT_EQ(Mgr().GetTeamPoint(2), INT32_MIN) << pcBody;
    EXPECT_EQ(Mgr().GetGainedPoint(), 0) << pcBody;
    EXPECT_EQ(Mgr().GetLastPointSum(), 0) << pcBody;
    EXPECT_TRUE(report.lines.empty()) << pcBody;
  }
  // From -2^31 to -1: a gain of 2^31 - 1, and a sum of -1.
  ASSERT_TRUE(Offer(13495, "02 00 00 00 FF FF FF 7F 00 00 00 80 01 01 00 00 00 02 00 00 00 FF FF FF FF"));
  EXPECT_EQ(Mgr().GetGainedPoint(), INT32_MAX);
  EXPECT_EQ(Mgr().GetLastPointSum(), -1);
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"31 got 2147483647 and -2147483648 = -1"});
  // Any further rise would take the gain past 32 bits.
  ASSERT_TRUE(Offer(13495, "02 00 00 00 01 00 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00 00 00 00 00"));
  // From -1 to 0 is a rise of 1 on top of INT32_MAX. The refusal covers the team's points too, so
  // they stay at -1.
  EXPECT_EQ(Mgr().GetTeamPoint(2), -1);
  EXPECT_EQ(Mgr().GetGainedPoint(), INT32_MAX);
}

// A flag travels as a byte, and any byte but 0 is set.
TEST_F(DefencePacketsTest, ASelectionDoneFlagOfAnyByteButZeroSendsTheGoRequest) {
  EXPECT_TRUE(Offer(13483, "00 00 00 00 " + GuidHex("11") + "FE 01 03 00 00 00"));
  EXPECT_EQ(friendtest::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("A3 34")});
}

// The install window has no FRM_POINT and is opened to show that the notice copes with that. 2A is
// 42, the points of the player's team. The handler writes to the windows open at that moment, so
// the upgrade window, opened later, stays empty until the next notice brings 7.
TEST_F(DefencePacketsTest, PointNoticesRefreshTheOpenWindowsPoints) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"SFRM_DEFENCE_LEARNSKILL\" W=\"10\" H=\"10\"><FORM ID=\"FRM_POINT\" W=\"10\" "
                   "H=\"10\"/></FORM><FORM ID=\"SFRM_UPGRADE_GUARDIAN\" W=\"10\" H=\"10\"><FORM ID=\"FRM_POINT\" "
                   "W=\"10\" H=\"10\"/></FORM><FORM ID=\"SFRM_INSTALL_GUARDIAN\" W=\"10\" H=\"10\"/></XUI>"));
  XUI::CXUI_Wnd* pkLearn = manager->Activate(L"SFRM_DEFENCE_LEARNSKILL", false, L"");
  ASSERT_NE(manager->Activate(L"SFRM_INSTALL_GUARDIAN", false, L""), nullptr);
  ASSERT_TRUE(Offer(13495, "01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00 2A 00 00 00"));
  EXPECT_EQ(pkLearn->GetControl(L"FRM_POINT")->Text(), L"42");
  XUI::CXUI_Wnd* pkUpgrade = manager->Activate(L"SFRM_UPGRADE_GUARDIAN", false, L"");
  EXPECT_EQ(pkUpgrade->GetControl(L"FRM_POINT")->Text(), L"") << "opened after the notice";
  ASSERT_TRUE(Offer(13495, "01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00 07 00 00 00"));
  EXPECT_EQ(pkUpgrade->GetControl(L"FRM_POINT")->Text(), L"7");
}

// The first notice names team 1 while the player is on team 2; the second names team 2 with a
// point of 0, and its bonus of 5 is not enough for a line.
TEST_F(DefencePacketsTest, PointNoticesOfAnotherTeamOrOfNoPointWriteNoLine) {
  ASSERT_TRUE(Offer(13495, "01 00 00 00 0A 00 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 0A 00 00 00"));
  ASSERT_TRUE(Offer(13495, "02 00 00 00 00 00 00 00 05 00 00 00 00 01 00 00 00 02 00 00 00 0A 00 00 00"));
  EXPECT_TRUE(report.lines.empty());
  EXPECT_EQ(Mgr().GetTeamPoint(2), 10);
  EXPECT_EQ(Mgr().GetTeamPoint(1), 0) << "the map is replaced whole";
}

// The second map announces two entries and holds one. Its readable entry, 0x50 or 80 for team 2,
// is not applied either, so the 40 points and the gain stay from the first notice.
TEST_F(DefencePacketsTest, APointMapLongerThanItsBytesIsDropped) {
  ASSERT_TRUE(Offer(13495, "02 00 00 00 0A 00 00 00 00 00 00 00 01 01 00 00 00 02 00 00 00 28 00 00 00"));
  report.lines.clear();
  ASSERT_TRUE(Offer(13495, "02 00 00 00 0A 00 00 00 00 00 00 00 01 02 00 00 00 02 00 00 00 50 00 00 00"));
  EXPECT_EQ(Mgr().GetTeamPoint(2), 40);
  EXPECT_EQ(Mgr().GetGainedPoint(), 40);
  EXPECT_TRUE(report.lines.empty());
}

TEST_F(DefencePacketsTest, TheGuardianListReplacesTheGuardiansAndListsTheirActors) {
  bryn->unit.SetAbil(QdMissionMgr::kTeamAbility, 1);
  // The place is expected to come from the guardian's actor, as the packet carries none. Update
  // carries the new translation over to the node's world position.
  NiAVObject& kNode = *bryn->actor;
  kNode.SetTranslate(NiPoint3(4, 5, 6));
  kNode.Update(0.0f);
  ASSERT_TRUE(Offer(13498, OneGuardianHex("Guardian_03")));
  ASSERT_EQ(Mgr().GetGuardianMap().size(), 1u);
  EXPECT_EQ(Mgr().GetGuardianMap().at(L"Guardian_03").iGuardianNo, 4);
  ASSERT_EQ(Mgr().GetGuardianPosList().size(), 1u);
  const SGuardianPos& kPos = Mgr().GetGuardianPosList().front();
  EXPECT_EQ(kPos.kGuid, friendtest::GuidOf(L'2'));
  EXPECT_EQ(kPos.kPos, NiPoint3(4, 5, 6));
  EXPECT_EQ(kPos.iReserved, 0);
  EXPECT_EQ(kPos.iTeam, 1);
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"sound defence-comeon"});
  // A guardian whose unit has no actor is kept but not listed.
  ASSERT_TRUE(Offer(13498, GuidHex("11") + "01 00 00 00 " + missiontest::WideHex("Guardian_05") + "04 00 00 00 " +
                               GuidHex("33")));
  EXPECT_EQ(Mgr().GetInstallPointOf(friendtest::GuidOf(L'3')), L"Guardian_05");
  EXPECT_FALSE(Mgr().IsInstallPointTaken(L"Guardian_03"));
  EXPECT_TRUE(Mgr().GetGuardianPosList().empty());
}

// The first body announces two guardians and holds one; the second lacks its last byte.
// Guardian_04 must not appear from either, nor Guardian_03 disappear, so the old map may be
// replaced only after the whole list is read.
TEST_F(DefencePacketsTest, AShortGuardianListChangesNothing) {
  ASSERT_TRUE(Offer(13498, OneGuardianHex("Guardian_03")));
  report.lines.clear();
  const std::string kTwo = GuidHex("11") + "02 00 00 00 " + missiontest::WideHex("Guardian_04") + "04 00 00 00 " +
                           GuidHex("22");
  ASSERT_TRUE(Offer(13498, kTwo));
  const std::string kOne = OneGuardianHex("Guardian_04");
  ASSERT_TRUE(Offer(13498, kOne.substr(0, kOne.size() - 3)));
  EXPECT_TRUE(Mgr().IsInstallPointTaken(L"Guardian_03"));
  EXPECT_FALSE(Mgr().IsInstallPointTaken(L"Guardian_04"));
  EXPECT_TRUE(report.lines.empty());
}

// A body counts teams, and each team gives its number, a skill count and the skills. The second
// packet has no team 1, which therefore loses 7 and 8.
TEST_F(DefencePacketsTest, TheSkillListReplacesTheLearnedSkills) {
  // Team 1: skills 7 and 8; team 2: none.
  ASSERT_TRUE(Offer(13502, "02 00 00 00 01 00 00 00 02 00 00 00 07 00 00 00 08 00 00 00 02 00 00 00 00 00 00 00"));
  EXPECT_TRUE(Mgr().GetLearnedSkills().Has(1, 7));
  EXPECT_TRUE(Mgr().GetLearnedSkills().Has(1, 8));
  ASSERT_TRUE(Offer(13502, "01 00 00 00 02 00 00 00 01 00 00 00 09 00 00 00"));
  EXPECT_FALSE(Mgr().GetLearnedSkills().Has(1, 7));
  EXPECT_TRUE(Mgr().GetLearnedSkills().Has(2, 9));
}

// The short body stops inside the skill count, and the tooltip must outlast it: closing follows a
// complete read.
TEST_F(DefencePacketsTest, TheSkillListClosesTheOpenTooltips) {
  // Tooltips live in the program's own window manager.
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(kWindows.Reader().ParseText("<XUI><FORM ID=\"ToolTip_Skill\" W=\"100\" H=\"100\"/></XUI>"));
  XUI::CXUI_Wnd* pkTip = kWindows.Activate(L"ToolTip_Skill", false, L"");
  ASSERT_NE(pkTip, nullptr);
  ASSERT_TRUE(Offer(13502, "01 00 00 00 02 00 00 00 01 00"));
  EXPECT_FALSE(pkTip->IsClosed()) << "short";
  ASSERT_TRUE(Offer(13502, "01 00 00 00 02 00 00 00 01 00 00 00 09 00 00 00"));
  EXPECT_TRUE(pkTip->IsClosed());
  kWindows.CloseAll();
  kWindows.VDisplay();
}

TEST_F(DefencePacketsTest, ASkillCountBeyondTheBytesLeftIsDropped) {
  ASSERT_TRUE(Offer(13502, "01 00 00 00 02 00 00 00 01 00 00 00 09 00 00 00"));
  // Three skills announced and two held, 2147483647 announced and one held, two teams announced
  // and one held. Has(1, 7) stays false although the 7 is there in all three, so no part of a
  // broken list is stored.
  const char* kCases[] = {
      "01 00 00 00 01 00 00 00 03 00 00 00 07 00 00 00 08 00 00 00",
      "01 00 00 00 01 00 00 00 FF FF FF 7F 07 00 00 00",
      "02 00 00 00 01 00 00 00 01 00 00 00 07 00 00 00",
  };
  for (const char* pcHex : kCases) {
    ASSERT_TRUE(Offer(13502, pcHex));
    EXPECT_TRUE(Mgr().GetLearnedSkills().Has(2, 9)) << pcHex;
    EXPECT_FALSE(Mgr().GetLearnedSkills().Has(1, 7)) << pcHex;
  }
}

// Without the open window the packet is taken and shows nowhere. The short body breaks off in the
// play list, yet the complete wait list is not shown either, so both are read before a control is
// written. Slot 4 has no FRM_WAIT4 and is passed over.
TEST_F(DefencePacketsTest, PartyCountsFillTheOpenCreateWindow) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_CREATE_DEFENCE\" W=\"100\" H=\"100\"><FORM ID=\"FRM_WAIT1\" W=\"10\" "
                   "H=\"10\"/><FORM ID=\"FRM_PLAY2\" W=\"10\" H=\"10\"/></FORM></XUI>"));
  // Wait: slot 1 = 3, slot 4 = 9 (no control); play: slot 2 = 12.
  const std::string kHex = "02 00 00 00 01 00 00 00 03 00 00 00 04 00 00 00 09 00 00 00 "
                           "01 00 00 00 02 00 00 00 0C 00 00 00";
  ASSERT_TRUE(Offer(13512, kHex));
  ASSERT_NE(manager->Activate(L"FRM_CREATE_DEFENCE", false, L""), nullptr);
  ASSERT_TRUE(Offer(13512, kHex.substr(0, kHex.size() - 3)));
  XUI::CXUI_Wnd* pkWindow = manager->FindActive(L"FRM_CREATE_DEFENCE");
  EXPECT_EQ(pkWindow->GetControl(L"FRM_WAIT1")->Text(), L"") << "short";
  ASSERT_TRUE(Offer(13512, kHex));
  EXPECT_EQ(pkWindow->GetControl(L"FRM_WAIT1")->Text(), L"3");
  EXPECT_EQ(pkWindow->GetControl(L"FRM_PLAY2")->Text(), L"12");
}

}  // namespace
