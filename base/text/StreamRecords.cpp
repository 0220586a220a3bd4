#include "base/text/StreamRecords.h"

namespace Kt {

bool PopTextPairs(Stream& stream, TextPairs& out, uint32_t maxCount) {
  out.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, 2 * SerializedSize<std::wstring>(), maxCount)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    std::pair<std::wstring, std::wstring> pair;
    if (!stream.Pop(pair.first) || !stream.Pop(pair.second)) return false;
    out.push_back(std::move(pair));
  }
  return true;
}

}  // namespace Kt
