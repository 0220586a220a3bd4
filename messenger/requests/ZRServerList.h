#pragma once
// The server lists of the server-information requests: a u32 count, then
// each entry's two values, address and port in a row, without frames.
#include <vector>

class CZRSerializableDecoder;
class CZRSerializableEncoder;
class CZRServerEntry;

void EncodeZRServerList(CZRSerializableEncoder& encoder, const std::vector<CZRServerEntry>& list);
// Appends the entries read to the list; reads none when the count cannot
// fit in what is left of the frame.
void DecodeZRServerList(CZRSerializableDecoder& decoder, std::vector<CZRServerEntry>& list);
