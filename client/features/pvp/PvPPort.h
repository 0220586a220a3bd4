#pragma once
// The PvP port of the packet cases: the battle square, the spectator mode,
// the league notices and the PvP game made for its kinds. The emporia
// battles are not in the client yet: their kinds make nothing.
#include "client/net/ports/IPvPPort.h"

class PvPPort : public IPvPPort {
 public:
  QdContentsBase* CreateContent(EContentKind kind) override;

  void ObserverWatch(const Kt::GUID& player) override;
  void ObserverEnd() override;
  void ObserverTargetLeft(const Kt::GUID& player) override;
  void ObserverRemoveTarget(const Kt::GUID& player) override;

  void BattleSquareEnterObserver() override;
  bool IsBattleSquareOpen() override;
  void BattleSquareReadStatus(Kt::Stream& packet) override;
  void BattleSquareClearState() override;
  // The team list that fits the player opens and the notices start.
  void BattleSquareEnterGround() override;

  // The name of the league round the value gives.
  void BuildLeagueNoticeText(uint32_t value, std::wstring& out) override;
};
