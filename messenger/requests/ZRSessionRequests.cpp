#include "messenger/requests/ZRSessionRequests.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRBlock.h"

CZRGSRegisterCallbackFunc::CZRGSRegisterCallbackFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSRegisterCallbackFunc::CZRGSRegisterCallbackFunc(uint32_t serialKey, uint32_t window, uint32_t message)
    : CZRFunc(kCode, 1, serialKey) {
  m_window = window;
  m_message = message;
}

bool CZRGSRegisterCallbackFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_window);
    encoder.WriteU32(m_message);
  }
  return true;
}

bool CZRGSRegisterCallbackFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_window = decoder.ReadU32();
    m_message = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGSWantCloseFunc::CZRGSWantCloseFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSWantCloseFunc::CZRGSWantCloseFunc(uint32_t serialKey, uint32_t flag) : CZRFunc(kCode, 1, serialKey) {
  m_flag = flag;
}

bool CZRGSWantCloseFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  encoder.WriteU8(static_cast<uint8_t>(m_flag));
  return true;
}

bool CZRGSWantCloseFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  m_flag = decoder.ReadU8();
  return decoder.IsValid();
}

CZRGSGetSessionInfoFunc::CZRGSGetSessionInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSGetSessionInfoFunc::CZRGSGetSessionInfoFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRGSGetSessionInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) {
    m_info.Encode(buffer);
    EncodeZRList(encoder, buffer, m_members);
  }
  return true;
}

bool CZRGSGetSessionInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) {
    m_info.Decode(buffer);
    DecodeZRList(decoder, buffer, m_members, "CZRGSGetSessionInfoFunc::m_members");
  }
  return decoder.IsValid();
}

CZRGSSetServingProcessIDFunc::CZRGSSetServingProcessIDFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSSetServingProcessIDFunc::CZRGSSetServingProcessIDFunc(uint32_t serialKey, uint32_t processId)
    : CZRFunc(kCode, 1, serialKey) {
  m_processId = processId;
}

bool CZRGSSetServingProcessIDFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU32(m_processId);
  return true;
}

bool CZRGSSetServingProcessIDFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_processId = decoder.ReadU32();
  return decoder.IsValid();
}

CZRGSGetMemberListFunc::CZRGSGetMemberListFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSGetMemberListFunc::CZRGSGetMemberListFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRGSGetMemberListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) EncodeZRList(encoder, buffer, m_members);
  return true;
}

bool CZRGSGetMemberListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) DecodeZRList(decoder, buffer, m_members, "CZRGSGetMemberListFunc::m_members");
  return decoder.IsValid();
}

CZRGSInviteUserFunc::CZRGSInviteUserFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSInviteUserFunc::CZRGSInviteUserFunc(uint32_t serialKey, const CZRShortUserKey& userKey)
    : CZRFunc(kCode, 1, serialKey) {
  m_userKey = userKey;
}

bool CZRGSInviteUserFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_userKey.Encode(encoder);
  return true;
}

bool CZRGSInviteUserFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_userKey.Decode(decoder);
  return decoder.IsValid();
}

CZRGSGetInviteCandidateListFunc::CZRGSGetInviteCandidateListFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSGetInviteCandidateListFunc::CZRGSGetInviteCandidateListFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRGSGetInviteCandidateListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) EncodeZRList(encoder, buffer, m_candidates);
  return true;
}

bool CZRGSGetInviteCandidateListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) DecodeZRList(decoder, buffer, m_candidates, "CZRGSGetInviteCandidateListFunc::m_candidates");
  return decoder.IsValid();
}

CZRGSInviteUserExFunc::CZRGSInviteUserExFunc() : CZRFunc(kCode, 1, 0) {}

CZRGSInviteUserExFunc::CZRGSInviteUserExFunc(uint32_t serialKey, const CZRFriendKey& userKey)
    : CZRFunc(kCode, 1, serialKey) {
  m_userKey = userKey;
}

bool CZRGSInviteUserExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_userKey.Encode(encoder);
  return true;
}

bool CZRGSInviteUserExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_userKey.Decode(decoder);
  return decoder.IsValid();
}

CZRCSSendChatMessageFunc::CZRCSSendChatMessageFunc() : CZRFunc(kCode, 1, 0) {}

CZRCSSendChatMessageFunc::CZRCSSendChatMessageFunc(uint32_t serialKey, const CZRChatMessage& message)
    : CZRFunc(kCode, 1, serialKey) {
  m_message.CopyFrom(message);
}

bool CZRCSSendChatMessageFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_message.Encode(buffer);
  return true;
}

bool CZRCSSendChatMessageFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_message.Decode(buffer);
  return decoder.IsValid();
}

CZRFUDSGetFileEventFunc::CZRFUDSGetFileEventFunc() : CZRFunc(kCode, 1, 0) {}

CZRFUDSGetFileEventFunc::CZRFUDSGetFileEventFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRFUDSGetFileEventFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) EncodeZRList(encoder, buffer, m_events);
  return true;
}

bool CZRFUDSGetFileEventFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) DecodeZRList(decoder, buffer, m_events, "CZRFUDSGetFileEventFunc::m_events");
  return decoder.IsValid();
}

CZRFUSSendFileFunc::CZRFUSSendFileFunc() : CZRFunc(kCode, 1, 0) {}

CZRFUSSendFileFunc::CZRFUSSendFileFunc(uint32_t serialKey, const char16_t* path) : CZRFunc(kCode, 1, serialKey) {
  CopyZRText(m_path, path);
}

bool CZRFUSSendFileFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteWideString(m_path);
  return true;
}

bool CZRFUSSendFileFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) ReadZRText(decoder, m_path);
  return decoder.IsValid();
}

CZRTransferControlRequest::CZRTransferControlRequest(uint32_t code, uint32_t serialKey) : CZRFunc(code, 1, serialKey) {}

bool CZRTransferControlRequest::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_command);
    encoder.WriteU32(m_argument);
  }
  return true;
}

bool CZRTransferControlRequest::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_command = decoder.ReadU32();
    m_argument = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRFUSControlFunc::CZRFUSControlFunc() : CZRTransferControlRequest(kCode) {}

CZRFUSControlFunc::CZRFUSControlFunc(uint32_t serialKey, uint32_t command, uint32_t argument)
    : CZRTransferControlRequest(kCode, serialKey) {
  m_command = command;
  m_argument = argument;
}

CZRFDSControlFunc::CZRFDSControlFunc() : CZRTransferControlRequest(kCode) {}

CZRFDSControlFunc::CZRFDSControlFunc(uint32_t serialKey, uint32_t command, uint32_t argument)
    : CZRTransferControlRequest(kCode, serialKey) {
  m_command = command;
  m_argument = argument;
}

CZRFDSGetDownloadDirFunc::CZRFDSGetDownloadDirFunc() : CZRFunc(kCode, 1, 0) {}

CZRFDSGetDownloadDirFunc::CZRFDSGetDownloadDirFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRFDSGetDownloadDirFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) encoder.WriteWideString(m_directory);
  return true;
}

bool CZRFDSGetDownloadDirFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) ReadZRText(decoder, m_directory);
  return decoder.IsValid();
}

CZRFDSSetDownloadDirFunc::CZRFDSSetDownloadDirFunc() : CZRFunc(kCode, 1, 0) {}

CZRFDSSetDownloadDirFunc::CZRFDSSetDownloadDirFunc(uint32_t serialKey, const char16_t* directory)
    : CZRFunc(kCode, 1, serialKey) {
  CopyZRText(m_directory, directory);
}

bool CZRFDSSetDownloadDirFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteWideString(m_directory);
  return true;
}

bool CZRFDSSetDownloadDirFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) ReadZRText(decoder, m_directory);
  return decoder.IsValid();
}

CZRWSSendWBMessageFunc::CZRWSSendWBMessageFunc() : CZRFunc(kCode, 1, 0) {}

CZRWSSendWBMessageFunc::CZRWSSendWBMessageFunc(uint32_t serialKey, uint32_t value, const uint8_t* data,
                                               uint32_t dataLength)
    : CZRFunc(kCode, 1, serialKey) {
  m_value = value;
  SetZRBlock(m_data, data, dataLength, kMaxData);
}

bool CZRWSSendWBMessageFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value);
    WriteZRBlock(encoder, m_data);
  }
  return true;
}

bool CZRWSSendWBMessageFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value = decoder.ReadU32();
    ReadZRBlock(decoder, m_data, kMaxData);
  }
  return decoder.IsValid();
}

CZRWSGetAssocSerialKeyFunc::CZRWSGetAssocSerialKeyFunc() : CZRFunc(kCode, 1, 0) {}

CZRWSGetAssocSerialKeyFunc::CZRWSGetAssocSerialKeyFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRWSGetAssocSerialKeyFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) encoder.WriteU32(m_assocKey);
  return true;
}

bool CZRWSGetAssocSerialKeyFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_assocKey = decoder.ReadU32();
  return decoder.IsValid();
}
