/*
 * Reads counted wide texts, alone or in pairs, where a missing count fails instead of passing as
 * empty.
 */
#include "base/text/StreamRecords.h"

namespace Kt {

bool PopWholeText(Stream& stream, std::wstring& out, uint32_t maxCount) {
  if (stream.RemainSize() < sizeof(uint32_t)) {
    out.clear();
    return false;
  }
  return stream.Pop(out, maxCount);
}

bool PopTextPairs(Stream& stream, TextPairs& out, uint32_t maxCount) {
  out.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, 2 * SerializedSize<std::wstring>(), maxCount)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    // Appended only after both reads succeed, so a pair whose second text fails is dropped whole.
    std::pair<std::wstring, std::wstring> pair;
    if (!PopWholeText(stream, pair.first) || !PopWholeText(stream, pair.second)) return false;
    out.push_back(std::move(pair));
  }
  return true;
}

}  // namespace Kt
