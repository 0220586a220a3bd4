#pragma once
// Byte blocks of requests: held on the heap with only the bytes in use, so
// that large blocks never sit on a caller's stack.
#include <cstdint>
#include <vector>

class CZRSerializableDecoder;
class CZRSerializableEncoder;

// Keeps at most max bytes of the source; null keeps none.
void SetZRBlock(std::vector<uint8_t>& block, const uint8_t* bytes, uint32_t length, uint32_t max);
// Reads a block, keeping at most max bytes and moving past all of it.
void ReadZRBlock(CZRSerializableDecoder& decoder, std::vector<uint8_t>& block, uint32_t max);
// Writes the block's count and bytes; an empty block is the count 0.
void WriteZRBlock(CZRSerializableEncoder& encoder, const std::vector<uint8_t>& block);
