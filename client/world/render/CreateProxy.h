#pragma once
// Hands a newly made object out as the interface its users hold: the
// drawer factories make a drawer and give back only its DrawBound.
#include <utility>

namespace Lumvexa::Tools {

template <typename T, typename Interface>
class CreateProxy {
 public:
  template <typename... Args>
  static Interface* Create(Args&&... kArgs) {
    return (new T(std::forward<Args>(kArgs)...))->GetInterface();
  }
  Interface* GetInterface() { return static_cast<T*>(this); }
};

}  // namespace Lumvexa::Tools
