/*
 * Forwards the packet cases' PvP calls to the observer mode and battle square singletons, and
 * makes the content objects. It keeps no state of its own, so one instance serves for the whole
 * run.
 */
#include "client/features/pvp/PvPPort.h"

#include "base/text/Stream.h"
#include "client/features/pvp/BattleSquareTeamLists.h"
#include "client/features/pvp/LeagueLevelName.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/features/pvp/QdEmporiaBattleClient_ProtectDragon.h"
#include "client/features/pvp/QdObserverMode.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/world/objects/IWorld.h"

// The object comes from a plain new, so the caller takes over its deletion. A kind outside the
// three cases falls out of the switch and gives null.
QdContentsBase* PvPPort::CreateContent(EContentKind kind) {
  switch (kind) {
    case EContentKind::PvPGame: return new QdPvPGame;
    case EContentKind::EmporiaBattle: return new QdEmporiaBattleClient;
    case EContentKind::ProtectDragon: return new QdEmporiaBattleClient_ProtectDragon;
  }
  return nullptr;
}

void PvPPort::ObserverWatch(const Kt::GUID& player) { QdObserverMode::Instance().Start(player); }

void PvPPort::ObserverEnd() { QdObserverMode::Instance().End(); }

void PvPPort::ObserverTargetLeft(const Kt::GUID& player) { QdObserverMode::Instance().RemoveTarget(player); }

void PvPPort::ObserverRemoveTarget(const Kt::GUID& player) { QdObserverMode::Instance().RemoveTargetAndNext(player); }

void PvPPort::BattleSquareEnterObserver() { QdBattleSquare::Instance().RefreshObserverTargets(); }

// Channel 0 stands for any channel, so one joinable channel is enough.
bool PvPPort::IsBattleSquareOpen() { return QdBattleSquare::Instance().IsChannelJoinable(0); }

void PvPPort::BattleSquareReadStatus(Kt::Stream& packet) { QdBattleSquare::Instance().ReadState(packet); }

// The known channels survive this, unlike a reset of the client.
void PvPPort::BattleSquareClearState() { QdBattleSquare::Instance().Reset(); }

void PvPPort::BattleSquareEnterGround() {
  // Without a world neither the list opens nor the notices start.
  if (IWorld::GetCurrent() == nullptr) return;
  OpenTeamList();
  QdBattleSquare::Instance().InitNotice();
}

void PvPPort::BuildLeagueNoticeText(uint32_t value, std::wstring& out) {
  // The level name is appended, so text left in out by the caller has to go first.
  out.clear();
  AppendLeagueLevelName(static_cast<int32_t>(value), out);
}
