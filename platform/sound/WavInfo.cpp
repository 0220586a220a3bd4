/*
 * Walks the chunks of a RIFF WAVE image in memory and fills a WavInfo from them. Parse copies
 * nothing: the data pointer it sets refers into the caller's image, so that image must outlive its
 * use. LengthMs then works from the frame count and rate that Parse stored.
 */
#include "platform/sound/WavInfo.h"

#include <cstring>

namespace {
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// A "fact" chunk gives the frame count of compressed data; PCM frames are
// counted from the data size.
bool WavInfo::Parse(const void* image, uint32_t size, WavInfo& info) {
  const uint8_t* bytes = static_cast<const uint8_t*>(image);
  if (bytes == nullptr || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return false;
  }
  // Reset first, so no field of an earlier image survives; a later refusal can still leave some
  // fields filled.
  info = WavInfo();
  bool haveFormat = false;
  uint32_t factSamples = 0;
  uint32_t offset = 12;
  while (size - offset >= 8) {
    const uint8_t* chunk = bytes + offset;
    uint32_t length = U32(chunk + 4);
    if (length > size - offset - 8) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
      info.format = U16(chunk + 8);
      info.channels = U16(chunk + 10);
      info.rate = U32(chunk + 12);
      info.bits = U16(chunk + 22);
      haveFormat = true;
    } else if (std::memcmp(chunk, "fact", 4) == 0 && length >= 4) {
      factSamples = U32(chunk + 8);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      info.data = chunk + 8;
      info.dataLength = length;
    }
    // Chunks are padded to even length: a length of 5 advances 14 bytes.
    offset += 8 + length + (length & 1);
    // An odd last chunk without its pad byte puts offset one past size; without this break, size -
    // offset would wrap to a huge number.
    if (offset > size) break;
  }
  if (!haveFormat || info.data == nullptr || info.channels == 0) return false;
  // Depths under 8 bits give 0 here, which selects the fact count below and avoids dividing by
  // zero.
  uint32_t frameBytes = info.channels * (info.bits / 8u);
  info.samples = info.format == FORMAT_PCM && frameBytes != 0 ? info.dataLength / frameBytes : factSamples;
  return true;
}

uint32_t WavInfo::LengthMs() const {
  // The product needs 64 bits: at 44100 Hz, samples * 1000 passes 2^32 after about 97 seconds.
  return rate == 0 ? 0 : static_cast<uint32_t>(static_cast<uint64_t>(samples) * 1000 / rate);
}
