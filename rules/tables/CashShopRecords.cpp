#include "rules/tables/CashShopRecords.h"

bool SCashShopBlockMap::ReadFromPacket(Kt::Stream& stream) {
  const uint32_t start = stream.RdPos();
  uint32_t count = 0;
  std::map<Key, Block> read;
  bool ok = stream.PopCount(count, sizeof(Key) + sizeof(Block));
  for (uint32_t i = 0; ok && i < count; ++i) {
    Key key{};
    Block block{};
    // A key that comes again is read past; the first one stays.
    ok = stream.Pop(key) && stream.Pop(block);
    if (ok) read.emplace(key, block);
  }
  if (!ok) {
    stream.RdPos(start);
    return false;
  }
  kBlocks.swap(read);
  return true;
}

void SCashShopBlockMap::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(kBlocks.size()));
  for (const auto& [key, block] : kBlocks) {
    stream.Push(key);
    stream.Push(block);
  }
}

bool SCashShopTables::ReadFromPacket(Kt::Stream& stream) {
  return TableWire::PopContainer(stream, kTable1) && TableWire::PopContainer(stream, kTable2) &&
         TableWire::PopContainer(stream, kTable3);
}

void SCashShopTables::WriteToPacket(Kt::Stream& stream) const {
  TableWire::PushValue(stream, kTable1);
  TableWire::PushValue(stream, kTable2);
  TableWire::PushValue(stream, kTable3);
}
