/*
 * Decides whether the player has a team or party to share pings with, and which alarm cell can
 * show one. Visibility is the only mark of a cell in use, so FreeCell reserves nothing: it returns
 * the same cell again until the caller shows it.
 */
#include "client/features/maps/MiniMapAlarmCells.h"

#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "rules/units/CUnit.h"
#include "xui/widgets/CXUI_Builder.h"

namespace MiniMapAlarmCells {

bool PlayerSharesPings() {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  return pkPlayer && (pkPlayer->GetAbil(QdAlwaysMiniMap::kTeamAbility) != 0 || pkPlayer->GetPartyGuid() != Kt::GUID());
}

XUI::CXUI_Wnd* FreeCell(XUI::CXUI_Wnd& kBigMap) {
  auto* pkCells = dynamic_cast<XUI::CXUI_Builder*>(kBigMap.GetControl(L"BLD_MINIMAP_ALARM"));
  if (!pkCells) return nullptr;
  for (int32_t i = 0; i < pkCells->CopyCount(); ++i) {
    XUI::CXUI_Wnd* pkCell = kBigMap.GetControl(L"FRM_ALARM_" + std::to_wstring(i));
    // A missing cell is passed over, and the search goes on with the next number.
    if (pkCell && !pkCell->VIsVisible()) return pkCell;
  }
  return nullptr;
}

}  // namespace MiniMapAlarmCells
