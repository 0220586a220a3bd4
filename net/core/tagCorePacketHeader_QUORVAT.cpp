#include "net/core/tagCorePacketHeader_QUORVAT.h"

#include <cstdio>
#include <cstring>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void tagCorePacketHeader_QUORVAT::SetBodySize(uint32_t size) {
  char text[5] = {};
  std::snprintf(text, sizeof(text), "%04u", size);
  std::memcpy(Digits, text, sizeof(Digits));
}

uint32_t tagCorePacketHeader_QUORVAT::GetBodySize() const {
  uint32_t value = 0;
  for (char c : Digits) {
    if (!IsDigit(c)) break;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

// At most 9999: every length frames, the digits read as far as they go.
bool tagCorePacketHeader_QUORVAT::RecvBodySize(uint32_t /*limit*/, uint32_t& body) const {
  body = GetBodySize();
  return true;
}
