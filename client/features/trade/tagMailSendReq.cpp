/*
 * Writes a letter to send; the item goes as its position, not as a full record.
 */
#include "client/features/trade/tagMailSendReq.h"

#include "base/text/Stream.h"

void tagMailSendReq::WriteSendReq(Kt::Stream& kPacket) const {
  kPacket.Push(kPacketType);
  kPacket.Push(m_kPostBoxGuid);
  kPacket.Push(m_kReceiver);
  kPacket.Push(m_kTitle);
  kPacket.Push(m_kContents);
  kPacket.Push(m_kItemPos);
  kPacket.Push(m_i64Money);
  kPacket.Push(m_byPayment);
}
