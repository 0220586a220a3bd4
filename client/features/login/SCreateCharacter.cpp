/*
 * Writes the creation request field by field at fixed offsets into a zeroed record, then puts it
 * behind the packet type.
 */
#include "client/features/login/SCreateCharacter.h"

#include <algorithm>
#include <cstring>

#include "client/features/login/CharacterName.h"
#include "client/features/login/LoginPackets.h"

namespace {

constexpr size_t kCreateNameBytes = 2 * kCharacterNameUnits;

void PutLittle32(uint8_t* pbyTo, int32_t iValue) {
  const uint32_t uiValue = static_cast<uint32_t>(iValue);
  // Lowest byte first: 0x01020304 is written as 04 03 02 01.
  for (int i = 0; i < 4; ++i) pbyTo[i] = static_cast<uint8_t>(uiValue >> (8 * i));
}

}  // namespace

Kt::Stream SCreateCharacter::MakePacket() const {
  std::array<uint8_t, kSize> abyRecord = {};
  Kt::Stream kName;
  kName.Push(this->kName);
  const size_t uiUnitBytes = kName.Size() - sizeof(uint32_t);
  // Skips the length in front of the pushed text. A name of 11 units fills all 22 bytes and leaves
  // no terminator; a shorter one is followed by zeros.
  std::memcpy(abyRecord.data(), kName.Data().data() + sizeof(uint32_t), std::min(uiUnitBytes, kCreateNameBytes));
  abyRecord[22] = byGender;
  PutLittle32(&abyRecord[23], iClass);
  abyRecord[27] = byElement;
  for (size_t i = 0; i < aiItems.size(); ++i) PutLittle32(&abyRecord[28 + 4 * i], aiItems[i]);
  PutLittle32(&abyRecord[56], iJumpingEventFirst);
  PutLittle32(&abyRecord[60], iJumpingEventFourth);
  Kt::Stream kPacket(PT_C_S_REQ_CREATE_CHARACTER);
  kPacket.Push(abyRecord.data(), abyRecord.size());
  return kPacket;
}
