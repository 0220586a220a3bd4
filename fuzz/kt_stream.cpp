// Kt::Stream pops of mixed types, as packet and file readers chain them:
// the first byte gives how many pops follow, the next bytes which pops (and
// a count limit for the counted ones), the rest is the stream.
#include <algorithm>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/text/vstring.h"
#include "fuzz/FuzzTarget.h"

namespace {

template <class T>
bool PopOne(Kt::Stream& kStream) {
  T value{};
  return kStream.Pop(value);
}

template <class T>
bool PopCounted(Kt::Stream& kStream, uint32_t maxCount) {
  T value{};
  return kStream.Pop(value, maxCount);
}

bool PopStep(Kt::Stream& kStream, uint8_t step) {
  const uint32_t maxCount = step >> 4 == 0 ? Kt::Stream::kMaxCount : 1u << (step >> 4);
  switch (step & 0x0F) {
    case 0: return PopOne<uint8_t>(kStream);
    case 1: return PopOne<uint16_t>(kStream);
    case 2: return PopOne<uint32_t>(kStream);
    case 3: return PopOne<uint64_t>(kStream);
    case 4: return PopOne<float>(kStream);
    case 5: return PopCounted<std::wstring>(kStream, maxCount);
    case 6: return PopCounted<std::string>(kStream, maxCount);
    case 7: return PopCounted<Kt::vstring>(kStream, maxCount);
    case 8: return PopCounted<std::vector<uint16_t>>(kStream, maxCount);
    case 9: return PopCounted<std::vector<uint64_t>>(kStream, maxCount);
    case 10: return PopCounted<std::vector<std::wstring>>(kStream, maxCount);
    case 11: return PopCounted<std::vector<std::vector<uint8_t>>>(kStream, maxCount);
    case 12: return PopOne<Kt::GUID>(kStream);
    case 13: return PopOne<Kt::TimeStamp>(kStream);
    case 14: {
      // Used as a flag is: a value other than 0 or 1 would show here.
      bool flag = false;
      return kStream.Pop(flag) && (flag || !flag);
    }
    default: {
      uint8_t buffer[64];
      return kStream.Pop(buffer, step & 0x3F);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t steps = std::min<size_t>(data[0] % 32, size - 1);
  Kt::Stream kStream;
  kStream.Push(data + 1 + steps, size - 1 - steps);
  for (size_t i = 0; i < steps; ++i) {
    if (!PopStep(kStream, data[1 + i])) break;
  }
  return 0;
}
