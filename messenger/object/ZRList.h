#pragma once
// Lists of records: a plain u32 element count, then each element in its own
// frame. Most lists read every entry into one scratch element, so an entry
// whose frame is not read, or ends early, repeats what the entry before it
// left there; a few lists build a fresh element per entry instead, so such an
// entry is appended in its default state. A count the frame cannot hold ends
// the read with a line on the debug output.
#include <cstdint>
#include <vector>

#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

class CZRStreamBuffer;

// False (and logged) when count frames cannot fit in what is left of the frame.
bool ZRListCountFits(const CZRSerializableDecoder& decoder, uint32_t count, const char* listName);
// The same for lists written inline, whose entries take at least entrySize bytes.
bool ZRInlineCountFits(const CZRSerializableDecoder& decoder, uint32_t count, uint32_t entrySize,
                       const char* listName);

template <class T>
void EncodeZRList(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer, const std::vector<T>& list) {
  encoder.WriteU32(static_cast<uint32_t>(list.size()));
  for (const T& element : list) element.Encode(buffer);
}

enum class ZRListElement { Scratch, Fresh };

template <class T>
void DecodeZRList(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer, std::vector<T>& list,
                  const char* listName, ZRListElement kind = ZRListElement::Scratch) {
  list.clear();
  const uint32_t count = decoder.ReadU32();
  if (!ZRListCountFits(decoder, count, listName)) return;
  list.reserve(count);
  T scratch;
  for (uint32_t i = 0; i < count; ++i) {
    if (kind == ZRListElement::Fresh) scratch = T();
    scratch.Decode(buffer);
    list.push_back(scratch);
  }
}
