#pragma once
// A house unit (a kind of player unit): its owner and its parts.
#include <cstdint>
#include <string>

namespace Kt {
class GUID;
}

class IDispatchMyHome {
 public:
  virtual ~IDispatchMyHome() = default;

  virtual const Kt::GUID& GetGuid() = 0;
  virtual void SetOwner(const Kt::GUID& owner, const std::wstring& name) = 0;
  // False for a part the house does not have.
  virtual bool SetPartItem(uint32_t part, int32_t itemNo) = 0;
};
