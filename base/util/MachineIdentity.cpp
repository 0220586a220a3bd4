/*
 * Finds a hardware address in the system's adapter list and an IPv4 address by resolving the
 * host's own name. Both functions clear their output first, so a failure leaves zeros, and both
 * copy what they need before freeing the system's list.
 */
#include "base/util/MachineIdentity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <unistd.h>

#include <cstring>

namespace Kt {
namespace {

constexpr size_t kHardwareAddressSize = 6;
// The host name buffer of the resolving call.
constexpr size_t kHostNameSize = 100;

bool IsHardwareAdapter(const ifaddrs& entry) {
  // An entry may carry no address at all. An adapter appears once per address, and the AF_PACKET
  // entry is the one that holds the hardware address.
  if (entry.ifa_addr == nullptr || entry.ifa_addr->sa_family != AF_PACKET) return false;
  if ((entry.ifa_flags & IFF_LOOPBACK) != 0) return false;
  const auto* link = reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
  // GetMacAddress copies exactly this many bytes, so addresses of another length are passed over.
  return link->sll_halen == kHardwareAddressSize;
}

}  // namespace

HRESULT GetMacAddress(uint8_t (&address)[8]) {
  std::memset(address, 0, sizeof(address));
  ifaddrs* adapters = nullptr;
  if (getifaddrs(&adapters) != 0) return E_FAIL;
  // Each adapter overwrites the one before: the last one is the result.
  for (const ifaddrs* entry = adapters; entry != nullptr; entry = entry->ifa_next) {
    if (!IsHardwareAdapter(*entry)) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    std::memcpy(address, link->sll_addr, kHardwareAddressSize);
  }
  freeifaddrs(adapters);
  return 0;
}

HRESULT GetLocalIP(uint32_t& address) {
  address = 0;
  char name[kHostNameSize] = {};
  if (gethostname(name, sizeof(name)) != 0) return E_FAIL;
  // gethostname need not terminate a name it had to cut short.
  name[sizeof(name) - 1] = '\0';

  addrinfo hints{};
  // Limits the answers to IPv4, which the cast to sockaddr_in below relies on.
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr) return E_FAIL;
  address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return 0;
}

}  // namespace Kt
