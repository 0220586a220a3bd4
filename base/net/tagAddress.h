#pragma once
// An IPv4 address and port as the network core passes them around: the
// address in network byte order as the socket layer holds it, the port in
// host order.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

namespace Tesk {

struct tagAddress {
  tagAddress() = default;
  tagAddress(const std::string& ip, uint16_t port) { Set(ip, port); }

  // The socket layer's reading of a dotted text (an empty text leaves IP as
  // it is); the port in any case.
  void Set(const std::string& ip, uint16_t port);
  // IP non-zero, its text non-empty and Port non-zero.
  bool IsValid() const;

  // Whether IP masked with the mask lies in the network. Each text is a
  // dotted address or a host name (its first address); an empty mask is 0.
  // False for an empty network text or a text that does not resolve.
  bool IsInNetwork(const std::string& network, const std::string& mask) const;

  // Dotted text of IP, "NoneIP" when the socket layer gives none.
  std::string IPText() const;
  // IPText, ":" and the port: the form of the log lines.
  std::string Text() const;

  // IP (4 bytes), then Port (2 bytes). A missing value keeps its old one;
  // the read is true when both were there.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  bool operator==(const tagAddress& other) const { return IP == other.IP && Port == other.Port; }
  bool operator!=(const tagAddress& other) const { return !(*this == other); }
  bool operator<(const tagAddress& other) const {
    return IP != other.IP ? IP < other.IP : Port < other.Port;
  }

  uint32_t IP = 0;
  uint16_t Port = 0;
};

}  // namespace Tesk
