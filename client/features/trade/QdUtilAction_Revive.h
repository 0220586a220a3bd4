#pragma once
// Brings the dead local player back: by paying money, with a revive item
// fitting his level, with an automatic revive item or with a revive ticket.
// It checks what the way needs and sends the request; the server revives.
// Made on the stack, run once and dropped.
#include <cstdint>

class IActionPilot;
class IWorld;

class QdUtilAction_Revive {
 public:
  // The ways, also the spend-money type of the cost.
  enum EType : int32_t { MONEY = 1, NONE = 2, ITEM_BY_LEVEL = 3, AUTO_ITEM = 4, TICKET = 5 };

  QdUtilAction_Revive(int32_t iType, IActionPilot* pkPilot);
  virtual ~QdUtilAction_Revive() = default;

  // With send false the money way only checks; the item ways always send.
  bool DoAction(bool bSend);
  // What the revival costs at the pilot's level; 0 without an entry.
  int64_t GetNeedMoney() const;
  // A revive item (automatic or not, expired or not) of the inventory kind
  // whose level range holds the player's level.
  bool HasReviveItem(uint8_t byInvKind) const;

 private:
  bool ReviveForMoney(const IWorld& kWorld, bool bSend) const;
  bool UseItemByLevel() const;
  bool UseAutoItem(const IWorld& kWorld) const;
  bool UseTicket() const;

  int32_t m_iType;
  IActionPilot* m_pkPilot;
};
