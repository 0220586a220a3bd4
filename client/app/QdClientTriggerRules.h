#pragma once
// The program's answers to the scripts' trigger: the actor's own check
// whether it holds the trigger's action back, whether it rides, and the
// local player's quest states and the description of a portal's rule for
// him. Time windows, the other portal answers and reaction skills have no
// owner in the program yet and answer as without rules.
#include "client/script/feature/QdITriggerRules.h"

class QdClientTriggerRules : public QdITriggerRules {
 public:
  bool IsInActiveWindow(const QdTrigger&) const override { return false; }
  bool IsPortalAccess(const QdTrigger&, int32_t) const override { return false; }
  int32_t GetPortalAccessName(const QdTrigger&, int32_t) const override { return 0; }
  bool GetPortalAccessInfo(const QdTrigger& kTrigger, int32_t iRule, SPortalAccessReport& kOut) const override;
  bool IsQuestCompleted(int32_t iQuestNo) const override;
  bool IsRidingPet(const IActionActor& kActor) const override;
  // True when the actor holds the action back until the player confirms.
  bool TakeOverTrigger(IActionActor& kActor, QdTrigger& kTrigger) override;
  int32_t GetReactionSkillNo(const QdTrigger&, const Kt::GUID&) const override { return 0; }
  std::wstring GetSkillName(int32_t) const override { return std::wstring(); }

  static QdClientTriggerRules& Instance();
};
