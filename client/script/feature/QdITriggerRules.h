#pragma once
// What the scripts' trigger needs of the world, the player and the actor:
// time windows, portal-access rules, quest states, the actor's own trigger
// check and reaction skills. The world registers its rules; until then a
// trigger with time windows is outside them and every rule refuses.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class IActionActor;
class QdTrigger;
struct SPortalAccessReport;

class QdITriggerRules {
 public:
  virtual ~QdITriggerRules() = default;

  // The trigger has windows; whether the game clock lies in one.
  virtual bool IsInActiveWindow(const QdTrigger& kTrigger) const = 0;
  // Rule `iRule` (in range) for the local player, party leadership included.
  virtual bool IsPortalAccess(const QdTrigger& kTrigger, int32_t iRule) const = 0;
  virtual int32_t GetPortalAccessName(const QdTrigger& kTrigger, int32_t iRule) const = 0;
  // The description of rule `iRule` for the local player, party leadership
  // included; false, nothing filled, out of range or without a player.
  virtual bool GetPortalAccessInfo(const QdTrigger& /*kTrigger*/, int32_t /*iRule*/,
                                   SPortalAccessReport& /*kOut*/) const {
    return false;
  }
  // The local player's quest is completed (state 3).
  virtual bool IsQuestCompleted(int32_t iQuestNo) const = 0;
  virtual bool IsRidingPet(const IActionActor& kActor) const = 0;
  // The actor's own check: true when it took the trigger over, so the
  // trigger's action does not run.
  virtual bool TakeOverTrigger(IActionActor& kActor, QdTrigger& kTrigger) = 0;
  // 0 when the unit or the trigger's skill gives none.
  virtual int32_t GetReactionSkillNo(const QdTrigger& kTrigger, const Kt::GUID& kUnit) const = 0;
  virtual std::wstring GetSkillName(int32_t iSkillNo) const = 0;

  // Null before the world registers.
  static QdITriggerRules* Get();
  static void Set(QdITriggerRules* pkRules);
};
