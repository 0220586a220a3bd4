#include "messenger/requests/ZRServerList.h"

#include "messenger/object/ZRList.h"
#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"
#include "messenger/text/CZRHeapText.h"
#include "messenger/text/CZRServerEntry.h"

namespace {
// Two u32, an empty text's count byte and a u16.
constexpr uint32_t kMinEntrySize = 11;
}  // namespace

void EncodeZRServerList(CZRSerializableEncoder& encoder, const std::vector<CZRServerEntry>& list) {
  encoder.WriteU32(static_cast<uint32_t>(list.size()));
  for (const CZRServerEntry& entry : list) {
    encoder.WriteU32(entry.GetFirstValue());
    encoder.WriteU32(entry.GetSecondValue());
    const CZRServerAddress address = entry.GetAddress();
    encoder.WriteWideString(address.GetTextPointer());
    encoder.WriteU16(address.GetPort());
  }
}

void DecodeZRServerList(CZRSerializableDecoder& decoder, std::vector<CZRServerEntry>& list) {
  const uint32_t count = decoder.ReadU32();
  if (!ZRInlineCountFits(decoder, count, kMinEntrySize, "server list")) return;
  for (uint32_t i = 0; i < count; ++i) {
    CZRServerEntry entry;
    entry.SetFirstValue(decoder.ReadU32());
    entry.SetSecondValue(decoder.ReadU32());
    CZRHeapText<32> address;
    ReadZRText(decoder, address);
    entry.SetAddressText(address.GetText());
    entry.SetPort(decoder.ReadU16());
    list.push_back(entry);
  }
}
