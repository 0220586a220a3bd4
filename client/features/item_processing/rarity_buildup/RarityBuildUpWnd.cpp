/*
 * Finds the build-up window's controls by name on each call and changes their state. No pointer is
 * kept, so after the window closes the lookups give null. Controls inside a line are reached
 * through that line's option frame, while the check buttons are looked up on the window itself.
 * ResetWnd joins the smaller steps to bring the four lines back to blank.
 */
#include "client/features/item_processing/rarity_buildup/RarityBuildUpWnd.h"

#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace RarityBuildUpWnd {
namespace {

constexpr float kProcessMark = 0.2f;

// Null when the control is missing and also when it is of another class.
XUI::CXUI_CheckButton* CheckOf(int iLine) { return dynamic_cast<XUI::CXUI_CheckButton*>(CheckButton(iLine)); }

}  // namespace

XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_RARITY_BUILDUP"); }

XUI::CXUI_Wnd* Option(int iLine) {
  XUI::CXUI_Wnd* pkWindow = Window();
  return pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_OPTION" + std::to_wstring(iLine)) : nullptr;
}

XUI::CXUI_Wnd* CheckButton(int iLine) {
  XUI::CXUI_Wnd* pkWindow = Window();
  return pkWindow != nullptr ? pkWindow->GetControl(L"BTN_CHECK_OPTION" + std::to_wstring(iLine)) : nullptr;
}

XUI::CXUI_Wnd* InOption(int iLine, const std::wstring& kId) {
  XUI::CXUI_Wnd* pkOption = Option(iLine);
  return pkOption != nullptr ? pkOption->GetControl(kId) : nullptr;
}

bool IsTicked(int iLine) {
  const XUI::CXUI_CheckButton* pkCheck = CheckOf(iLine);
  // A tick counts only while the line's option frame exists as well.
  return Option(iLine) != nullptr && pkCheck != nullptr && pkCheck->GetCheckState();
}

void SetCheckable(int iLine, bool bEnable) {
  XUI::CXUI_CheckButton* pkCheck = CheckOf(iLine);
  if (pkCheck == nullptr) return;
  // VDisable takes the opposite sense of bEnable. The tick is dropped either way, so enabling a
  // line again does not bring an old tick back.
  pkCheck->VDisable(!bEnable);
  pkCheck->SetCheckState(false);
}

void EnableBuildUp(bool bEnable) {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (XUI::CXUI_Wnd* pkButton = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_BUILD_UP") : nullptr) {
    pkButton->SetEnable(bEnable);
  }
}

float DisplayTime() {
  float fSeconds = 0.0f;
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr || !pkWindow->CopyCustomDataTo(&fSeconds, sizeof fSeconds)) return 0.0f;
  return fSeconds;
}

void MarkProcess(XUI::CXUI_Wnd& kData, int iLine, bool bShow) {
  // kData is the caller's choice and gets the mark even when the line has no process frame.
  kData.SetCustomData(&kProcessMark, sizeof kProcessMark);
  if (XUI::CXUI_Wnd* pkProcess = InOption(iLine, L"FRM_PROCESS")) {
    pkProcess->SetUVIndex(1);
    pkProcess->VVisible(bShow);
  }
}

void ResetResultMark(int iLine) {
  XUI::CXUI_Wnd* pkResult = InOption(iLine, L"IMG_RESULT");
  if (pkResult == nullptr) return;
  if (const XUI::CXUI_Wnd* pkRow = InOption(iLine, L"OPTION_TEXT0")) {
    // An answer may have moved the mark, so it returns to the first row. Without that row it keeps
    // its place but is still hidden.
    pkResult->VSetLocation(pkRow->Location().x, pkRow->Location().y, true);
  }
  pkResult->VVisible(false);
}

void ResetWnd() {
  if (Window() == nullptr) return;
  EnableBuildUp(false);
  for (int iLine = 0; iLine < 4; ++iLine) {
    XUI::CXUI_Wnd* pkOption = Option(iLine);
    if (pkOption == nullptr) continue;
    MarkProcess(*pkOption, iLine, false);
    ResetResultMark(iLine);
    SetCheckable(iLine, true);
    // The texts are only hidden here; their old content stays in the controls.
    for (const wchar_t* pwcId : {L"OPTION_NAME", L"OPTION_TEXT0", L"OPTION_TEXT1", L"OPTION_TEXT2", L"OPTION_TEXT3"}) {
      if (XUI::CXUI_Wnd* pkText = pkOption->GetControl(pwcId)) pkText->VVisible(false);
    }
  }
}

}  // namespace RarityBuildUpWnd
