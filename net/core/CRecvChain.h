#pragma once
// The bytes a service handler has received but not yet cut into frames: a
// chain of message blocks, reads filling the free space of the last one.
// The first block holds 512 bytes, every later one 8192; blocks whose bytes
// are all consumed leave the head at once. Used by one read completion at a
// time, so it takes no lock.
#include <ace/Message_Block.h>

#include <cstddef>
#include <cstdint>

#include "base/text/StreamBuffer.h"

namespace Tesk {

class CRecvChain {
 public:
  static constexpr size_t kFirstBlockSize = 512;
  static constexpr size_t kNextBlockSize = 8192;

  CRecvChain() = default;
  CRecvChain(const CRecvChain&) = delete;
  CRecvChain& operator=(const CRecvChain&) = delete;
  ~CRecvChain();

  // The block the next read fills: the last one, or a new one when the
  // chain is empty or the last block is full. Null when no block can be
  // allocated.
  ACE_Message_Block* ReadBlock();

  // Copies the first count bytes into the destination; false, copying
  // nothing, when fewer are buffered. With consume they leave the chain.
  bool ReadRecvBytes(void* destination, size_t count, bool consume);
  // Appends the first count bytes to out, without filling its new room
  // first, and consumes them; false, taking nothing, when fewer are
  // buffered.
  bool AppendRecvBytes(Kt::StreamBuffer& out, size_t count);
  uint64_t BufferedBytes() const;
  void Release();

  const ACE_Message_Block* Head() const { return m_pkRecvBlock; }

 private:
  // Hands the first count bytes, block by block, to take(bytes, length).
  template <class Take>
  bool TakeRecvBytes(size_t count, bool consume, Take take);
  void DropReadBlocks();

  ACE_Message_Block* m_pkRecvBlock = nullptr;
};

}  // namespace Tesk
