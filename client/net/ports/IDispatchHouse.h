#pragma once
// A house object of a house town.
#include <cstdint>

#include "base/util/POINT3.h"

class QdBase_Item;

namespace Kt {
class GUID;
}

class IDispatchHouse {
 public:
  virtual ~IDispatchHouse() = default;

  // Places or refreshes an exterior part from the owner's inventory.
  virtual void UpdateExteriorItem(const Kt::GUID& item) = 0;
  virtual void RemoveExteriorItem(const QdBase_Item& item) = 0;
  virtual void EquipExteria(int32_t itemNo, const POINT3& pos, float angle) = 0;
};
