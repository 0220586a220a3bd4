/*
 * Reads a letter field by field with its item last, stopping at the first failure; a false result
 * leaves it partly filled.
 */
#include "client/features/trade/tagMailLetter.h"

#include "base/text/Stream.h"

bool tagMailLetter::ReadFromPacket(Kt::Stream& kPacket) {
  return kPacket.Pop(m_kGuid) && kPacket.Pop(m_i64Key) && kPacket.Pop(m_kSender) && kPacket.Pop(m_kTitle) &&
         kPacket.Pop(m_kContents) && kPacket.Pop(m_byFlags) && kPacket.Pop(m_byPayment) && kPacket.Pop(m_i64Money) &&
         kPacket.Pop(m_kExpireTime) && m_kItem.ReadFromPacket(kPacket);
}
