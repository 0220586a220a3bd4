#include "messenger/requests/ZRProfileRequests.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRBlock.h"

CZRGetMyInfoFunc::CZRGetMyInfoFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetMyInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) {
    m_info.Encode(buffer);
    encoder.WriteU64(m_value1);
    encoder.WriteU64(m_value2);
    encoder.WriteU32(m_value3);
    encoder.WriteU32(m_value4);
    encoder.WriteWideString(m_text);
  }
  return true;
}

bool CZRGetMyInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) {
    m_info.Decode(buffer);
    m_value1 = decoder.ReadU64();
    m_value2 = decoder.ReadU64();
    m_value3 = decoder.ReadU32();
    m_value4 = decoder.ReadU32();
    ReadZRText(decoder, m_text);
  }
  return decoder.IsValid();
}

CZRChangeMyInfoFunc::CZRChangeMyInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeMyInfoFunc::CZRChangeMyInfoFunc(uint32_t firstNumber, const char16_t* firstText, const char16_t* secondText,
                                         uint32_t secondNumber, uint32_t closing)
    : CZRChangeMyInfoFunc() {
  m_firstNumber = firstNumber;
  if (firstNumber != 0) m_mask |= 0x01;
  if (firstText != nullptr) m_mask |= 0x02;
  CopyZRText(m_firstText, firstText);
  if (secondText != nullptr) m_mask |= 0x04;
  CopyZRText(m_secondText, secondText);
  m_secondNumber = secondNumber;
  if (secondNumber != kNoNumber) m_mask |= 0x10;
  m_closing = closing;
}

bool CZRChangeMyInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_mask);
    if ((m_mask & 0x01) != 0) encoder.WriteU32(m_firstNumber);
    if ((m_mask & 0x02) != 0) encoder.WriteWideString(m_firstText);
    if ((m_mask & 0x04) != 0) encoder.WriteWideString(m_secondText);
    if ((m_mask & 0x10) != 0) encoder.WriteU32(m_secondNumber);
    encoder.WriteU32(m_closing);
  }
  return true;
}

bool CZRChangeMyInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_mask = decoder.ReadU32();
    if ((m_mask & 0x01) != 0) m_firstNumber = decoder.ReadU32();
    if ((m_mask & 0x02) != 0) ReadZRText(decoder, m_firstText);
    if ((m_mask & 0x04) != 0) ReadZRText(decoder, m_secondText);
    if ((m_mask & 0x10) != 0) m_secondNumber = decoder.ReadU32();
    m_closing = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRChangeMyLevelFunc::CZRChangeMyLevelFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeMyLevelFunc::CZRChangeMyLevelFunc(uint32_t value1, uint32_t value2) : CZRChangeMyLevelFunc() {
  m_value1 = value1;
  m_value2 = value2;
}

bool CZRChangeMyLevelFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_lead1);
    encoder.WriteU32(m_lead2);
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
  }
  return true;
}

bool CZRChangeMyLevelFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_lead1 = decoder.ReadU32();
    m_lead2 = decoder.ReadU32();
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRChangeMyPositionFunc::CZRChangeMyPositionFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeMyPositionFunc::CZRChangeMyPositionFunc(const char16_t* position) : CZRChangeMyPositionFunc(0, 0, position) {}

CZRChangeMyPositionFunc::CZRChangeMyPositionFunc(uint32_t lead1, uint32_t lead2, const char16_t* position)
    : CZRChangeMyPositionFunc() {
  m_lead1 = lead1;
  m_lead2 = lead2;
  CopyZRText(m_position, position);
}

bool CZRChangeMyPositionFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_lead1);
    encoder.WriteU32(m_lead2);
    encoder.WriteWideString(m_position);
  }
  return true;
}

bool CZRChangeMyPositionFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_lead1 = decoder.ReadU32();
    m_lead2 = decoder.ReadU32();
    ReadZRText(decoder, m_position);
  }
  return decoder.IsValid();
}

CZRChangeNicknameFunc::CZRChangeNicknameFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeNicknameFunc::CZRChangeNicknameFunc(uint32_t lead1, uint32_t lead2, const char16_t* nickname)
    : CZRChangeNicknameFunc() {
  m_lead1 = lead1;
  m_lead2 = lead2;
  CopyZRText(m_nickname, nickname);
}

bool CZRChangeNicknameFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_lead1);
    encoder.WriteU32(m_lead2);
    encoder.WriteWideString(m_nickname);
  }
  return true;
}

bool CZRChangeNicknameFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_lead1 = decoder.ReadU32();
    m_lead2 = decoder.ReadU32();
    ReadZRText(decoder, m_nickname);
  }
  return decoder.IsValid();
}

CZRChangeMetaDataFunc::CZRChangeMetaDataFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeMetaDataFunc::CZRChangeMetaDataFunc(uint32_t lead1, uint32_t lead2, const char16_t* metaData)
    : CZRChangeMetaDataFunc() {
  m_lead1 = lead1;
  m_lead2 = lead2;
  CopyZRText(m_metaData, metaData);
}

bool CZRChangeMetaDataFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_lead1);
    encoder.WriteU32(m_lead2);
    encoder.WriteWideString(m_metaData);
  }
  return true;
}

bool CZRChangeMetaDataFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_lead1 = decoder.ReadU32();
    m_lead2 = decoder.ReadU32();
    ReadZRText(decoder, m_metaData);
  }
  return decoder.IsValid();
}

CZRCharacterPresenceRequest::CZRCharacterPresenceRequest(uint32_t code, uint32_t serialKey)
    : CZRFunc(code, 1, serialKey) {}

bool CZRCharacterPresenceRequest::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_characterId);
    encoder.WriteU32(m_reserved);
    encoder.WriteU32(m_value);
    encoder.WriteU32(m_serial);
  }
  return true;
}

bool CZRCharacterPresenceRequest::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_characterId);
    m_reserved = decoder.ReadU32();
    m_value = decoder.ReadU32();
    m_serial = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRCharacterLoginFunc::CZRCharacterLoginFunc() : CZRCharacterPresenceRequest(kCode) {}

CZRCharacterLoginFunc::CZRCharacterLoginFunc(const char16_t* characterId, uint32_t value, uint32_t serial)
    : CZRCharacterLoginFunc() {
  CopyZRText(m_characterId, characterId);
  m_value = value;
  m_serial = serial;
}

CZRCharacterLogoutFunc::CZRCharacterLogoutFunc() : CZRCharacterPresenceRequest(kCode) {}

CZRCharacterLogoutFunc::CZRCharacterLogoutFunc(const char16_t* characterId, uint32_t value, uint32_t serial)
    : CZRCharacterLogoutFunc() {
  CopyZRText(m_characterId, characterId);
  m_value = value;
  m_serial = serial;
}

CZRCharacterKeyRequest::CZRCharacterKeyRequest(uint32_t code, uint32_t serialKey) : CZRFunc(code, 1, serialKey) {}

bool CZRCharacterKeyRequest::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_key1);
    encoder.WriteU32(m_key2);
    encoder.WriteWideString(m_name);
    encoder.WriteU32(m_serial);
  }
  return true;
}

bool CZRCharacterKeyRequest::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_key1 = decoder.ReadU32();
    m_key2 = decoder.ReadU32();
    ReadZRText(decoder, m_name);
    m_serial = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRCharacterRemoveFunc::CZRCharacterRemoveFunc() : CZRCharacterKeyRequest(kCode) {}

CZRCharacterRemoveFunc::CZRCharacterRemoveFunc(uint32_t key1, uint32_t key2, const char16_t* name, uint32_t serial)
    : CZRCharacterRemoveFunc() {
  m_key1 = key1;
  m_key2 = key2;
  CopyZRText(m_name, name);
  m_serial = serial;
}

CZRCharacterChangeNameFunc::CZRCharacterChangeNameFunc() : CZRCharacterKeyRequest(kCode) {}

CZRCharacterChangeNameFunc::CZRCharacterChangeNameFunc(uint32_t key1, uint32_t key2, const char16_t* name,
                                                       uint32_t serial)
    : CZRCharacterChangeNameFunc() {
  m_key1 = key1;
  m_key2 = key2;
  CopyZRText(m_name, name);
  m_serial = serial;
}

CZRFindUserFunc::CZRFindUserFunc() : CZRFunc(kCode, 1, 0) {}

CZRFindUserFunc::CZRFindUserFunc(const CZRFindUserRequestInfo& conditions) : CZRFindUserFunc() {
  m_conditions.CopyFrom(conditions);
}

bool CZRFindUserFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_conditions.Encode(buffer);
  } else {
    encoder.WriteU32(m_searchValue);
  }
  return true;
}

bool CZRFindUserFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_conditions.Decode(buffer);
  } else {
    m_searchValue = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGetFindUserResultFunc::CZRGetFindUserResultFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetFindUserResultFunc::CZRGetFindUserResultFunc(uint32_t searchValue) : CZRGetFindUserResultFunc() {
  m_searchValue = searchValue;
}

bool CZRGetFindUserResultFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_searchValue);
  } else {
    EncodeZRList(encoder, buffer, m_users);
  }
  return true;
}

bool CZRGetFindUserResultFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_searchValue = decoder.ReadU32();
  } else {
    DecodeZRList(decoder, buffer, m_users, "CZRGetFindUserResultFunc::m_users");
  }
  return decoder.IsValid();
}

CZRGetUserInfoFunc::CZRGetUserInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetUserInfoFunc::CZRGetUserInfoFunc(const char16_t* userId, uint32_t value) : CZRGetUserInfoFunc() {
  CopyZRText(m_userId, userId);
  m_value = value;
}

bool CZRGetUserInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_userId);
    encoder.WriteU32(m_value);
  }
  return true;
}

bool CZRGetUserInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_userId);
    m_value = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGetUserDataListFunc::CZRGetUserDataListFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetUserDataListFunc::CZRGetUserDataListFunc(uint32_t selector) : CZRGetUserDataListFunc() { m_selector = selector; }

bool CZRGetUserDataListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
  } else {
    encoder.WriteU32(m_value);
    WriteZRBlock(encoder, m_data);
  }
  return true;
}

bool CZRGetUserDataListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
  } else {
    m_value = decoder.ReadU32();
    ReadZRBlock(decoder, m_data, kMaxData);
  }
  return decoder.IsValid();
}
