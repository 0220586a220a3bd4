/*
 * Sets the defaults of the guild record and reads it from a packet. The constructor calls Clear,
 * so the temporary that ReadFromPacket fills also starts as no guild with filled inventory tables;
 * it replaces the record only after the last block was read.
 */
#include "client/features/community/SGuildBasicInfo.h"


namespace {

constexpr uint8_t DEFAULT_INV_SLOTS = 36;

// Writes pairs of type and count: with a count of 36 the bytes run 1, 36, 2, 36 and end with 20,
// 36.
void FillTable(std::array<uint8_t, SGuildBasicInfo::INV_TABLE_SIZE>& table, uint8_t count) {
  for (size_t i = 0; i < table.size() / 2; ++i) {
    table[i * 2] = static_cast<uint8_t>(i + 1);
    table[i * 2 + 1] = count;
  }
}

}  // namespace

void SGuildBasicInfo::Clear() {
  guild = Kt::GUID::NullData();
  owner = Kt::GUID::NullData();
  name.clear();
  level = 1;
  value16 = 0;
  experience = 0;
  mark = 0;
  founded.Clear();
  skillBlock.fill(0);
  value64 = 0;
  FillTable(invSizes, DEFAULT_INV_SLOTS);
  FillTable(invExtensions, 0);
  invAuthority.fill(0);
}

bool SGuildBasicInfo::ReadFromPacket(Kt::Stream& stream) {
  SGuildBasicInfo read;
  if (!stream.Pop(read.guild) || !stream.Pop(read.owner) || !stream.Pop(read.name) || !stream.Pop(read.value16) ||
      !stream.Pop(read.level) || !stream.Pop(read.experience) || !stream.Pop(read.mark) ||
      !stream.Pop(read.founded) || !stream.Pop(read.skillBlock.data(), read.skillBlock.size()) ||
      !stream.Pop(read.value64) || !stream.Pop(read.invSizes.data(), read.invSizes.size()) ||
      !stream.Pop(read.invExtensions.data(), read.invExtensions.size()) ||
      !stream.Pop(read.invAuthority.data(), read.invAuthority.size())) {
    return false;
  }
  *this = read;
  return true;
}
