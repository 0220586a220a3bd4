#include "net/core/tagCorePacketHeader.h"

namespace {

constexpr int kBodyShift = 3;
constexpr int kCrcShift = 20;
constexpr int kPadShift = 52;
constexpr int kByteShift = 56;
constexpr uint64_t kOffsetMask = 0x7;
constexpr uint64_t kBodyMask = 0x1FFFF;
constexpr uint64_t kCrcMask = 0xFFFFFFFF;
constexpr uint64_t kPadMask = 0xF;
constexpr uint64_t kByteMask = 0xFF;

uint64_t Field(uint64_t value, int shift, uint64_t mask) { return (value >> shift) & mask; }

void Store(uint64_t& value, int shift, uint64_t mask, uint64_t field) {
  value = (value & ~(mask << shift)) | ((field & mask) << shift);
}

}  // namespace

void tagCorePacketHeader::SetPadOffset(uint8_t offset) { Store(Value, 0, kOffsetMask, offset); }

void tagCorePacketHeader::SetPadSize(uint8_t size) { Store(Value, kPadShift, kPadMask, size ^ GetPadOffset()); }

void tagCorePacketHeader::SetBodySize(uint32_t size) {
  const uint64_t pad = Field(Value, kPadShift, kPadMask);
  Store(Value, kBodyShift, kBodyMask, size ^ (pad << GetPadOffset()));
}

void tagCorePacketHeader::SetEncCrc(uint32_t check) {
  const uint64_t body = Field(Value, kBodyShift, kBodyMask);
  Store(Value, kCrcShift, kCrcMask, check ^ GetPadOffset() ^ (body << GetPadOffset()));
}

void tagCorePacketHeader::SetOrgCrcByte(uint8_t byte) {
  const uint64_t body = Field(Value, kBodyShift, kBodyMask);
  const uint64_t pad = Field(Value, kPadShift, kPadMask);
  Store(Value, kByteShift, kByteMask, (byte ^ body) + GetPadOffset() + pad);
}

uint32_t tagCorePacketHeader::GetPadOffset() const { return static_cast<uint32_t>(Value & kOffsetMask); }

uint32_t tagCorePacketHeader::GetPadSize() const {
  return static_cast<uint32_t>((Field(Value, kPadShift, kPadMask) ^ GetPadOffset()) & kPadMask);
}

uint32_t tagCorePacketHeader::GetBodySize() const {
  const uint64_t pad = Field(Value, kPadShift, kPadMask);
  return static_cast<uint32_t>(Field(Value, kBodyShift, kBodyMask) ^ (pad << GetPadOffset()));
}

uint32_t tagCorePacketHeader::GetEncCrc() const {
  const uint64_t body = Field(Value, kBodyShift, kBodyMask);
  return static_cast<uint32_t>((Field(Value, kCrcShift, kCrcMask) ^ GetPadOffset() ^ (body << GetPadOffset())) &
                               kCrcMask);
}

uint8_t tagCorePacketHeader::GetOrgCrcByte() const {
  const uint64_t body = Field(Value, kBodyShift, kBodyMask);
  const uint64_t pad = Field(Value, kPadShift, kPadMask);
  return static_cast<uint8_t>(((Field(Value, kByteShift, kByteMask) - GetPadOffset() - pad) ^ body) & kByteMask);
}
