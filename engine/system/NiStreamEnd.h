#pragma once
// Where a stream's input ends, for readers that check a stored size before
// reading it: a memory stream's size or a file's size, unknown for others.
#include <cstdint>

class NiBinaryStream;

// The absolute position past which the stream holds nothing; UINT32_MAX
// when the stream cannot tell.
uint32_t NiStreamInputEnd(NiBinaryStream& kStream);
// The bytes from the current position to that end; UINT32_MAX when unknown.
uint32_t NiStreamBytesLeft(NiBinaryStream& kStream);
