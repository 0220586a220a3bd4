#pragma once
// The client mirrors of the world events and of the objects they change.
class QdWEClientObjectState;
struct SWorldEventState;

class IWorldEventPort {
 public:
  virtual ~IWorldEventPort() = default;

  // The object of the record's ID takes its state; an unknown ID is logged.
  virtual void ApplyObjectState(const QdWEClientObjectState& state) = 0;
  virtual void ApplyEventState(const SWorldEventState& state) = 0;
};
