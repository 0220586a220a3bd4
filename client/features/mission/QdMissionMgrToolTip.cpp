// The tooltip text of a guardian icon.
#include "base/memory/TSingleton.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/script/InterfaceText.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr uint16_t kAbilLines[] = {7222, 7332, 7112, 7182};
constexpr uint16_t kAttackCount = 1007;
constexpr uint16_t kDescription = 5001;

}  // namespace

bool QdMissionMgr::MakeGuardianToolTip(int32_t iGuardianKey, std::wstring& kText) const {
  if (iGuardianKey == 0) return false;
  const int32_t iClassNo = GetGuardianDef(iGuardianKey).ClassNo();
  kText += L"NUMBER : " + std::to_wstring(iClassNo) + L"\n\n";
  kText += TTW(40002) + GetGuardianName(iClassNo) + L"\n\n";
  const int32_t iCost = GetGuardianCost(iGuardianKey);
  kText += TTW(GetDefencePoint() >= iCost ? 401143 : 401144) + TTW(401140) + std::to_wstring(iCost) + L"\n\n";
  kText += TTW(401141) + TTW(40011);
  for (const uint16_t usType : kAbilLines) AppendGuardianAbilLine(iClassNo, usType, kText);
  kText += TTW(401147) + L": " + std::to_wstring(GetGuardianAbil(iClassNo, kAttackCount)) + TTW(401148) + L"\n";
  std::wstring kDescriptionText;
  const int32_t iDescription = GetGuardianAbil(iClassNo, kDescription);
  if (iDescription > 0 && Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iDescription, kDescriptionText)) {
    kText += L"\n" + TTW(401142) + TTW(40051) + kDescriptionText;
  }
  return true;
}
