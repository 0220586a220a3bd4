// The emporia battle and its dragon variant as the program makes them from
// the content packets: the lists, phases and windows, the Tab board, the
// area choice, the end and the dragon panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "platform/win32/MessageBox.h"
#include "client/features/pvp/QdEmporiaBattleClient.h"
#include "client/features/pvp/QdEmporiaBattleClient_ProtectDragon.h"
#include "client/features/pvp/tests/MoveAnimateType.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/state/ServerTime.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"

namespace emporia_battle_test {

// The windows the battle looks up by ID, cut down to the controls these tests reach. Their sizes
// and places are inputs to the expected numbers: the 15-wide digits of FMA_KILL_EFFECT put the
// ones at x 60, the 20-high EM_TEAM_ROW and the 30-high FRM_BG_TOP_ATK give the board's 230, and
// the Y of 50 on FRM_BG_BUTTOM_ATK gives the selection tab's 65. A changed size here changes the
// expectations further down.
constexpr const char* kLayouts = R"(<XUI>
<FORM ID="FRM_EMBATTLE_MAIN" W="400" H="100">
  <FORM ID="FRM_GUILD_NAME_ATTACK" W="10" H="10"/><FORM ID="FRM_GUILD_MARK_ATTACK" W="10" H="10"/>
  <FORM ID="FRM_GUILD_NAME_DEFENCE" W="10" H="10"/><FORM ID="FRM_GUILD_MARK_DEFENCE" W="10" H="10"/>
  <FORM ID="FRM_TIMER" W="70" H="10"><IMG ID="FRM_COUNT_MIN_100" W="1" H="1"/><IMG ID="FRM_COUNT_MIN_10" W="1" H="1"/>
   <IMG ID="FRM_COUNT_MIN_01" W="1" H="1"/><IMG ID="FRM_COUNT_SEC_10" W="1" H="1"/><IMG ID="FRM_COUNT_SEC_01" W="1" H="1"/>
   <IMG ID="FRM_COUNT_MSEC_10" W="1" H="1"/><IMG ID="FRM_COUNT_MSEC_01" W="1" H="1"/></FORM>
  <ANI_BAR ID="FRM_ATK_1" X="100" Y="20" W="200" H="10"/><ANI_BAR ID="FRM_ATK_2" X="100" Y="40" W="200" H="10"/>
  <FORM ID="FRM_CORE_ATK_RATE_1" W="10" H="10"/><FORM ID="FRM_CORE_ATK_RATE_2" W="10" H="10"/>
  <FORM ID="FRM_CORE_ATK_POS_1" Y="20" W="10" H="10"/><FORM ID="FRM_CORE_ATK_POS_2" Y="40" W="10" H="10"/>
  <FORM ID="FRM_CORE_ATK_BG_1" W="10" H="10"/><FORM ID="FRM_CORE_ATK_BG_2" W="10" H="10"/></FORM>
<FORM ID="FRM_EMBATTLE_WAIT_STATUS" W="10" H="10"><ANI_BAR ID="BAR_TIMER" W="10" H="10"/></FORM>
<FORM ID="FRM_EMBATTLE_CORE_STATUS" W="10" H="10"><FORM ID="FRM_BALANCE_MSG" W="10" H="10"/>
  <FORM ID="FRM_SUB_MSG" W="10" H="10"/><FORM ID="FRM_CORE_HP" W="10" H="10"/></FORM>
<FORM ID="FRM_EMBATTLE_HP_RED" W="10" H="110"><ANI_BAR ID="FRM_CORE_HP" Y="10" W="10" H="100"/>
  <FORM ID="FRM_CORE_HP_RATE" W="10" H="10"/></FORM>
<FORM ID="FRM_EMBATTLE_HP_BLUE" W="10" H="110"><ANI_BAR ID="FRM_CORE_HP" Y="10" W="10" H="100"/>
  <FORM ID="FRM_CORE_HP_RATE" W="10" H="10"/></FORM>
<FORM ID="EM_KILL_ITEM" W="100" H="20"><IMG ID="FRM_ICON" W="10" H="10"/><FORM ID="FRM_KILLER" W="10" H="10"/>
  <FORM ID="FRM_INJURE" W="10" H="10"/></FORM>
<LIST ID="LST_EMBATTLE_KILL_MSG" X="500" Y="300" W="100" H="100" ELEMENT_ID="EM_KILL_ITEM"/>
<FORM_MOVE_ANIMATE_WND ID="FMA_KILL_EFFECT" W="45" H="20"><IMG ID="FRM_ONE" W="15" H="20"/>
  <IMG ID="FRM_TEN" W="15" H="20"/><IMG ID="FRM_HUN" W="15" H="20"/></FORM_MOVE_ANIMATE_WND>
<FORM ID="FRM_PVP_START" W="10" H="10"/>
<FORM ID="EM_TEAM_ROW" W="300" H="20"><FORM ID="FRM_LANK" W="10" H="10"/><IMG ID="FRM_CLASS" W="10" H="10"/>
  <FORM ID="FRM_NAME" W="10" H="10"/><FORM ID="FRM_KILL" W="10" H="10"/><FORM ID="FRM_DEATH" W="10" H="10"/>
  <FORM ID="FRM_POINT" W="10" H="10"/></FORM>
<FORM ID="FRM_EMBATTLE_TABSTATE" W="800" H="600"><FORM ID="FRM_TEAM_TEXT1" W="10" H="10"/>
  <FORM ID="FRM_TEAM_TEXT2" W="10" H="10"/><FORM ID="FRM_TEAM_NAME_ATK" W="10" H="10"/>
  <FORM ID="FRM_TEAM_NAME_DEF" W="10" H="10"/><FORM ID="FRM_TEAM_JOIN_ATK" W="10" H="10"/>
  <FORM ID="FRM_TEAM_JOIN_DEF" W="10" H="10"/>
  <LIST ID="LST_TEAM_USER_ATK" W="300" H="400" ELEMENT_ID="EM_TEAM_ROW"/>
  <LIST ID="LST_TEAM_USER_DEF" W="300" H="400" ELEMENT_ID="EM_TEAM_ROW"/>
  <FORM ID="FRM_BG_TOP_ATK" W="300" H="30"/><FORM ID="FRM_BG_MIDDLE_ATK" W="300" H="10"/>
  <FORM ID="FRM_BG_BUTTOM_ATK" Y="50" W="300" H="10"/>
  <FORM ID="FRM_MY_INFO" W="300" H="24"><FORM ID="FRM_USER_INFO_LIST_ITEM" X="0" Y="2" W="300" H="20">
   <FORM ID="FRM_LANK" W="10" H="10"/><FORM ID="FRM_NAME" W="10" H="10"/><FORM ID="FRM_POINT" W="10" H="10"/></FORM></FORM>
</FORM>
<FORM ID="ChatBar" W="300" H="20"><EDIT ID="EDT_CHAT" W="300" H="20"/></FORM>
<FORM ID="FRM_SELECT_LOCATION_TAB" X="5" Y="300" W="100" H="40"/>
<FORM ID="FRM_SELECT_LOCATION" W="300" H="300"><FORM ID="EM_AREA_ITEM" W="100" H="30">
  <FORM ID="FRM_ATK" W="10" H="10"/><FORM ID="FRM_DEF" W="10" H="10"/><BUTTON ID="BTN_JOIN" W="10" H="10"/></FORM>
  <BUILD ID="BLD_ITEM" TARGET_ID="EM_AREA_ITEM" X_COUNT="2" Y_COUNT="2" START_INDEX="1" TRG_CUSTOME_ID="FRM_ITEM"/></FORM>
<FORM ID="FRM_EMBATTLE_MY_RESULT" W="10" H="10"><FORM ID="FRM_NAME" W="10" H="10"/>
  <FORM ID="FRM_POINT01" W="10" H="10"/><FORM ID="FRM_POINT02" W="10" H="10"/><FORM ID="FRM_POINT03" W="10" H="10"/>
  <FORM ID="FRM_NUMBER" W="10" H="10"><IMG ID="FRM_TEN" W="1" H="1"/><IMG ID="FRM_ONE" W="1" H="1"/></FORM></FORM>
<FORM ID="FRM_EMBATTLE_RESULT" W="10" H="10"><FORM ID="FRM_ATTACK_TITLE" W="10" H="10"/>
  <FORM ID="FRM_DEFENCE_TITLE" W="10" H="10"/><FORM ID="FRM_ATTACK_NAME" W="10" H="10"/>
  <FORM ID="FRM_DEFENCE_NAME" W="10" H="10"/>
  <FORM ID="FRM_RET_1" W="10" H="10"><FORM ID="FRM_NAME" W="10" H="10"/></FORM>
  <FORM ID="FRM_RET_2" W="10" H="10"><FORM ID="FRM_NAME" W="10" H="10"/></FORM>
  <FORM ID="FRM_RET_3" W="10" H="10"><FORM ID="FRM_NAME" W="10" H="10"/></FORM>
  <FORM ID="FRM_RET_4" W="10" H="10"><FORM ID="FRM_NAME" W="10" H="10"/></FORM></FORM>
<FORM ID="FRM_EMBATTLE_TIMEOVER" W="10" H="10"/><FORM ID="FRM_EMBATTLE_COREDESTROY" W="10" H="10"/>
<FORM ID="FRM_EMBATTLE_PROTECTDRAGON" W="10" H="10"/>
<FORM ID="FRM_EMBATTLE_MAIN_DRAGON" W="400" H="100"><FORM ID="FRM_TIMER" W="10" H="10"/>
  <ANI_BAR ID="BAR_HP" W="100" H="10"/>
  <FORM ID="FRM_BIG_DRAGON" W="100" H="50"><FORM ID="FRM_POINT_RED" W="10" H="10"/>
   <FORM ID="FRM_POINT_BLUE" W="10" H="10"/><ANI_BAR ID="BAR_HP" W="100" H="10"/>
   <IMG ID="IMG_HP_BG" W="10" H="10" U="4" V="1"/></FORM></FORM>
</XUI>)";

// Two bytes, low byte first, as the packets carry them: 256 becomes the bytes 00 01. The trailing
// space is part of the result, and tests that search a body for such a value match the space too.
std::string U16(uint16_t value) {
  const uint8_t bytes[] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  return Hex(bytes, 2) + " ";
}

// Four bytes, low byte first: 600000 is 0x000927C0 and becomes C0 27 09 00. Signed values are cast
// before they come here, so a negative one would go out as its two's complement.
std::string U32(uint32_t value) {
  const uint8_t bytes[] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                           static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  return Hex(bytes, 4) + " ";
}

// A one-letter name.
std::string Name(char letter) {
  // The text goes out as a 32-bit count of characters, here 1, and then one 16-bit unit with the
  // letter in its low byte.
  const uint8_t unit[] = {static_cast<uint8_t>(letter), 0};
  return "01000000 " + Hex(unit, 2) + " ";
}

// The points and the core points are separate 16-bit fields. The guild's bar shows their sum, so
// Guild('A', 'a', 1, 2) stands at 3.
std::string Guild(char guid, char name, uint16_t point, uint16_t core) {
  return GuidHex(guid) + " " + Name(name) + U16(point) + U16(core);
}

// The key, then number 0, the state, the HP, the side and the area.
std::string Core(char key, uint8_t state, int32_t hp, int32_t side, int32_t area) {
  // The number takes two bytes and the state one, while HP, side and area take four each. State 6
  // marks a core already destroyed, as StartBody uses it for 'F'.
  return GuidHex(key) + " 0000 " + Hex(&state, 1) + " " + U32(static_cast<uint32_t>(hp)) +
         U32(static_cast<uint32_t>(side)) + U32(static_cast<uint32_t>(area));
}

// The key and the record: class 3, flag 0, the score's kills, deaths and
// points, bonus 0.
std::string User(char key, char name, int32_t side, uint16_t kills = 0, int32_t points = 0) {
  // The GUID is written twice, first as the key of the list entry and then as the first field of
  // the record itself. Kills and deaths are 16-bit and points 32-bit; deaths start at 0, so a
  // death seen later comes from a kill packet.
  return GuidHex(key) + " " + GuidHex(key) + " " + Name(name) + U32(3) + U32(static_cast<uint32_t>(side)) + "00 " +
         U16(kills) + U16(0) + U32(static_cast<uint32_t>(points)) + U32(0);
}

// A 32-bit count and then the entries with nothing between them. The count matches the entries by
// construction, so a test that wants a count the body cannot hold writes it with U32 instead.
std::string List(const std::vector<std::string>& entries) {
  std::string text = U32(static_cast<uint32_t>(entries.size()));
  for (const std::string& entry : entries) text += entry;
  return text;
}

// Attack guild 'A' named "a", defence 'D' named "d"; core 'C' of side 2 in
// area 1, core 'E' of side 1 in area 2 and the destroyed 'F' behind it; the player '1' on the defence side
// with '2', and '3' attacking; areas with the players; the tail.
std::string StartBody(uint16_t kind, const std::string& tail, const std::vector<std::string>& users = {}) {
  // An empty vector stands for the three default players, so a start with no users at all cannot
  // be asked for through this argument.
  const std::vector<std::string> people =
      users.empty() ? std::vector<std::string>{User('1', 'p', 2), User('2', 'q', 2), User('3', 'r', 1)} : users;
  // The order is fixed: kind, remaining milliseconds, defence guild before attack guild, cores,
  // users, rebirth base, team maximum, areas, tail. The base 0 and the maximum 20 lie side by
  // side, and later tests find the pair as text to put another base in, so both values must stay
  // as they are. The second area entry, 9, belongs to none of the cores. The tail depends on the
  // kind: 256 takes a 16-bit maximum and one more byte, 512 a 16-bit maximum.
  return U16(kind) + U32(600000) + Guild('D', 'd', 0, 0) + Guild('A', 'a', 0, 0) +
         List({Core('C', 5, 500, 2, 1), Core('E', 5, 400, 1, 2), Core('F', 6, 0, 1, 2)}) + List(people) + U32(0) +
         U32(20) +
         List({U32(1) + List({GuidHex('1') + " " + U32(2), GuidHex('3') + " " + U32(1)}), U32(9) + List({})}) + tail;
}

// The kill: no balance side, the guild points, victim, killer, amount and
// the core flag.
std::string Kill(uint16_t defence, uint16_t attack, char victim, char killer, uint32_t amount, uint8_t core) {
  // A killer of 0, the character code and not the digit '0', writes 32 zero digits, which is the
  // null GUID. The points are the guilds' new totals, while the amount is what this one kill
  // earned, so a test must keep the two in step itself.
  return "00 " + U16(defence) + U16(attack) + GuidHex(victim) + " " +
         (killer == 0 ? std::string(32, '0') : GuidHex(killer)) + " " + U32(amount) + Hex(&core, 1);
}

// Runs the battle from packets alone and watches it from four sides: script calls through Calls,
// warning lines through Warnings, outgoing packets in sent_ and the open windows through Open, In
// and TextOf. The player is the unit with GUID '1', which is why StartBody puts '1' on a side.
class EmporiaBattleTest : public PvPFixture {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    PvPFixture::SetUp();
    RegisterMoveAnimateType();
    // A static, so the layouts are parsed once for the whole run and the result is shared. If the
    // parsing fails, the check below stops SetUp in each later test too.
    static const bool kLoaded = ReadLayouts(kLayouts);
    ASSERT_TRUE(kLoaded);
    // Script functions the battle calls are replaced by ones that write a short line into the
    // table calls. The order of the lines is the order of the calls, so a test can check both what
    // was called and when.
    Run("calls = {} "
        "local function note(t) calls[#calls + 1] = t end "
        "function CallPvPCountDown(s) note('count ' .. s) end "
        "function EMRebirthCall(s, k) note('rebirth ' .. s .. ' ' .. k) end "
        "function Net_Req_PT_C_M_REQ_SELECT_BATTLE_AREA(a) note('area ' .. a) end "
        "function OnCallCenterMiniMap() note('minimap') end "
        "function Ending_Emporia_OnEnter() note('enter') end "
        "function Ending_Emporia_OnUpdate() note('update') end "
        "function Ending_Emporia_OnCleanUp() note('cleanup') end "
        "function Req_JoinEmporia() note('join') end");
    // Short texts under the numbers the battle asks for, so that the expectations can spell out
    // the finished line: "%s leads" with the attack guild's name gives "a leads".
    texts_.SetText(71058, L"%s leads");
    texts_.SetText(72022, L"%s lost a core");
    texts_.SetText(71036, L"core");
    texts_.SetText(71567, L"other side");
    texts_.SetText(71568, L"own side");
    texts_.SetText(71564, L"Join #NUM#");
    texts_.SetText(71569, L"#VAL#%");
    texts_.SetText(71570, L"#NOW#/#MAX#");
    texts_.SetText(71571, L"dragon weak");
    texts_.SetText(74001, L"North");
    texts_.SetText(74009, L"%s fell");
    texts_.SetText(74011, L"attack warned");
    texts_.SetText(74012, L"defence warned");
    texts_.SetText(74013, L"protect");
    Ports().report = &report_;
    // Outgoing packets are kept as hex with the type's two bytes first, low byte first. Returning
    // true tells the caller that the packet was sent.
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    // The pilot must exist before the actor can be hung on it through FindPilot, and both before
    // the pilot is made the player's. The actor gets the same GUID as the pilot.
    unit_ = AddPlayer('1');
    ASSERT_NE(unit_, nullptr);
    actor_ = new QdActor;
    actor_->SetGuid(GuidNo('1'));
    QdPilotMan::Get().FindPilot(GuidNo('1'))->SetWorldObject(actor_);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('1')));
  }
  // The focus, the mark mask, the pilots and the units live in shared managers and would reach
  // into the next test. The actor is taken off the pilot before the pilot is removed, and the
  // player is cleared before his pilot goes. FindPilot is checked for null because TearDown also
  // runs when SetUp stopped early.
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseEditFocus();
    QdMarkBalloonMan::Instance().SetKindMask(0);
    if (QdPilot* pilot = QdPilotMan::Get().FindPilot(GuidNo('1'))) pilot->SetWorldObject(nullptr);
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidNo('1'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    PvPFixture::TearDown();
    // Closed windows leave the active list at the next display.
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // Null when no content runs or when it is of another class. The dragon variant passes this cast
  // as well, so tests use Battle() for what both kinds share.
  static QdEmporiaBattleClient* Battle() { return dynamic_cast<QdEmporiaBattleClient*>(g_pkContents); }
  static XUI::CXUI_Wnd* Open(const wchar_t* id) { return XUI::CXUI_Manager::Instance().FindOpen(id); }
  static XUI::CXUI_Wnd* In(const wchar_t* window, const wchar_t* control) {
    XUI::CXUI_Wnd* found = Open(window);
    return found != nullptr ? found->GetControl(control) : nullptr;
  }
  static std::wstring TextOf(const wchar_t* window, const wchar_t* control) {
    XUI::CXUI_Wnd* found = In(window, control);
    return found != nullptr ? found->Text() : L"<none>";
  }
  // The default tail fits kind 256: the attack-point maximum of 100 and one more byte. Kind 512
  // needs its own tail, as in Start(512, U16(700)).
  void Start(uint16_t kind = 256, const std::string& tail = U16(100) + "00") {
    ASSERT_TRUE(ReceiveHex(30505, StartBody(kind, tail)));
    ASSERT_NE(Battle(), nullptr);
  }
  // Reading empties the table, so a check covers just the calls since the one before it. Tests
  // also call this without using the result, to drop what a start has noted.
  std::string Calls() {
    const std::string text = Joined("calls", " | ");
    Run("calls = {}");
    return text;
  }
  // Keeps the lines that begin with "warn " and cuts off those five characters, so "warn protect"
  // comes back as "protect". The whole record is cleared, the other lines included, and the next
  // call sees new lines only.
  std::vector<std::wstring> Warnings() {
    std::vector<std::wstring> warnings;
    for (const std::wstring& line : report_.lines) {
      if (line.rfind(L"warn ", 0) == 0) warnings.push_back(line.substr(5));
    }
    report_.lines.clear();
    return warnings;
  }

  // Time stands still unless a test moves this clock, which makes the rebirth count exact to the
  // millisecond.
  Kt::ManualClock clock_;
  SendServiceScope sendScope_;
  ReportRecorder report_;
  std::vector<std::string> sent_;
  CUnit* unit_ = nullptr;
  // A counted reference of the fixture's own: the actor outlives its removal from the pilot in
  // TearDown.
  NiPointer<QdActor> actor_;
};

TEST_F(EmporiaBattleTest, TheStartReadsTheListsOnceAndOpensTheWindowsOnlyOnTheWayIntoTheBattle) {
  Start();
  QdEmporiaBattleClient* battle = Battle();
  EXPECT_EQ(battle->GetStatus(), 5);
  // The start packet has no field for the player's side. It is found by looking up the player's
  // GUID in the user list, where '1' is on side 2.
  EXPECT_EQ(battle->GetMySide(), 2) << "from the player's own record";
  EXPECT_EQ(battle->GetUserList().size(), 3u);
  EXPECT_EQ(battle->GetMaxTeamUser(), 20u);
  EXPECT_EQ(battle->GetMaxAttackPoint(), 100);
  // The areas are made from the cores: 'C' gives area 1, while 'E' and the destroyed 'F' share
  // area 2. Entry 9 of the packet's area list has no core and makes no area. The HP maximum of 400
  // for area 2 is that of 'E', as 'F' adds 0.
  ASSERT_EQ(battle->GetAreaList().size(), 2u) << "the cores' areas; an unknown area's members are dropped";
  EXPECT_EQ(battle->GetAreaList().at(1).kDefenceUser, std::vector<Kt::GUID>{GuidNo('1')});
  EXPECT_EQ(battle->GetAreaList().at(1).kAttackUser, std::vector<Kt::GUID>{GuidNo('3')});
  EXPECT_EQ(battle->GetAreaList().at(2).iMaxHP, 400);
  EXPECT_EQ(Calls(), "minimap");
  EXPECT_NE(Open(L"FRM_PVP_START"), nullptr);
  EXPECT_EQ(TextOf(L"FRM_EMBATTLE_MAIN", L"FRM_GUILD_NAME_ATTACK"), L"a");
  ASSERT_NE(In(L"FRM_EMBATTLE_HP_BLUE", L"FRM_CORE_HP"), nullptr);
  EXPECT_EQ(In(L"FRM_EMBATTLE_HP_BLUE", L"FRM_CORE_HP")->OwnerGuid(), GuidNo('C')) << "the cores are bound";

  XUI::CXUI_Manager::Instance().Close(L"FRM_PVP_START");
  // The second start comes while the status is already 5. The lists are replaced, so three users
  // become one and the side changes to 1, but the windows and the mini map call belong to the
  // change into status 5 and are not repeated.
  ASSERT_TRUE(ReceiveHex(30505, StartBody(256, U16(100) + "00", {User('1', 'p', 1)})));
  EXPECT_EQ(Battle(), battle) << "the same kind keeps the battle";
  EXPECT_EQ(battle->GetUserList().size(), 1u) << "the lists are read again";
  EXPECT_EQ(battle->GetMySide(), 1);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"FRM_PVP_START"), nullptr) << "nothing opens in status 5";
  EXPECT_EQ(Calls(), "");

  // A waiting notice of another kind replaces the running battle by a new object, so the pointer
  // taken above is not used after this. The two last fields are 8-byte times, both 0.
  ASSERT_TRUE(ReceiveHex(
      30503, U16(512) + Guild('D', 'd', 0, 0) + Guild('A', 'a', 0, 0) + "0000000000000000 0000000000000000"));
  EXPECT_NE(dynamic_cast<QdEmporiaBattleClient_ProtectDragon*>(g_pkContents), nullptr) << "kind 512 is the dragon";
  EXPECT_EQ(g_pkContents->GetStatus(), 3);
}

// The bar for the defence shows the guild's total less the points still in flight, and a flight
// that lands releases its share. Player kills wait in pending slot 0, destroyed cores in slot 1.
TEST_F(EmporiaBattleTest, KillsCountScoresAndOwnKillsFlyTheirWholeAmountToTheBar) {
  Start();
  Warnings();
  struct Case {
    std::string body;
    uint16_t defencePoints;  // shown on bar 2: usPoint + usCorePoint
    uint16_t pendingPlayer;
    uint16_t pendingCore;
    int32_t killerPoints;  // of player 1
    uint16_t deathsOf3;
    int32_t messages;
  };
  // The rows build on each other in one battle, so their order matters. After the first, 1300 -
  // 1234 leaves 66 on the bar; after the third, 1400 - 1234 - 100 is 66 again. The player's own
  // score does not wait: it is 1234 at once and 1334 after the core.
  const Case cases[] = {
      // The player kills 3 for 1,234: the bar waits for the flight.
      {Kill(1300, 0, '3', '1', 1234, 0), 66, 1234, 0, 1234, 1, 1},
      // Another kills the player.
      {Kill(1300, 10, '1', '3', 5, 0), 66, 1234, 0, 1234, 1, 2},
      // The player destroys core E (not destroyed before): a message, pending.
      {Kill(1400, 10, 'E', '1', 100, 1), 66, 1234, 100, 1334, 1, 3},
  };
  int32_t step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(step++);
    ASSERT_TRUE(ReceiveHex(30570, c.body));
    XUI::CXUI_AniBar* bar = dynamic_cast<XUI::CXUI_AniBar*>(In(L"FRM_EMBATTLE_MAIN", L"FRM_ATK_2"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Now(), c.defencePoints);
    EXPECT_EQ(Battle()->GetPendingPoint(0), c.pendingPlayer);
    EXPECT_EQ(Battle()->GetPendingPoint(1), c.pendingCore);
    EXPECT_EQ(Battle()->GetUserList().at(GuidNo('1')).kScore.points, c.killerPoints);
    EXPECT_EQ(Battle()->GetUserList().at(GuidNo('3')).kScore.deaths, c.deathsOf3);
  }
  auto* list = dynamic_cast<XUI::CXUI_List*>(Open(L"LST_EMBATTLE_KILL_MSG"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->VGetItemCount(), 3);
  // Core 'E' is of side 1, so the line names the attack guild, "a". The two kills of players give
  // no warning.
  EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"a lost a core"});
  EXPECT_EQ(QdMarkBalloonMan::Instance().Entries().count(GuidNo('3')), 1u) << "the player's killer is marked";

  // The first flight lands: its digits show 234, the whole 1,234 goes on.
  XUI::CXUI_Wnd* effect = Open(L"FMA_KILL_EFFECT0");
  ASSERT_NE(effect, nullptr);
  // A digit's picture index is the digit plus one: the hundreds digit of 1,234 is 2 and shows
  // index 3. The window has three digits, so the thousands have no picture, but the amount kept
  // for the landing is not cut.
  EXPECT_EQ(effect->GetControl(L"FRM_HUN")->UVInfo().Index, 3);
  EXPECT_EQ(effect->GetControl(L"FRM_ONE")->Location().x, 60) << "four digits: the ones at 4 x 15";
  // Landing is reported from the script with the window itself. It clears slot 0, while the core's
  // 100 still waits, so the bar goes to 1400 - 100 = 1300 and not to the full total.
  CallScript("CloseKillEffect", lwUIWnd(effect));
  EXPECT_EQ(Battle()->GetPendingPoint(0), 0);
  EXPECT_EQ(dynamic_cast<XUI::CXUI_AniBar*>(In(L"FRM_EMBATTLE_MAIN", L"FRM_ATK_2"))->Now(), 1300);
  CallScript("CloseKillEffect", lwUIWnd(effect));
  EXPECT_EQ(Battle()->GetPendingPoint(0), 0) << "a second landing adds nothing";

  // Core F was destroyed before: the kill counts, nothing shows, nothing
  // waits for a flight.
  ASSERT_TRUE(ReceiveHex(30570, Kill(1400, 10, 'F', '1', 40, 1)));
  EXPECT_EQ(Battle()->GetUserList().at(GuidNo('1')).kScore.points, 1374);
  EXPECT_EQ(Battle()->GetPendingPoint(1), 100);
  EXPECT_EQ(Warnings(), std::vector<std::wstring>{});
  EXPECT_EQ(list->VGetItemCount(), 3);
  // Messages are appended, so the first item is still the kill of player '3', whose name is "r".
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_INJURE")->Text(), L"r") << "no item for the destroyed core";
}

// A landed flight's window flies again, open; with every window in flight a
// kill still raises the pending points, though no flight will land them.
TEST_F(EmporiaBattleTest, ALandedFlightIsOpenedAgainAndAKillWithoutOneStillWaits) {
  Start();
  // Looks the bar up again at each use, so it does not depend on a pointer kept across packets and
  // redraws.
  const auto bar = [] { return dynamic_cast<XUI::CXUI_AniBar*>(In(L"FRM_EMBATTLE_MAIN", L"FRM_ATK_2"))->Now(); };
  ASSERT_TRUE(ReceiveHex(30570, Kill(10, 0, '3', '1', 10, 0)));
  XUI::CXUI_Wnd* effect = Open(L"FMA_KILL_EFFECT0");
  ASSERT_NE(effect, nullptr);
  CallScript("CloseKillEffect", lwUIWnd(effect));
  // Landing alone does not close the window, so the test closes it as a finished animation would
  // leave it. The next kill must then open it again and not just fill its digits.
  effect->VClose();
  ASSERT_TRUE(effect->IsClosed());
  ASSERT_TRUE(ReceiveHex(30570, Kill(20, 0, '3', '1', 10, 0)));
  EXPECT_FALSE(effect->IsClosed()) << "the landed window flies again";
  // Closed windows are dropped from the active list at the display. A window whose reopening had
  // not been completed would be lost here, so the lookup is made after it.
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Open(L"FMA_KILL_EFFECT0"), effect) << "and stays on the screen";
  EXPECT_EQ(Battle()->GetPendingPoint(0), 10);
  EXPECT_EQ(bar(), 10);
  // Nine more kills of 10 raise the total to 110 and the pending points from 10 to 100, one window
  // each. The bar stays at 10, the one amount that has landed.
  for (uint16_t n = 1; n < 10; ++n) ASSERT_TRUE(ReceiveHex(30570, Kill(20 + 10 * n, 0, '3', '1', 10, 0)));
  EXPECT_EQ(Battle()->GetPendingPoint(0), 100) << "ten flights";
  ASSERT_TRUE(ReceiveHex(30570, Kill(140, 0, '3', '1', 30, 0)));
  EXPECT_EQ(Battle()->GetPendingPoint(0), 130) << "no window left: the eleventh waits all the same";
  EXPECT_EQ(bar(), 10) << "140 points less the 130 pending";
}

TEST_F(EmporiaBattleTest, ATieLeadsTheAttackAndTheSubMessageShowsOnlyWhenTheOtherSideLeads) {
  Start();
  ASSERT_NE(XUI::CXUI_Manager::Instance().Call(L"FRM_EMBATTLE_CORE_STATUS", false, L""), nullptr);
  struct Case {
    uint16_t defence;
    uint16_t attack;
    const wchar_t* text;
    uint32_t colour;
    bool sub;  // the player defends
  };
  // At 50 to 50 the attack counts as leading, and one point more turns it. The player is on side
  // 2, so the sub message shows in the first row and is hidden again in the second.
  const Case cases[] = {{50, 50, L"a leads", 0xFFFF5842, true}, {51, 50, L"d leads", 0xFF3EA5FF, false}};
  for (const Case& c : cases) {
    // The packet carries the user, his change of points, one byte and then the two guild totals.
    // The change is added to the user while the totals replace the old ones, so two packets of 7
    // give 14.
    ASSERT_TRUE(ReceiveHex(30572, GuidHex('3') + " " + U16(7) + "00 " + U16(c.defence) + U16(c.attack)));
    XUI::CXUI_Wnd* message = In(L"FRM_EMBATTLE_CORE_STATUS", L"FRM_BALANCE_MSG");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Text(), c.text);
    EXPECT_EQ(message->FontColor(), c.colour);
    EXPECT_EQ(In(L"FRM_EMBATTLE_CORE_STATUS", L"FRM_SUB_MSG")->VIsVisible(), c.sub);
  }
  EXPECT_EQ(Battle()->GetUserList().at(GuidNo('3')).kScore.points, 14) << "the change added each time";
}

TEST_F(EmporiaBattleTest, TheTabBoardShowsTenRowsOfAFullTeamAndNothingWhileTyping) {
  std::vector<std::string> users{User('1', 'p', 2, 0, 5)};
  // Fourteen more defenders with the character's distance from '0' as points: '9' has 9, 'A' has
  // 17 and 'F' has 22. Ten of them, '6' to '9' and 'A' to 'F', are ahead of the player's 5. User
  // '5' ties with him, and the expected rank of 11 puts the player first of the two.
  for (char key : std::string("23456789ABCDEF")) users.push_back(User(key, key, 2, 0, key - '0'));
  ASSERT_TRUE(ReceiveHex(30505, StartBody(256, U16(100) + "00", users)));
  ASSERT_NE(XUI::CXUI_Manager::Instance().Call(L"ChatBar", false, L""), nullptr);
  // With the focus in the chat's edit field the Tab key must not open the board. The same call
  // works once the focus is released below.
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().SetEditFocus(L"ChatBar", L"EDT_CHAT"));
  Battle()->OnTabKey(true);
  EXPECT_EQ(Open(L"FRM_EMBATTLE_TABSTATE"), nullptr) << "the key belongs to the chat";
  XUI::CXUI_Manager::Instance().ReleaseEditFocus();

  Battle()->OnTabKey(true);
  ASSERT_NE(Open(L"FRM_EMBATTLE_TABSTATE"), nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List*>(In(L"FRM_EMBATTLE_TABSTATE", L"LST_TEAM_USER_DEF"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->VGetItemCount(), 10);
  // The number counts the whole team of 15 and not the ten rows shown; 20 is the team maximum from
  // the start packet.
  EXPECT_EQ(TextOf(L"FRM_EMBATTLE_TABSTATE", L"FRM_TEAM_JOIN_DEF"), L"15{C=0xFFF9F9EB/}/20");
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_NAME")->Text(), L"F") << "the most points first";
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_LANK")->UVInfo().Index, 1);
  // The player (5 points) ranks 11th, below the board: his own row shows.
  XUI::CXUI_Wnd* mine = In(L"FRM_EMBATTLE_TABSTATE", L"FRM_MY_INFO");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->GetControl(L"FRM_USER_INFO_LIST_ITEM")->GetControl(L"FRM_LANK")->Text(), L"11");
  EXPECT_EQ(mine->GetControl(L"FRM_USER_INFO_LIST_ITEM")->Location().x, 379);
  // Ten rows of 20 and the top piece of 30 make 230. The player's row is 24 high, so the bottom
  // piece follows at 254.
  EXPECT_EQ(mine->Location().y, 200 + 30) << "below the top piece and ten rows";
  EXPECT_EQ(In(L"FRM_EMBATTLE_TABSTATE", L"FRM_BG_BUTTOM_ATK")->Location().y, 230 + 24);
  Battle()->OnTabKey(false);
  EXPECT_EQ(Open(L"FRM_EMBATTLE_TABSTATE"), nullptr);
}

// The area selection's tab form stands 15 below the board's bottom piece as
// it was last laid out: a board moved since, without a layout, does not move it.
TEST_F(EmporiaBattleTest, TheSelectionTabStandsBelowTheBoardsBottomAsLastLaidOut) {
  // The player on no side: no team rows, so the board's pieces are not laid out again.
  ASSERT_TRUE(ReceiveHex(30505, StartBody(256, U16(100) + "00", {User('1', 'p', 0)})));
  ASSERT_EQ(Battle()->GetStatus(), 5);
  ASSERT_NE(XUI::CXUI_Manager::Instance().Call(L"ChatBar", false, L""), nullptr);
  XUI::CXUI_Wnd* tab = XUI::CXUI_Manager::Instance().Activate(L"FRM_SELECT_LOCATION_TAB", false, L"");
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->Location().y, 300);
  Battle()->OnTabKey(true);
  XUI::CXUI_Wnd* board = Open(L"FRM_EMBATTLE_TABSTATE");
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->Location().y, 0);
  EXPECT_EQ(tab->Location().x, 5);
  EXPECT_EQ(tab->Location().y, 0 + 50 + 15);

  // The last argument decides whether the children are laid out with the window. With false the
  // board is at 40 but its bottom piece still reports the old place, so the tab goes to 65. With
  // true the piece moves along and the tab goes to 40 + 50 + 15 = 105.
  board->VSetLocation(board->Location().x, 40, false);
  // The tab is put back to 300 first, so that finding it at 65 proves that the key placed it
  // again.
  tab->VSetLocation(5, 300, true);
  Battle()->OnTabKey(true);
  EXPECT_EQ(tab->Location().y, 0 + 50 + 15) << "the bottom piece was not laid out since";
  board->VSetLocation(board->Location().x, 40, true);
  Battle()->OnTabKey(true);
  EXPECT_EQ(tab->Location().y, 40 + 50 + 15) << "laid out at the new place";
}

TEST_F(EmporiaBattleTest, TheRebirthCountsTheCycleAndTheAutomaticChoiceFallsBackToTheServer) {
  clock_.SetTick(50000);
  const uint32_t base = ServerElapsedTime32();
  std::string tail = U16(100) + "00";
  std::string body = StartBody(256, tail);
  // The rebirth base sits after the user list: put the clock's value there.
  const std::string zeroBase = U32(0) + U32(20);
  // The same length of text is exchanged, so the rest of the body keeps its place. With the base
  // at the present server time the ten-second cycle starts exactly now.
  body.replace(body.find(zeroBase), zeroBase.size(), U32(base) + U32(20));
  ASSERT_TRUE(ReceiveHex(30505, body));
  Calls();
  EXPECT_TRUE(Battle()->CallRebirthUI());
  // One millisecond before the cycle ends the remaining time is 1 ms, and whole seconds are cut
  // off and not rounded: the call says 0. At the start of the cycle it says 10.
  clock_.Advance(9999);
  EXPECT_TRUE(Battle()->CallRebirthUI());
  EXPECT_EQ(Calls(), "rebirth 10 256 | rebirth 0 256");

  // Area 1 holds one defender (the player), area 2 none: the emptier wins.
  Run("RandomMoveBattleArea()");
  EXPECT_EQ(Calls(), "area 2");
  Battle()->OnRebirth(0);
  EXPECT_EQ(TextOf(L"FRM_SELECT_LOCATION", L"FRM_ITEM1") == L"<none>", false);
  // The window builds its places FRM_ITEM1 to FRM_ITEM4 from the layout's 2 by 2 pattern, while
  // the battle has just areas 1 and 2. Place 3 therefore shows nobody, and its button still
  // carries its own number.
  XUI::CXUI_Wnd* item = In(L"FRM_SELECT_LOCATION", L"FRM_ITEM3");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetControl(L"FRM_DEF")->Text(), L"0/10") << "an area only in the window";
  EXPECT_EQ(item->GetControl(L"BTN_JOIN")->Text(), L"Join 3");
  EXPECT_EQ(In(L"FRM_SELECT_LOCATION", L"FRM_ITEM1")->GetControl(L"FRM_DEF")->Text(), L"1/10");

  // Ten defenders fill both areas: with the window closed, no area is left.
  XUI::CXUI_Manager::Instance().Close(L"FRM_SELECT_LOCATION");
  // Each packet puts one defender into an area: two 32-bit values, of which the second is the
  // area, then the user and his side. Ten keys go into each area, enough to fill it at the 10 that
  // the window shows as the limit.
  for (int32_t area : {1, 2}) {
    for (char key : std::string("23456789AB")) {
      ASSERT_TRUE(ReceiveHex(30581, U32(0) + U32(static_cast<uint32_t>(area)) + GuidHex(key) + " " + U32(2)));
    }
  }
  EXPECT_TRUE(Battle()->IsFullBattleArea(2));
  // An area the battle does not have is not reported as full.
  EXPECT_FALSE(Battle()->IsFullBattleArea(7));
  // With the window's four places open, a free place is drawn and the one
  // after it asked for.
  Battle()->OnRebirth(0);
  Run("RandomMoveBattleArea()");
  const std::string drawn = Calls();
  EXPECT_TRUE(drawn == "area 4" || drawn == "area 5") << drawn;
  XUI::CXUI_Manager::Instance().Close(L"FRM_SELECT_LOCATION");
  // What was sent so far is dropped, so the next check sees just the fallback. No script request
  // is noted this time; the client sends packet 30580 itself, whose type stands as 74 77 at the
  // front of the hex.
  sent_.clear();
  Run("RandomMoveBattleArea()");
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(sent_, std::vector<std::string>{"747701000000"});
}

TEST_F(EmporiaBattleTest, AShortEndStillShowsTheResultWithNoUsers) {
  Start();
  Calls();
  // Ends after the second field, before the byte and the user list that a whole body has. The
  // users of the battle are dropped before the new list is read, so none of the three is left to
  // be ranked.
  ASSERT_TRUE(ReceiveHex(30506, "01 " + U32(2)));
  EXPECT_EQ(Battle()->GetStatus(), 6);
  EXPECT_EQ(Calls(), "enter");
  EXPECT_TRUE(Battle()->GetUserList().empty()) << "the old users are gone";
}

TEST_F(EmporiaBattleTest, TheEndRanksTheTeamsMarksTheBestAndLeavesAfterTheResult) {
  Start();
  // The eleven others have 100 plus their character code, so 'C' leads with 167, 'B' has 166 and
  // '2' still has 150, well above the player's 50. 'D' is the single attacker.
  std::vector<std::string> users{User('1', 'p', 2, 1, 50)};
  // Eleven defenders ahead of the player make him twelfth.
  for (char key : std::string("23456789ABC")) users.push_back(User(key, key, 2, 0, 100 + key));
  users.push_back(User('D', 'x', 1, 0, 7));
  Calls();
  ASSERT_TRUE(ReceiveHex(30506, "00 " + U32(2) + "01 " + List(users)));
  EXPECT_EQ(Battle()->GetStatus(), 6);
  EXPECT_EQ(Calls(), "enter");
  XUI::CXUI_Wnd* number = In(L"FRM_EMBATTLE_MY_RESULT", L"FRM_NUMBER");
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(number->GetControl(L"FRM_TEN")->VIsVisible());
  // The rank 12 is split into its digits, and a digit's picture index is one higher: 1 shows index
  // 2 and 2 shows index 3.
  EXPECT_EQ(number->GetControl(L"FRM_TEN")->UVInfo().Index, 2);
  EXPECT_EQ(number->GetControl(L"FRM_ONE")->UVInfo().Index, 3);
  EXPECT_EQ(TextOf(L"FRM_EMBATTLE_MY_RESULT", L"FRM_POINT03"), L"50");
  // Rows alternate attack and defence.
  EXPECT_EQ(In(L"FRM_EMBATTLE_RESULT", L"FRM_RET_1")->GetControl(L"FRM_NAME")->Text(), L"x");
  EXPECT_EQ(In(L"FRM_EMBATTLE_RESULT", L"FRM_RET_2")->GetControl(L"FRM_NAME")->Text(), L"C");
  EXPECT_FALSE(In(L"FRM_EMBATTLE_RESULT", L"FRM_RET_3")->VIsVisible()) << "one attacker only";
  EXPECT_EQ(In(L"FRM_EMBATTLE_RESULT", L"FRM_RET_4")->GetControl(L"FRM_NAME")->Text(), L"B");
  // The windows for the end carry the outcome as a 32-bit custom value. It is preset to 0, so a 1
  // must have come from the window.
  int32_t won = 0;
  ASSERT_TRUE(Open(L"FRM_EMBATTLE_COREDESTROY")->CopyCustomDataTo(&won, sizeof(won)));
  EXPECT_EQ(won, 1) << "the defence won";
  // 'C' has the most points of both teams and takes the mark. The mask is then set to this kind
  // alone, so marks of other kinds, such as that of a killer, are not shown.
  const auto& marks = QdMarkBalloonMan::Instance().Entries();
  ASSERT_EQ(marks.count(GuidNo('C')), 1u);
  EXPECT_EQ(marks.at(GuidNo('C')).kind, QdEmporiaBattleClient::kMarkBest);
  EXPECT_EQ(QdMarkBalloonMan::Instance().KindMask(), QdEmporiaBattleClient::kMarkBest);

  EXPECT_TRUE(Battle()->Update(0.0f, 0.0f));
  EXPECT_EQ(Calls(), "update");
  // The packet just notes that the battle is over; the leaving happens in the next Update, which
  // then returns false. Until then Update returns true and runs the ending's script.
  ASSERT_TRUE(ReceiveHex(30507, ""));
  // The guild's emporium is open to it: it goes back in.
  QdClientGuildMgr::Instance().GetEmporiaInfo().state = 1;
  EXPECT_FALSE(Battle()->Update(0.0f, 0.0f));
  // The guild data is shared between tests, so the state is put back at once.
  QdClientGuildMgr::Instance().GetEmporiaInfo().state = 0;
  EXPECT_EQ(Calls(), "cleanup | join");
  EXPECT_EQ(Battle()->GetStatus(), 0);
}

// A guild relation the client does not know is told in a box, and the
// player leaves the ground all the same.
TEST_F(EmporiaBattleTest, AnUnknownRelationAtTheEndIsToldAndThePlayerStillLeaves) {
  Start();
  ASSERT_TRUE(ReceiveHex(30507, ""));
  // The record of shown boxes is shared, so it is emptied before the step and once more at the
  // end.
  win32::MessageBox::ClearShown();
  QdClientGuildMgr::Instance().GetEmporiaInfo().state = 9;
  EXPECT_FALSE(Battle()->Update(0.0f, 0.0f));
  QdClientGuildMgr::Instance().GetEmporiaInfo().state = 0;
  const std::vector<win32::ShownMessageBox> shown = win32::MessageBox::Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, L"[ERROR]");
  EXPECT_EQ(shown[0].text, L"EmporiaInfo's Status[9]");
  EXPECT_EQ(Calls(), "minimap | cleanup");
  win32::MessageBox::ClearShown();
}

TEST_F(EmporiaBattleTest, ThePreparedBattleWaitsCountsDownAndKeepsItsRoster) {
  // The waiting time: 25 s in 100-nanosecond units, and one under a second.
  struct Case {
    int64_t wait;
    int32_t max;
  };
  for (const Case& c : {Case{250000000, 25}, Case{5000000, 1}}) {
    // The two times are 64-bit values written as low and high halves. The start is 0, so the end
    // alone gives the wait.
    ASSERT_TRUE(ReceiveHex(30503, U16(256) + Guild('D', 'd', 3, 4) + Guild('A', 'a', 1, 2) + U32(0) + U32(0) +
                                      U32(static_cast<uint32_t>(c.wait)) + U32(0)));
    auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(In(L"FRM_EMBATTLE_WAIT_STATUS", L"BAR_TIMER"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Max(), c.max);
  }
  // From the lowest start to the highest end: the most seconds the bar holds.
  ASSERT_TRUE(ReceiveHex(30503, U16(256) + Guild('D', 'd', 3, 4) + Guild('A', 'a', 1, 2) + U32(0) + U32(0x80000000) +
                                    U32(0xFFFFFFFF) + U32(0x7FFFFFFF)));
  EXPECT_EQ(dynamic_cast<XUI::CXUI_AniBar*>(In(L"FRM_EMBATTLE_WAIT_STATUS", L"BAR_TIMER"))->Max(), INT32_MAX);
  EXPECT_EQ(Battle()->GetStatus(), 3);
  EXPECT_FALSE(In(L"FRM_EMBATTLE_MAIN", L"FRM_TIMER")->VIsVisible()) << "no clock while waiting";
  EXPECT_EQ(dynamic_cast<XUI::CXUI_AniBar*>(In(L"FRM_EMBATTLE_MAIN", L"FRM_ATK_1"))->Now(), 3) << "1 + 2";
  // 5999 ms are announced as 5: the count-down uses whole seconds and cuts off the rest. The same
  // packet ends the waiting, so its window closes.
  ASSERT_TRUE(ReceiveHex(30504, U16(256) + U32(5999)));
  EXPECT_EQ(Battle()->GetStatus(), 4);
  EXPECT_EQ(Calls(), "count 5");
  EXPECT_EQ(Open(L"FRM_EMBATTLE_WAIT_STATUS"), nullptr);
  ASSERT_NE(XUI::CXUI_Manager::Instance().Call(L"ChatBar", false, L""), nullptr);
  Battle()->OnTabKey(true);
  EXPECT_EQ(Open(L"FRM_EMBATTLE_TABSTATE"), nullptr) << "no board during the count-down";

  // Users join and leave; a known key keeps its record.
  ASSERT_TRUE(ReceiveHex(30501, User('4', 's', 1, 0, 9)));
  ASSERT_TRUE(ReceiveHex(30501, User('4', 't', 2)));
  ASSERT_EQ(Battle()->GetUserList().count(GuidNo('4')), 1u);
  EXPECT_EQ(Battle()->GetUserList().at(GuidNo('4')).kName, L"s");
  // The change is unsigned: 65,535 adds.
  ASSERT_TRUE(ReceiveHex(30572, GuidHex('4') + " " + U16(65535) + "00 " + U16(0) + U16(0)));
  EXPECT_EQ(Battle()->GetUserList().at(GuidNo('4')).kScore.points, 65544);
  ASSERT_TRUE(ReceiveHex(30502, GuidHex('4')));
  EXPECT_EQ(Battle()->GetUserList().count(GuidNo('4')), 0u);
}

// The waiting notice and a kill cut short go on with what they read and
// the rest at 0 or the null id.
TEST_F(EmporiaBattleTest, AWaitOrAKillCutShortGoesOnWithWhatItRead) {
  // The body stops after the attack guild's GUID. The defence guild is complete, the attack guild
  // has its GUID and an empty name, and the times stay 0; the waiting window opens regardless.
  ASSERT_TRUE(ReceiveHex(30503, U16(256) + Guild('D', 'd', 3, 4) + GuidHex('A')));
  ASSERT_NE(Battle(), nullptr);
  EXPECT_EQ(Battle()->GetStatus(), 3);
  EXPECT_NE(Open(L"FRM_EMBATTLE_WAIT_STATUS"), nullptr);
  EXPECT_EQ(Battle()->GetDefenceGuild().kName, L"d");
  EXPECT_EQ(Battle()->GetDefenceGuild().usCorePoint, 4);
  EXPECT_EQ(Battle()->GetAttackGuild().kGuildGuid, GuidNo('A'));
  EXPECT_EQ(Battle()->GetAttackGuild().kName, L"");
  delete g_pkContents;

  Start();
  // Cut after the victim: no killer, amount 0, no core.
  ASSERT_TRUE(ReceiveHex(30570, "00 " + U16(1300) + U16(10) + GuidHex('3')));
  EXPECT_EQ(Battle()->GetDefenceGuild().usPoint, 1300);
  EXPECT_EQ(Battle()->GetAttackGuild().usPoint, 10);
  EXPECT_EQ(Battle()->GetUserList().at(GuidNo('3')).kScore.deaths, 1);
  EXPECT_EQ(Battle()->GetUserList().at(GuidNo('1')).kScore.points, 0);
  auto* list = dynamic_cast<XUI::CXUI_List*>(Open(L"LST_EMBATTLE_KILL_MSG"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->VGetItemCount(), 1);
}

// The start packet read part by part: a body cut short keeps what it read,
// leaves the rest at the defaults and starts the battle all the same.
TEST_F(EmporiaBattleTest, AStartCutShortKeepsWhatItReadAndStartsAllTheSame) {
  // Spaces are taken out first, so that two characters are exactly one byte and the cut falls
  // where the number says. The count must not exceed the length of the body.
  const auto cut = [](const std::string& hex, size_t bytes) {
    std::string compact;
    for (char c : hex) {
      if (c != ' ') compact += c;
    }
    return compact.substr(0, compact.size() - 2 * bytes);
  };
  // A body up to the end of the defence guild, from which the cases go on by hand.
  const std::string guilds = U16(256) + U32(600000) + Guild('D', 'd', 0, 0);
  const std::string cores = List({Core('C', 5, 500, 2, 1), Core('E', 5, 400, 1, 2), Core('F', 6, 0, 1, 2)});
  struct Case {
    const char* name;
    uint16_t kind;
    std::string body;
    const wchar_t* defenceName;
    const wchar_t* attackName;
    size_t cores;
    size_t users;
    int32_t mySide;
    uint32_t maxTeam;
    size_t areaOneDefence;
    size_t areaOneAttack;
  };
  // Lists differ in how a cut affects them. Users are kept one by one, so the first stays when the
  // second is cut. An area count of 10 with nothing behind it gives no members at all. When just
  // the last area's count is cut, area 1 before it has already taken its two players.
  const Case cases[] = {
      {"the remaining time cut", 256, U16(256) + "1027", L"", L"", 0, 0, 0, 0, 0, 0},
      {"the attack guild's name cut", 256, guilds + GuidHex('A') + " 01000000", L"d", L"", 0, 0, 0, 0, 0, 0},
      {"the user list cut in its second user", 256,
       guilds + Guild('A', 'a', 0, 0) + cores + U32(2) + User('1', 'p', 2) + cut(User('2', 'q', 2), 3), L"d", L"a", 3, 1, 2,
       0, 0, 0},
      // The area list of ten entries cannot be held by what is left: no
      // area takes members.
      {"an area count the body cannot hold", 256,
       guilds + Guild('A', 'a', 0, 0) + cores + List({User('1', 'p', 2)}) + U32(0) + U32(20) + U32(10), L"d", L"a", 3, 1, 2,
       20, 0, 0},
      {"the last area's member count cut", 256, cut(StartBody(256, ""), 2), L"d", L"a", 3, 3, 2, 20, 1, 1},
      {"kind 256 without its attack-point maximum", 256, StartBody(256, ""), L"d", L"a", 3, 3, 2, 20, 1, 1},
      {"the dragon without its maximum", 512, StartBody(512, ""), L"d", L"a", 3, 3, 2, 20, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ReceiveHex(30505, c.body));
    ASSERT_NE(Battle(), nullptr);
    EXPECT_EQ(Battle()->GetStatus(), 5);
    EXPECT_NE(Open(L"FRM_PVP_START"), nullptr);
    // None of the cases gets as far as a whole attack-point maximum, and the dragon's body has
    // none, so 0 holds for all rows.
    EXPECT_EQ(Battle()->GetMaxAttackPoint(), 0);
    EXPECT_EQ(Battle()->GetDefenceGuild().kName, c.defenceName);
    EXPECT_EQ(Battle()->GetAttackGuild().kName, c.attackName);
    EXPECT_EQ(Battle()->GetCoreList().size(), c.cores);
    EXPECT_EQ(Battle()->GetUserList().size(), c.users);
    EXPECT_EQ(Battle()->GetMySide(), c.mySide);
    EXPECT_EQ(Battle()->GetMaxTeamUser(), c.maxTeam);
    const auto areaOne = Battle()->GetAreaList().find(1);
    // Areas come from the cores and not from the area list, so area 1 exists as soon as the cores
    // are read, even if it has no members.
    if (c.cores != 0) {
      ASSERT_NE(areaOne, Battle()->GetAreaList().end());
      EXPECT_EQ(areaOne->second.kDefenceUser.size(), c.areaOneDefence);
      EXPECT_EQ(areaOne->second.kAttackUser.size(), c.areaOneAttack);
    }
    if (auto* dragon = dynamic_cast<QdEmporiaBattleClient_ProtectDragon*>(g_pkContents)) {
      EXPECT_EQ(dragon->GetDragonMaxPoint(), 600) << "the default maximum stays";
    }
    // A new battle for each case. The start window is closed and the display run, so that finding
    // it open again proves that this case's start opened it.
    delete g_pkContents;
    XUI::CXUI_Manager::Instance().Close(L"FRM_PVP_START");
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  Start(512, U16(700));
  ASSERT_NE(dynamic_cast<QdEmporiaBattleClient_ProtectDragon*>(g_pkContents), nullptr);
  EXPECT_EQ(dynamic_cast<QdEmporiaBattleClient_ProtectDragon*>(g_pkContents)->GetDragonMaxPoint(), 700);
  EXPECT_EQ(Battle()->GetStatus(), 5) << "the whole body starts it";
}

// A second start cut short in the same battle leaves the fields it did not
// reach at their defaults, not at the values of the first start.
TEST_F(EmporiaBattleTest, ASecondStartCutShortLeavesTheFieldsItMissedAtTheirDefaults) {
  clock_.SetTick(50000);
  // Moves the clock to 3000 ms into a ten-second cycle. With a remainder of 4500 the step is 8500,
  // and 13000 leaves 3000. Three different bases then give three different counts: now gives 10,
  // five seconds ago gives 5, and 0 gives 7.
  clock_.Advance((13000 - ServerElapsedTime32() % 10000) % 10000);
  const uint32_t now = ServerElapsedTime32();
  ASSERT_EQ(now % 10000, 3000u);
  // The first start uses now - 5000 as its base, which must not wrap below 0.
  ASSERT_GE(now, 5000u);
  // The rebirth base sits after the user list, before the maximum team size.
  const std::string zeroBase = U32(0) + U32(20);
  const auto withBase = [&zeroBase](std::string body, uint32_t base) {
    return body.replace(body.find(zeroBase), zeroBase.size(), U32(base) + U32(20));
  };
  // Cuts in characters of the text and not in bytes. A mark of U32 is nine characters with its
  // space, so base.size() + 2 ends after one byte of the field behind it. The mark has to occur in
  // the body.
  const auto upTo = [](const std::string& body, const std::string& mark, size_t extraHex) {
    return body.substr(0, body.find(mark) + extraHex);
  };
  const std::string body256 = withBase(StartBody(256, ""), now);
  const std::string base = U32(now);
  struct Case {
    const char* name;
    uint16_t kind;
    std::string firstTail;
    std::string cut;
    const char* rebirth;  // 10 with the base of the cut body, 5 with the first's, 7 with none
    uint32_t maxTeam;
    uint16_t maxAttack;
    uint16_t dragonMax;
  };
  // Each row stops at another field, and the fields behind the cut must show defaults: 0 for the
  // team and attack maximum, 600 for the dragon. A value of 20, 100 or 700 there, or a count of 5,
  // would be left over from the first start.
  const Case cases[] = {
      {"cut before the rebirth base", 256, U16(100) + "00", upTo(body256, base, 0), "rebirth 7 256", 0, 0, 0},
      {"cut inside the maximum team size", 256, U16(100) + "00", upTo(body256, base, base.size() + 2),
       "rebirth 10 256", 0, 0, 0},
      {"cut before the attack-point maximum", 256, U16(100) + "00", body256, "rebirth 10 256", 20, 0, 0},
      {"cut inside the attack-point maximum", 256, U16(100) + "00", body256 + "64", "rebirth 10 256", 20, 0, 0},
      {"the dragon cut before its maximum", 512, U16(700), withBase(StartBody(512, ""), now), "rebirth 10 512", 20, 0,
       600},
      {"the dragon cut before the rebirth base", 512, U16(700), upTo(withBase(StartBody(512, ""), now), base, 0),
       "rebirth 7 512", 0, 0, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A whole start fills the fields with values other than the defaults, and the cut one follows
    // in the same battle.
    ASSERT_TRUE(ReceiveHex(30505, withBase(StartBody(c.kind, c.firstTail), now - 5000)));
    ASSERT_NE(Battle(), nullptr);
    ASSERT_EQ(Battle()->GetMaxTeamUser(), 20u);
    ASSERT_TRUE(ReceiveHex(30505, c.cut));
    EXPECT_EQ(Battle()->GetStatus(), 5);
    // Drops the calls noted by the two starts, so that the rebirth count stands alone.
    Calls();
    EXPECT_TRUE(Battle()->CallRebirthUI());
    EXPECT_EQ(Calls(), c.rebirth);
    EXPECT_EQ(Battle()->GetMaxTeamUser(), c.maxTeam);
    if (auto* dragon = dynamic_cast<QdEmporiaBattleClient_ProtectDragon*>(g_pkContents)) {
      EXPECT_EQ(dragon->GetDragonMaxPoint(), c.dragonMax);
    } else {
      EXPECT_EQ(Battle()->GetMaxAttackPoint(), c.maxAttack);
    }
    delete g_pkContents;
    XUI::CXUI_Manager::Instance().Close(L"FRM_PVP_START");
    XUI::CXUI_Manager::Instance().VDisplay();
  }
}

// Adds the dragon itself to the battle tests: a monster unit that carries the GUID of core 'C',
// which stands in area 1.
class ProtectDragonTest : public EmporiaBattleTest {
 protected:
  // Null for a plain battle, so it also tells which of the two classes the packet made.
  static QdEmporiaBattleClient_ProtectDragon* Dragon() {
    return dynamic_cast<QdEmporiaBattleClient_ProtectDragon*>(g_pkContents);
  }
  // A monster unit of the core's GUID; the test removes it.
  CUnit* DragonUnit() {
    // Made at the first call and the same unit afterwards. Its GUID is what ties a change of HP to
    // the core and so to its area.
    if (dragon_ == nullptr) dragon_ = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, GuidNo('C'));
    return dragon_;
  }
  // The dragon is released before the fixture's own TearDown flushes the unit manager. It stays
  // null in tests that do not ask for it.
  void TearDown() override {
    if (dragon_ != nullptr) Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseUnit(dragon_);
    EmporiaBattleTest::TearDown();
  }
  CUnit* dragon_ = nullptr;
};

TEST_F(ProtectDragonTest, TheDragonWarnsOncePerFallBelowAFifthAndTheProgressOncePerBar) {
  XUI::CXUI_Wnd* main = XUI::CXUI_Manager::Instance().Call(L"FRM_EMBATTLE_MAIN_DRAGON", false, L"");
  ASSERT_NE(main, nullptr);
  // The buffered window keeps the mark of an earlier warning.
  main->GetControl(L"BAR_HP")->SetOwnerGuid(Kt::GUID());
  Start(512, U16(600));
  ASSERT_NE(Dragon(), nullptr);
  EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"protect"}) << "no core HP windows, a start line";
  EXPECT_EQ(Open(L"FRM_EMBATTLE_HP_BLUE"), nullptr);
  EXPECT_EQ(TextOf(L"FRM_EMBATTLE_MAIN_DRAGON", L"BAR_HP"), L"0/600");
  ASSERT_NE(DragonUnit(), nullptr);
  struct Step {
    int32_t from;
    int32_t to;
    bool warned;
    const wchar_t* percent;
  };
  // The dragon's maximum is its HP at the rebuild: 500.
  const Step steps[] = {{500, 101, false, L"20%"}, {101, 100, true, L"20%"}, {100, 300, false, L"60%"},
                        {300, 99, true, L"19%"},   {99, 0, false, L"1%"},    {0, 400, false, L"1%"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.to);
    // The answer is true for the ignored change after the fall as well, so it does not tell
    // whether anything was shown.
    EXPECT_TRUE(Dragon()->OnChangeHP(*DragonUnit(), step.from, step.to));
    EXPECT_EQ(Warnings().size(), step.warned ? 1u : 0u);
    XUI::CXUI_Wnd* panel = In(L"FRM_EMBATTLE_MAIN_DRAGON", L"FRM_BIG_DRAGON");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetControl(L"BAR_HP")->Text(), step.percent);
  }
  EXPECT_EQ(Dragon()->GetAreaList().at(1).iHP, 0) << "a fallen dragon ignores later changes";
  XUI::CXUI_Wnd* panel = In(L"FRM_EMBATTLE_MAIN_DRAGON", L"FRM_BIG_DRAGON");
  EXPECT_TRUE(panel->GetControl(L"BAR_HP")->GrayScale());
  EXPECT_EQ(panel->GetControl(L"FRM_POINT_BLUE")->Text(), L"2") << "both defenders, in every area";
  EXPECT_EQ(panel->GetControl(L"FRM_POINT_RED")->Text(), L"1");

  // Nine times 600 is 5400: 5399 is one short, 5400 warns, and 5600 finds the warning already
  // marked on the bar.
  for (uint16_t points : {5399, 5400, 5600}) {
    ASSERT_TRUE(ReceiveHex(30572, GuidHex('3') + " " + U16(0) + "00 " + U16(points) + U16(0)));
  }
  EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"defence warned"}) << "at nine times 600, once";

  // A kill by the dragon names it; no flight for the dragon battle.
  ASSERT_TRUE(ReceiveHex(30570, Kill(0, 0, '1', 'C', 9, 0)));
  auto* list = dynamic_cast<XUI::CXUI_List*>(Open(L"LST_EMBATTLE_KILL_MSG"));
  ASSERT_NE(list, nullptr);
  XUI::CXUI_Wnd* row = list->VGetItemAt(list->VGetItemCount() - 1)->pWnd;
  EXPECT_EQ(row->GetControl(L"FRM_KILLER")->Text(), L"core");
  EXPECT_EQ(row->GetControl(L"FRM_KILLER")->FontColor(), 0xFFBAFF00u);
  EXPECT_EQ(Open(L"FMA_KILL_EFFECT0"), nullptr);
}

// The core list of 30816 replaces the stored one; a list the body cannot
// hold reads no core, and the areas are built again from what was read.
TEST_F(ProtectDragonTest, ANewCoreListReplacesTheCoresAndACutOneLeavesNone) {
  // The new cores are in areas 2 and 3, so area 1 must disappear together with 'C'.
  const std::string two = U32(2) + Core('E', 5, 400, 1, 2) + Core('B', 5, 300, 1, 3);
  struct Case {
    const char* name;
    std::string body;
    size_t cores;
    size_t areas;
  };
  const Case cases[] = {
      {"two cores", two, 2, 2},
      {"the second core cut", two.substr(0, two.size() - 3), 0, 0},
      {"no count", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with the three cores of StartBody, so an empty result means that they were
    // removed.
    Start(512, U16(600));
    ASSERT_EQ(Dragon()->GetCoreList().size(), 3u);
    ASSERT_TRUE(ReceiveHex(30816, c.body));
    EXPECT_EQ(Dragon()->GetCoreList().size(), c.cores);
    EXPECT_EQ(Dragon()->GetCoreList().count(GuidNo('C')), 0u) << "the old list is gone";
    EXPECT_EQ(Dragon()->GetAreaList().size(), c.areas);
    delete g_pkContents;
  }
}

}  // namespace emporia_battle_test
