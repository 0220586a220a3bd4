#include "messenger/requests/ZRInfoRequests.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRServerList.h"

CZRGetServerInfoFunc::CZRGetServerInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetServerInfoFunc::CZRGetServerInfoFunc(uint32_t first, uint32_t second) : CZRGetServerInfoFunc() {
  m_first = first;
  m_second = second;
}

bool CZRGetServerInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_first);
    encoder.WriteU32(m_second);
  } else {
    EncodeZRServerList(encoder, m_servers);
  }
  return true;
}

bool CZRGetServerInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_first = decoder.ReadU32();
    m_second = decoder.ReadU32();
  } else {
    DecodeZRServerList(decoder, m_servers);
  }
  return decoder.IsValid();
}

CZRSetServerInfoFunc::CZRSetServerInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRSetServerInfoFunc::CZRSetServerInfoFunc(const std::vector<CZRServerEntry>& servers) : CZRSetServerInfoFunc() {
  m_servers = servers;
}

bool CZRSetServerInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) EncodeZRServerList(encoder, m_servers);
  return true;
}

bool CZRSetServerInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) DecodeZRServerList(decoder, m_servers);
  return decoder.IsValid();
}

CZRGetUrlFunc::CZRGetUrlFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetUrlFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
    if (m_selector == 1) encoder.WriteU32(m_target1);
    if (m_selector == 2) encoder.WriteU32(m_target2);
    if (m_selector == 3) encoder.WriteU32(m_target3);
    if (m_selector == 4) encoder.WriteWideString(m_targetText);
    encoder.WriteU32(m_parameter);
    encoder.WriteWideString(m_parameterText);
    encoder.WriteU8(static_cast<uint8_t>(m_flag1));
    encoder.WriteU8(static_cast<uint8_t>(m_flag2));
    encoder.WriteU8(static_cast<uint8_t>(m_flag3));
  } else {
    encoder.WriteWideString(m_url);
  }
  return true;
}

bool CZRGetUrlFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
    if (m_selector == 1) m_target1 = decoder.ReadU32();
    if (m_selector == 2) m_target2 = decoder.ReadU32();
    if (m_selector == 3) m_target3 = decoder.ReadU32();
    if (m_selector == 4) ReadZRText(decoder, m_targetText);
    m_parameter = decoder.ReadU32();
    ReadZRText(decoder, m_parameterText);
    m_flag1 = decoder.ReadU8();
    m_flag2 = decoder.ReadU8();
    m_flag3 = decoder.ReadU8();
  } else {
    ReadZRText(decoder, m_url);
  }
  return decoder.IsValid();
}

CZRGetUrlExFunc::CZRGetUrlExFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetUrlExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
    if (m_selector == 1) encoder.WriteU32(m_target1);
    if (m_selector == 2) encoder.WriteU32(m_target2);
    if (m_selector == 3) encoder.WriteU64(m_target3);
    if (m_selector == 4) encoder.WriteWideString(m_targetText);
    encoder.WriteU32(m_parameter);
    encoder.WriteWideString(m_parameterText);
    encoder.WriteU8(static_cast<uint8_t>(m_flag1));
    encoder.WriteU8(static_cast<uint8_t>(m_flag2));
    encoder.WriteU8(static_cast<uint8_t>(m_flag3));
    encoder.WriteU32(m_options);
  } else {
    encoder.WriteWideString(m_url);
  }
  return true;
}

bool CZRGetUrlExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
    if (m_selector == 1) m_target1 = decoder.ReadU32();
    if (m_selector == 2) m_target2 = decoder.ReadU32();
    if (m_selector == 3) m_target3 = decoder.ReadU64();
    if (m_selector == 4) ReadZRText(decoder, m_targetText);
    m_parameter = decoder.ReadU32();
    ReadZRText(decoder, m_parameterText);
    m_flag1 = decoder.ReadU8();
    m_flag2 = decoder.ReadU8();
    m_flag3 = decoder.ReadU8();
    m_options = decoder.ReadU32();
  } else {
    ReadZRText(decoder, m_url);
  }
  return decoder.IsValid();
}

CZRGetPathFunc::CZRGetPathFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetPathFunc::CZRGetPathFunc(uint32_t kind) : CZRGetPathFunc() { m_kind = kind; }

bool CZRGetPathFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_kind);
  } else {
    encoder.WriteWideString(m_path);
  }
  return true;
}

bool CZRGetPathFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_kind = decoder.ReadU32();
  } else {
    ReadZRText(decoder, m_path);
  }
  return decoder.IsValid();
}

CZRGetGameListFunc::CZRGetGameListFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetGameListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) m_games.Encode(buffer);
  return true;
}

bool CZRGetGameListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_games.Decode(buffer);
  return decoder.IsValid();
}

CZRGetSupportGameListFunc::CZRGetSupportGameListFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetSupportGameListFunc::CZRGetSupportGameListFunc(uint32_t option) : CZRGetSupportGameListFunc() {
  m_option = option;
}

bool CZRGetSupportGameListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU8(static_cast<uint8_t>(m_option));
  } else {
    EncodeZRList(encoder, buffer, m_games);
  }
  return true;
}

bool CZRGetSupportGameListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_option = decoder.ReadU8();
  } else {
    DecodeZRList(decoder, buffer, m_games, "CZRGetSupportGameListFunc::m_games");
  }
  return decoder.IsValid();
}

CZRGetGameServerListFunc::CZRGetGameServerListFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetGameServerListFunc::CZRGetGameServerListFunc(uint32_t gameCode) : CZRGetGameServerListFunc() {
  m_gameCode = gameCode;
}

bool CZRGetGameServerListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_gameCode);
  } else {
    EncodeZRList(encoder, buffer, m_servers);
  }
  return true;
}

bool CZRGetGameServerListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_gameCode = decoder.ReadU32();
  } else {
    DecodeZRList(decoder, buffer, m_servers, "CZRGetGameServerListFunc::m_servers");
  }
  return decoder.IsValid();
}

CZRGameNameRequest::CZRGameNameRequest(uint32_t code, uint32_t serialKey) : CZRFunc(code, 1, serialKey) {}

bool CZRGameNameRequest::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_gameCode);
  } else {
    encoder.WriteWideString(m_name);
  }
  return true;
}

bool CZRGameNameRequest::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_gameCode = decoder.ReadU32();
  } else {
    ReadZRText(decoder, m_name);
  }
  return decoder.IsValid();
}

CZRGetGameFullNameFunc::CZRGetGameFullNameFunc() : CZRGameNameRequest(kCode) {}

CZRGetGameFullNameFunc::CZRGetGameFullNameFunc(uint32_t gameCode) : CZRGetGameFullNameFunc() { m_gameCode = gameCode; }

CZRGetGameShortNameFunc::CZRGetGameShortNameFunc() : CZRGameNameRequest(kCode) {}

CZRGetGameShortNameFunc::CZRGetGameShortNameFunc(uint32_t gameCode) : CZRGetGameShortNameFunc() {
  m_gameCode = gameCode;
}

CZRGetGameServerNameFunc::CZRGetGameServerNameFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetGameServerNameFunc::CZRGetGameServerNameFunc(uint32_t gameCode, uint32_t serverCode)
    : CZRGetGameServerNameFunc() {
  m_gameCode = gameCode;
  m_serverCode = serverCode;
}

bool CZRGetGameServerNameFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_gameCode);
    encoder.WriteU32(m_serverCode);
  } else {
    encoder.WriteWideString(m_name);
  }
  return true;
}

bool CZRGetGameServerNameFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_gameCode = decoder.ReadU32();
    m_serverCode = decoder.ReadU32();
  } else {
    ReadZRText(decoder, m_name);
  }
  return decoder.IsValid();
}
