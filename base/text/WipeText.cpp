/*
 * Zeroes through explicit_bzero, which the compiler does not drop as a dead store.
 */
#include "base/text/WipeText.h"

#include <string.h>

namespace Kt {

void WipeText(std::wstring& kText) {
  // Wiped before clear(), while size() still gives the length.
  if (!kText.empty()) explicit_bzero(&kText[0], kText.size() * sizeof(wchar_t));
  kText.clear();
}

void WipeText(std::string& kText) {
  if (!kText.empty()) explicit_bzero(&kText[0], kText.size());
  kText.clear();
}

}  // namespace Kt
