#include "platform/crt/WideString.h"

#include <cwctype>

#include "platform/crt/CaseMapping.h"

namespace crt {
namespace {

// Walks a text as UTF-16 code units without building them.
class Utf16Units {
 public:
  explicit Utf16Units(std::wstring_view text) : text_(text) {}

  bool AtEnd() const { return index_ == text_.size(); }

  char16_t Next() {
    const char32_t code = static_cast<char32_t>(text_[index_]);
    if (code < 0x10000) {
      ++index_;
      return static_cast<char16_t>(code);
    }
    const char32_t offset = code - 0x10000;
    if (!lowPending_) {
      lowPending_ = true;
      return static_cast<char16_t>(0xD800 + (offset >> 10));
    }
    lowPending_ = false;
    ++index_;
    return static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
  }

 private:
  std::wstring_view text_;
  size_t index_ = 0;
  bool lowPending_ = false;
};

int Lower(char16_t unit) {
  const auto lower = static_cast<wint_t>(ToLowerCase(static_cast<wchar_t>(unit)));
  // A mapping that leaves the BMP cannot happen for one code unit on Windows.
  return lower > 0xFFFF ? unit : static_cast<int>(lower);
}

}  // namespace

size_t Utf16Length(std::wstring_view text) {
  size_t units = text.size();
  for (wchar_t c : text) {
    if (static_cast<char32_t>(c) >= 0x10000) ++units;
  }
  return units;
}

void TruncateUtf16(std::wstring& text, size_t maxUnits) {
  size_t units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    units += static_cast<char32_t>(text[i]) >= 0x10000 ? 2 : 1;
    if (units > maxUnits) {
      text.resize(i);
      return;
    }
  }
}

int Utf16Compare(std::wstring_view left, std::wstring_view right) {
  Utf16Units a(left), b(right);
  while (!a.AtEnd() && !b.AtEnd()) {
    const int difference = static_cast<int>(a.Next()) - static_cast<int>(b.Next());
    if (difference != 0) return difference;
  }
  return static_cast<int>(!a.AtEnd()) - static_cast<int>(!b.AtEnd());
}

int _wcsicmp(const wchar_t* left, const wchar_t* right) {
  if (left == nullptr || right == nullptr) return kNlsCompareError;
  Utf16Units a{std::wstring_view(left)}, b{std::wstring_view(right)};
  for (;;) {
    // The terminator takes part as the unit 0, as in the C runtime.
    const int unitA = a.AtEnd() ? 0 : Lower(a.Next());
    const int unitB = b.AtEnd() ? 0 : Lower(b.Next());
    if (unitA != unitB || unitA == 0) return unitA - unitB;
  }
}

}  // namespace crt
