#pragma once
// Builds the event a code names, empty or read from the library's block.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "messenger/object/CZREvent.h"

// Null for a code the table does not give or keeps out of the factory, and
// when memory runs out.
std::unique_ptr<CZREvent> CreateEventByCode(uint32_t code);

// The event read from the sealed block that came with the code; null when no
// event is built or the block does not hold a readable event frame. The block
// stays the caller's.
std::unique_ptr<CZREvent> DecodeEventByCode(uint32_t code, const uint8_t* block, size_t size);
