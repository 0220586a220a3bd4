#include "client/uiscript/SDungeonPartyInfo.h"

#include "base/text/Stream.h"

bool SDungeonPartyInfo::ReadFrom(Kt::Stream& stream) {
  return Walk(*this, [&stream](auto& value) { return stream.Pop(value); });
}

void SDungeonPartyInfo::WriteTo(Kt::Stream& stream) const {
  Walk(*this, [&stream](const auto& value) {
    stream.Push(value);
    return true;
  });
}
