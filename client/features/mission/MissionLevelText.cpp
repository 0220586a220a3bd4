/*
 * Writes a defence mode's two range values into the window's text, in place of the marks #MIN# and
 * #MAX#, and leaves the window alone when the mission has no record for the mode.
 */
#include "client/features/mission/MissionLevelText.h"

#include <string>

#include "base/text/vstring.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kLevelRangeText = 8012;

}  // namespace

void FillMissionLevelText(XUI::CXUI_Wnd* pkWindow, int32_t iLevel) {
  SDefenceModeRecord kRecord;
  // Slots count from 0 and the records from 1: slot 6 reads record 7.
  if (pkWindow == nullptr || !GetDefenceModeRecord(kRecord, MissionSelection::Get().iMissionNo, iLevel + 1)) return;
  Kt::vstring kText(TTW(kLevelRangeText));
  kText.Replace(L"#MIN#", std::to_wstring(kRecord.aiValue[0]));
  kText.Replace(L"#MAX#", std::to_wstring(kRecord.aiValue[1]));
  pkWindow->VSetText(kText.str());
}
