#include "client/ui/TextFitWidth.h"

#include "client/ui/FitTextToWnd.h"
#include "client/ui/WindowTextStyle.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/text/tagTextStyle.h"

void SetTextFitWidth(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText, int32_t iMargin) {
  if (pkWnd == nullptr) return;
  XUI::tagTextStyle kStyle;
  if (!WindowTextStyle(*pkWnd, kStyle)) return;
  const int32_t iLimit = pkWnd->Width() - iMargin;
  if (StyledTextWidth(kStyle, kText) <= iLimit) {
    pkWnd->VSetText(kText);
    return;
  }
  std::wstring kCut = kText;
  do {
    kCut.resize(kCut.size() > 2 ? kCut.size() - 2 : 0);
  } while (!kCut.empty() && StyledTextWidth(kStyle, kCut) > iLimit);
  pkWnd->VSetText(kCut + L"...");
}
