#pragma once
// The packets the client sends while the object lives, whole (type first);
// the network is switched on for them.
#include <cstdint>
#include <vector>

class PacketCapture {
 public:
  PacketCapture();
  ~PacketCapture();
  PacketCapture(const PacketCapture&) = delete;
  PacketCapture& operator=(const PacketCapture&) = delete;

  static std::vector<std::vector<uint8_t>>& Sent();

 private:
  uint8_t m_ucSavedFlags = 0;
};
