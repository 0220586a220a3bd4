#pragma once
// What the box answers ask of the content entry windows.
#include <cstdint>

class IUIContentPort {
 public:
  virtual ~IUIContentPort() = default;

  // The system inventory's request for an entry.
  virtual void SystemInventoryRequest(int32_t value) = 0;
};
