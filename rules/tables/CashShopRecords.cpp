#include "rules/tables/CashShopRecords.h"

bool SCashShopBlockMap::ReadFromPacket(Kt::Stream& stream) {
  const uint32_t start = stream.RdPos();
  SCashShopBlockMap read;
  if (!read.ReadFresh(stream)) {
    stream.RdPos(start);
    return false;
  }
  kBlocks.swap(read.kBlocks);
  return true;
}

bool SCashShopBlockMap::ReadFresh(Kt::Stream& stream) {
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(Key) + sizeof(Block))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Key key{};
    Block block{};
    if (!stream.Pop(key) || !stream.Pop(block)) return false;
    if (!kBlocks.emplace(key, block).second) return false;
  }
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
  bool whole = TableWire::PopContainerKeeping(stream, kTable1);
  whole = TableWire::PopContainerKeeping(stream, kTable2) && whole;
  return TableWire::PopContainerKeeping(stream, kTable3) && whole;
}

void SCashShopTables::WriteToPacket(Kt::Stream& stream) const {
  TableWire::PushValue(stream, kTable1);
  TableWire::PushValue(stream, kTable2);
  TableWire::PushValue(stream, kTable3);
}
