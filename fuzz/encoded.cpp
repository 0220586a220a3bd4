// Encoded files and stored pack entries, from memory: the bytes as a whole
// encoded file, and as one stored entry whose sizes and flags come from the
// first nine bytes.
#include <cstring>
#include <vector>

#include "base/files/EncodedFile.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> kWhole(data, data + size);
  std::vector<uint8_t> out;
  Kt::ReadEncodedBuffer(kWhole, out);

  if (size < 9) return 0;
  uint32_t contentSize = 0;
  uint32_t storedSize = 0;
  std::memcpy(&contentSize, data, 4);
  std::memcpy(&storedSize, data + 4, 4);
  out.clear();
  Kt::DecodeStoredEntry(contentSize, storedSize, (data[8] & 1) != 0, (data[8] & 2) != 0, data + 9, size - 9, out);
  return 0;
}
