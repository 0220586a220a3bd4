#pragma once
// Lists of records: a plain u32 element count, then each element in its own
// frame. Reading builds a fresh element for every entry and stops, with a
// line on the debug output, at a count the frame cannot hold or at the first
// element that cannot be read.
#include <cstdint>
#include <utility>
#include <vector>

#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

class CZRStreamBuffer;

// False (and logged) when count frames cannot fit in what is left of the frame.
bool ZRListCountFits(const CZRSerializableDecoder& decoder, uint32_t count, const char* listName);
// The same for lists written inline, whose entries take at least entrySize bytes.
bool ZRInlineCountFits(const CZRSerializableDecoder& decoder, uint32_t count, uint32_t entrySize,
                       const char* listName);
void ZRListElementFailed(const char* listName, uint32_t index, uint32_t count);

template <class T>
void EncodeZRList(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer, const std::vector<T>& list) {
  encoder.WriteU32(static_cast<uint32_t>(list.size()));
  for (const T& element : list) element.Encode(buffer);
}

template <class T>
void DecodeZRList(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer, std::vector<T>& list,
                  const char* listName) {
  list.clear();
  const uint32_t count = decoder.ReadU32();
  if (!ZRListCountFits(decoder, count, listName)) return;
  for (uint32_t i = 0; i < count; ++i) {
    T element;
    if (!element.Decode(buffer)) {
      ZRListElementFailed(listName, i, count);
      return;
    }
    list.push_back(std::move(element));
  }
}
