#include "net/core/MessageBlocks.h"

#include <new>

namespace Tesk {

Kt::HRESULT AllocBlock(ACE_Message_Block*& block, size_t size) {
  block = new (std::nothrow) ACE_Message_Block(size);
  if (block != nullptr && block->size() < size) {
    // The block exists but its buffer could not be allocated.
    block->release();
    block = nullptr;
  }
  return block != nullptr ? 0 : Kt::E_FAIL;
}

void ReleaseBlocks(ACE_Message_Block*& head) {
  while (head != nullptr) {
    ACE_Message_Block* next = head->cont();
    head->cont(nullptr);
    head->release();
    head = next;
  }
}

}  // namespace Tesk
