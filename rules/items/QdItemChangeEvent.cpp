/*
 * Writes and reads the event in one fixed field order, which both methods must share; the item
 * after the change goes ahead of the item before it.
 */
#include "rules/items/QdItemChangeEvent.h"

void QdItemChangeEvent::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iKind);
  stream.Push(i64Flags);
  stream.Push(kTargetGuid);
  stream.Push(kSecondGuid);
  kAfter.WriteToPacket(stream);
  kBefore.WriteToPacket(stream);
  stream.Push(static_cast<uint32_t>(kExtra.Size()));
  if (kExtra.Size() != 0) stream.Push(kExtra.Data().data(), kExtra.Size());
}

void QdItemChangeEvent::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(iKind);
  stream.Pop(i64Flags);
  stream.Pop(kTargetGuid);
  stream.Pop(kSecondGuid);
  kAfter.ReadFromPacket(stream);
  kBefore.ReadFromPacket(stream);
  uint32_t size = 0;
  // Without a readable count the old payload stays, because the swap below is not reached.
  if (!stream.PopCount(size, 1)) return;
  Kt::Stream extra;
  if (size != 0) {
    extra.Resize(size);
    stream.Pop(extra.Data().data(), size);
    extra.PosAdjust();
  }
  kExtra.Swap(extra);
}

uint64_t QdItemChangeEvent::MinWireSize() const {
  // The fixed 48 bytes are 4 + 8 + 16 + 16 + 4; payload bytes are left out because the payload may
  // be empty.
  return kFixedWireSize + kAfter.MinWireSize() + kBefore.MinWireSize();
}
