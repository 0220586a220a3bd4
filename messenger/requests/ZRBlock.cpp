#include "messenger/requests/ZRBlock.h"

#include <algorithm>

#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

void SetZRBlock(std::vector<uint8_t>& block, const uint8_t* bytes, uint32_t length, uint32_t max) {
  block.assign(bytes, bytes == nullptr ? bytes : bytes + std::min(length, max));
}

void ReadZRBlock(CZRSerializableDecoder& decoder, std::vector<uint8_t>& block, uint32_t max) {
  block.assign(max, 0);
  block.resize(decoder.ReadBytes(block.data(), max));
  block.shrink_to_fit();
}

void WriteZRBlock(CZRSerializableEncoder& encoder, const std::vector<uint8_t>& block) {
  static const uint8_t kNoByte = 0;
  encoder.WriteBytes(block.empty() ? &kNoByte : block.data(), static_cast<uint32_t>(block.size()));
}
