#include "messenger/records/CZRConnConfig.h"

#include "messenger/object/ZRText.h"

CZRConnConfig::CZRConnConfig() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRConnConfig::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteWideString(m_messengerAddress);
  encoder.WriteU16(m_messengerPort);
  encoder.WriteWideString(m_sessionAddress);
  encoder.WriteU16(m_sessionPort);
  encoder.WriteU8(static_cast<uint8_t>(m_flag));
  encoder.WriteWideString(m_authServer.GetTextPointer());
  encoder.WriteU16(m_authServer.GetPort());
  return true;
}

bool CZRConnConfig::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  ReadZRText(decoder, m_messengerAddress);
  m_messengerPort = decoder.ReadU16();
  ReadZRText(decoder, m_sessionAddress);
  m_sessionPort = decoder.ReadU16();
  m_flag = decoder.ReadU8();
  ReadZRText(decoder, m_authServer.GetAddress());
  m_authServer.SetPort(decoder.ReadU16());
  return decoder.IsValid();
}

CZRConnConfig::CZRConnConfig(const char16_t* messengerAddress, uint16_t messengerPort, const char16_t* sessionAddress,
                             uint16_t sessionPort, uint32_t flag, const char16_t* authAddress, uint16_t authPort)
    : CZRConnConfig() {
  CopyZRText(m_messengerAddress, messengerAddress);
  m_messengerPort = messengerPort;
  CopyZRText(m_sessionAddress, sessionAddress);
  m_sessionPort = sessionPort;
  m_flag = flag;
  m_authServer.SetText(authAddress);
  m_authServer.SetPort(authPort);
}
