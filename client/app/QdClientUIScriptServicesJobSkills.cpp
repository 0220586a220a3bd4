// The job-skill tables and the player's job-skill record as the window
// scripts read them.
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"
#include "rules/player/JobSkillExpertness.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/Records164To208.h"
#include "rules/units/JobSkillRules.h"

namespace {

// The two functions are installed together but tested one by one where they are called.
struct SJobSkillUnlockFunctions {
  QdClientUIScriptServices::JobSkillUnlockList fnList;
  QdClientUIScriptServices::JobSkillUnlockNotice fnNotice;
};

// One static pair, built on first use, shared by the install and both unlock calls.
SJobSkillUnlockFunctions& UnlockFunctions() {
  static SJobSkillUnlockFunctions s_kFunctions;
  return s_kFunctions;
}

}  // namespace

bool QdClientUIScriptServices::IsJobSkill(int32_t iSkillNo) { return ::IsJobSkill(iSkillNo); }

// iType is written only for a job skill; for another skill the caller's value stays as it was.
bool QdClientUIScriptServices::JobSkillType(int32_t iSkillNo, int32_t& iType) {
  if (!::IsJobSkill(iSkillNo)) return false;
  iType = GetJobSkillType(iSkillNo);
  return true;
}

// A source is a crafting material: its kind is the material's.
int32_t QdClientUIScriptServices::JobSkillSourceKind(int32_t iSourceNo) {
  // Read only after JobSkill_GetMaterial succeeds; a source with no material record gives kind 0.
  tagTblDefTable185 kMaterial;
  return JobSkill_GetMaterial(iSourceNo, kMaterial) ? kMaterial.materialKind : 0;
}

// Gives 0 when there is no player unit, or when the unit is not a QdPlayer.
int32_t QdClientUIScriptServices::JobSkillExperience(int32_t iSkillNo) {
  const QdPlayer* pkPlayer = dynamic_cast<QdPlayer*>(PlayerUnit());
  return pkPlayer != nullptr ? pkPlayer->GetJobSkill().GetExpertness(iSkillNo) : 0;
}

// Without an installed list function the result is an empty list, the same as a skill with no
// unlocks.
std::vector<UIJobSkillUnlock> QdClientUIScriptServices::JobSkillUnlocks(int32_t iSkillNo) {
  return UnlockFunctions().fnList ? UnlockFunctions().fnList(iSkillNo) : std::vector<UIJobSkillUnlock>();
}

// The function is tested before the call because calling an empty std::function throws. False
// therefore also means that no notice function is installed.
bool QdClientUIScriptServices::ShowJobSkillUnlockNotice(const std::vector<UIJobSkillUnlock>& kUnlocks) {
  return UnlockFunctions().fnNotice && UnlockFunctions().fnNotice(kUnlocks);
}

void QdClientUIScriptServices::InstallJobSkillUnlocks(JobSkillUnlockList fnList, JobSkillUnlockNotice fnNotice) {
  UnlockFunctions().fnList = std::move(fnList);
  UnlockFunctions().fnNotice = std::move(fnNotice);
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallJobSkillUnlocks,
             [] { return UnlockFunctions().fnList && UnlockFunctions().fnNotice; });
