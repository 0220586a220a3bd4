/*
 * Builds and reads debugger records as plain byte vectors. Make allocates a zeroed record of the
 * type's size and writes the type at offset 0; the Put and Get functions then work on fixed
 * offsets. They check no bounds, so the caller must keep each field inside the record.
 */
#include "client/script/DebugRecord.h"

#include <algorithm>
#include <cstring>

namespace DebugRecord {

uint32_t SizeOf(EType type) {
  switch (type) {
    case FILE_BREAKPOINTS:
    case UPDATE_BREAKPOINTS:
    case END_UPDATE:
    case LOCALS:
      return 50444;
    case EVALUATE:
      return 456;
    case GO_ON:
      return 264;
    case CALL_STACK:
      return 82696;
    case VARIABLE:
      return 716;
    case RUN_FILE:
      return 516;
    default:
      // BEGIN_UPDATE and STOPPED end here: they are a bare header of 260 bytes.
      return HEADER;
  }
}

uint32_t ExpectedSize(uint32_t type, uint32_t length) {
  switch (type) {
    case FILE_BREAKPOINTS:
    case BEGIN_UPDATE:
    case UPDATE_BREAKPOINTS:
    case END_UPDATE:
    case EVALUATE:
    case VARIABLE:
    case RUN_FILE:
      return SizeOf(static_cast<EType>(type));
    case GO_ON:
      // At least the command; longer go-on records are allowed.
      return length >= SizeOf(GO_ON) ? length : SizeOf(GO_ON);
    default:
      return 0;
  }
}

std::vector<uint8_t> Make(EType type) {
  std::vector<uint8_t> record(SizeOf(type), 0);
  PutU32(record, 0, type);
  return record;
}

uint32_t GetU32(const std::vector<uint8_t>& record, size_t offset) {
  uint32_t value = 0;
  // Starts at the highest byte: 04 01 00 00 becomes 0x00000104, which is 260.
  for (int i = 3; i >= 0; --i) value = (value << 8) | record[offset + static_cast<size_t>(i)];
  return value;
}

void PutU32(std::vector<uint8_t>& record, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::string GetText(const std::vector<uint8_t>& record, size_t offset, size_t width) {
  const char* start = reinterpret_cast<const char*>(record.data() + offset);
  return std::string(start, strnlen(start, width));
}

void PutText(std::vector<uint8_t>& record, size_t offset, size_t width, const std::string& text) {
  std::fill(record.begin() + static_cast<std::ptrdiff_t>(offset),
            record.begin() + static_cast<std::ptrdiff_t>(offset + width), 0);
  // The field was zeroed first, so stopping at width - 1 leaves a terminator even for a text that
  // is too long; width must be at least 1.
  std::memcpy(record.data() + offset, text.data(), std::min(text.size(), width - 1));
}

}  // namespace DebugRecord
