#pragma once
// Every packet type the client has a case for, in ascending order. A listed
// type whose case has not been registered yet is unhandled like any unknown
// type, but logged once, so a missing group shows in the log.
#include <array>
#include <cstdint>

const std::array<uint16_t, 416>& HandledPacketTypes();
