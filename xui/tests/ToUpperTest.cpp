/*
 * Checks that upper-casing reaches beyond ASCII even under the C locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "xui/ToUpper.h"

namespace {

TEST(ToUpperTest, SameResultInTheCLocale) {
  // Copied, because a later setlocale call may overwrite the returned string.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  std::wstring id = L"form_a\u00e9\u0444\u03c9";
  XUI::ToUpper(id);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(id, L"FORM_A\u00c9\u0424\u03a9");
}

}  // namespace
