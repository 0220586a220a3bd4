// Another player's action announced before his actor finished loading is
// started on it, so a character that appears mid-action shows it.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

// While a content counts down to its start nothing is restored.
constexpr int32_t kCountDownStatus = 4;

bool IsIdleActionName(const std::string& kName) {
  static const char* const kIdleNames[] = {"a_idle", "a_battle_idle", "a_intro_idle", "a_opening", "a_rp_idle"};
  for (const char* pcName : kIdleNames) {
    if (kName == pcName) return true;
  }
  return false;
}

}  // namespace

bool QdActor::SyncLastAction(CUnit* pkUnit) {
  if (pkUnit == nullptr || pkUnit->UnitType() != UT_PLAYER || IsMyActor()) return false;
  ActorServices& kServices = ActorServices::Get();
  int32_t iActionNo = 0;
  uint8_t byDirection = 0;
  if (!kServices.lastAnnouncedAction || !kServices.lastAnnouncedAction(*pkUnit, iActionNo, byDirection) ||
      iActionNo <= 0) {
    return false;
  }
  const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iActionNo);
  if (pkDef == nullptr) return false;
  const std::string kName = MB(pkDef->GetActionName());
  if (IsIdleActionName(kName)) return false;
  if (kServices.contentStatus && kServices.contentStatus() == kCountDownStatus) return false;
  ReserveTransitAction(kName, byDirection);
  SetDirection(byDirection);
  const POINT3 kDirection = pkUnit->GetDirection(byDirection);
  ConcilDirection(NiPoint3(kDirection.x, kDirection.y, kDirection.z), false);
  return true;
}
