/*
 * Measures text with the same layout code that draws it, and shortens it one character at a time
 * until text and suffix together stay below the limit.
 */
#include "client/ui/FitTextToWnd.h"

#include "client/ui/Qd2DString.h"
#include "client/ui/WindowTextStyle.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/tagTextStyle.h"

int32_t StyledTextWidth(const XUI::tagTextStyle& kStyle, const std::wstring& kText) {
  return Qd2DString::CalcTextSize(XUI::CXUI_Style_String(kStyle, kText), -1, false).x;
}

void SetFitTextToWnd(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText, std::wstring kSuffix, int32_t iLimit) {
  if (pkWnd == nullptr) return;
  if (iLimit == 0) iLimit = pkWnd->Width();
  XUI::tagTextStyle kStyle;
  if (!WindowTextStyle(*pkWnd, kStyle)) return;
  if (StyledTextWidth(kStyle, kText) < iLimit) {
    pkWnd->VSetText(kText);
    return;
  }
  // The first candidate already lacks one character and the last, at n = 0, is the suffix alone.
  // Decrementing inside the test ends the loop without wrapping the unsigned n.
  for (size_t n = kText.size(); n-- > 0;) {
    const std::wstring kCandidate = kText.substr(0, n) + kSuffix;
    if (StyledTextWidth(kStyle, kCandidate) < iLimit) {
      pkWnd->VSetText(kCandidate);
      return;
    }
  }
  pkWnd->VSetText(std::wstring());
}
