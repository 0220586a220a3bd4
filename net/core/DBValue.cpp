/*
 * Stores one value as a type code with raw bytes, hands it to a reader that asks for the matching
 * size or text type, and sends the type before the bytes in packets.
 */
#include "net/core/DBValue.h"

#include <cstring>

#include "base/text/Stream.h"
#include "net/core/CoreLog.h"

namespace Tesk {

void DBValue::Set(const void* bytes, size_t length) {
  if (length == 0) return;
  const auto* first = static_cast<const uint8_t*>(bytes);
  Data.assign(first, first + length);
}

bool DBValue::Pop(void* destination, size_t length) const {
  if (length != 0 && length == Data.size()) {
    std::memcpy(destination, Data.data(), length);
    return true;
  }
  if (length != 0) std::memset(destination, 0, length);
  // An empty value yields zeroes and false without a log line, while 4 stored bytes read into 8
  // are reported.
  if (!Data.empty()) CoreLog(0, Kt::vstring(L"mismatch DataType DataSize =") << Data.size());
  return false;
}

bool DBValue::Pop(std::string& text) const {
  text.clear();
  if (Type != kNarrowText || Data.empty()) return false;
  text.assign(Data.begin(), Data.end());
  return true;
}

bool DBValue::Pop(std::wstring& text) const {
  text.clear();
  if (Type != kWideText || Data.empty()) return false;
  // The stream is the one place that reads UTF-16 units into wide text.
  Kt::Stream units;
  // Pop expects a unit count ahead of the units. An odd last byte is dropped, so 7 bytes give 3
  // units.
  units.Push(static_cast<uint32_t>(Data.size() / 2));
  units.Push(Data.data(), Data.size() / 2 * 2);
  return units.Pop(text);
}

void DBValue::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(Type);
  stream.Push(Data);
}

bool DBValue::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(Type) && stream.Pop(Data); }

}  // namespace Tesk
