#pragma once
// The seal process that the item use opens.
#include <cstdint>

class IUISealPort {
 public:
  virtual ~IUISealPort() = default;

  // A seal scroll (use type 6) or unseal scroll (36) used.
  virtual void OpenSealWindow(int32_t useType, int32_t scrollNo) = 0;
};
