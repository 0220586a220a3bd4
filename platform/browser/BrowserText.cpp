/*
 * Converts in two passes: a call without a buffer yields the size needed, then a second call fills
 * a string of that size.
 */
#include "platform/browser/BrowserText.h"

#include "platform/crt/MultiByte.h"

namespace browser {

std::wstring Utf8ToWide(const std::string& kText) {
  size_t uiCount = 0;
  if (crt::mbstowcs_s(&uiCount, nullptr, 0, kText.c_str(), 0) != 0 || uiCount == 0) return {};
  std::wstring kWide(uiCount, L'\0');
  if (crt::mbstowcs_s(&uiCount, kWide.data(), kWide.size(), kText.c_str(), kWide.size()) != 0) return {};
  // The count includes the terminating null: "abc" gives 4 and is cut back to 3, so no null stays
  // in the string.
  kWide.resize(uiCount - 1);
  return kWide;
}

std::string WideToUtf8(const std::wstring& kText) {
  size_t uiCount = 0;
  if (crt::wcstombs_s(&uiCount, nullptr, 0, kText.c_str(), 0) != 0 || uiCount == 0) return {};
  std::string kNarrow(uiCount, '\0');
  if (crt::wcstombs_s(&uiCount, kNarrow.data(), kNarrow.size(), kText.c_str(), kNarrow.size()) != 0) return {};
  kNarrow.resize(uiCount - 1);
  return kNarrow;
}

}  // namespace browser
