/*
 * Builds, encodes and decodes the whiteboard message, a data block behind a key, and the
 * peer-to-peer log-in reply with its key pair. Each decoder reads in the order of its encoder and
 * reports validity after the last read.
 */
#include "messenger/events/ZRTransferEvents.h"

#include "messenger/requests/ZRBlock.h"

CZRWSWhiteBoardMsgReceivedEvent::CZRWSWhiteBoardMsgReceivedEvent(uint32_t key, const uint8_t* data, uint32_t length)
    : CZRKeyedEvent(kCode, key) {
  SetZRBlock(m_data, data, length, kMaxData);
}

bool CZRWSWhiteBoardMsgReceivedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  WriteZRBlock(encoder, m_data);
  return true;
}

bool CZRWSWhiteBoardMsgReceivedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  // The constructor's cap applies to received blocks too.
  ReadZRBlock(decoder, m_data, kMaxData);
  return decoder.IsValid();
}

CZRP2PLoginReplyEvent::CZRP2PLoginReplyEvent(uint32_t reply, const CZRKeyPair& peer)
    : CZREvent(kCode, 1), m_reply(reply), m_peer(peer) {}

bool CZRP2PLoginReplyEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  // This event has no key, so the plain CZREvent part goes first; DecodeFields must name the same
  // base.
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_reply);
  m_peer.Encode(encoder);
  return true;
}

bool CZRP2PLoginReplyEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_reply = decoder.ReadU32();
  m_peer.Decode(decoder);
  return decoder.IsValid();
}
