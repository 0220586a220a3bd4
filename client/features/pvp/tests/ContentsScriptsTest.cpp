// The contents globals as the scripts see them: the whole group is there,
// each keeps its neutral answer without a mode object, and those acting on
// the mode object or the player do what their buttons need.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildBasicInfo.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "rules/player/QdPlayer.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace contents_scripts_test {

// Drives the contents script functions from script text and checks what comes back in script
// values, window state and outgoing packets. The fixture routes each packet sent through
// ClientServices into sent_ as hex, so a test compares the exact bytes, with the packet number
// first and low byte first. Server packets fed in as hex build or change the mode object behind
// g_pkContents, which the functions then consult. Player, map, guild and mode object live in
// program-wide state, so tests set them up before the call and several take them down again at the
// end.
constexpr const char* kLayouts = R"(<XUI>
<ANI_BAR ID="BAR_CONTENTS_REMAIN" W="100" H="10"/>
<BUTTON ID="BTN_CONTENTS_WAIT_ONLY" W="10" H="10"/>
</XUI>)";

// Binds the script environment to a packet recorder and a clock that does not move. Derived tests
// may rely on sent_ starting empty, since gtest builds a fresh fixture object for each test.
class ContentsScriptsTest : public PvPFixture {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();  // the window values the scripts hand over
    PvPFixture::SetUp();
    // A function-local static is initialised once, so the layouts are parsed for the first test
    // only and later tests reuse the stored result. The assertion still runs each time, so a
    // failed parse fails every test of this fixture and not just the first.
    static const bool kLoaded = ReadLayouts(kLayouts);
    ASSERT_TRUE(kLoaded);
    // The recorder captures this and is therefore valid only while this fixture object lives. It
    // returns true so that the sending code sees the packet as accepted.
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
  }
  Kt::ManualClock clock_;  // the game clock stands still
  // Declared as a member so that it exists before SetUp replaces sendPacket and lasts until the
  // fixture is destroyed.
  SendServiceScope sendScope_;
  std::vector<std::string> sent_;
};

TEST_F(ContentsScriptsTest, TheGroupIsRegisteredWhole) {
  const char* const kNames[] = {
      "GetContentsStatus", "Net_GuildWarBoard", "Call_EmporiaStatusBoard", "Call_GuildEntranceBoard",
      "UpdateRemainTimeBar", "SetPvPLock", "IsJoinPvP", "IsSlowMotionDie", "GetRandomPvPGround", "GetPvPType",
      "GetPvPGroundName", "GetPreviewImgPath", "LoadPvPMaxPlayer", "LoadPvPGroundList", "OnClickPvP_LobbyClose",
      "OnClickPvP_CreateRoom", "OnClickPvP_JoinRoom", "OnClickPvP_RandomJoinRoom", "OnClickPvP_RandomInviteUser",
      "OnClickPvP_ChangePage", "OnClickPvP_ViewWaitRoom", "OnClickPvP_ViewRanking", "OnClickPvP_TeamChange",
      "OnClickPvP_GameStart", "OnClickPvP_RoomSlot", "OnClickPvP_KickUser", "OnClickPvP_EntrustMaster",
      "OnClickPvP_ReqDuel", "OnSetPvpDamageTwinkle", "OnSetPvpDieUserSlot", "OnCallPvPUserSlotChange",
      "OnUpdatePvPUserSlotUV", "OnClickPvP_RoomEntry", "OnClick_RegistTeam", "OnClick_GiveUpTeam",
      "OnClickPvP_AutoJoinRoom", "OnClickPvP_LeagueLobbyChangePage", "OnClickPvP_LeagueLobbyNextPage",
      "OnClickPvP_LeagueLobbyPrevPage", "OnClickPvP_LeagueLobbyBeginPage", "OnClickPvP_LeagueLobbyEndPage",
      "SetEditPvP_Ground", "SetEditPvP_Mode", "SetEditPvP_Type", "SetEditPvP_Time", "SetEditPvP_Point",
      "SetEditPvP_MaxLevel", "SetEditPvP_RoundCount", "SetEditPvP_HandyCap", "SetEditPvP_UseItem",
      "SetEditPvP_DisableDashJump", "SetEditPvP_BattleLevel", "UpdatePvPPoint", "PvPResult",
      "GetEntityPointByTriggerID", "GetEntityLevelByTriggerID", "GetEntityLinkByTriggerID", "GetPointByLevel",
      "GetLevelByPoint", "OnUpdateUIEmergencyEscape", "OnUpdateStrongholdLink", "OnUpdateStrongholdTrigger",
      "SortLobbyList", "CloseKillEffect", "IsIamGroundOwner", "SetPvpTabListMode", "GetPvpTabListMode", "IsExerciseType",
      "IsLeagueType", "IsMaster", "GetRankingModeLevel", "GetRankingModeLevelMin", "EmporiaCoreHPRefresh",
      "CallMercenaryJoinConfirm", "CallMercenaryJoinNotice", "OnClickMercenaryJoinConfirm", "OnOKMercenaryJoin",
      "UpdateEntranceOpenGuildUI", "CallGuildApplicationUI", "ReqGuildEntrance", "SearchGuild", "OnDrawGuildMark"};
  // Collects the absent names instead of failing on the first one, so a single run reports the
  // whole gap.
  std::string missing;
  for (const char* name : kNames) {
    // Asking for the type of an undefined global yields 'nil' rather than an error, so one missing
    // function does not stop the loop.
    if (!Is(std::string("type(") + name + ") == 'function'")) missing += std::string(" ") + name;
  }
  EXPECT_EQ(missing, "");
}

TEST_F(ContentsScriptsTest, WithoutAModeObjectEachAnswersNeutrally) {
  // The neutral answers hold only without a mode object, so one left over from another test must
  // stop this test here.
  ASSERT_EQ(g_pkContents, nullptr);
  EXPECT_TRUE(Is("GetContentsStatus() == 0"));
  // The mode number has nowhere to be kept without a mode object, so the getter below still
  // answers 0. The lobby test makes the same call with an object present and reads back 3.
  Run("SetPvpTabListMode(3)");
  EXPECT_TRUE(Is("GetPvpTabListMode() == 0"));
  EXPECT_TRUE(Is("IsExerciseType() == false and IsLeagueType() == false and IsMaster() == false"));
  EXPECT_TRUE(Is("GetRankingModeLevel() == 0 and GetRankingModeLevelMin() == 0"));
  EXPECT_TRUE(Is("OnUpdateUIEmergencyEscape() == 0"));
  // The team change is asked for whatever the mode: 30714 (0x77FA), team 2.
  Run("OnClickPvP_TeamChange(2)");
  // The packet number 0x77FA goes out as FA 77, then the team as four bytes, 02 00 00 00.
  // Comparing the whole vector also proves that none of the earlier calls sent anything.
  EXPECT_EQ(sent_, std::vector<std::string>{"FA7702000000"});
}

TEST_F(ContentsScriptsTest, TheLobbyClosesOnlyOutsideARoom) {
  // The exercise lobby (2), no rooms: status 1.
  const std::string lobby = "00000000 02000000 00 00000000";
  // Receiving this packet creates the mode object; the status moves from 0 to 1 without any other
  // setup.
  ASSERT_TRUE(ReceiveHex(30702, lobby));
  EXPECT_TRUE(Is("GetContentsStatus() == 1 and IsExerciseType() and not IsLeagueType()"));
  // Room 7 joined: status 2.
  ASSERT_TRUE(ReceiveHex(30710, "07000000 00000000 00 01 01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 "
                                "0500 1E00 78563412 " + std::string(32, '0') +
                                " 04000000 31323334 03 02 00000000 00000000"));
  ASSERT_TRUE(Is("GetContentsStatus() == 2"));
  // With status 2 the close request is ignored entirely: the mode object stays and no packet goes
  // out.
  Run("OnClickPvP_LobbyClose()");
  EXPECT_NE(g_pkContents, nullptr) << "in a room";
  EXPECT_TRUE(sent_.empty());
  // Dropping the object discards the joined room with it, so the next lobby packet starts again
  // from a lobby without a room.
  delete g_pkContents;
  ASSERT_TRUE(ReceiveHex(30702, lobby));
  Run("SetPvpTabListMode(3)");
  EXPECT_TRUE(Is("GetPvpTabListMode() == 3"));
  // Set by hand so that the check below can show that closing the lobby lifts the block on global
  // hot keys.
  XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(true);
  Run("OnClickPvP_LobbyClose()");
  EXPECT_EQ(g_pkContents, nullptr);
  EXPECT_FALSE(XUI::CXUI_Manager::Instance().IsGlobalHotKeyBlocked());
  // Exactly one entry is expected, which also confirms that the refused close in the room left
  // nothing queued.
  EXPECT_EQ(sent_, std::vector<std::string>{"EF77"}) << "30703 (0x77EF), no fields";
}

TEST_F(ContentsScriptsTest, TheWaitingFilterTogglesWithItsButtonText) {
  texts_.SetText(400299, L"all rooms");
  texts_.SetText(400302, L"waiting rooms");
  // The pointer is not kept because the constructor enters the object in g_pkContents, from where
  // the script function and the cast below reach it.
  new QdPvPGame;
  XUI::CXUI_Wnd* button = XUI::CXUI_Manager::Instance().Call(L"BTN_CONTENTS_WAIT_ONLY", false, L"");
  ASSERT_NE(button, nullptr);
  const QdPvPGame& game = dynamic_cast<const QdPvPGame&>(*g_pkContents);
  CallScript("OnClickPvP_ViewWaitRoom", lwUIWnd(button));
  EXPECT_TRUE(game.IsWaitingOnly());
  // The button names what the next click will bring, not the current state: while only waiting
  // rooms are shown it offers all rooms, and the reverse after the second click.
  EXPECT_EQ(button->Text(), L"all rooms");
  CallScript("OnClickPvP_ViewWaitRoom", lwUIWnd(button));
  EXPECT_FALSE(game.IsWaitingOnly());
  EXPECT_EQ(button->Text(), L"waiting rooms");
}

TEST_F(ContentsScriptsTest, TheRemainingTimeBarCountsToItsEnd) {
  texts_.SetText(71017, L"#MIN#:#SEC#");
  texts_.SetText(71020, L".#MS#");
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(XUI::CXUI_Manager::Instance().Call(L"BAR_CONTENTS_REMAIN", false, L""));
  ASSERT_NE(bar, nullptr);
  // The bar counts up to this maximum as time runs out, so its value is 300 minus the whole
  // seconds left.
  bar->SetMax(300);
  // The wrapper stores the function's result in the global answer, because the window has to be
  // passed in as an argument while Is can only look at script expressions.
  Run("function Remain(w) answer = UpdateRemainTimeBar(w) end");
  CallScript("Remain", lwUIWnd(bar));
  EXPECT_TRUE(Is("answer == false"));
  EXPECT_EQ(bar->Text(), L"") << "no end time: nothing changes";
  // Read once for all cases; since the clock stands still, the remaining times derived from it
  // stay exact.
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  struct Case {
    int64_t end;
    const wchar_t* text;
    int32_t value;
  };
  // Times are in units of 100 ns, 10000000 to the second. 1255000000 is 125.5 s, shown as 02:05
  // and .50, and the bar takes the whole seconds: 300 - 125 = 175. Minutes do not roll over into
  // hours, so 3600 s reads 60:00 and gives 300 - 3600 = -3300. An end already past counts as
  // nothing left, which fills the bar; INT64_MIN checks this at the far limit of the type.
  const Case cases[] = {
      {now - 1, L"00:00 .00", 300},  // past its end
      {INT64_MIN, L"00:00 .00", 300},
      {now + 1255000000, L"02:05 .50", 175},  // 2 min 5.5 s
      {now + 36000000000, L"60:00 .00", -3300},  // an hour: the bar goes below 0
  };
  for (const Case& c : cases) {
    // The end time travels as the window's custom data, eight raw bytes, so the size and type here
    // must match what the function reads.
    bar->SetCustomData(&c.end, sizeof(c.end));
    // Clears the previous result; otherwise an old false would pass even if the call never reached
    // the assignment.
    Run("answer = nil");
    CallScript("Remain", lwUIWnd(bar));
    EXPECT_TRUE(Is("answer == false"));
    EXPECT_EQ(bar->Text(), c.text);
    EXPECT_EQ(bar->Now(), c.value);
  }
}

TEST_F(ContentsScriptsTest, ThePlayersLockAndTeamGiveUpNeedThePlayer) {
  Run("SetPvPLock(true)");
  // Lock 12 is the one SetPvPLock switches, and it works before any player exists.
  EXPECT_TRUE(QdPilotMan::Get().HasKeyLock(12));
  Run("SetPvPLock(false)");
  EXPECT_FALSE(QdPilotMan::Get().HasKeyLock(12));
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(L"BTN_CONTENTS_WAIT_ONLY", false, L"");
  Run("function GiveUp(w) answer = OnClick_GiveUpTeam(w) end");
  CallScript("GiveUp", lwUIWnd(window));
  EXPECT_TRUE(Is("answer == false")) << "no player";
  ASSERT_NE(AddPlayer('5'), nullptr);
  ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('5')));
  // The player is now present, so the refusal can only come from the null window.
  CallScript("GiveUp", lwUIWnd(nullptr));
  EXPECT_TRUE(Is("answer == false")) << "no window";
  EXPECT_TRUE(sent_.empty());
  CallScript("GiveUp", lwUIWnd(window));
  EXPECT_TRUE(Is("answer == true"));
  // 33019 (0x80FB) and the player's GUID.
  EXPECT_EQ(sent_, std::vector<std::string>{"FB80" + GuidHex('5')});
  // The pilot manager lets go of the player before the object manager releases its units, so it is
  // not left referring to a released one. Both are program-wide and would carry the player into
  // later tests.
  QdPilotMan::Get().ClearPlayer();
  QdPilotMan::Get().RemovePilot(GuidNo('5'));
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

TEST_F(ContentsScriptsTest, TheMapBelongsToThePlayersCharacterPartyOrGuild) {
  EXPECT_TRUE(Is("IsIamGroundOwner() == false")) << "no map";
  // Constructing the world is enough for the script function to find it; the pointer is kept only
  // to own it and set the owner.
  auto world = std::make_unique<QdWorld>();
  auto* me = dynamic_cast<QdPlayer*>(AddPlayer('5'));
  ASSERT_NE(me, nullptr);
  ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('5')));
  me->SetPartyGuid(GuidNo('6'));
  // Kind 1 compares the owner with the character (5), kind 2 with the party (6), kind 3 with the
  // guild (7). The near misses use a GUID that would match under another kind, so a mixed-up
  // comparison shows. Kinds 0 and 9 name none of these and count as the player's own whatever the
  // owner.
  const struct {
    uint8_t kind;
    char owner;
    bool mine;
  } cases[] = {
      {1, '5', true}, {1, '6', false}, {2, '6', true}, {2, '5', false},
      {3, '7', true}, {3, '6', false}, {0, '0', true}, {9, '8', true},
  };
  for (const auto& c : cases) {
    SGuildBasicInfo guild;
    guild.guild = GuidNo('7');
    QdClientGuildMgr::Instance().SetBasicInfo(guild);
    world->SetOwnerInfo(c.kind, GuidNo(c.owner));
    EXPECT_EQ(Is("IsIamGroundOwner() == true"), c.mine) << int(c.kind) << " " << c.owner;
  }
  // A guild's map is no guildless player's, even one recorded without a GUID.
  QdClientGuildMgr::Instance().Clear();
  // The owner is empty and so is the guild of a guildless player. A plain comparison of the two
  // would match, so having no guild must be ruled out first.
  world->SetOwnerInfo(3, Kt::GUID());
  EXPECT_TRUE(Is("IsIamGroundOwner() == false"));
  // Without the player's unit no party owns the map for him.
  world->SetOwnerInfo(2, GuidNo('6'));
  // Party 6 still matches the recorded owner up to here; removing the player takes away the unit
  // whose party is compared.
  QdPilotMan::Get().ClearPlayer();
  QdPilotMan::Get().RemovePilot(GuidNo('5'));
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  EXPECT_TRUE(Is("IsIamGroundOwner() == false"));
}

}  // namespace contents_scripts_test
