#pragma once
// The rarity build-up window's controls: the window, each line's option
// frame and check button, and the steps on them the manager repeats.
// Each answers null or does nothing while its control is missing.
#include <string>

namespace XUI {
class CXUI_Wnd;
}

namespace RarityBuildUpWnd {

XUI::CXUI_Wnd* Window();
XUI::CXUI_Wnd* Option(int iLine);
XUI::CXUI_Wnd* CheckButton(int iLine);
XUI::CXUI_Wnd* InOption(int iLine, const std::wstring& kId);
bool IsTicked(int iLine);
// Enabled or not, and unticked.
void SetCheckable(int iLine, bool bEnable);
void EnableBuildUp(bool bEnable);
// The 4-byte custom data of the window; 0 without it.
float DisplayTime();
// Custom data 0.2, the process frame on image cell 1 shown or hidden.
void MarkProcess(XUI::CXUI_Wnd& kData, int iLine, bool bShow);
// "IMG_RESULT" back on the first option row, hidden.
void ResetResultMark(int iLine);
void ResetWnd();

}  // namespace RarityBuildUpWnd
