#pragma once
// One piece of a breakable stack as the stack sees it: the map object that
// carries it implements it.
#include <cstdint>
#include <string>

#include "engine/system/NiPoint3.h"

class IBreakableObject {
 public:
  virtual ~IBreakableObject() = default;

  virtual int32_t GetStackIndex() const = 0;
  virtual float GetStackHeight() const = 0;
  // The scale of the model's root; 1 without one.
  virtual float GetRootScale() const = 0;
  virtual NiPoint3 GetPos() const = 0;
  virtual void SetPosition(const NiPoint3& kPos) = 0;
  // Queues the action with the point as its point parameter 0.
  virtual void ReserveTransitAction(const std::string& kAction, const NiPoint3& kPoint) = 0;
};
