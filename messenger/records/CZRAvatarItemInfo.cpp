/*
 * Writes five zero bytes and reads the same widths back, so that fields after this part stay
 * aligned when it is inline.
 */
#include "messenger/records/CZRAvatarItemInfo.h"

CZRAvatarItemInfo::CZRAvatarItemInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRAvatarItemInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU8(0);
  encoder.WriteU32(0);
  return true;
}

bool CZRAvatarItemInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  decoder.ReadU8();
  decoder.ReadU32();
  return decoder.IsValid();
}
