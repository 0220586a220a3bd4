/*
 * Carries one recipe through the common-type mixing window, from the drop to the sent request.
 * DropCommonMixerRecipe loads the shared QdCommonTypeMixer, UpdateCommonTypeMixerUI paints it and
 * raises its lack-of-material flag, and StartCommonTypeMixer tests that flag and the money before
 * it starts the bars. UpdateCommonTypeMixer then has to be called repeatedly: it moves the bars
 * and, at the end, sends the request, empties the window and closes it. The recipe and the mixing
 * flag live in the mixer, not in the window, so clearing the window leaves them as they are.
 */
#include "client/features/item_mixing/CommonTypeMixerWnd.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixBars.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/QdCommonTypeMixer.h"
#include "client/features/item_mixing/SCommonMixTypeInfo.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

constexpr const wchar_t* kLayout = L"SFRM_COMMONTYPE_MIXER";
constexpr int32_t kRecipeLoadedText = 1151;

void ShowMessage(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

QdCommonTypeMixer& Mixer() { return Kt::TSingleton<QdCommonTypeMixer>::Instance(); }

// Accepts a null parent, which FillHeader relies on when SFRM_SHADOW is absent; Show, StoreData
// and ClearData below need a real one.
void SetText(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = pkParent != nullptr ? pkParent->GetControl(pwcId) : nullptr) pkControl->VSetText(kText);
}

void Show(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId, bool bShow) {
  if (XUI::CXUI_Wnd* pkControl = pkParent->GetControl(pwcId)) pkControl->VVisible(bShow);
}

void StoreData(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId, const void* pvData, size_t uSize) {
  if (XUI::CXUI_Wnd* pkControl = pkParent->GetControl(pwcId)) pkControl->SetCustomData(pvData, uSize);
}

void ClearData(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId) {
  if (XUI::CXUI_Wnd* pkControl = pkParent->GetControl(pwcId)) pkControl->ClearCustomData();
}

void FitName(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId, const std::wstring& kName) {
  FitMixName(pkParent->GetControl(pwcId), kName);
}

// X count times Y count of the material builder; 0 without it.
int32_t SlotCount(XUI::CXUI_Wnd* pkWindow) {
  // The cast gives null for a missing control and for one of another type alike, so either way the
  // slot loops run zero times.
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(pkWindow->GetControl(L"BLD_MATERIAL_SLOT"));
  return pkBuilder != nullptr ? pkBuilder->CountX() * pkBuilder->CountY() : 0;
}

XUI::CXUI_Wnd* Slot(XUI::CXUI_Wnd* pkWindow, int32_t i) {
  return pkWindow->GetControl(L"FRM_MATERIAL_SLOT" + std::to_wstring(i));
}

template <typename Visit>
void ForEachSlot(XUI::CXUI_Wnd* pkWindow, Visit visit) {
  const int32_t iCount = SlotCount(pkWindow);
  for (int32_t i = 0; i < iCount; ++i) {
    if (XUI::CXUI_Wnd* pkSlot = Slot(pkWindow, i)) visit(i, pkSlot);
  }
}

// The held count is capped at the need: 7 held of 5 reads 5 / 5 behind text 1301, while 3 held of
// 5 reads 3 / 5 behind text 1302.
std::wstring CountText(int32_t iHeld, int32_t iNeed) {
  const std::wstring kHeld = iHeld < iNeed ? TTW(1302) + std::to_wstring(iHeld) : TTW(1301) + std::to_wstring(iNeed);
  return TTW(790458) + L" " + kHeld + TTW(1300) + L" / " + std::to_wstring(iNeed);
}

// True when the slot asks nothing more than the bags hold.
bool FillMaterialSlot(XUI::CXUI_Wnd* pkSlot, int32_t iMultiplier, const SMixMaterial& kMaterial) {
  // An unused slot counts as satisfied, otherwise a recipe with fewer materials than slots would
  // be marked as lacking.
  if (kMaterial.IsEmpty()) {
    pkSlot->VVisible(false);
    return true;
  }
  pkSlot->VVisible(true);
  StoreData(pkSlot, L"ICN_MATERIAL", &kMaterial.kPos, sizeof kMaterial.kPos);
  StoreData(pkSlot, L"ICN_MATERIAL_GRAY", &kMaterial.iItemNo, sizeof kMaterial.iItemNo);
  Show(pkSlot, L"ICN_MATERIAL_GRAY", true);
  FitName(pkSlot, L"SFRM_MATERIAL_NAME", MixPlayer::DefString(kMaterial.iItemNo));
  if (XUI::CXUI_Wnd* pkBar = pkSlot->GetControl(L"IMG_SUBPROG")) ResetMixBar(pkBar);
  // The recipe's own iNeeded multiplies that of the material: 2 times 3 asks for 6, so 5 held
  // leaves the gray icon and 6 held shows the normal one.
  const int32_t iNeed = iMultiplier * kMaterial.iNeeded;
  // A need of zero does not pass as enough: the gray icon set above stays and the mixer is marked
  // as lacking.
  if (iNeed == 0) {
    pkSlot->VSetText(std::wstring());
    return false;
  }
  pkSlot->VSetText(CountText(kMaterial.iHeld, iNeed));
  const bool bEnough = kMaterial.iHeld >= iNeed;
  Show(pkSlot, L"ICN_MATERIAL", bEnough);
  Show(pkSlot, L"ICN_MATERIAL_GRAY", !bEnough);
  return bEnough;
}

void FillMaterialSlots(XUI::CXUI_Wnd* pkWindow, QdCommonTypeMixer& kMixer) {
  const bool bRecipe = !kMixer.GetRecipe().IsEmpty();
  auto itNext = kMixer.GetMaterials().begin();
  ForEachSlot(pkWindow, [&](int32_t, XUI::CXUI_Wnd* pkSlot) {
    SMixMaterial kMaterial;
    // The iterator moves only when a slot control exists, so a gap in the layout costs no
    // material; slots after the last material get an empty one and hide.
    if (bRecipe && itNext != kMixer.GetMaterials().end()) kMaterial = (itNext++)->second;
    // The fill stands first in the condition so that it runs without a recipe too. This pass only
    // raises the flag and does not lower it.
    if (!FillMaterialSlot(pkSlot, kMixer.GetRecipe().iNeeded, kMaterial) || !bRecipe) kMixer.SetLackMaterial(true);
  });
}

// The id is the layout name plus the row's kName, so rows with different names get windows of
// their own; one that is already open is used again.
XUI::CXUI_Wnd* OpenWindow(const SCommonMixTypeInfo& kRow) {
  const std::wstring kId = kLayout + kRow.kName;
  if (XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(kId)) return pkWindow;
  return XUI::CXUI_Manager::Instance().Activate(kLayout, false, kId);
}

void FillHeader(XUI::CXUI_Wnd* pkWindow, const SCommonMixTypeInfo& kRow) {
  if (XUI::CXUI_Wnd* pkTitle = pkWindow->GetControl(L"SFRM_TITLE")) {
    if (XUI::CXUI_Wnd* pkColor = pkTitle->GetControl(L"SFRM_COLOR")) SetText(pkColor, L"IMG_TAB", TTW(kRow.iTitleText));
  }
  if (XUI::CXUI_Wnd* pkColor = pkWindow->GetControl(L"SFRM_COLOR")) {
    XUI::CXUI_Wnd* pkShadow = pkColor->GetControl(L"SFRM_SHADOW");
    SetText(pkShadow, L"FRM_ARROW1", TTW(kRow.iArrowText1));
    SetText(pkShadow, L"FRM_ARROW2", TTW(kRow.iArrowText2));
  }
  SetText(pkWindow, L"BTN_TRY_REFINE", TTW(kRow.iButtonText) + TTW(2200));
}

// The start's refusal text; 0 when the mix may start. No player: -1.
int32_t StartRefusal(const QdCommonTypeMixer& kMixer, const SCommonMixTypeInfo& kRow) {
  // The order decides which message appears when several things are wrong: recipe, then materials,
  // then money. Money equal to the cost is enough.
  if (kMixer.GetRecipe().IsEmpty()) return kRow.iNoRecipeMessage;
  if (kMixer.IsLackMaterial()) return kRow.iLackMaterialMessage;
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit == nullptr) return -1;
  return pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < kMixer.GetCost() ? kRow.iNoMoneyMessage : 0;
}

}  // namespace

void DropCommonMixerRecipe(const SItemPos& kPos) {
  QdCommonTypeMixer& kMixer = Mixer();
  if (!kMixer.GetRecipe().IsEmpty()) {
    ShowMessage(kRecipeLoadedText);
    return;
  }
  kMixer.Clear();
  if (kMixer.SetSourceByPos(kPos)) UpdateCommonTypeMixerUI();
}

void UpdateCommonTypeMixerUI() {
  QdCommonTypeMixer& kMixer = Mixer();
  SCommonMixTypeInfo kRow;
  if (!kMixer.GetKindInfo(kRow)) return;
  XUI::CXUI_Wnd* pkWindow = OpenWindow(kRow);
  if (pkWindow == nullptr) return;
  FillHeader(pkWindow, kRow);
  // Clearing has to come before the stores below, or it would wipe the recipe and result just
  // written.
  ClearCommonTypeMixerUI(pkWindow);
  StoreData(pkWindow, L"ICN_RECIPE", &kMixer.GetRecipe().kPos, sizeof(SItemPos));
  FillMaterialSlots(pkWindow, kMixer);
  const int32_t iResultNo = kMixer.GetResultItemNo();
  StoreData(pkWindow, L"ICN_DEST", &iResultNo, sizeof iResultNo);
  FitName(pkWindow, L"SFRM_DEST_NAME", MixPlayer::ItemName(iResultNo));
  FitName(pkWindow, L"SFRM_RECIPE_NAME", MixPlayer::ItemName(kMixer.GetRecipe().iItemNo));
}

void ClearCommonTypeMixerUI(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) return;
  ClearData(pkWindow, L"ICN_RECIPE");
  // The empty material makes FillMaterialSlot hide the slot and return before the 0 is used. The
  // slot's bar is left alone here and reset when the slot is next filled.
  ForEachSlot(pkWindow, [](int32_t, XUI::CXUI_Wnd* pkSlot) { FillMaterialSlot(pkSlot, 0, SMixMaterial()); });
  ResetMixBar(pkWindow->GetControl(L"IMG_MAIN_PROGBAR"));
  ClearData(pkWindow, L"ICN_DEST");
  SetText(pkWindow, L"SFRM_DEST_NAME", std::wstring());
  SetText(pkWindow, L"SFRM_RECIPE_NAME", std::wstring());
}

void StartCommonTypeMixer(XUI::CXUI_Wnd* pkWindow) {
  QdCommonTypeMixer& kMixer = Mixer();
  SCommonMixTypeInfo kRow;
  if (pkWindow == nullptr || kMixer.IsMixing() || !kMixer.GetKindInfo(kRow)) return;
  const int32_t iRefusal = StartRefusal(kMixer, kRow);
  if (iRefusal != 0) {
    if (iRefusal > 0) ShowMessage(iRefusal);
    return;
  }
  const float fNow = RuntimeGlobals::GetAccumTime();
  StartMixBar(pkWindow->GetControl(L"IMG_MAIN_PROGBAR"), kMixSeconds, fNow);
  ForEachSlot(pkWindow, [fNow](int32_t i, XUI::CXUI_Wnd* pkSlot) { StartMixSubBar(pkSlot->GetControl(L"IMG_SUBPROG"), fNow, i); });
  kMixer.SetMixing(true);
  PlayUISound(L"Item_Mix_Mixing");
}

void UpdateCommonTypeMixer(XUI::CXUI_Wnd* pkWindow) {
  QdCommonTypeMixer& kMixer = Mixer();
  if (pkWindow == nullptr || !kMixer.IsMixing()) return;
  ForEachSlot(pkWindow, [](int32_t, XUI::CXUI_Wnd* pkSlot) { AdvanceMixBar(pkSlot->GetControl(L"IMG_SUBPROG")); });
  XUI::CXUI_Wnd* pkMainBar = pkWindow->GetControl(L"IMG_MAIN_PROGBAR");
  if (!AdvanceMixBar(pkMainBar) && !IsMixBarFull(pkMainBar)) return;
  kMixer.SendMixRequest();
  ClearCommonTypeMixerUI(pkWindow);
  // Dropping the flag keeps a later call from sending the request a second time.
  kMixer.SetMixing(false);
  pkWindow->VClose();
}
