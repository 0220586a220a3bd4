#include "platform/ime/InputContext.h"

namespace ime {
namespace {

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> InputContext::CandidateListBytes() const {
  const size_t count = candidates.size();
  size_t size = 24 + 4 * count;
  for (const std::wstring& text : candidates) size += 2 * (text.size() + 1);
  std::vector<uint8_t> out(size, 0);
  PutU32(out, 0, static_cast<uint32_t>(size));
  PutU32(out, 4, 1);  // IME_CAND_READ
  PutU32(out, 8, static_cast<uint32_t>(count));
  PutU32(out, 12, candidateSelection);
  PutU32(out, 16, pageStart);
  PutU32(out, 20, pageSize);
  size_t offset = 24 + 4 * count;
  for (size_t i = 0; i < count; ++i) {
    PutU32(out, 24 + 4 * i, static_cast<uint32_t>(offset));
    for (const wchar_t c : candidates[i]) {
      out[offset++] = static_cast<uint8_t>(c & 0xFF);
      out[offset++] = static_cast<uint8_t>((c >> 8) & 0xFF);
    }
    offset += 2;
  }
  return out;
}

}  // namespace ime
