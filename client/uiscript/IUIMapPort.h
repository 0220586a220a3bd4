#pragma once
// What the box answers ask of the map windows' network calls.
#include <cstdint>

class IUIMapPort {
 public:
  virtual ~IUIMapPort() = default;

  virtual void DisconnectFromServer(int32_t reason) = 0;
  virtual void RecentMapMove() = 0;
};
