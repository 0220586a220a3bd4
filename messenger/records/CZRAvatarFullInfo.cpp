/*
 * Writes and skips a fixed-size placeholder: the item part, then 5 + 38 * 8 = 309 bytes.
 */
#include "messenger/records/CZRAvatarFullInfo.h"

CZRAvatarFullInfo::CZRAvatarFullInfo() {
  // Lifts the layout version from the item part's 1 to 2.
  RaiseVersion();
}

bool CZRAvatarFullInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRAvatarItemInfo>(encoder, buffer);
  encoder.WriteU8(0);
  encoder.WriteU16(0);
  encoder.WriteU16(0);
  for (int i = 0; i < kSlotPairs; ++i) {
    encoder.WriteU32(0);
    encoder.WriteU32(0);
  }
  return true;
}

bool CZRAvatarFullInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRAvatarItemInfo>(decoder, buffer);
  // The widths must mirror EncodeFields, or whatever follows would be read from the wrong place.
  decoder.ReadU8();
  decoder.ReadU16();
  decoder.ReadU16();
  for (int i = 0; i < kSlotPairs; ++i) {
    decoder.ReadU32();
    decoder.ReadU32();
  }
  return decoder.IsValid();
}
