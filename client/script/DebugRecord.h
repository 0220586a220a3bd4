#pragma once
// Fixed-layout records of the script debugger's wire: little-endian 32-bit
// integers and NUL-padded texts at fixed offsets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DebugRecord {

constexpr uint32_t HEADER = 260;
constexpr uint32_t NAME = 4;
constexpr uint32_t NAME_SIZE = 256;
constexpr uint32_t MIN_LENGTH = HEADER;
constexpr uint32_t MAX_LENGTH = 82696;

enum EType : uint32_t {
  FILE_BREAKPOINTS = 2,
  BEGIN_UPDATE = 3,
  UPDATE_BREAKPOINTS = 4,
  END_UPDATE = 5,
  LOCALS = 6,
  EVALUATE = 7,
  STOPPED = 8,
  GO_ON = 9,
  CALL_STACK = 10,
  VARIABLE = 11,
  RUN_FILE = 12,
};

// The size a received record of the type must have; 0 for types the program
// does not take.
uint32_t ExpectedSize(uint32_t type, uint32_t length);
// Size of a record the program sends.
uint32_t SizeOf(EType type);

std::vector<uint8_t> Make(EType type);
uint32_t GetU32(const std::vector<uint8_t>& record, size_t offset);
void PutU32(std::vector<uint8_t>& record, size_t offset, uint32_t value);
// The text of a field, never past the field's width.
std::string GetText(const std::vector<uint8_t>& record, size_t offset, size_t width);
// At most width - 1 bytes, NUL-padded.
void PutText(std::vector<uint8_t>& record, size_t offset, size_t width, const std::string& text);

}  // namespace DebugRecord
