// The local player's skills as the program answers them: the scripts say
// whether skills may be used now and send the begin-cast request, the
// unit's skill state gives the extra cool and cast times and the running
// cool times, the cast bar is a window of the window layer, and a refused
// effect is named by its definition's name text.
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/script/ScriptCall.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkill.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t kCastBarId[] = L"SKILL_CASTTIME_BAR";

// Shown over the time, from now; a time of 0 closes the bar.
void ShowCastBar(uint32_t uiMilliseconds) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  if (uiMilliseconds == 0) {
    if (kWindows.FindActive(kCastBarId) != nullptr) kWindows.Close(kCastBarId);
    return;
  }
  XUI::CXUI_Wnd* pkWindow = kWindows.FindActive(kCastBarId);
  if (pkWindow == nullptr) pkWindow = kWindows.Activate(kCastBarId, false, L"");
  XUI::CXUI_Wnd* pkBack = pkWindow != nullptr ? pkWindow->GetControl(L"BG_BAR") : nullptr;
  XUI::CXUI_Wnd* pkBar = pkBack != nullptr ? pkBack->GetControl(L"ANIBAR") : nullptr;
  const auto& restartBar = ActorServices::Get().restartBar;
  if (pkBar != nullptr && restartBar) restartBar(pkBar, static_cast<int32_t>(uiMilliseconds));
}

// The name text of the definition (ability 557, else 540), else the one of
// the effect's family (the number rounded down to a hundred, plus one).
std::wstring EffectName(int32_t iEffectNo) {
  const CEffectDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectNo);
  int32_t iTextNo = pkDef != nullptr ? pkDef->GetAbil(557) : 0;
  if (iTextNo == 0 && pkDef != nullptr) iTextNo = pkDef->GetAbil(540);
  if (iTextNo == 0) iTextNo = iEffectNo / 100 * 100 + 1;
  const std::wstring* pkName = nullptr;
  return GetDefString(iTextNo, pkName) && pkName != nullptr ? *pkName : std::wstring();
}

}  // namespace

void InstallSkillActorServices(ActorServices& kServices) {
  kServices.isActivitySkill = [] { return CallScriptBool("IsActivitySkill"); };
  kServices.requestBeginCast = [](int32_t iSkillNo) { CallScript("Net_C_M_REQ_BEGINCAST", iSkillNo); };
  kServices.castBar = &ShowCastBar;
  kServices.extraCoolTime = [](const CUnit* pkUnit) { return pkUnit->GetSkill().GetCoolTimeAdd(); };
  kServices.extraCastTime = [](const CUnit* pkUnit) { return pkUnit->GetSkill().GetCastTimeAdd(); };
  kServices.unitCoolTimes = [](const CUnit* pkUnit) {
    const CSkill::CONT_COOLTIME& kTimes = pkUnit->GetSkill().GetCoolTimeMap();
    return std::vector<std::pair<int32_t, uint32_t>>(kTimes.begin(), kTimes.end());
  };
  kServices.effectName = &EffectName;
  // The skill scripts' forced change of the running action.
  kServices.changeActionOnNextUpdate = [](QdActor* pkActor, const std::string& kAction) {
    const auto& change = SkillFuncSeams::Get().tryMustChangeActorAction;
    if (change) change(pkActor, kAction);
  };
}
