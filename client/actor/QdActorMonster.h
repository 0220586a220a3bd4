#pragma once
// The actor of a monster unit: its controller collides with fewer groups,
// queued server actions start once it stands where the server performed
// them (snapped there when very near or far, walked there within 0.75 s
// otherwise), a flying monster keeps its hover height over the ground, and
// now and then it says a line when the server tells it to act.
#include <cstdint>

#include "client/actor/QdActor.h"

class QdActorMonster : public QdActor {
  NiDeclareTypeRecord

      public : static constexpr uint32_t kMonsterActiveGroup = 0x5503;
  static constexpr float kSyncTimeLimit = 0.75f;

  QdActorMonster();

  QdIWorldObject* CreateCopy() override;
  // Whether the monster stands close enough to where the server performed
  // the action: placed there at once below 15 or above 150 units
  // (horizontally), walked there otherwise.
  bool PrepareQueuedAction(QdAction* pkAction, uint32_t dwLate) override;
  float GetSyncTimeLimit() const override { return kSyncTimeLimit; }

  // 1 marks a flying monster.
  void SetFlightKind(int32_t iKind) { m_iFlightKind = iKind; }
  int32_t GetFlightKind() const { return m_iFlightKind; }

  // The ability naming the talk group of a unit state; 0 for states that
  // say nothing.
  static uint16_t TalkGroupAbil(int32_t iUnitState);
  // On 11 of 100 notifications, a line of the unit state's talk group goes
  // to the chat log and over the monster. False without pilot or group.
  bool TalkOnAction(int32_t iUnitState);

 private:
  int32_t m_iFlightKind = 0;
};
