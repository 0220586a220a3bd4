#pragma once
// Key lists of the multi-user session requests: a u32 count, then each
// key's values inline, without frames. Reading replaces the list and reads
// nothing when the count cannot fit in what is left of the frame.
#include <cstdint>
#include <vector>

#include "messenger/object/ZRList.h"
#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

template <class Key>
void EncodeZRKeyList(CZRSerializableEncoder& encoder, const std::vector<Key>& keys) {
  encoder.WriteU32(static_cast<uint32_t>(keys.size()));
  for (const Key& key : keys) key.Encode(encoder);
}

template <class Key>
void DecodeZRKeyList(CZRSerializableDecoder& decoder, std::vector<Key>& keys) {
  keys.clear();
  const uint32_t count = decoder.ReadU32();
  if (!ZRInlineCountFits(decoder, count, Key::kWireSize, "key list")) return;
  keys.resize(count);
  for (Key& key : keys) key.Decode(decoder);
}
