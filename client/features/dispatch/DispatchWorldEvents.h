#pragma once
// The world events' notices handed to the client's mirrors: object states
// to the loaded world's objects (dropped between maps), event states to the
// program's world events.
#include "client/net/ports/IWorldEventPort.h"

class DispatchWorldEvents : public IWorldEventPort {
 public:
  void ApplyObjectState(const QdWEClientObjectState& state) override;
  void ApplyEventState(const SWorldEventState& state) override;
};
