/*
 * Moves one party record to and from a stream through a single shared field walk, and picks the
 * caption of its kind.
 */
#include "client/uiscript/SDungeonPartyInfo.h"

#include "base/text/Stream.h"
#include "client/script/InterfaceText.h"

bool SDungeonPartyInfo::ReadFrom(Kt::Stream& stream) {
  // The first failed Pop ends the walk; the fields read before it keep their new values.
  return Walk(*this, [&stream](auto& value) { return stream.Pop(value); });
}

void SDungeonPartyInfo::WriteTo(Kt::Stream& stream) const {
  Walk(*this, [&stream](const auto& value) {
    stream.Push(value);
    // The walk joins its fields with &&, so a false here would cut the record short.
    return true;
  });
}

std::wstring SDungeonPartyInfo::KindText() const {
  // A value3 of 0x00030005 gives kind 3.
  switch ((static_cast<uint32_t>(value3) >> 16) & 0xFF) {
    case 1:
      return TTW(401008);
    case 3:
      return TTW(401009);
    default:
      return std::wstring();
  }
}
