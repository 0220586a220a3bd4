// The guardian icon's tooltip and the result screen's stage line.
#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/script/InterfaceText.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The tooltip prints these abilities in this order, one call for each.
constexpr uint16_t kAbilLines[] = {7222, 7332, 7112, 7182};
constexpr uint16_t kAttackCount = 1007;
constexpr uint16_t kDescription = 5001;
constexpr int32_t kStageSubInfoText = 401120;

}  // namespace

// Adds to kText without clearing it, unlike MakeSkillToolTip, so the caller decides what stands in
// front. A key of 0 returns false with the text untouched.
bool QdMissionMgr::MakeGuardianToolTip(int32_t iGuardianKey, std::wstring& kText) const {
  if (iGuardianKey == 0) return false;
  const int32_t iClassNo = GetGuardianDef(iGuardianKey).ClassNo();
  kText += L"NUMBER : " + std::to_wstring(iClassNo) + L"\n\n";
  kText += TTW(40002) + GetGuardianName(iClassNo) + L"\n\n";
  const int32_t iCost = GetGuardianCost(iGuardianKey);
  // Points equal to the cost are enough, as in the skill tooltip.
  kText += TTW(GetDefencePoint() >= iCost ? 401143 : 401144) + TTW(401140) + std::to_wstring(iCost) + L"\n\n";
  kText += TTW(401141) + TTW(40011);
  for (const uint16_t usType : kAbilLines) AppendGuardianAbilLine(iClassNo, usType, kText);
  kText += TTW(401147) + L": " + std::to_wstring(GetGuardianAbil(iClassNo, kAttackCount)) + TTW(401148) + L"\n";
  std::wstring kDescriptionText;
  const int32_t iDescription = GetGuardianAbil(iClassNo, kDescription);
  // The description is optional: without a positive text number, or when the text is not found,
  // the tooltip ends after the attack count and still succeeds.
  if (iDescription > 0 && Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iDescription, kDescriptionText)) {
    kText += L"\n" + TTW(401142) + TTW(40051) + kDescriptionText;
  }
  return true;
}

// Returns 0 on all paths, so the result does not tell whether anything was shown. Works only at
// mission levels 8 and 9.
int32_t QdMissionMgr::ShowStageSubInfo() const {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr || (!IsMissionLevel8() && !IsMissionLevel9())) return 0;
  XUI::CXUI_Wnd* pkWindow = pkManager->FindActive(L"FRM_MISSION_STAGE_SUBINFO");
  // A window that is already open is reused, and only its text is set anew.
  if (pkWindow == nullptr) pkWindow = pkManager->Activate(L"FRM_MISSION_STAGE_SUBINFO", false, L"");
  XUI::CXUI_Wnd* pkText = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_TEXT") : nullptr;
  if (pkText == nullptr) return 0;
  Kt::vstring kText(TTW(kStageSubInfoText));
  // RecvPoint stores this sum for notices whose flag is 1.
  kText.Replace(L"#POINT#", std::to_wstring(m_iLastPointSum));
  pkText->VSetText(kText.str());
  return 0;
}
