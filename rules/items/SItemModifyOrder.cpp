/*
 * Writes and reads the payload records of modify orders field by field. Each reader pops in the
 * order its writer pushes, so the two must change together, and it stops at the first failed pop
 * with the earlier fields already overwritten.
 */
#include "rules/items/SItemModifyOrder.h"

#include "base/text/PackedTime.h"

void SItemCountModifyPayload::WriteToPacket(Kt::Stream& stream) const {
  item.WriteToPacket(stream);
  stream.Push(pos);
  stream.Push(delta);
  stream.Push(zero);
}

bool SItemCountModifyPayload::ReadFromPacket(Kt::Stream& stream) {
  return item.ReadFromPacket(stream) && stream.Pop(pos) && stream.Pop(delta) && stream.Pop(zero);
}

void SItemEnchantModify::WriteToPacket(Kt::Stream& stream) const {
  item.WriteToPacket(stream);
  stream.Push(pos);
  stream.Push(enchant);
  stream.Push(item.CreateDate());
}

bool SItemEnchantModify::ReadFromPacket(Kt::Stream& stream) {
  Kt::PackedTime date;
  if (!item.ReadFromPacket(stream) || !stream.Pop(pos) || !stream.Pop(enchant) || !stream.Pop(date)) {
    return false;
  }
  // The date travels after the enchant block and is set over the one the item was read with, once
  // all four reads have succeeded.
  item.SetCreateDate(date);
  return true;
}

void SItemInsertOrder::WriteToPacket(Kt::Stream& stream) const {
  item.WriteToPacket(stream);
  stream.Push(pos);
  stream.Push(flag);
}

bool SItemInsertOrder::ReadFromPacket(Kt::Stream& stream) {
  return item.ReadFromPacket(stream) && stream.Pop(pos) && stream.Pop(flag);
}
