#include "messenger/events/ZRFriendEvents.h"

#include "messenger/object/ZRText.h"
#include "messenger/util/ZRClientUtil.h"

CZRNoteInstantMsgEvent::CZRNoteInstantMsgEvent(const CZRNoteInfo2& note) : CZRNoteInstantMsgEvent() {
  m_record.CopyFrom(CZRNoteInfo(note));
}

CZRGuildOnlineInfoEvent::CZRGuildOnlineInfoEvent(const CZRGuildOnlineInfoEx& guild) : CZRGuildOnlineInfoEvent() {
  m_record = CZRGuildOnlineInfo(guild);
}

CZRInviteVirtualUserEvent::CZRInviteVirtualUserEvent() : CZREvent(kCode, 1) {}

CZRInviteVirtualUserEvent::CZRInviteVirtualUserEvent(uint32_t keyLow, uint32_t keyHigh, const uint32_t (&values)[6],
                                                     const char16_t* firstText, const char16_t* secondText)
    : CZRInviteVirtualUserEvent() {
  m_key = MakeKey64(keyHigh, keyLow);
  m_value1 = values[0];
  m_value2 = values[1];
  m_value3 = values[2];
  m_value4 = values[3];
  m_value5 = values[4];
  m_value6 = values[5];
  CopyZRText(m_firstText, firstText);
  CopyZRText(m_secondText, secondText);
}

bool CZRInviteVirtualUserEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU64(m_key);
  for (uint32_t value : {m_value1, m_value2, m_value3, m_value4, m_value5, m_value6}) encoder.WriteU32(value);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_secondText);
  encoder.WriteWideString(m_thirdText);
  return true;
}

bool CZRInviteVirtualUserEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_key = decoder.ReadU64();
  for (uint32_t* value : {&m_value1, &m_value2, &m_value3, &m_value4, &m_value5, &m_value6}) *value = decoder.ReadU32();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_secondText);
  ReadZRText(decoder, m_thirdText);
  return decoder.IsValid();
}

void EncodeZRAvatarWithFlag(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer, uint32_t flag,
                            const CZRAvatarFullInfo& avatar) {
  encoder.WriteU8(static_cast<uint8_t>(flag));
  if (flag != 0) avatar.Encode(buffer);
}

void DecodeZRAvatarWithFlag(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer, uint32_t& flag,
                            CZRAvatarFullInfo& avatar) {
  flag = decoder.ReadU8();
  if (flag != 0) avatar.Decode(buffer);
}

CZRRealFriendInfoChangedEvent::CZRRealFriendInfoChangedEvent(uint32_t value, const CZRRealFriendInfo* friendInfo)
    : CZREvent(kCode, 1), m_value(value) {
  if (friendInfo != nullptr) m_friend.CopyFrom(*friendInfo);
}

bool CZRRealFriendInfoChangedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_value);
  m_friend.Encode(buffer);
  EncodeZRAvatarWithFlag(encoder, buffer, m_avatarFlag, m_avatar);
  return true;
}

bool CZRRealFriendInfoChangedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_value = decoder.ReadU32();
  m_friend.Decode(buffer);
  DecodeZRAvatarWithFlag(decoder, buffer, m_avatarFlag, m_avatar);
  return decoder.IsValid();
}

CZRVirtualFriendInfoChangedEvent::CZRVirtualFriendInfoChangedEvent(uint32_t value,
                                                                   const CZRVirtualFriendInfo* friendInfo)
    : CZREvent(kCode, 1), m_value(value) {
  if (friendInfo != nullptr) m_friend.CopyFrom(*friendInfo);
}

bool CZRVirtualFriendInfoChangedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_value);
  m_friend.Encode(buffer);
  return true;
}

bool CZRVirtualFriendInfoChangedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_value = decoder.ReadU32();
  m_friend.Decode(buffer);
  return decoder.IsValid();
}

CZRFriendInfoChangedEvent::CZRFriendInfoChangedEvent() : CZREvent(kCode, 1) {}

CZRFriendInfoChangedEvent::CZRFriendInfoChangedEvent(const CZRFriendInfo& friendInfo, uint32_t avatarFlag,
                                                     const CZRAvatarFullInfo* avatar)
    : CZRFriendInfoChangedEvent() {
  m_friend.CopyFrom(friendInfo);
  m_avatarFlag = avatarFlag;
  if (avatarFlag != 0 && avatar != nullptr) m_avatar.CopyFrom(*avatar);
}

bool CZRFriendInfoChangedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  m_friend.Encode(buffer);
  EncodeZRAvatarWithFlag(encoder, buffer, m_avatarFlag, m_avatar);
  return true;
}

bool CZRFriendInfoChangedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_friend.Decode(buffer);
  DecodeZRAvatarWithFlag(decoder, buffer, m_avatarFlag, m_avatar);
  return decoder.IsValid();
}

CZRGuildChatMessageEvent::CZRGuildChatMessageEvent() : CZREvent(kCode, 1) {}

CZRGuildChatMessageEvent::CZRGuildChatMessageEvent(const SKeys& keys, const CZRChatMessage& message)
    : CZRGuildChatMessageEvent() {
  m_firstKey = keys.firstKey;
  m_secondKey = keys.secondKey;
  m_value = keys.value;
  m_message.CopyFrom(message);
}

bool CZRGuildChatMessageEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU64(m_firstKey);
  encoder.WriteU64(m_secondKey);
  encoder.WriteU8(static_cast<uint8_t>(m_value));
  m_message.Encode(buffer);
  return true;
}

bool CZRGuildChatMessageEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_firstKey = decoder.ReadU64();
  m_secondKey = decoder.ReadU64();
  m_value = decoder.ReadU8();
  m_message.Decode(buffer);
  return decoder.IsValid();
}
