#pragma once
// Message blocks of the service handlers: receive chains and queued frames.
#include <ace/Message_Block.h>

#include <cstddef>

#include "base/util/HResult.h"

namespace Tesk {

// A data block of the given size; E_FAIL, block null, when it cannot be made.
Kt::HRESULT AllocBlock(ACE_Message_Block*& block, size_t size);
// Deletes every block of a chain and leaves the pointer null.
void ReleaseBlocks(ACE_Message_Block*& head);

}  // namespace Tesk
