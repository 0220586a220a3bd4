/*
 * Chooses between a plain number and a per-cent form by the type, with a cap for one type before
 * the value is written.
 */
#include "client/features/tooltips/AbilValueText.h"

#include <algorithm>

#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"

namespace {

constexpr int32_t kCappedText = 791580;
// The block rate shows at most 99 per cent.
constexpr int64_t kBlockRateCap = 9900;

bool IsPercentKind(uint16_t type) { return type == 7113 || type == 7153 || type == 7823 || type == 9023; }

void AppendPercent(std::wstring& text, int64_t value, bool decimals) {
  std::wstring written;
  // 1234 becomes 12.34% with decimals and 12% without, as the whole division drops the rest.
  if (decimals) {
    crt::TryFormat(written, L"%.2f%%", static_cast<double>(value) / 100.0);
  } else {
    crt::TryFormat(written, L"%d%%", static_cast<int32_t>(value / 100));
  }
  text += written;
}

}  // namespace

void FormatAbilValue(std::wstring& text, uint16_t type, int64_t value, bool decimals) {
  if (type == 0) return;
  if (!IsPercentKind(type)) {
    text += std::to_wstring(value);
    return;
  }
  // 9900 itself is not capped; 12000 gets the extra text and then 99.00% or 99%.
  if (type == 7823 && value > kBlockRateCap) {
    text += TTW(kCappedText);
    value = kBlockRateCap;
  }
  AppendPercent(text, value, decimals);
}
