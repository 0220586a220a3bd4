/*
 * Stores received bytes in a linked chain of message blocks and hands them out from the front. A
 * reader obtains the tail block from ReadBlock and fills its free space, while the two extraction
 * methods share one walk that checks the total first, passes on each piece and then frees drained
 * blocks at the head. The chain owns its blocks until they are dropped or released.
 */
#include "net/core/CRecvChain.h"

#include <algorithm>
#include <cstring>

#include "net/core/MessageBlocks.h"

namespace Tesk {

CRecvChain::~CRecvChain() { Release(); }

ACE_Message_Block* CRecvChain::ReadBlock() {
  if (m_pkRecvBlock == nullptr && AllocBlock(m_pkRecvBlock, kFirstBlockSize) != 0) return nullptr;
  ACE_Message_Block* last = m_pkRecvBlock;
  while (last->cont() != nullptr) last = last->cont();
  if (last->space() != 0) return last;
  ACE_Message_Block* next = nullptr;
  if (AllocBlock(next, kNextBlockSize) != 0) return nullptr;
  last->cont(next);
  return next;
}

bool CRecvChain::ReadRecvBytes(void* destination, size_t count, bool consume) {
  auto* out = static_cast<uint8_t*>(destination);
  return TakeRecvBytes(count, consume, [&out](const char* bytes, size_t length) {
    std::memcpy(out, bytes, length);
    out += length;
  });
}

bool CRecvChain::AppendRecvBytes(Kt::StreamBuffer& out, size_t count) {
  return TakeRecvBytes(count, true, [&out](const char* bytes, size_t length) {
    if (length != 0) std::memcpy(out.Append(length), bytes, length);
  });
}

template <class Take>
bool CRecvChain::TakeRecvBytes(size_t count, bool consume, Take take) {
  // Checked before anything is handed out, so a short chain yields no partial result. With blocks
  // holding 512 and 100 bytes, a count of 600 takes 512 and then 88; consuming leaves 12 in the
  // second.
  if (BufferedBytes() < count) return false;
  for (ACE_Message_Block* block = m_pkRecvBlock; count != 0 && block != nullptr; block = block->cont()) {
    const size_t length = std::min(count, block->length());
    take(block->rd_ptr(), length);
    if (consume) block->rd_ptr(length);
    count -= length;
  }
  DropReadBlocks();
  return true;
}

uint64_t CRecvChain::BufferedBytes() const {
  uint64_t total = 0;
  for (const ACE_Message_Block* block = m_pkRecvBlock; block != nullptr; block = block->cont()) {
    total += block->length();
  }
  return total;
}

void CRecvChain::Release() { ReleaseBlocks(m_pkRecvBlock); }

void CRecvChain::DropReadBlocks() {
  // An empty head goes even if it still has free space; the next ReadBlock then starts again with
  // a first-size block.
  while (m_pkRecvBlock != nullptr && m_pkRecvBlock->length() == 0) {
    ACE_Message_Block* next = m_pkRecvBlock->cont();
    // Unlinked first, because releasing a message block also releases its continuation.
    m_pkRecvBlock->cont(nullptr);
    m_pkRecvBlock->release();
    m_pkRecvBlock = next;
  }
}

}  // namespace Tesk
