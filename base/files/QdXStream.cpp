/*
 * Moves the write and read positions; a position equal to Size() is accepted, leaving no space.
 */
#include "base/files/QdXStream.h"

namespace Kt {

bool QdXStream::SetWritePos(uint32_t position) {
  if (position > Size()) return false;
  m_writePos = position;
  return true;
}

bool QdXStream::SetReadPos(uint32_t position) {
  if (position > Size()) return false;
  m_readPos = position;
  return true;
}

}  // namespace Kt
