#pragma once
// What the box answers ask of the mission windows.
#include <cstdint>

class IUIMissionPort {
 public:
  virtual ~IUIMissionPort() = default;

  virtual void SendCommand13497(int32_t value) = 0;
  virtual void SendCommand13507(int32_t value) = 0;
  virtual void SendCommand13514() = 0;
  virtual void SetExpeditionCloseRequest(int32_t request) = 0;
};
