#pragma once
// One change of one inventory position (or of a record kept beside the
// inventory), as the item-change notification carries it: the event kind,
// the change's flag set, two GUIDs, the item after and before the change
// and a kind-specific payload. The two flag bytes are not on the wire.
#include <cstdint>
#include <list>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/QdItemWrapper.h"

class QdItemChangeEvent {
 public:
  static constexpr int32_t kInserted = 1;
  static constexpr int32_t kChanged = 2;
  static constexpr int32_t kRemoved = 3;
  static constexpr int32_t kNewPetInserted = 49;
  // The flag copied into the second flag byte.
  static constexpr uint64_t kMarkedFlag = 0x400000;
  // Kind, flags, two GUIDs and the payload's count.
  static constexpr uint64_t kFixedWireSize = 48;

  QdItemChangeEvent() = default;
  QdItemChangeEvent(int32_t kind, uint64_t flags, const Kt::GUID& target, const Kt::GUID& second,
                    const QdItemWrapper& before, const QdItemWrapper& after)
      : iKind(kind),
        i64Flags(flags),
        kTargetGuid(target),
        kSecondGuid(second),
        kAfter(after),
        kBefore(before),
        byFlag2((flags & kMarkedFlag) != 0 ? 1 : 0) {}

  int32_t GetKind() const { return iKind; }
  void SetKind(int32_t kind) { iKind = kind; }
  uint64_t GetFlags() const { return i64Flags; }
  void SetFlags(uint64_t flags) { i64Flags = flags; }
  const Kt::GUID& GetTargetGuid() const { return kTargetGuid; }
  const QdItemWrapper& GetItemAfter() const { return kAfter; }
  const QdItemWrapper& GetItemBefore() const { return kBefore; }
  void SetFlagByte1(uint8_t value) { byFlag1 = value; }
  void SetFlagByte2(uint8_t value) { byFlag2 = value; }

  void WriteToPacket(Kt::Stream& stream) const;
  // Reads every field in its order; a field that cannot be read keeps its
  // value and the read goes on, so a short packet leaves defaults behind.
  void ReadFromPacket(Kt::Stream& stream);
  // The fewest bytes the event takes on the wire (112 for a new event).
  uint64_t MinWireSize() const;

  int32_t iKind = 0;
  uint64_t i64Flags = 0;
  Kt::GUID kTargetGuid;
  Kt::GUID kSecondGuid;
  QdItemWrapper kAfter;
  QdItemWrapper kBefore;
  uint8_t byFlag1 = 1;
  uint8_t byFlag2 = 0;
  Kt::Stream kExtra;
};

using CONT_ITEM_CHANGE_EVENT = std::list<QdItemChangeEvent>;
