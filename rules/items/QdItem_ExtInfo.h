#pragma once
// An item's typed extension, selected by the item's state byte; the item
// owns it exclusively.
#include <cstdint>

namespace Kt {
class Stream;
}

class QdItem_ExtInfo {
 public:
  virtual ~QdItem_ExtInfo() = default;
  // The item state this extension belongs to.
  virtual uint8_t Type() const = 0;
  virtual void WriteToPacket(Kt::Stream& stream) const = 0;
  virtual bool ReadFromPacket(Kt::Stream& stream) = 0;
  // The record with a whole enchant block in front of it.
  virtual uint32_t MinRecordSizeEx() const { return MinRecordSize() + 32; }
  virtual uint32_t MinRecordSize() const = 0;
  // Copies this extension's values into one of the same class; false otherwise.
  virtual bool CopyTo(QdItem_ExtInfo& other) const = 0;
};
