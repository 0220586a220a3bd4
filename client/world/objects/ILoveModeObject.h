#pragma once
// A love-mode object of the map (world objects of kind 26): its number and
// the state the server sets.
#include <cstdint>

class ILoveModeObject {
 public:
  static constexpr int32_t kObjectKind = 26;
  virtual ~ILoveModeObject() = default;
  virtual int32_t GetObjectNo() const = 0;
  virtual void SetObjectState(uint8_t state) = 0;
};
