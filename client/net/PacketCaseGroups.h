#pragma once
// The case groups registered at start-up. A group registers its types with
// RegisterPacketCases and answers false when one was refused. To add one,
// declare `bool RegisterXxxCases(PacketRouter&)` beside its cases and put it
// in the list of PacketCaseGroups.cpp.
#include <cstdint>
#include <initializer_list>

#include "client/net/PacketCase.h"

class PacketRouter;

using PacketCaseGroup = bool (*)(PacketRouter& router);

// Every group in order; false when any registration was refused.
bool RegisterPacketCaseGroups(PacketRouter& router);

// One case for each of the types; false when any was refused (the others
// are still registered, so the log names every duplicate).
bool RegisterPacketCases(PacketRouter& router, std::initializer_list<uint16_t> types, PacketCase handler);
