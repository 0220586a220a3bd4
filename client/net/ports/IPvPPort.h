#pragma once
// The PvP and emporia contents, the spectator mode, the battle square and
// the league notices, installed by the PvP feature.
#include <cstdint>
#include <string>

class QdContentsBase;

namespace Kt {
class GUID;
class Stream;
}

enum class EContentKind : uint8_t { PvPGame, EmporiaBattle, ProtectDragon };

class IPvPPort {
 public:
  virtual ~IPvPPort() = default;

  // A new content object of the kind; it sets g_pkContents itself.
  virtual QdContentsBase* CreateContent(EContentKind kind) = 0;

  virtual void ObserverWatch(const Kt::GUID& player) = 0;
  virtual void ObserverEnd() = 0;
  virtual void ObserverTargetLeft(const Kt::GUID& player) = 0;
  virtual void ObserverRemoveTarget(const Kt::GUID& player) = 0;

  virtual void BattleSquareEnterObserver() = 0;
  virtual bool IsBattleSquareOpen() = 0;
  // The battle square reads its status from the rest of a packet.
  virtual void BattleSquareReadStatus(Kt::Stream& packet) = 0;
  // Arriving in a map that is not the battle square ends its state.
  virtual void BattleSquareClearState() {}
  // Arriving on the battle square, once its state is read.
  virtual void BattleSquareEnterGround() {}

  // The league notice of a notice value (texts 560061 to 560075).
  virtual void BuildLeagueNoticeText(uint32_t value, std::wstring& out) = 0;
};
