/*
 * Writes and reads the recruiting setting in its fixed-size wire form.
 */
#include "client/features/community/SGuildMercenarySetting.h"

#include <array>

namespace {

// 16 bytes less 8 for the mask and 2 for the level leaves 6.
constexpr size_t RESERVED = SGuildMercenarySetting::WIRE_SIZE - sizeof(uint64_t) - sizeof(int16_t);

}  // namespace

void SGuildMercenarySetting::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(classMask);
  stream.Push(level);
  const std::array<uint8_t, RESERVED> reserved{};
  stream.Push(reserved.data(), reserved.size());
}

bool SGuildMercenarySetting::ReadFromPacket(Kt::Stream& stream) {
  SGuildMercenarySetting read;
  // The reserved bytes are popped and dropped, so that the stream stands behind the whole image
  // afterwards.
  std::array<uint8_t, RESERVED> reserved{};
  if (!stream.Pop(read.classMask) || !stream.Pop(read.level) || !stream.Pop(reserved.data(), reserved.size())) {
    return false;
  }
  *this = read;
  return true;
}
