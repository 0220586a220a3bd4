#pragma once
// What identifies this machine to the servers: a hardware address and the
// host's IPv4 address.
#include <cstdint>

#include "base/util/HResult.h"

namespace Kt {

// Bytes 0-5 receive the hardware address of the last network adapter (the
// loopback adapter does not count), bytes 6 and 7 stay 0; all zero when
// there is none. E_FAIL when the adapters cannot be listed, else 0.
HRESULT GetMacAddress(uint8_t (&address)[8]);

// The first IPv4 address of the host's name, in network byte order; 0 and
// E_FAIL when the name cannot be had or resolved, else 0.
HRESULT GetLocalIP(uint32_t& address);

}  // namespace Kt
