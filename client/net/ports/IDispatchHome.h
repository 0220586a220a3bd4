#pragma once
// The house interior of the loaded map.
#include <cstdint>

class IDispatchMyHome;

namespace Kt {
class GUID;
}

class IDispatchHome {
 public:
  virtual ~IDispatchHome() = default;

  // The house unit owning the interior; null GUID when none.
  virtual Kt::GUID GetOwnerGuid() = 0;
  virtual void PlaceFurniture(const Kt::GUID& item) = 0;
  virtual void RemoveFurniture(const Kt::GUID& item, int32_t itemNo) = 0;
  virtual void AttachOwner(IDispatchMyHome& owner) = 0;
  virtual void Build() = 0;
};
