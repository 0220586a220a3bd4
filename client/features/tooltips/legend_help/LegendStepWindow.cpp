/*
 * Fills the child windows of a step and stores the numbers that scripts later read back from them.
 * Fill serves both the rows of the large window and the small window itself, while SetHowToData is
 * the writing side of ShowHowTo. Child windows are found by name, and those that carry a number
 * are handled in groups of three.
 */
#include "client/features/tooltips/legend_help/LegendStepWindow.h"

#include <array>
#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "client/features/tooltips/legend_help/SLegendMakeStep.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIScriptGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kStepNumberText = 362;
constexpr int32_t kTradeButtonText = 799117;
constexpr int32_t kTradeHowToText = 70050;
constexpr int32_t kMakeButtonText = 799118;
constexpr int32_t kMakeHowToText = 70051;

using Trio = std::array<XUI::CXUI_Wnd*, 3>;

// The three windows "<prefix>01<suffix>" to "<prefix>03<suffix>"; false
// unless all are there.
bool FindTrio(XUI::CXUI_Wnd& kWnd, const wchar_t* pcPrefix, const wchar_t* pcSuffix, Trio& kOut) {
  for (size_t i = 0; i < kOut.size(); ++i) {
    // For i = 0 the names are "IMG_ITEM01" or "FRM_ITEM01_MAX". On false kOut may be partly
    // filled, so callers use it only after true.
    kOut[i] = kWnd.GetControl(std::wstring(pcPrefix) + L"0" + std::to_wstring(i + 1) + pcSuffix);
    if (kOut[i] == nullptr) return false;
  }
  return true;
}

void SetHowToTexts(XUI::CXUI_Wnd& kWnd, int32_t iKind) {
  int32_t iButton = 0;
  int32_t iHowTo = 0;
  if (iKind == SLegendMakeStep::kTrade) {
    iButton = kTradeButtonText;
    iHowTo = kTradeHowToText;
  } else if (iKind == SLegendMakeStep::kMake) {
    iButton = kMakeButtonText;
    iHowTo = kMakeHowToText;
  } else {
    // Another kind leaves the button and its text as they were.
    return;
  }
  if (XUI::CXUI_Wnd* pkButton = kWnd.GetControl(L"BTN_HOWTO")) pkButton->VSetText(TTW(iButton));
  if (XUI::CXUI_Wnd* pkText = kWnd.GetControl(L"FRM_HOWTO_TEXT")) pkText->VSetText(TTW(iHowTo));
}

}  // namespace

namespace legendstep {

void SetItemNo(XUI::CXUI_Wnd& kWnd, int32_t iItemNo) { kWnd.SetCustomData(&iItemNo, sizeof iItemNo); }

void Fill(XUI::CXUI_Wnd& kWnd, const SLegendMakeStep& kStep) {
  if (XUI::CXUI_Wnd* pkNumber = kWnd.GetControl(L"FRM_STEP_TEXT")) {
    std::wstring kText;
    // The pattern comes from the text table. If formatting fails, the old number stays.
    if (crt::TryFormat(kText, TTW(kStepNumberText).c_str(), kStep.iID)) pkNumber->VSetText(kText);
  }
  SetHowToTexts(kWnd, kStep.iKind);
  // The order matches the window numbers: 01 and 02 are the sources, 03 the result.
  const std::array<SLegendItemCount, 3> akItems = {kStep.kSource1, kStep.kSource2, kStep.kResult};
  Trio kWindows{};
  if (FindTrio(kWnd, L"IMG_ITEM", L"", kWindows)) {
    for (size_t i = 0; i < kWindows.size(); ++i) {
      SetItemNo(*kWindows[i], akItems[i].iItemNo);
      UIScriptGlobals::SetSimpleItemIcon(lwUIWnd(kWindows[i]), akItems[i].iItemNo);
    }
  }
  if (FindTrio(kWnd, L"FRM_ITEM", L"_MAX", kWindows)) {
    for (size_t i = 0; i < kWindows.size(); ++i) kWindows[i]->VSetText(std::to_wstring(akItems[i].iCount));
  }
  if (FindTrio(kWnd, L"FRM_ITEM", L"_CUR", kWindows)) {
    // Only the item number is stored here; no count is written.
    for (size_t i = 0; i < kWindows.size(); ++i) SetItemNo(*kWindows[i], akItems[i].iItemNo);
  }
}

void SetHowToData(XUI::CXUI_Wnd& kWnd, const SLegendMakeStep& kStep) {
  Kt::Stream kData;
  // ShowHowTo pops these in the same order, so a change here needs the same change there.
  kData.Push(kStep.iKind);
  kData.Push(kStep.iExtValue);
  kData.Push(kStep.iExtValue2);
  kWnd.SetCustomDataAsPacket(kData);
}

}  // namespace legendstep
