/*
 * Builds the type-to-case table and guards its filling.
 */
#include "client/net/PacketRouter.h"

#include "engine/system/NiLogger.h"

// With 0x10000 slots every 16-bit type is a valid index, so look-ups need no range check.
PacketRouter::PacketRouter() : cases_(0x10000, nullptr) {}

bool PacketRouter::Register(uint16_t type, PacketCase handler) {
  if (frozen_) {
    NiLogger("[PacketRouter] type %u registered after start-up\n", static_cast<unsigned>(type));
    return false;
  }
  // The first case registered stays in place; a null handler is refused with the same log line.
  if (handler == nullptr || cases_[type] != nullptr) {
    NiLogger("[PacketRouter] type %u registered twice\n", static_cast<unsigned>(type));
    return false;
  }
  cases_[type] = handler;
  return true;
}
