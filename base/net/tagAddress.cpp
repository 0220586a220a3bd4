/*
 * Turns address texts into the network-order IP and back, tests network membership and moves the
 * IP and port through a stream. Only the membership test looks up host names; Set() takes dotted
 * texts alone.
 */
#include "base/net/tagAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include "base/text/Stream.h"

namespace Tesk {
namespace {

// A dotted text directly, else the first IPv4 address of a host-name lookup.
bool Resolve(const std::string& text, uint32_t& ip) {
  in_addr addr{};
  if (inet_pton(AF_INET, text.c_str(), &addr) == 1) {
    ip = addr.s_addr;
    return true;
  }
  addrinfo hints{};
  // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
  ip = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return true;
}

}  // namespace

void tagAddress::Set(const std::string& ip, uint16_t port) {
  // inet_addr gives INADDR_NONE for a text it cannot read, as on Windows.
  if (!ip.empty()) IP = inet_addr(ip.c_str());
  Port = port;
}

bool tagAddress::IsValid() const { return IP != 0 && !IPText().empty() && Port != 0; }

bool tagAddress::IsInNetwork(const std::string& network, const std::string& mask) const {
  if (network.empty()) return false;
  uint32_t net = 0;
  uint32_t bits = 0;
  if (!Resolve(network, net)) return false;
  if (!mask.empty() && !Resolve(mask, bits)) return false;
  return (IP & bits) == net;
}

std::string tagAddress::IPText() const {
  in_addr addr{};
  addr.s_addr = IP;
  char text[INET_ADDRSTRLEN] = {};
  if (inet_ntop(AF_INET, &addr, text, sizeof(text)) == nullptr) return "NoneIP";
  return text;
}

void tagAddress::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(IP);
  stream.Push(Port);
}

bool tagAddress::ReadFromPacket(Kt::Stream& stream) {
  // Both reads run before the results are combined, so each value that is there gets stored.
  const bool ip = stream.Pop(IP);
  const bool port = stream.Pop(Port);
  return ip && port;
}

std::string tagAddress::Text() const { return IPText() + ":" + std::to_string(Port); }

}  // namespace Tesk
