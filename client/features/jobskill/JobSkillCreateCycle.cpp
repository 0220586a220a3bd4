/*
 * Runs two timed sequences on the slots under "DMY_TRG_ITEM". For a preview, SetPendingPreview
 * notes the recipe, and the tick collapses the old row, waits for it to arrive and builds the new
 * one. For a creation, the OK action zeroes the timer, the update function adds frame times until
 * the request is due, and OnRecvCreateResult replaces the row with one centred slot or warns.
 * g_bJS3Busy is set just before the request; while it is set no further request is timed, and the
 * OK action selects recipe 0 instead of starting a creation.
 */
#include "client/features/jobskill/JobSkillCreateCycle.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/jobskill/JobSkillControls.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillSlots.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/uiscript/UIModelView.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/CUnit.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

float g_fJS3SendTimer = 0.0f;
int32_t g_iJS3PendingRecipe = 0;
bool g_bJS3Collapsed = false;

namespace {

// Longer than kGatherSeconds, so the slots have 0.7 s to reach the centre before the request
// leaves at 0.9 s.
constexpr float kSendDelaySeconds = 0.9f;
constexpr float kGatherSeconds = 0.7f;
constexpr int32_t kMaxRateImage = 6;
constexpr float kFanSeconds = 0.07f;

// The warning of a refusal; 0 for none.
int32_t RefusalText(int32_t iCode) {
  // These codes have the top bit set and are negative as int32_t; the cast lets them match the
  // unsigned labels.
  switch (static_cast<uint32_t>(iCode)) {
    case 0x80004CAEu:
      return 799813;
    case 0x80004CAFu:
      return 1501;
    case 0x80004CB2u:
      return 799812;
    case 0x80004CB3u:
      return 799810;
    case 0x80004CB4u:
      return 2854;
    default:
      return 0;
  }
}

// Centres x only and keeps the slot's own y and z. An area 200 wide and a slot 40 wide give x =
// 100 - 20 = 80.
POINT3 CentreOf(XUI::CXUI_Wnd& kArea, XUI::CXUI_Wnd& kSlot) {
  const POINT3INT kAt = kSlot.Location();
  return POINT3(static_cast<float>(kArea.Width() / 2 - kSlot.Width() / 2), static_cast<float>(kAt.y),
                static_cast<float>(kAt.z));
}

// From the centre to the slot's place: its centre at step times its number.
void FanOut(XUI::CXUI_Wnd& kArea, QdMoveAnimateWnd& kSlot, int32_t iPlaceX) {
  const POINT3 kCentre = CentreOf(kArea, kSlot);
  // iPlaceX is where the slot's middle ends up, so half the width comes off for its left edge:
  // place 100 and width 40 give 80.
  kSlot.StartMove(kCentre, POINT3(static_cast<float>(iPlaceX - kSlot.Width() / 2), kCentre.y, kCentre.z), kFanSeconds);
}

void ShowSlotRate(XUI::CXUI_Wnd& kSlot, int32_t iRecipeNo, int32_t iRate) {
  if (XUI::CXUI_Wnd* pkRate = kSlot.GetControl(L"IMG_SLOT_ANI")) pkRate->SetDefaultImgName(GetResultRateImage(iRecipeNo, iRate));
}

// The slot's item (its icon's data), closed or not, and its count.
void ShowSlotItem(XUI::CXUI_Wnd& kSlot, int32_t iItemNo, bool bClosed, int32_t iCount) {
  lwUIWnd(kSlot.GetControl(L"ICON_TRG_SLOT")).SetCustomDataAsInt(iItemNo);
  ShowJobSkillControl(&kSlot, L"IMG_CLOSED", bClosed);
  if (XUI::CXUI_Wnd* pkCount = kSlot.GetControl(L"IMG_COUNT")) {
    pkCount->VVisible(true);
    pkCount->VSetText(std::to_wstring(iCount));
  }
}

// The slot's mark of what is left to chance, without a count.
void ShowSlotRemain(XUI::CXUI_Wnd& kSlot, int32_t iRecipeNo) {
  ShowJobSkillControl(&kSlot, L"IMG_REMAIN", true);
  ShowSlotRate(kSlot, iRecipeNo, 0);
  ShowJobSkillControl(&kSlot, L"IMG_COUNT", false);
}

void ShowResultSlot(XUI::CXUI_Wnd& kSlot, int32_t iRecipeNo, const std::pair<int32_t, tagTblDefTable184Elem>& kResult) {
  ShowSlotItem(kSlot, kResult.second.resultItemNo, iRecipeNo == 0, kResult.second.f2);
  ShowSlotRate(kSlot, iRecipeNo, kResult.first);
}

void ShowRemainSlot(XUI::CXUI_Wnd& kSlot, int32_t iRecipeNo) {
  lwUIWnd(kSlot.GetControl(L"ICON_TRG_SLOT")).SetCustomDataAsInt(0);
  ShowSlotRemain(kSlot, iRecipeNo);
}

QdMoveAnimateWnd* ResultSlotOf(XUI::CXUI_Wnd* pkArea, const std::wstring& kId) {
  return dynamic_cast<QdMoveAnimateWnd*>(XUI::CXUI_Manager::Instance().AddChildUI(pkArea, L"FMA_JS3_TRG_SLOT", kId, true));
}

bool HasCreatedSlots(const XUI::CXUI_Wnd& kArea) {
  for (size_t i = 0; kArea.GetChildAt(i) != nullptr; ++i) {
    if (kArea.GetChildAt(i)->IsTemporaryChild()) return true;
  }
  return false;
}

void MoveToCentre(XUI::CXUI_Wnd& kArea, XUI::CXUI_Wnd* pkSlot, float fSeconds) {
  auto* pkMoving = dynamic_cast<QdMoveAnimateWnd*>(pkSlot);
  if (pkMoving == nullptr) return;
  // The move starts from the slot's present location, so a slot still fanning out turns back
  // without a jump.
  const POINT3INT kAt = pkMoving->Location();
  pkMoving->StartMove(POINT3(static_cast<float>(kAt.x), static_cast<float>(kAt.y), static_cast<float>(kAt.z)),
                      CentreOf(kArea, *pkMoving), fSeconds);
}

// The numbered result slots in order, up to the first missing one.
template <typename Visit>
void ForEachResultSlot(XUI::CXUI_Wnd& kArea, Visit visit) {
  for (int32_t k = 0;; ++k) {
    XUI::CXUI_Wnd* pkSlot = kArea.GetControl(L"FMA_JS3_TRG_SLOT" + std::to_wstring(k));
    if (pkSlot == nullptr) return;
    visit(*pkSlot);
  }
}

// Every result slot, the remainder's too, travels to the centre.
void CollapseResultSlots(XUI::CXUI_Wnd& kArea, float fSeconds) {
  ForEachResultSlot(kArea, [&](XUI::CXUI_Wnd& kSlot) { MoveToCentre(kArea, &kSlot, fSeconds); });
  MoveToCentre(kArea, kArea.GetControl(L"FMA_JS3_TRG_SLOT_REMAIN"), fSeconds);
}

// The result slots travel to the centre and show nothing of their result.
void GatherResultSlots(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkArea = pkWindow->GetControl(L"DMY_TRG_ITEM");
  if (pkArea == nullptr) return;
  CollapseResultSlots(*pkArea, kGatherSeconds);
  // Only the numbered slots are blanked here; the remainder's slot was built without an item or a
  // count.
  ForEachResultSlot(*pkArea, [](XUI::CXUI_Wnd& kSlot) {
    kSlot.ClearCustomData();
    ShowSlotRemain(kSlot, 0);
  });
}

void ShowCreatedItem(XUI::CXUI_Wnd* pkWindow, int32_t iItemNo, int32_t iCount) {
  XUI::CXUI_Wnd* pkArea = pkWindow->GetControl(L"DMY_TRG_ITEM");
  if (pkArea == nullptr) return;
  // The old row goes first, because the made item's slot takes the name of the first result slot.
  // Under that name the next preview finds it and collapses it like any row.
  pkArea->DeleteTemporaryChildren();
  XUI::CXUI_Wnd* pkSlot = XUI::CXUI_Manager::Instance().AddChildUI(pkArea, L"FMA_JS3_TRG_SLOT", L"FMA_JS3_TRG_SLOT0", true);
  if (pkSlot == nullptr) return;
  // Item 0 means the creation failed, and the slot is then shown closed.
  ShowSlotItem(*pkSlot, iItemNo, iItemNo == 0, iCount);
  ShowSlotRate(*pkSlot, 0, 0);
  const POINT3 kCentre = CentreOf(*pkArea, *pkSlot);
  pkSlot->VSetLocation(static_cast<int32_t>(kCentre.x), pkSlot->Location().y, true);
  // The creation's flash plays over the made item, a failure's too.
  if (UIModelView* pkEffect = UIScriptServices().FindUIModel("JS3_CREATE_ITEM_EFFECT")) {
    pkEffect->SetModelVisible("Success", true);
    pkEffect->StartNIFAnimation("Success");
    pkEffect->SetEnableUpdate(true);
  }
}

}  // namespace

std::wstring GetResultRateImage(int32_t iRecipeNo, int32_t iRate) {
  const int32_t iTotal = JobSkill_GetResultTotal(iRecipeNo);
  // The share in ten-thousandths, cut to a whole number: a rate of 250 in a total of 1000 gives
  // 2500. A total of 0 gives 0 instead of a division by zero.
  const int32_t iShare =
      iTotal == 0 ? 0 : static_cast<int32_t>(static_cast<float>(iRate) / static_cast<float>(iTotal) * 10000.0f);
  // The index becomes the last digit of the file name, so an 8 from the script is cut to 6 and
  // names "tcBoxLine06.tga".
  const int32_t iIndex = std::min(CallScriptInt("Get_JS3ResultRateUVIdx", iShare), kMaxRateImage);
  return L"../Data/6_ui/tech/tcBoxLine0" + std::to_wstring(iIndex) + L".tga";
}

// Only the latest recipe is kept. Clearing the collapsed flag makes a change that comes during a
// collapse start the collapse again before the rebuild.
void SetPendingPreview(int32_t iRecipeNo) {
  g_iJS3PendingRecipe = iRecipeNo;
  g_bJS3Collapsed = false;
}

void BuildResultSlots(XUI::CXUI_Wnd* pkWindow, int32_t iRecipeNo) {
  CUnit* pkUnit = JobSkillPlayerUnit();
  XUI::CXUI_Wnd* pkArea = pkWindow != nullptr ? pkWindow->GetControl(L"DMY_TRG_ITEM") : nullptr;
  if (pkUnit == nullptr || pkArea == nullptr) return;
  CONT_JS_RESULT kResults;
  bool bCut = false;
  JobSkill_GetResults(pkUnit->GetInven(), iRecipeNo, RegisteredMaterials(pkWindow), kResults, bCut);
  // One part more than there are slots, so the row keeps a gap at both ends and the divisor is at
  // least 1. Two results without a remainder in an area 300 wide give a step of 100 and slot
  // middles at 100 and 200.
  const int32_t iParts = static_cast<int32_t>(kResults.size()) + 1 + (bCut ? 1 : 0);
  pkArea->DeleteTemporaryChildren();
  const int32_t iStep = pkArea->Width() / iParts;
  int32_t iPlaced = 0;
  for (size_t k = 0; k < kResults.size(); ++k) {
    QdMoveAnimateWnd* pkSlot = ResultSlotOf(pkArea, L"FMA_JS3_TRG_SLOT" + std::to_wstring(k));
    if (pkSlot == nullptr) continue;
    ShowResultSlot(*pkSlot, iRecipeNo, kResults[k]);
    // iPlaced grows only for slots that were really made, so one that could not be made leaves no
    // hole in the middle of the row.
    FanOut(*pkArea, *pkSlot, iStep * ++iPlaced);
  }
  if (!bCut) return;
  if (QdMoveAnimateWnd* pkRemain = ResultSlotOf(pkArea, L"FMA_JS3_TRG_SLOT_REMAIN")) {
    ShowRemainSlot(*pkRemain, iRecipeNo);
    FanOut(*pkArea, *pkRemain, iStep * ++iPlaced);
  }
}

void JobSkillItem3Tick(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkArea = pkWindow != nullptr ? pkWindow->GetControl(L"DMY_TRG_ITEM") : nullptr;
  if (pkArea == nullptr || JS3RecipeNo() == 0 || g_iJS3PendingRecipe == 0) return;
  // An area without created slots has nothing to collapse and is built at once. Otherwise the
  // first pass falls through to start the collapse, and later passes come in here through the
  // flag.
  if (!HasCreatedSlots(*pkArea) || g_bJS3Collapsed) {
    auto* pkFirst = dynamic_cast<QdMoveAnimateWnd*>(pkArea->GetControl(L"FMA_JS3_TRG_SLOT0"));
    // The first slot stands for the whole row, since the collapse starts all slots together with
    // the same duration.
    if (pkFirst != nullptr && !pkFirst->IsMoveComplete()) return;
    g_bJS3Collapsed = false;
    pkArea->DeleteTemporaryChildren();
    BuildResultSlots(pkWindow, g_iJS3PendingRecipe);
    // Cleared after the build, so the following ticks leave the new row alone until
    // SetPendingPreview asks again.
    g_iJS3PendingRecipe = 0;
    return;
  }
  CollapseResultSlots(*pkArea, kFanSeconds);
  g_bJS3Collapsed = true;
}

void JobSkillItem3DoActionCreateItem(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) return;
  if (g_bJS3Busy) {
    SetJobSkill3CreateItem(pkWindow, 0);
    return;
  }
  // The wait is counted from this action, so time left over from an earlier creation must not
  // shorten it.
  g_fJS3SendTimer = 0.0f;
  // Stays disabled while the creation runs; OnRecvCreateResult enables it again once the item is
  // shown.
  if (XUI::CXUI_Wnd* pkOk = pkWindow->GetControl(L"BTN_OK")) pkOk->SetEnable(false);
  ShowJobSkillControl(pkWindow, L"IMG_ARROW_PLAY", true);
  GatherResultSlots(pkWindow);
  PlayUISound(L"Enchant");
}

void JobSkillItem3UpdateSendCreateItem(XUI::CXUI_Wnd* pkWindow, float fFrameTime) {
  if (pkWindow == nullptr || g_bJS3Busy) return;
  g_fJS3SendTimer += fFrameTime;
  // The time must be past the delay, not just equal to it: with frames of 0.25 s the sum is 0.75
  // after three, and the fourth sends at 1.0.
  if (g_fJS3SendTimer <= kSendDelaySeconds) return;
  // Set before sending, so the next frame returns at the top and the request is not repeated.
  g_bJS3Busy = true;
  SendCreateItem();
}

void SendCreateItem() {
  XUI::CXUI_Wnd* pkWindow = ActiveJobSkillCreateWindow();
  if (pkWindow == nullptr) return;
  // The window's own custom data holds the number of the recipe to create; 0 means none is
  // selected, and nothing is sent.
  const int32_t iSaveIdx = lwUIWnd(pkWindow).GetCustomDataAsInt();
  CONT_JS_SOURCE_ITEM kSources;
  if (iSaveIdx == 0 || !CollectSourceItems(pkWindow, kSources)) return;
  Kt::Stream kPacket(PT_C_M_REQ_JOBSKILL3_CREATEITEM);
  kPacket.Push(iSaveIdx);
  // The number of sources goes ahead of the item and count pairs, so the reader knows how many
  // follow; this order is part of the packet's form.
  kPacket.Push(static_cast<uint32_t>(kSources.size()));
  for (const SJobSkillSourceItem& kSource : kSources) {
    kPacket.Push(kSource.iItemNo);
    kPacket.Push(kSource.iCount);
  }
  g_kNetwork.SendPacket(kPacket);
}

void OnRecvCreateResult(Kt::Stream& kPacket) {
  int32_t aiFields[5] = {};
  // All five numbers are read before anything changes, so a short packet leaves the window as it
  // was. The second one is read only to reach those behind it.
  for (int32_t& iField : aiFields) {
    if (!kPacket.Pop(iField)) return;
  }
  const int32_t iCode = aiFields[0];
  const int32_t iSaveIdx = aiFields[2];
  const int32_t iItemNo = aiFields[3];
  XUI::CXUI_Wnd* pkWindow = ActiveJobSkillCreateWindow();
  if (pkWindow == nullptr) return;
  // The bag's icons show what the creation took and gave.
  UIInventoryViews::SetReqInvWearableUpdate(true);
  // Done before the code is looked at, so a refusal resets the need slots just as a made item
  // does.
  ResetNeedSlots(pkWindow);
  if (iCode != 0) {
    // A code without a text gives no warning, but the recipe is selected again all the same.
    if (const int32_t iText = RefusalText(iCode)) AddWarnDataByTextNo(iText, 1, false);
    SetJobSkill3CreateItem(pkWindow, iSaveIdx);
    return;
  }
  // Code 0 with item 0 is an accepted request whose creation failed: it passes through here too,
  // with the fail sound and a text of its own.
  ShowCreatedItem(pkWindow, iItemNo, aiFields[4]);
  PlayUISound(iItemNo == 0 ? L"EnchantFail" : L"EnchantSuccess");
  ShowJobSkillControl(pkWindow, L"IMG_ARROW_INIT", false);
  ShowJobSkillControl(pkWindow, L"IMG_ARROW_USE", true);
  ShowJobSkillControl(pkWindow, L"IMG_ARROW_PLAY", false);
  if (XUI::CXUI_Wnd* pkBottom = pkWindow->GetControl(L"IMG_BOTTOM_BG")) pkBottom->VSetText(TTW(iItemNo == 0 ? 799823 : 799819));
  if (XUI::CXUI_Wnd* pkOk = pkWindow->GetControl(L"BTN_OK")) {
    pkOk->VSetText(TTW(50601) + TTW(2200));
    pkOk->SetEnable(true);
  }
}
