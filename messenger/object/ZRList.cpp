/*
 * Checks an announced element count against the bytes left in the frame, before a list reader
 * reserves memory for it.
 */
#include "messenger/object/ZRList.h"

#include <string>

#include "platform/win32/DebugOutput.h"

namespace {
// The smallest element: a frame header and its length word.
constexpr uint32_t kMinElementSize = 8;
}  // namespace

bool ZRListCountFits(const CZRSerializableDecoder& decoder, uint32_t count, const char* listName) {
  return ZRInlineCountFits(decoder, count, kMinElementSize, listName);
}

bool ZRInlineCountFits(const CZRSerializableDecoder& decoder, uint32_t count, uint32_t entrySize,
                       const char* listName) {
  // The product is taken in 64 bits: 0x20000000 elements of 8 bytes would wrap to 0 in 32 bits and
  // seem to fit.
  if (static_cast<uint64_t>(count) * entrySize <= decoder.GetRemaining()) return true;
  win32::DebugOutput::WriteNarrow(std::string("messenger: list ") + listName + " announces " +
                                  std::to_string(count) + " elements, more than its frame holds\n");
  return false;
}
