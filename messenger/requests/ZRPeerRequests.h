#pragma once
// Peer-to-peer requests: log-in and log-out of the peer network and data sent
// to one or several peers. Peer replies start at 0xFFFFFFFF.
#include <cstdint>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRKeyPair.h"
#include "messenger/records/CZRP2PMessage.h"
#include "messenger/text/CZRHeapText.h"

// A peer reply value before any reply arrived.
constexpr uint32_t kZRNoPeerReply = 0xFFFFFFFF;

class CZRP2PLoginFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x3001;
  CZRP2PLoginFunc();
  explicit CZRP2PLoginFunc(const char16_t* text);
  CZRP2PLoginFunc(uint32_t reply);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRP2PLoginFunc"; }

  CZRHeapText<1024> m_text;
  uint32_t m_reply = kZRNoPeerReply;
};

class CZRP2PLogoutFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x3003;
  CZRP2PLogoutFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRP2PLogoutFunc"; }

  uint32_t m_reply = kZRNoPeerReply;
};

class CZRP2PSendDataFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x3002;
  CZRP2PSendDataFunc();
  CZRP2PSendDataFunc(const CZRP2PMessage& message, uint32_t context);
  CZRP2PSendDataFunc(uint32_t serialKey, const CZRP2PMessage& message, uint32_t context);
  explicit CZRP2PSendDataFunc(uint32_t reply1);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRP2PSendDataFunc"; }

  CZRP2PMessage m_message;
  uint32_t m_keyed = 0;
  uint32_t m_context = 0;
  uint32_t m_reply1 = kZRNoPeerReply;
  uint32_t m_reply2 = 0;
};

// Sends one block to up to 32 peers; more targets or more than 4,096 bytes
// are cut, on sending and on reading.
class CZRP2PMultiSendDataFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x3004;
  static constexpr uint32_t kMaxTargets = 32;
  static constexpr uint32_t kMaxData = 4096;
  CZRP2PMultiSendDataFunc();
  CZRP2PMultiSendDataFunc(const CZRKeyPair& sender, const CZRKeyPair* targets, uint32_t targetCount,
                          const uint8_t* data, uint32_t dataLength, uint32_t context);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRP2PMultiSendDataFunc"; }

  CZRKeyPair m_sender;
  CZRKeyPair m_targets[kMaxTargets];
  uint32_t m_targetCount = 0;
  uint8_t m_data[kMaxData] = {};
  uint32_t m_dataLength = 0;
  uint32_t m_context = 0;
  uint32_t m_reply1 = kZRNoPeerReply;
  uint32_t m_reply2 = 0;
};
