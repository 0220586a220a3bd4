#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const std::wstring kCompleteId = L"SFRM_QUEST_COMPLETE";
constexpr int32_t kGapPartHeight = 30;
constexpr float kFirstLineDueSeconds = 0.5f;
constexpr float kLineApartSeconds = 0.2f;
constexpr float kLastLineShownSeconds = 2.7f;

// The class promotion plays its own show: no notice over it.
bool InClassPromotion() {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->GetPlayerPilot() : nullptr;
  const IActionActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  const QdAction* pkAction = pkActor != nullptr ? pkActor->GetAction() : nullptr;
  if (pkAction == nullptr) return false;
  if (pkAction->GetActionNo() == 100009801 || pkAction->GetActionNo() == 100009901) return true;
  std::string kName;
  return pkAction->GetActionName(kName) &&
         (kName == "a_class_promotion_human" || kName == "a_class_promotion_dragonian");
}

void LayOut(XUI::CXUI_Wnd& kWnd) {
  XUI::CXUI_Wnd* pkFirst = kWnd.GetControl(L"IMG_BG1");
  if (pkFirst == nullptr) return;
  if (XUI::CXUI_Wnd* pkGap = kWnd.GetControl(L"IMG_BG2")) {
    pkGap->VSetSize(POINT2(pkGap->Width(), kGapPartHeight), true);
    pkGap->SetSize(pkGap->Width(), kGapPartHeight, false);
  }
  if (XUI::CXUI_Wnd* pkLast = kWnd.GetControl(L"IMG_BG3")) {
    const POINT3INT kAt = pkLast->Location();
    pkLast->VSetLocation3(kAt.x, pkFirst->Height() + kGapPartHeight, kAt.z, true);
  }
}

}  // namespace

void QdQuestMan::ShowQuestCompleteWindow(const std::vector<std::wstring>& kLines) {
  if (InClassPromotion()) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWnd = pkManager != nullptr ? pkManager->Activate(kCompleteId, false, L"") : nullptr;
  if (pkWnd == nullptr) return;
  LayOut(*pkWnd);
  QdEventTimer& kTimer = QdEventTimer::Instance();
  for (size_t i = 0; i < kLines.size(); ++i) {
    // The line goes to the script as a text argument, never into script code.
    kTimer.AddCall({std::string(), "EVENT_SFRM_QUEST_COMPLETE_" + std::to_string(i)},
                   static_cast<float>(i) * kLineApartSeconds + kFirstLineDueSeconds, "Add_SFRM_QUEST_COMPLETE_Item",
                   MB(kLines[i]), 1);
  }
  kTimer.Add({std::string(), "EVENT_END_SFRM_QUEST_COMPLETE"},
             static_cast<float>(kLines.size()) * kLineApartSeconds + kFirstLineDueSeconds + kLastLineShownSeconds,
             "End_SFRM_QUEST_COMPLETE() End_After_SFRM_QUEST_COMPLETE()", 1, false);
}
