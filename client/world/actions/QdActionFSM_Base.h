#pragma once
// A native action state: the eleven action callbacks in compiled code. A
// state holds no data and is shared by every action that names it; what it
// must remember between calls lives in the action's parameters. The base
// answers every callback neutrally.
#include <cstdint>
#include <string>

class IActionActor;
class QdAction;
class QdActionTargetList;
namespace Kt {
class Stream;
}

class QdActionFSM_Base {
 public:
  virtual ~QdActionFSM_Base() = default;

  virtual bool OnEnter(IActionActor* actor, QdAction* action);
  virtual bool OnCheckCanEnter(IActionActor* actor, QdAction* action);
  virtual bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime);
  virtual bool OnCleanUp(IActionActor* actor, QdAction* action);
  // Called on the state of the action being left; next is about to start.
  virtual bool OnLeave(IActionActor* actor, QdAction* next, bool cancel);
  virtual bool OnTimer(IActionActor* actor, QdAction* action, float tickTime, int32_t timerID);
  virtual int32_t OnFindTarget(IActionActor* actor, QdAction* action, QdActionTargetList* list);
  virtual void OnTargetListModified(IActionActor* actor, QdAction* action, bool flag);
  virtual bool OnEvent(IActionActor* actor, std::string keyText, int32_t sequenceID);
  virtual void OnCastingCompleted(IActionActor* actor, QdAction* action);
  virtual void OnOverridePacket(IActionActor* actor, QdAction* action, Kt::Stream& packet);

 protected:
  // A null actor or action is a caller's fault: the assert line is logged
  // and the operation answers neutrally. True when the test failed.
  static bool CheckNil(bool isNil, int line);
  // Both arguments present.
  static bool HasBoth(const IActionActor* actor, const QdAction* action, int line);
};
