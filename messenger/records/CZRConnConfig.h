#pragma once
// The addresses and ports of the messenger, session and authentication
// servers that the library connects to.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/text/CZRServerAddress.h"

class CZRConnConfig : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6363;

  CZRConnConfig();
  CZRConnConfig(const char16_t* messengerAddress, uint16_t messengerPort, const char16_t* sessionAddress,
                uint16_t sessionPort, uint32_t flag, const char16_t* authAddress, uint16_t authPort);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_messengerAddress[32] = {};
  uint16_t m_messengerPort = 0;
  char16_t m_sessionAddress[32] = {};
  uint16_t m_sessionPort = 0;
  uint32_t m_flag = 1;
  CZRServerAddress m_authServer;
};
