/*
 * Reads typed gold as a decimal number and multiplies it into copper, refusing amounts that
 * overflow.
 */
#include "client/features/community/GuildGoldInput.h"

#include <cerrno>
#include <cstdlib>

#include "base/text/TextConvert.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int32_t WINDOW_LOG_CHANNEL = 9;

}  // namespace

bool GuildGoldInput::ToCopper(const std::wstring& text, int64_t& copper) {
  // strtoll reports a range error through errno and does not reset it on success, so an older
  // error must be cleared first.
  errno = 0;
  const long long gold = std::strtoll(MB(text).c_str(), nullptr, 10);
  int64_t total = 0;
  // Past 64 bits the copper would wrap into another amount.
  if (errno == ERANGE || __builtin_mul_overflow(static_cast<int64_t>(gold), COPPER_PER_GOLD, &total)) {
    NiLogger(WINDOW_LOG_CHANNEL, "[GuildGoldInput] Gold amount refused: %s\n", MB(text).c_str());
    return false;
  }
  copper = total;
  return true;
}
