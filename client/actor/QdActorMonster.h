#pragma once
// The actor of a monster unit: its controller collides with fewer groups,
// queued server actions start once it stands where the server performed
// them (snapped there when very near or far, walked there within 0.75 s
// otherwise, keeping its heading and a flier its hover height), it turns towards its target when it acts, a flying monster
// keeps its hover height over the ground, a walk to a target stops at a
// ledge, its element icon floats beside its name, and now and then it says
// a line when the server tells it to act.
#include <cstdint>

#include "base/text/GUID.h"
#include "client/actor/QdActor.h"

class QdActorMonster : public QdActor {
  NiDeclareTypeRecord

      public : static constexpr uint32_t kMonsterActiveGroup = 0x5503;
  static constexpr float kSyncTimeLimit = 0.75f;

  QdActorMonster();

  static constexpr uint16_t kAbilHoverHeight = 3054;
  static constexpr uint16_t kAbilElementLevel = 30170;
  static constexpr int32_t kTargetMarkSlot = 79021;
  // The same target is marked again only after this many seconds.
  static constexpr float kTargetMarkRepeat = 5.0f;

  QdIWorldObject* CreateCopy() override;
  // The common update, the ridable monster's bodies follow it, then the
  // unit's state delay counts down.
  bool Update(float fTime, float fFrameTime) override;
  // A ridable monster also gets the bodies of its model's physics.
  void InitPhysX(void* pkPhysXScene, int32_t iGroup) override;
  // The common name, then, for a unit with an element level, the element
  // mark of that level beside it, two above the name height.
  bool UpdateName(const std::wstring& kName) override;
  // The common draw; where the script lets names be drawn, the element mark
  // shows only with the monsters' names switched on, actors' names visible
  // and the monster not thrown.
  void DrawNameText(NiRenderer* pkRenderer, NiCamera* pkCamera) override;
  // Looks at the target when the action allows it, walks to the unit's goal
  // for actions that move it, marks the first target, then the common start.
  bool ProcessAction(QdAction* pkAction, bool bMine, bool bStart) override;
  using QdActor::ProcessAction;
  // While acting with the look-at flag, the monster faces its unit's first
  // target instead of the asked direction; a frozen monster does not turn.
  void ConcilDirection(const NiPoint3& kDirection, bool bImmediate) override;
  // Its own physics step: resting monsters skip it, walkers are pulled
  // down, fliers held at their hover height (falling only when dying), a
  // walk to a target stops at a ledge, and actions that ignore physics pass
  // through other controllers.
  void UpdatePhysX(float fAccumTime, float fFrameTime) override;
  // The vertical correction that brings a flier at the position to its
  // hover height over the static ground; 0 within 0.01.
  float GetHoverOffset(const NiPoint3& kPos) const;
  // The aim mark over the head; the same target again within five seconds
  // of world time is not marked again.
  void ShowTargetMark(const Kt::GUID& kTarget);
  bool IsLookAtTarget() const { return m_bLookAtTarget; }
  // Kept until the next action decides anew.
  void SetLookAtTarget(bool bLook) { m_bLookAtTarget = bLook; }
  // Whether the monster stands close enough to where the server performed
  // the action: placed there at once below 15 or above 150 units
  // (horizontally), walked there otherwise.
  bool PrepareQueuedAction(QdAction* pkAction, uint32_t dwLate) override;
  // A monster's entry waits its own delay; pulled forward, what is left of
  // it stays with the action as its remaining start delay.
  uint32_t GetQueuedTerm(const SActionQueueInfo& kEntry) const override { return kEntry.dwTerm; }
  void SetQueuedTerm(QdAction& kAction, uint32_t dwDelay) const override;
  const char* GetQueueWalkName() const override { return "QdActorMonster::ProcessActionQueue"; }
  float GetSyncTimeLimit() const override { return kSyncTimeLimit; }
  // A flier keeps its hover height on the way and is not falling.
  void AdjustSyncStep(NiPoint3& kStep) override;
  bool TurnsOnSyncArrival() const override { return false; }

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
  // Whether the action lets the monster look at its target.
  bool LooksAtTarget(const QdAction& kAction) const;
  // On the floor, and unless an effect plays, the walk to an action's start
  // runs (or walks when it cannot run).
  void RunToActionStart();
  // Drops the horizontal move and ends the walk when no ground lies within
  // reach below where the move would end.
  void StopAtLedge(NiPoint3& kDisplacement, float fHover);
  // The step's move inside the physics lock: gravity or hover, the ledge
  // stop and guard, the controller's move and its floor and ceiling.
  void MoveController(QdAction* pkAction, float fFrameTime);

  int32_t m_iFlightKind = 0;
  bool m_bLookAtTarget = true;
  Kt::GUID m_kMarkedTarget;
  float m_fMarkedTime = 0.0f;
};
