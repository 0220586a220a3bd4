#pragma once
// What the box answers ask of the party and expedition logic.
#include <array>
#include <cstdint>

#include "base/text/GUID.h"

// The paid dungeon entry the party manager holds.
struct UIPaidDungeonEntry {
  int64_t cost = 0;
  Kt::GUID guid;
  std::array<uint8_t, 6> bytes{};
};

class IUIPartyPort {
 public:
  virtual ~IUIPartyPort() = default;

  virtual bool IsPartyCommandAllowed(bool notice) = 0;
  virtual void AnswerPartyInvite(bool accept, const Kt::GUID& owner) = 0;
  virtual void SendReqLeaveParty() = 0;
  virtual void AnswerPartyJoinRequest(bool accept, const Kt::GUID& owner) = 0;
  virtual UIPaidDungeonEntry DungeonEntry() = 0;
  virtual bool IsExpeditionMaster(const Kt::GUID& player) = 0;
  virtual void SendDisperseExpedition() = 0;
  virtual void SendLeaveExpedition() = 0;
  virtual void SendKickoutExpedition(const Kt::GUID& owner) = 0;
  virtual void AnswerExpeditionInvite(bool accept, const Kt::GUID& owner) = 0;
  virtual void AnswerExpeditionJoinRequest(bool accept, const Kt::GUID& owner) = 0;
  // The party manager's state-modify flag; while it is 0 the party script
  // places a join request box's buttons.
  virtual uint8_t PartyStateModify() = 0;
};
