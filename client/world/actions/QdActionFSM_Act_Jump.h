#pragma once
// The jump "a_jump": from which actions a jump may start, its force, the
// take-off, rising, falling and landing slots, one double jump and one
// evasion jump in the air, the air attacks hinted to the combo advisor, and
// which actions may interrupt it. A jump's force and evasion flag travel
// with its action request.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Act_Jump : public QdActionFSM_Base {
 public:
  // A force from another client's packet beyond this is not used.
  static constexpr float MAX_RECEIVED_FORCE = 10000.0f;

  static const char* GetName() { return "Act_Jump"; }

  bool OnCheckCanEnter(IActionActor* actor, QdAction* action) override { return CheckCanEnter(actor, action, false); }
  bool OnEnter(IActionActor* actor, QdAction* action) override { return Enter(actor, action, false); }
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
  bool OnLeave(IActionActor* actor, QdAction* next, bool cancel) override;
  void OnOverridePacket(IActionActor* actor, QdAction* action, Kt::Stream& packet) override;

  static void UpdateBreakFall(IActionActor* actor);
  static bool CheckFloatEvasion(IActionActor* actor, QdAction* action);
  static void AddFloatAttackAdvice(IActionActor* actor, QdAction* action);

 protected:
  // The bear variant's start lists test prefixes, it skips the replacement
  // action, the break fall, the key refresh, the pilot test and the combo
  // start, and may ban input.
  bool CheckCanEnter(IActionActor* actor, QdAction* action, bool bear);
  bool Enter(IActionActor* actor, QdAction* action, bool bear);
};
