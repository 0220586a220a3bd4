/*
 * Writes and reads a log's registration as a fixed field sequence. Both functions must keep the
 * same order, since nothing in the stream names a field.
 */
#include "base/log/tagInitLogDesc.h"

void tagInitLogDesc::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_dwLogID);
  stream.Push(m_dwOutputFlags);
  stream.Push(m_dwConsoleAttribute);
  stream.Push(m_kFolder);
  stream.Push(m_kLogName);
  stream.Push(m_kLocaleName);
  stream.Push(m_iMaxLevel);
}

// Stops at the first field that fails; those before it keep the values just read.
bool tagInitLogDesc::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(m_dwLogID) && stream.Pop(m_dwOutputFlags) && stream.Pop(m_dwConsoleAttribute) &&
         stream.Pop(m_kFolder) && stream.Pop(m_kLogName) && stream.Pop(m_kLocaleName) && stream.Pop(m_iMaxLevel);
}
