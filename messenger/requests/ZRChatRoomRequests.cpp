#include "messenger/requests/ZRChatRoomRequests.h"

#include <algorithm>

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/util/ZRClientUtil.h"

CZRCreateChatRoomFunc::CZRCreateChatRoomFunc() : CZRFunc(kCode, 1, 0) {}

CZRCreateChatRoomFunc::CZRCreateChatRoomFunc(uint32_t value1, uint32_t value2, const char16_t* firstText,
                                             const char16_t* longText, uint32_t value6, uint32_t value7,
                                             uint32_t value8, const char16_t* secondText, const char16_t* address,
                                             uint16_t port)
    : CZRCreateChatRoomFunc() {
  m_room.m_value1 = value1;
  m_room.m_value2 = value2;
  CopyZRText(m_room.m_firstText, firstText);
  CopyZRText(m_room.m_longText, longText);
  m_room.m_value6 = value6;
  m_room.m_value7 = value7;
  m_room.m_value8 = value8;
  CopyZRText(m_room.m_secondText, secondText);
  CopyZRText(m_address, address);
  m_port = port;
}

bool CZRCreateChatRoomFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_room.Encode(buffer);
    m_member.Encode(buffer);
    encoder.WriteWideString(m_address);
    encoder.WriteU16(m_port);
  }
  return true;
}

bool CZRCreateChatRoomFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_room.Decode(buffer);
    m_member.Decode(buffer);
    ReadZRText(decoder, m_address);
    m_port = decoder.ReadU16();
  }
  return decoder.IsValid();
}

CZRCreateChatRoomExFunc::CZRCreateChatRoomExFunc() : CZRFunc(kCode, 1, 0) {}

CZRCreateChatRoomExFunc::CZRCreateChatRoomExFunc(uint32_t value1, uint32_t value2Low, uint32_t value2High,
                                                 const char16_t* firstText, const char16_t* longText, uint32_t value7,
                                                 uint32_t value8, uint32_t value9, const char16_t* secondText,
                                                 const char16_t* address, uint16_t port, uint32_t last)
    : CZRCreateChatRoomExFunc() {
  m_room.m_value1 = value1;
  m_room.m_value2 = MakeKey64(value2High, value2Low);
  CopyZRText(m_room.m_firstText, firstText);
  CopyZRText(m_room.m_longText, longText);
  m_room.m_value7 = value7;
  m_room.m_value8 = value8;
  m_room.m_value9 = value9;
  CopyZRText(m_room.m_secondText, secondText);
  CopyZRText(m_address, address);
  m_port = port;
  m_last = last;
}

bool CZRCreateChatRoomExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_room.Encode(buffer);
    m_member.Encode(buffer);
    encoder.WriteWideString(m_address);
    encoder.WriteU16(m_port);
    encoder.WriteU32(m_last);
  }
  return true;
}

bool CZRCreateChatRoomExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_room.Decode(buffer);
    m_member.Decode(buffer);
    ReadZRText(decoder, m_address);
    m_port = decoder.ReadU16();
    m_last = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRJoinToChatRoomFunc::CZRJoinToChatRoomFunc() : CZRFunc(kCode, 1, 0) {}

CZRJoinToChatRoomFunc::CZRJoinToChatRoomFunc(uint32_t value2, uint32_t value3, const char16_t* secondText,
                                             const char16_t* address, uint16_t port)
    : CZRJoinToChatRoomFunc() {
  m_room.m_value2 = value2;
  m_room.m_value3 = value3;
  CopyZRText(m_room.m_secondText, secondText);
  CopyZRText(m_address, address);
  m_port = port;
}

bool CZRJoinToChatRoomFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_room.Encode(buffer);
    m_member.Encode(buffer);
    encoder.WriteWideString(m_address);
    encoder.WriteU16(m_port);
  } else {
    encoder.WriteU32(m_reply1);
    encoder.WriteU32(m_reply2);
  }
  return true;
}

bool CZRJoinToChatRoomFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_room.Decode(buffer);
    m_member.Decode(buffer);
    ReadZRText(decoder, m_address);
    m_port = decoder.ReadU16();
  } else {
    m_reply1 = decoder.ReadU32();
    m_reply2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRJoinToChatRoomExFunc::CZRJoinToChatRoomExFunc() : CZRFunc(kCode, 1, 0) {}

CZRJoinToChatRoomExFunc::CZRJoinToChatRoomExFunc(uint32_t value2Low, uint32_t value2High, uint32_t value3,
                                                 const char16_t* secondText, const char16_t* address, uint16_t port,
                                                 uint32_t value9, uint32_t last)
    : CZRJoinToChatRoomExFunc() {
  m_room.m_value2 = MakeKey64(value2High, value2Low);
  m_room.m_value3 = value3;
  CopyZRText(m_room.m_secondText, secondText);
  CopyZRText(m_address, address);
  m_port = port;
  m_room.m_value9 = value9;
  m_last = last;
}

bool CZRJoinToChatRoomExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_room.Encode(buffer);
    m_member.Encode(buffer);
    encoder.WriteWideString(m_address);
    encoder.WriteU16(m_port);
    encoder.WriteU32(m_last);
  } else {
    encoder.WriteU32(m_reply1);
    encoder.WriteU32(m_reply2);
  }
  return true;
}

bool CZRJoinToChatRoomExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_room.Decode(buffer);
    m_member.Decode(buffer);
    ReadZRText(decoder, m_address);
    m_port = decoder.ReadU16();
    m_last = decoder.ReadU32();
  } else {
    m_reply1 = decoder.ReadU32();
    m_reply2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRCRRegisterCallbackFunc::CZRCRRegisterCallbackFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRRegisterCallbackFunc::CZRCRRegisterCallbackFunc(uint32_t serialKey, uint32_t window, uint32_t message)
    : CZRFunc(kCode, 1, serialKey) {
  m_window = window;
  m_message = message;
}

bool CZRCRRegisterCallbackFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_window);
    encoder.WriteU32(m_message);
  }
  return true;
}

bool CZRCRRegisterCallbackFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_window = decoder.ReadU32();
    m_message = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRCRCloseFunc::CZRCRCloseFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRCloseFunc::CZRCRCloseFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

CZRCRGetRoomInfoFunc::CZRCRGetRoomInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRGetRoomInfoFunc::CZRCRGetRoomInfoFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRCRGetRoomInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) m_room.Encode(buffer);
  return true;
}

bool CZRCRGetRoomInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_room.Decode(buffer);
  return decoder.IsValid();
}

CZRCRChangeRoomInfoFunc::CZRCRChangeRoomInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRChangeRoomInfoFunc::CZRCRChangeRoomInfoFunc(uint32_t serialKey, const char16_t* longText, const uint32_t* value1,
                                                 const uint32_t* value2, const uint32_t* value3,
                                                 const char16_t* shortText, const uint64_t* value64)
    : CZRFunc(kCode, 1, serialKey) {
  // Each value given sets its flag; the others stay out of the request.
  if (longText != nullptr) {
    m_flags |= 0x01;
    CopyZRText(m_longText, longText);
  }
  const uint32_t* values[] = {value1, value2, value3};
  uint32_t* members[] = {&m_value1, &m_value2, &m_value3};
  for (uint32_t i = 0; i < 3; ++i) {
    if (values[i] == nullptr) continue;
    m_flags |= 0x02u << i;
    *members[i] = *values[i];
  }
  if (value64 != nullptr) {
    m_flags |= 0x10;
    m_value64 = *value64;
  }
  if (shortText != nullptr) {
    m_flags |= 0x20;
    CopyZRText(m_shortText, shortText);
  }
}

bool CZRCRChangeRoomInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_flags);
    if ((m_flags & 0x01) != 0) encoder.WriteWideString(m_longText);
    if ((m_flags & 0x02) != 0) encoder.WriteU32(m_value1);
    if ((m_flags & 0x04) != 0) encoder.WriteU32(m_value2);
    if ((m_flags & 0x08) != 0) encoder.WriteU32(m_value3);
    if ((m_flags & 0x10) != 0) encoder.WriteU64(m_value64);
    if ((m_flags & 0x20) != 0) encoder.WriteWideString(m_shortText);
  }
  return true;
}

bool CZRCRChangeRoomInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_flags = decoder.ReadU32();
    if ((m_flags & 0x01) != 0) ReadZRText(decoder, m_longText);
    if ((m_flags & 0x02) != 0) m_value1 = decoder.ReadU32();
    if ((m_flags & 0x04) != 0) m_value2 = decoder.ReadU32();
    if ((m_flags & 0x08) != 0) m_value3 = decoder.ReadU32();
    if ((m_flags & 0x10) != 0) m_value64 = decoder.ReadU64();
    if ((m_flags & 0x20) != 0) ReadZRText(decoder, m_shortText);
  }
  return decoder.IsValid();
}

CZRCRChangeMyInfoFunc::CZRCRChangeMyInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRChangeMyInfoFunc::CZRCRChangeMyInfoFunc(uint32_t serialKey, const CZRChatRoomMemberInfo& member)
    : CZRFunc(kCode, 1, serialKey) {
  m_member.CopyFrom(member);
}

bool CZRCRChangeMyInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_member.Encode(buffer);
  return true;
}

bool CZRCRChangeMyInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_member.Decode(buffer);
  return decoder.IsValid();
}

CZRCRGetMemberListFunc::CZRCRGetMemberListFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRGetMemberListFunc::CZRCRGetMemberListFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRCRGetMemberListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) EncodeZRList(encoder, buffer, m_members);
  return true;
}

bool CZRCRGetMemberListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) DecodeZRList(decoder, buffer, m_members, "CZRCRGetMemberListFunc::m_members");
  return decoder.IsValid();
}

CZRCRInviteUserFunc::CZRCRInviteUserFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRInviteUserFunc::CZRCRInviteUserFunc(uint32_t serialKey, const char16_t* text1, const char16_t* text2)
    : CZRFunc(kCode, 1, serialKey) {
  CopyZRText(m_text1, text1);
  CopyZRText(m_text2, text2);
}

bool CZRCRInviteUserFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_text1);
    encoder.WriteWideString(m_text2);
  }
  return true;
}

bool CZRCRInviteUserFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
  }
  return decoder.IsValid();
}

CZRCRBanUserFunc::CZRCRBanUserFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRBanUserFunc::CZRCRBanUserFunc(uint32_t serialKey, uint32_t userLow, uint32_t userHigh)
    : CZRFunc(kCode, 1, serialKey), m_userCode(MakeKey64(userHigh, userLow)) {}

bool CZRCRBanUserFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU64(m_userCode);
  return true;
}

bool CZRCRBanUserFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_userCode = decoder.ReadU64();
  return decoder.IsValid();
}

CZRCRSendChatMessageFunc::CZRCRSendChatMessageFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRSendChatMessageFunc::CZRCRSendChatMessageFunc(uint32_t serialKey, const uint64_t* keys,
                                                   const CZRChatMessage& message)
    : CZRFunc(kCode, 1, serialKey) {
  if (keys != nullptr) std::copy(keys, keys + kKeyCount, m_keys);
  m_message.CopyFrom(message);
}

bool CZRCRSendChatMessageFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    for (uint64_t value : m_keys) encoder.WriteU64(value);
    m_message.Encode(buffer);
  }
  return true;
}

bool CZRCRSendChatMessageFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    for (uint64_t& value : m_keys) value = decoder.ReadU64();
    m_message.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRCRGetMemberInfoFunc::CZRCRGetMemberInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRGetMemberInfoFunc::CZRCRGetMemberInfoFunc(uint32_t serialKey, uint32_t selector) : CZRFunc(kCode, 1, serialKey) {
  m_selector = selector;
}

bool CZRCRGetMemberInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
  } else {
    m_member.Encode(buffer);
  }
  return true;
}

bool CZRCRGetMemberInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
  } else {
    m_member.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRCRGetRoomInfoExFunc::CZRCRGetRoomInfoExFunc() : CZRFunc(kCode, 1, 0) {}

CZRCRGetRoomInfoExFunc::CZRCRGetRoomInfoExFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRCRGetRoomInfoExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) m_room.Encode(buffer);
  return true;
}

bool CZRCRGetRoomInfoExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_room.Decode(buffer);
  return decoder.IsValid();
}
