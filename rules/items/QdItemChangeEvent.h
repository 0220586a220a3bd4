#pragma once
// One change of one inventory position, as a container describes it for the
// item-change notification.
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
  // The cause bit copied into the cause-mark byte.
  static constexpr uint64_t kMarkedCause = 0x400000;

  QdItemChangeEvent() = default;
  QdItemChangeEvent(int32_t type, uint64_t cause, const Kt::GUID& owner, const Kt::GUID& unit,
                    const QdItemWrapper& before, const QdItemWrapper& after)
      : iType(type),
        iCause(cause),
        kOwnerGuid(owner),
        kUnitGuid(unit),
        kAfter(after),
        kBefore(before),
        byCauseMark((cause & kMarkedCause) != 0 ? 1 : 0) {}

  int32_t iType = 0;
  uint64_t iCause = 0;
  Kt::GUID kOwnerGuid;
  Kt::GUID kUnitGuid;
  QdItemWrapper kAfter;
  QdItemWrapper kBefore;
  uint8_t byValid = 1;
  uint8_t byCauseMark = 0;
  Kt::Stream kExtra;
};

using CONT_ITEM_CHANGE_EVENT = std::list<QdItemChangeEvent>;
