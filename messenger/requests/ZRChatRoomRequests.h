#pragma once
// Requests that create and join chat rooms, and the requests on an open room,
// addressed by the room's serial key.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRChatRoomInfo.h"
#include "messenger/records/CZRChatRoomInfoEx.h"
#include "messenger/records/CZRChatRoomMemberInfo.h"

class CZRCreateChatRoomFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA006;
  CZRCreateChatRoomFunc();
  CZRCreateChatRoomFunc(uint32_t value1, uint32_t value2, const char16_t* firstText, const char16_t* longText,
                        uint32_t value6, uint32_t value7, uint32_t value8, const char16_t* secondText,
                        const char16_t* address, uint16_t port);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCreateChatRoomFunc"; }

  CZRChatRoomInfo m_room;
  CZRChatRoomMemberInfo m_member;
  char16_t m_address[32] = {};
  uint16_t m_port = 0;
};

class CZRCreateChatRoomExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA009;
  CZRCreateChatRoomExFunc();
  CZRCreateChatRoomExFunc(uint32_t value1, uint32_t value2Low, uint32_t value2High, const char16_t* firstText,
                          const char16_t* longText, uint32_t value7, uint32_t value8, uint32_t value9,
                          const char16_t* secondText, const char16_t* address, uint16_t port, uint32_t last);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCreateChatRoomExFunc"; }

  CZRChatRoomInfoEx m_room;
  CZRChatRoomMemberInfo m_member;
  char16_t m_address[32] = {};
  uint16_t m_port = 0;
  uint32_t m_last = 1;
};

class CZRJoinToChatRoomFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA007;
  CZRJoinToChatRoomFunc();
  CZRJoinToChatRoomFunc(uint32_t value2, uint32_t value3, const char16_t* secondText, const char16_t* address,
                        uint16_t port);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRJoinToChatRoomFunc"; }

  CZRChatRoomInfo m_room;
  CZRChatRoomMemberInfo m_member;
  char16_t m_address[32] = {};
  uint16_t m_port = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRJoinToChatRoomExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA00A;
  CZRJoinToChatRoomExFunc();
  CZRJoinToChatRoomExFunc(uint32_t value2Low, uint32_t value2High, uint32_t value3, const char16_t* secondText,
                          const char16_t* address, uint16_t port, uint32_t value9, uint32_t last);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRJoinToChatRoomExFunc"; }

  CZRChatRoomInfoEx m_room;
  CZRChatRoomMemberInfo m_member;
  char16_t m_address[32] = {};
  uint16_t m_port = 0;
  uint32_t m_last = 1;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRCRRegisterCallbackFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB001;
  CZRCRRegisterCallbackFunc();
  CZRCRRegisterCallbackFunc(uint32_t serialKey, uint32_t window, uint32_t message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRRegisterCallbackFunc"; }

  uint32_t m_window = 0;
  uint32_t m_message = 0;
};

class CZRCRCloseFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB002;
  CZRCRCloseFunc();
  explicit CZRCRCloseFunc(uint32_t serialKey);
  const char16_t* GetTypeName() const override { return u"CZRCRCloseFunc"; }
};

class CZRCRGetRoomInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB003;
  CZRCRGetRoomInfoFunc();
  explicit CZRCRGetRoomInfoFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRGetRoomInfoFunc"; }

  CZRChatRoomInfo m_room;
};

// Only the values its flags select travel.
class CZRCRChangeRoomInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB004;
  CZRCRChangeRoomInfoFunc();
  CZRCRChangeRoomInfoFunc(uint32_t serialKey, const char16_t* longText, const uint32_t* value1, const uint32_t* value2,
                          const uint32_t* value3, const char16_t* shortText, const uint64_t* value64);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRChangeRoomInfoFunc"; }

  uint32_t m_flags = 0;
  char16_t m_longText[1024] = {};
  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint64_t m_value64 = 0;
  char16_t m_shortText[64] = {};
};

class CZRCRChangeMyInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB005;
  CZRCRChangeMyInfoFunc();
  CZRCRChangeMyInfoFunc(uint32_t serialKey, const CZRChatRoomMemberInfo& member);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRChangeMyInfoFunc"; }

  CZRChatRoomMemberInfo m_member;
};

class CZRCRGetMemberListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB006;
  CZRCRGetMemberListFunc();
  explicit CZRCRGetMemberListFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRGetMemberListFunc"; }

  std::vector<CZRChatRoomMemberInfo> m_members;
};

class CZRCRInviteUserFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB007;
  CZRCRInviteUserFunc();
  CZRCRInviteUserFunc(uint32_t serialKey, const char16_t* text1, const char16_t* text2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRInviteUserFunc"; }

  char16_t m_text1[1024] = {};
  char16_t m_text2[1024] = {};
};

class CZRCRBanUserFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB008;
  CZRCRBanUserFunc();
  CZRCRBanUserFunc(uint32_t serialKey, uint32_t userLow, uint32_t userHigh);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRBanUserFunc"; }

  uint64_t m_userCode = 0;
};

// Always sends all ten values of its key table.
class CZRCRSendChatMessageFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB009;
  CZRCRSendChatMessageFunc();
  CZRCRSendChatMessageFunc(uint32_t serialKey, const uint64_t* keys, const CZRChatMessage& message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRSendChatMessageFunc"; }
  static constexpr size_t kKeyCount = 10;

  uint64_t m_keys[10] = {};
  CZRChatMessage m_message;
};

class CZRCRGetMemberInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB00A;
  CZRCRGetMemberInfoFunc();
  CZRCRGetMemberInfoFunc(uint32_t serialKey, uint32_t selector);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRGetMemberInfoFunc"; }

  uint32_t m_selector = 0;
  CZRChatRoomMemberInfo m_member;
};

class CZRCRGetRoomInfoExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xB00B;
  CZRCRGetRoomInfoExFunc();
  explicit CZRCRGetRoomInfoExFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRGetRoomInfoExFunc"; }

  CZRChatRoomInfoEx m_room;
};
