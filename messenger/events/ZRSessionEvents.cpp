/*
 * Builds the session and chat events and turns their fields into a byte stream and back. Each
 * EncodeFields writes the key first and then the members in a fixed order, and the matching
 * DecodeFields reads them in that same order, since nothing here tags a field. The encoders return
 * true; the decoders return the validity reported after the last read.
 */
#include "messenger/events/ZRSessionEvents.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"

CZRGSSessionMembersEvent::CZRGSSessionMembersEvent(uint32_t code) : CZRKeyedEvent(code, 0) {}

CZRGSSessionMembersEvent::CZRGSSessionMembersEvent(uint32_t code, uint32_t key, const CZRSessionInfo& session,
                                                   const std::vector<CZRSessionMemberInfo>& members, uint32_t flag)
    : CZRKeyedEvent(code, key), m_members(members), m_flag(flag) {
  m_session.CopyFrom(session);
}

bool CZRGSSessionMembersEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  m_session.Encode(buffer);
  EncodeZRList(encoder, buffer, m_members);
  // One byte is sent of the 32-bit flag, so 1 arrives as 1, but 0x102 would arrive as 2.
  encoder.WriteU8(static_cast<uint8_t>(m_flag));
  return true;
}

// The reads run through without a check between them, so after false the members may be partly
// replaced and should not be used.
bool CZRGSSessionMembersEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  m_session.Decode(buffer);
  DecodeZRList(decoder, buffer, m_members, "session members");
  m_flag = decoder.ReadU8();
  return decoder.IsValid();
}

bool CZRGSSessionCreatedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  // The shared part goes first; the second flag must stay behind it, because DecodeFields expects
  // it as the last byte.
  CZRGSSessionMembersEvent::EncodeFields(encoder, buffer);
  encoder.WriteU8(static_cast<uint8_t>(m_secondFlag));
  return true;
}

bool CZRGSSessionCreatedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  // The base's answer is not kept, as validity is asked again below, after the extra byte has been
  // read.
  CZRGSSessionMembersEvent::DecodeFields(decoder, buffer);
  m_secondFlag = decoder.ReadU8();
  return decoder.IsValid();
}

CZRGSInviteRejectedEvent::CZRGSInviteRejectedEvent() : CZRKeyedEvent(kCode, 0) {}

CZRGSInviteRejectedEvent::CZRGSInviteRejectedEvent(uint32_t key, const CZRSessionInfo& session,
                                                   const char16_t* firstText, const char16_t* secondText,
                                                   uint32_t value)
    : CZRKeyedEvent(kCode, key), m_value(value) {
  m_session.CopyFrom(session);
  // The arrays hold 32 units, so a 40-unit text keeps 31 and its terminator.
  CopyZRText(m_firstText, firstText);
  CopyZRText(m_secondText, secondText);
}

bool CZRGSInviteRejectedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  m_session.Encode(buffer);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_secondText);
  // Unlike the flags of the other events, this value travels with all 32 bits, so 0x102 comes back
  // unchanged.
  encoder.WriteU32(m_value);
  return true;
}

bool CZRGSInviteRejectedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  m_session.Decode(buffer);
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_secondText);
  m_value = decoder.ReadU32();
  return decoder.IsValid();
}

CZRCSChatMessageReceivedEvent::CZRCSChatMessageReceivedEvent() : CZRKeyedEvent(kCode, 0) {}

CZRCSChatMessageReceivedEvent::CZRCSChatMessageReceivedEvent(uint32_t key, const CZRChatMessage& message,
                                                             uint32_t flag)
    : CZRKeyedEvent(kCode, key), m_flag(flag) {
  m_message.CopyFrom(message);
}

bool CZRCSChatMessageReceivedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  m_message.Encode(buffer);
  encoder.WriteU8(static_cast<uint8_t>(m_flag));
  return true;
}

bool CZRCSChatMessageReceivedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  m_message.Decode(buffer);
  m_flag = decoder.ReadU8();
  return decoder.IsValid();
}
