/*
 * Keeps the client's picture of a guild battle in step with the server and moves it through its
 * phases. ProcessPacket turns the battle's notices into changes of the stored guilds, users and
 * areas or of the status, and Update acts on that status, so a result notice that sets 7 is
 * carried out by a later Update. StartGame refills the core and user lists, from which the areas
 * are rebuilt and the player's side is found; the guild blocks must have been read before it.
 * Short bodies are treated differently: updates about one player drop them, while start, kill and
 * end go on with zeros.
 */
#include "client/features/pvp/QdEmporiaBattleClient.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/pvp/EEmporiaBattlePacket.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "platform/win32/MessageBox.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A GUID key and the core's wire bytes.
constexpr uint32_t kCoreEntrySize = 16 + SEmBattleCore::WIRE_SIZE;
constexpr uint32_t kUserEntrySize = 16 + SEmBattleUser::MIN_WIRE_SIZE;
// A member is his 16-byte GUID and a 4-byte side, 20 bytes in all, so with 100 bytes left a count
// above 5 cannot be true.
constexpr uint32_t kAreaMemberSize = 16 + 4;

XUI::CXUI_Manager& BattleWindows() { return XUI::CXUI_Manager::Instance(); }

}  // namespace

QdEmporiaBattleClient::QdEmporiaBattleClient() { Clear(); }

// The marks live in the shared QdMarkBalloonMan, not in this object, so without this call they
// would outlast the battle. From a destructor the virtual Clear reaches this class's version, not
// a derived one.
QdEmporiaBattleClient::~QdEmporiaBattleClient() { Clear(); }

QdEmporiaBattleClient& QdEmporiaBattleClient::Clear() {
  QdContentsBase::Clear();
  m_kDefenceGuild.kGuildGuid = Kt::GUID();
  m_kDefenceGuild.usPoint = 0;
  m_kDefenceGuild.usCorePoint = 0;
  m_kAttackGuild.kGuildGuid = Kt::GUID();
  m_kAttackGuild.usPoint = 0;
  m_kAttackGuild.usCorePoint = 0;
  m_kUserList.clear();
  m_iMySide = 0;
  m_iMaxTeamUser = 0;
  m_iRebirthBase = 0;
  m_bTimeOver = 0;
  m_iWinSide = 0;
  m_bEndFlag = 0;
  QdMarkBalloonMan::Instance().ClearKinds(kMarkKill | kMarkBest);
  return *this;
}

bool QdEmporiaBattleClient::Update(float, float) {
  switch (GetStatus()) {
    case 5: {
      uint32_t seconds = 0;
      uint32_t ms = 0;
      GetRemainTime(seconds, &ms);
      UpdateTimer(seconds, ms / 10);
      return true;
    }
    case 6:
      CallScript("Ending_Emporia_OnUpdate");
      return true;
    // Status 0 is set first so that a later Update falls to the default case and does not clean up
    // and leave a second time. This is the one case that answers false.
    case 7:
      SetStatus(0);
      CallScript("Ending_Emporia_OnCleanUp");
      LeaveBattle();
      return false;
    default:
      return true;
  }
}

// State 1 hands over to the script and returns, so that the two moves are not both requested; the
// other states go on to RecentMapMove.
void QdEmporiaBattleClient::LeaveBattle() {
  const uint8_t byStatus = QdClientGuildMgr::Instance().GetEmporiaInfo().state;
  if (byStatus == 1) {
    CallScript("Req_JoinEmporia");
    return;
  }
  // An unknown status is told; the player still leaves.
  if (byStatus > 3) {
    win32::MessageBox::Show(L"EmporiaInfo's Status[" + std::to_wstring(byStatus) + L"]", L"[ERROR]", win32::MB_OK);
  }
  lwNet::RecentMapMove();
}

bool QdEmporiaBattleClient::ProcessPacket(uint16_t type, Kt::Stream& packet) {
  switch (type) {
    case PT_M_C_NFY_EMBATTLE_ADD_USER:
      AddUser(packet);
      return true;
    case PT_M_C_NFY_EMBATTLE_REMOVE_USER:
      RemoveUser(packet);
      return true;
    case PT_M_C_NFY_EMBATTLE_READY: {
      SetStatus(3);
      Kt::InOrderRead read(packet);
      ReadTeamInfo(read, true);
      int64_t start = 0;
      int64_t end = 0;
      read.Pop(start);
      read.Pop(end);
      ShowWaitWindow(start, end);
      return true;
    }
    case PT_M_C_NFY_EMBATTLE_START:
      ReadStart(packet);
      return true;
    case PT_M_C_NFY_EMBATTLE_END:
      RecvBattleEnd(packet);
      return true;
    case PT_M_C_NFY_EMBATTLE_RESULT:
      SetStatus(7);
      return true;
    case PT_M_C_NFY_EMBATTLE_KILL:
      RecvKill(packet);
      return true;
    case PT_M_C_NFY_EMBATTLE_USER_POINT:
      UpdateUserPoint(packet);
      return true;
    case PT_M_C_NFY_EMBATTLE_MOVE_AREA:
      MoveAreaUser(packet);
      return true;
    default:
      return QdContentsBase::ProcessPacket(type, packet);
  }
}

// When phase 4 is refused, the wait window stays open and no count starts. The script gets whole
// seconds, so 5999 ms counts from 5.
bool QdEmporiaBattleClient::StartCountDown(uint32_t ms) {
  if (!SetStatus(4)) return false;
  BattleWindows().Close(L"FRM_EMBATTLE_WAIT_STATUS");
  CallScript("CallPvPCountDown", static_cast<int32_t>(ms / 1000));
  return true;
}

void QdEmporiaBattleClient::UpdateTeamInfo(Kt::Stream& packet, bool waiting) {
  Kt::InOrderRead read(packet);
  ReadTeamInfo(read, waiting);
}

// The guild blocks have to be stored before StartGame runs, because DecideSide compares the
// player's guild with them. StartGame takes the same stream on from where these reads stopped.
void QdEmporiaBattleClient::ReadStart(Kt::Stream& packet) {
  Kt::InOrderRead read(packet);
  read.Then([this](Kt::Stream& body) { return SetRemainTime(body); });
  ReadTeamInfo(read, false);
  StartGame(packet);
}

void QdEmporiaBattleClient::ReadTeamInfo(Kt::InOrderRead& read, bool waiting) {
  QdMarkBalloonMan::Instance().SetKindMask(kMarkKill);
  // The stream holds the defence block before the attack block; the other order would give each
  // guild the other's data.
  for (SEmBattleGuild* guild : {&m_kDefenceGuild, &m_kAttackGuild}) {
    read.Then([guild](Kt::Stream& body) { return guild->ReadFromPacket(body); });
  }
  if (XUI::CXUI_Wnd* main = GetMainWnd(true)) {
    const auto bind = [main](const wchar_t* name, const wchar_t* mark, const SEmBattleGuild& guild) {
      if (XUI::CXUI_Wnd* control = main->GetControl(name)) control->SetPlainText(guild.kName);
      if (XUI::CXUI_Wnd* control = main->GetControl(mark)) control->SetOwnerGuid(guild.kGuildGuid);
    };
    bind(L"FRM_GUILD_NAME_ATTACK", L"FRM_GUILD_MARK_ATTACK", m_kAttackGuild);
    bind(L"FRM_GUILD_NAME_DEFENCE", L"FRM_GUILD_MARK_DEFENCE", m_kDefenceGuild);
    if (XUI::CXUI_Wnd* timer = main->GetControl(L"FRM_TIMER")) timer->VVisible(!waiting);
  }
  UpdateAttackPointOfGuilds();
}

// Adds to the list without emptying it, so the caller clears it first. Entries read before a
// failure stay in, and of two entries with one key emplace keeps the first.
bool QdEmporiaBattleClient::ReadCoreList(Kt::Stream& packet, CoreList& cores) {
  uint32_t count = 0;
  if (!packet.PopCount(count, kCoreEntrySize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID key;
    SEmBattleCore core;
    if (!packet.Pop(key) || !core.ReadFromPacket(packet)) return false;
    cores.emplace(key, core);
  }
  return true;
}

bool QdEmporiaBattleClient::ReadUserList(Kt::Stream& packet, UserList& users) {
  uint32_t count = 0;
  if (!packet.PopCount(count, kUserEntrySize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID key;
    SEmBattleUser user;
    if (!packet.Pop(key) || !user.ReadFromPacket(packet)) return false;
    users.emplace(key, user);
  }
  return true;
}

// The order matters: the areas are built from the core list, and DecideSide may look the player up
// in the user list, so both are read first. If phase 5 is refused the lists stay filled, but the
// windows are left alone and the answer is still true.
bool QdEmporiaBattleClient::StartGame(Kt::Stream& packet) {
  m_kUserList.clear();
  m_kCoreList.clear();
  m_bTimeOver = 0;
  m_iWinSide = 0;
  m_bEndFlag = 0;
  // Cleared first, so that a body cut before them leaves zeros rather than
  // the values of an earlier start.
  m_iRebirthBase = 0;
  m_iMaxTeamUser = 0;
  Kt::InOrderRead read(packet);
  read.Then([this](Kt::Stream& body) { return ReadCoreList(body, m_kCoreList); });
  read.Then([this](Kt::Stream& body) { return ReadUserList(body, m_kUserList); });
  read.Pop(m_iRebirthBase);
  read.Pop(m_iMaxTeamUser);
  UpdateBattleArea(packet);
  DecideSide();
  HideNpcs();
  if (!SetStatus(5)) return true;
  BattleWindows().Close(L"FRM_EMBATTLE_WAIT_STATUS");
  BattleWindows().Activate(L"FRM_PVP_START", false, L"");
  CallScript("OnCallCenterMiniMap", lwGUID(Kt::GUID()));
  BindCoreHPWnd();
  UpdateAttackPointOfGuilds();
  return true;
}

bool QdEmporiaBattleClient::UpdateBattleArea(Kt::Stream& packet) {
  RebuildBattleArea();
  Kt::InOrderRead read(packet);
  ReadAreaMembers(read);
  if (GetType() != kType) return read.Whole();
  // Zeroed so that a body ending here hands 0 to SetMaxAttackPoint and not the maximum of an
  // earlier battle.
  m_usMaxAttackPoint = 0;
  read.Pop(m_usMaxAttackPoint);
  SetMaxAttackPoint(m_usMaxAttackPoint);
  uint8_t balance = 0;
  read.Pop(balance);
  if (balance != 0) ShowBalanceNotice(balance);
  return read.Whole();
}

// Each member read joins his area's list at once; a list cut short keeps
// the members before the cut.
void QdEmporiaBattleClient::ReadAreaMembers(Kt::InOrderRead& read) {
  uint32_t areas = 0;
  // The shortest area is its number and a member count of 0, 8 bytes, so 40 bytes left allow at
  // most 5 areas.
  if (!read.Then([&areas](Kt::Stream& body) { return body.PopCount(areas, 2 * sizeof(uint32_t)); })) return;
  for (uint32_t i = 0; i < areas; ++i) {
    int32_t number = 0;
    uint32_t members = 0;
    if (!read.Pop(number) ||
        !read.Then([&members](Kt::Stream& body) { return body.PopCount(members, kAreaMemberSize); })) {
      return;
    }
    const auto area = m_kAreaList.find(number);
    for (uint32_t j = 0; j < members; ++j) {
      Kt::GUID player;
      int32_t side = 0;
      if (!read.Pop(player) || !read.Pop(side)) return;
      // Members of an area without a core are popped but not stored; skipping the reads would make
      // the next area's number start in the wrong place.
      if (area == m_kAreaList.end()) continue;
      if (std::vector<Kt::GUID>* list = area->second.SideList(side)) list->push_back(player);
    }
  }
}

// Drops the member lists along with the areas, so a fresh read of the members must follow. When
// two cores share an iArea, emplace keeps the first in GUID order.
void QdEmporiaBattleClient::RebuildBattleArea() {
  m_kAreaList.clear();
  for (const auto& [guid, core] : m_kCoreList) m_kAreaList.emplace(core.iArea, SEmBattleArea(guid, core));
}

// The guild is tried first and the player's own record second. When he has no actor or no record,
// m_iMySide keeps the value it had.
void QdEmporiaBattleClient::DecideSide() {
  // A player without a guild (a mercenary) is told by his own record.
  const Kt::GUID& guild = QdClientGuildMgr::Instance().GetGuildGuid();
  // Clear leaves both guild ids null, so without the null test a player with no guild could match
  // an unset attack guild and be given side 1.
  if (guild.IsNotNull() && guild == m_kAttackGuild.kGuildGuid) {
    m_iMySide = 1;
    return;
  }
  if (guild.IsNotNull() && guild == m_kDefenceGuild.kGuildGuid) {
    m_iMySide = 2;
    return;
  }
  const QdIWorldObject* actor = QdPilotMan::Get().GetPlayerActor();
  if (actor == nullptr) return;
  if (const SEmBattleUser* me = FindUser(actor->GetGuid())) m_iMySide = me->iSide;
}

void QdEmporiaBattleClient::HideNpcs() {
  std::vector<CUnit*> npcs;
  QdPilotMan::Get().CollectUnits(UT_NPC, npcs);
  for (const CUnit* npc : npcs) {
    auto* actor = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(npc->GetID()));
    if (actor == nullptr) continue;
    actor->SetHide(true);
    actor->SetHideShadow(true);
    actor->SetHideMinimap(true);
  }
}

// Answers true for a UT_OBJECT unit even when its id matches no core, as the result of
// UpdateCoreHPByGuid is not looked at.
bool QdEmporiaBattleClient::OnChangeHP(CUnit& unit, int32_t, int32_t newValue) {
  if (!unit.IsUnitType(UT_OBJECT)) return false;
  UpdateCoreHPByGuid(unit.GetID(), newValue, unit.GetAbil(kMaxHPAbil));
  return true;
}

// The pointer leads into the map: it survives other users joining or leaving, but not this user's
// removal, a new start or the end of the battle.
SEmBattleUser* QdEmporiaBattleClient::FindUser(const Kt::GUID& guid) {
  auto found = m_kUserList.find(guid);
  return found != m_kUserList.end() ? &found->second : nullptr;
}

bool QdEmporiaBattleClient::IsMe(const Kt::GUID& guid) {
  return !guid.IsNull() && guid == QdPilotMan::Get().GetPlayerUnitGuid();
}

// A player who is already listed keeps his record and score, since emplace does not overwrite.
void QdEmporiaBattleClient::AddUser(Kt::Stream& packet) {
  Kt::GUID key;
  SEmBattleUser user;
  if (packet.Pop(key) && user.ReadFromPacket(packet)) m_kUserList.emplace(key, user);
}

void QdEmporiaBattleClient::RemoveUser(Kt::Stream& packet) {
  Kt::GUID key;
  if (packet.Pop(key)) m_kUserList.erase(key);
}

// Nothing is applied unless all five fields arrive. The guild numbers are totals and overwrite the
// stored ones, while change is added to the player's own score: with defence 50 stored, a body
// saying 55 sets 55, not 105.
void QdEmporiaBattleClient::UpdateUserPoint(Kt::Stream& packet) {
  Kt::GUID player;
  uint16_t change = 0;
  uint8_t balance = 0;
  uint16_t defence = 0;
  uint16_t attack = 0;
  if (!packet.Pop(player) || !packet.Pop(change) || !packet.Pop(balance) || !packet.Pop(defence) ||
      !packet.Pop(attack)) {
    return;
  }
  m_kDefenceGuild.usPoint = defence;
  m_kAttackGuild.usPoint = attack;
  if (SEmBattleUser* user = FindUser(player)) user->kScore.AddPoint(change);
  if (balance != 0) ShowBalanceNotice(balance);
  UpdateAttackPointOfGuilds();
}

void QdEmporiaBattleClient::RecvKill(Kt::Stream& packet) {
  uint8_t balance = 0;
  uint16_t defence = 0;
  uint16_t attack = 0;
  Kt::GUID victim;
  Kt::GUID killer;
  uint32_t amount = 0;
  uint8_t coreKill = 0;
  // A kill cut short goes on with what is missing at 0 and the null id.
  Kt::InOrderRead read(packet);
  read.Pop(balance);
  read.Pop(defence);
  read.Pop(attack);
  read.Pop(victim);
  read.Pop(killer);
  read.Pop(amount);
  read.Pop(coreKill);
  m_kDefenceGuild.usPoint = defence;
  m_kAttackGuild.usPoint = attack;
  if (balance != 0) ShowBalanceNotice(balance);
  if (SEmBattleUser* user = FindUser(killer)) user->kScore.AddKill(static_cast<int32_t>(amount));
  if (SEmBattleUser* user = FindUser(victim)) user->kScore.AddDeath(0);
  // For a core kill the victim id is the core's. A core that had fallen before ends the method
  // here, with totals and scores already stored but no kill message.
  if (coreKill != 0) {
    if (OnCoreDestroyed(victim)) return;
  } else if (IsMe(victim)) {
    QdMarkBalloonMan::Instance().SetMark(killer, kMarkKill, 1);
  } else if (IsMe(killer)) {
    QdMarkBalloonMan::Instance().RemoveMark(victim, kMarkKill);
  }
  AddKillMessage(killer, victim, static_cast<uint16_t>(amount), coreKill != 0);
  // This follows the overwriting of the totals, or the correction would be lost. For side 1, a
  // sent attack of 120 with 15 in m_kPendingPoint[0] leaves 105 for the bar, while the other
  // guild's total is shown in full at once.
  SEmBattleGuild* own = m_iMySide == 1 ? &m_kAttackGuild : m_iMySide == 2 ? &m_kDefenceGuild : nullptr;
  if (own != nullptr) {
    // The points still flying to the bar are shown when they land.
    own->usCorePoint = static_cast<uint16_t>(own->usCorePoint - m_kPendingPoint[1]);
    own->usPoint = static_cast<uint16_t>(own->usPoint - m_kPendingPoint[0]);
  }
  UpdateAttackPointOfGuilds();
}

void QdEmporiaBattleClient::MoveAreaUser(Kt::Stream& packet) {
  uint32_t from = 0;
  uint32_t to = 0;
  Kt::GUID player;
  uint32_t side = 0;
  if (!packet.Pop(from) || !packet.Pop(to) || !packet.Pop(player) || !packet.Pop(side)) return;
  auto old = m_kAreaList.find(static_cast<int32_t>(from));
  if (old != m_kAreaList.end()) {
    // Both lists are searched, so the removal does not depend on the sent side matching the one he
    // was stored under.
    for (std::vector<Kt::GUID>* list : {&old->second.kAttackUser, &old->second.kDefenceUser}) {
      list->erase(std::remove(list->begin(), list->end(), player), list->end());
    }
  }
  // Indexing creates the area when its number is new, so a move into an area without a core is
  // still recorded, unlike in ReadAreaMembers.
  SEmBattleArea& area = m_kAreaList[static_cast<int32_t>(to)];
  if (std::vector<Kt::GUID>* list = area.SideList(static_cast<int32_t>(side))) list->push_back(player);
}

void QdEmporiaBattleClient::MoveBattleAreaUser(Kt::Stream& packet) { MoveAreaUser(packet); }

XUI::CXUI_Wnd* QdEmporiaBattleClient::GetMainWnd(bool call) {
  return call ? BattleWindows().Call(L"FRM_EMBATTLE_MAIN", false, L"")
              : BattleWindows().FindActive(L"FRM_EMBATTLE_MAIN");
}

void QdEmporiaBattleClient::RecvBattleEnd(Kt::Stream& packet) {
  UpdateTimer(0, 0);
  SetStatus(6);
  // Comes before ShowResult, so that the result window is not closed with the rest.
  UIWindowGlobals::CloseAllUI(true);
  // A short end still shows the result: what is missing stays 0, and a
  // user list that does not fit is not read.
  uint8_t timeOver = 0;
  uint32_t winner = 0;
  uint8_t endFlag = 0;
  m_kUserList.clear();
  if (packet.Pop(timeOver) && packet.Pop(winner) && packet.Pop(endFlag)) {
    // A failed read leaves the entries before the cut in the list it fills, so a local one is
    // used; the battle's own list then stays empty instead of half filled.
    UserList users;
    if (ReadUserList(packet, users)) m_kUserList = std::move(users);
  }
  m_bTimeOver = timeOver;
  m_iWinSide = winner;
  m_bEndFlag = endFlag;
  ShowResult();
  CallScript("Ending_Emporia_OnEnter");
}

uint32_t GetTeamColor(int32_t side) {
  switch (side) {
    case 1:
      return 0xFFFF5842;
    case 2:
      return 0xFF3EA5FF;
    default:
      return 0xFF000000;
  }
}
