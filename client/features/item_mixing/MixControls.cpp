/*
 * Gathers the control handling the mixer windows have in common: finding controls, keeping data on
 * them, showing, labelling and drawing. The pointer-taking helpers test for null themselves, so a
 * lookup's result can be passed straight in, as in Show(Child(window, id), true), and a missing
 * control is simply skipped.
 */
#include "client/features/item_mixing/MixControls.h"

#include "client/features/item_mixing/MixPlayer.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "rules/items/CItemDef.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/STextDrawRecord.h"
#include "xui/manager/CXUI_Manager.h"

void FitMixName(XUI::CXUI_Wnd* pkControl, const std::wstring& kName) {
  if (pkControl == nullptr) return;
  // An empty name clears the old text directly and skips the fitting.
  if (kName.empty()) {
    pkControl->VSetText(std::wstring());
    return;
  }
  SetFitTextToWnd(pkControl, kName, L"...", pkControl->Width() - 10);
}

namespace mixui {

namespace {

constexpr uint32_t kSlotTextStyle = 8;

}  // namespace

XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId) {
  return pkParent != nullptr ? pkParent->GetControl(pwcId) : nullptr;
}

// Asks the window itself first, then searches each child's subtree in order. If an id occurs more
// than once, the first one found this way wins, so search from the nearest parent that is known.
XUI::CXUI_Wnd* FindBelow(XUI::CXUI_Wnd* pkWindow, const std::wstring& kId) {
  if (pkWindow == nullptr) return nullptr;
  if (XUI::CXUI_Wnd* pkChild = pkWindow->GetControl(kId)) return pkChild;
  for (size_t i = 0; i < pkWindow->GetChildCount(); ++i) {
    if (XUI::CXUI_Wnd* pkFound = FindBelow(pkWindow->GetChildAt(i), kId)) return pkFound;
  }
  return nullptr;
}

void Store(XUI::CXUI_Wnd* pkControl, const void* pvData, size_t uSize) {
  if (pkControl != nullptr) pkControl->SetCustomData(pvData, uSize);
}

void Forget(XUI::CXUI_Wnd* pkControl) {
  if (pkControl != nullptr) pkControl->ClearCustomData();
}

void Show(XUI::CXUI_Wnd* pkControl, bool bShow) {
  if (pkControl != nullptr) pkControl->VVisible(bShow);
}

void SetText(XUI::CXUI_Wnd* pkControl, const std::wstring& kText) {
  if (pkControl != nullptr) pkControl->VSetText(kText);
}

void DrawItemIcon(const XUI::CXUI_Wnd& kIcon, int32_t iItemNo, bool bGray) {
  const CItemDef* pkDef = MixPlayer::ItemDef(iItemNo);
  if (pkDef == nullptr) return;
  // The icon is drawn by the definition's resource number, not by the item number.
  UIIconLayers::Icon(pkDef->GetResNo(), UIIconLayers::ScreenPosition(kIcon), UIIconLayers::kIconSize,
                     UIIconLayers::kIconSize, bGray);
}

void DrawSlotText(const std::wstring& kText, const POINT3INT& kAt) {
  // Fields not set here keep the record's defaults.
  XUI::STextDrawRecord kRecord;
  kRecord.text = kText;
  kRecord.fontName = L"Font_Text";
  kRecord.position = kAt;
  kRecord.fontFlags = kSlotTextStyle;
  TheUIScene().VRenderText(kRecord);
}

void ActivateBound(const wchar_t* pwcWindow) {
  // The position binding is registered only once the window has really been activated.
  if (XUI::CXUI_Manager::Instance().Activate(pwcWindow, false, L"") != nullptr) {
    TheUIScene().RegistPositionBoundWnd(pwcWindow, L"CloseUI");
  }
}

// Takes a reference, unlike Store, so the null check is the caller's. The number is kept as 4
// bytes, and a reader must ask for the same size.
void StoreItemNo(XUI::CXUI_Wnd& kIcon, int32_t iItemNo) { kIcon.SetCustomData(&iItemNo, sizeof iItemNo); }

}  // namespace mixui
