#pragma once
// The generic skill behaviour of the script bindings (the SkillFunc_ and
// SkillHelpFunc_ functions skill scripts call), and their forced action
// changes, reached by the native states through hooks the bindings set. A
// hook left empty answers as the base native state does (true, 0, nothing).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IActionActor;
class QdAction;
class QdActionTargetList;
namespace Kt {
class Stream;
}

struct SkillFuncSeams {
  using Check = std::function<bool(IActionActor*, QdAction*)>;
  using Notify = std::function<void(IActionActor*, QdAction*)>;

  Check onEnter;
  Check onCheckCanEnter;
  std::function<bool(IActionActor*, QdAction*, float accumTime, float frameTime)> onUpdate;
  Check onCleanUp;
  std::function<bool(IActionActor*, QdAction* next, bool cancel)> onLeave;
  std::function<bool(IActionActor*, QdAction*, float tickTime, int32_t timerID)> onTimer;
  std::function<int32_t(IActionActor*, QdAction*, QdActionTargetList*)> onFindTarget;
  std::function<void(IActionActor*, QdAction*, bool flag)> onTargetListModified;
  std::function<bool(IActionActor*, const char* keyText, int32_t sequenceID)> onEvent;
  Notify onCastingCompleted;
  std::function<void(IActionActor*, QdAction*, Kt::Stream& packet)> onOverridePacket;
  // One default hit of the action on its targets.
  std::function<void(IActionActor*, QdAction*, bool flag)> defaultHitOneTime;
  // Forces the actor, or its sub-player, into the named action.
  std::function<void(IActionActor*, const std::string& action)> tryMustChangeActorAction;
  std::function<void(IActionActor*, const std::string& action, uint8_t direction, int32_t value, bool flag)>
      tryMustChangeSubPlayerAction;

  static SkillFuncSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
