#include "base/files/PackFileInfo.h"

#include "base/files/CipherHead.h"
#include "base/files/DataPackSwitches.h"
#include "base/text/Stream.h"

namespace Kt {

uint64_t PackFileInfo::AreaSize() const {
  if (storedSize == 0) return 0;
  return uint64_t{storedSize} + (encoded ? kHeadSize : 0);
}

void PackFileInfo::Push(Stream& stream, bool withSha256) const {
  stream.Push(contentSize);
  if (withSha256) {
    stream.Push(sha256);
  } else {
    stream.Push(checksum);
  }
  stream.Push(dataOffset);
  stream.Push(storedSize);
  stream.Push(encoded);
  stream.Push(compressed);
}

bool PackFileInfo::Pop(Stream& stream, bool withSha256) {
  if (!stream.Pop(contentSize)) return false;
  if (withSha256 ? !stream.Pop(sha256) : !stream.Pop(checksum)) return false;
  return stream.Pop(dataOffset) && stream.Pop(storedSize) && stream.Pop(encoded) && stream.Pop(compressed);
}

bool operator==(const PackFileInfo& a, const PackFileInfo& b) {
  if (a.contentSize != b.contentSize || a.encoded != b.encoded) return false;
  return g_bDataPackSHA256 ? a.sha256 == b.sha256 : a.checksum == b.checksum;
}

bool operator!=(const PackFileInfo& a, const PackFileInfo& b) { return !(a == b); }

}  // namespace Kt
