#pragma once
// Requests on the user's own profile and characters, user searches, other
// users' info and the user data list.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRFindUserInfo.h"
#include "messenger/records/CZRFindUserRequestInfo.h"
#include "messenger/records/CZRRealUserInfo.h"

class CZRGetMyInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2001;
  CZRGetMyInfoFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetMyInfoFunc"; }

  CZRRealUserInfo m_info;
  uint64_t m_value1 = 0;
  uint64_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  char16_t m_text[4096] = {};
};

// Items travel only under their mask bit; bit 0x08 selects nothing.
class CZRChangeMyInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2003;
  CZRChangeMyInfoFunc();
  CZRChangeMyInfoFunc(uint32_t firstNumber, const char16_t* firstText, const char16_t* secondText,
                      uint32_t secondNumber, uint32_t closing);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeMyInfoFunc"; }
  // The second number that leaves its item out.
  static constexpr uint32_t kNoNumber = 0xFFFFFFFF;

  uint32_t m_mask = 0;
  uint32_t m_firstNumber = 0;
  char16_t m_firstText[64] = {};
  char16_t m_secondText[32] = {};
  uint32_t m_secondNumber = kNoNumber;
  uint32_t m_closing = 0;
};

class CZRChangeMyLevelFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1108;
  CZRChangeMyLevelFunc();
  // The two leading words are always sent as 0.
  CZRChangeMyLevelFunc(uint32_t value1, uint32_t value2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeMyLevelFunc"; }

  uint32_t m_lead1 = 0;
  uint32_t m_lead2 = 0;
  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
};

class CZRChangeMyPositionFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1106;
  CZRChangeMyPositionFunc();
  explicit CZRChangeMyPositionFunc(const char16_t* position);
  CZRChangeMyPositionFunc(uint32_t lead1, uint32_t lead2, const char16_t* position);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeMyPositionFunc"; }

  uint32_t m_lead1 = 0;
  uint32_t m_lead2 = 0;
  char16_t m_position[256] = {};
};

class CZRChangeNicknameFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x200A;
  CZRChangeNicknameFunc();
  CZRChangeNicknameFunc(uint32_t lead1, uint32_t lead2, const char16_t* nickname);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeNicknameFunc"; }

  uint32_t m_lead1 = 0;
  uint32_t m_lead2 = 0;
  char16_t m_nickname[32] = {};
};

class CZRChangeMetaDataFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x200B;
  CZRChangeMetaDataFunc();
  CZRChangeMetaDataFunc(uint32_t lead1, uint32_t lead2, const char16_t* metaData);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeMetaDataFunc"; }

  uint32_t m_lead1 = 0;
  uint32_t m_lead2 = 0;
  char16_t m_metaData[1000] = {};
};

// A character entering or leaving the messenger: its ID, a reserved 0, a value
// and its serial number.
class CZRCharacterPresenceRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_characterId[32] = {};
  uint32_t m_reserved = 0;
  uint32_t m_value = 0;
  uint32_t m_serial = 1;

 protected:
  explicit CZRCharacterPresenceRequest(uint32_t code, uint32_t serialKey = 0);
};

class CZRCharacterLoginFunc : public CZRCharacterPresenceRequest {
 public:
  static constexpr uint32_t kCode = 0xF000;
  CZRCharacterLoginFunc();
  CZRCharacterLoginFunc(const char16_t* characterId, uint32_t value, uint32_t serial);
  const char16_t* GetTypeName() const override { return u"CZRCharacterLoginFunc"; }
};

class CZRCharacterLogoutFunc : public CZRCharacterPresenceRequest {
 public:
  static constexpr uint32_t kCode = 0xF001;
  CZRCharacterLogoutFunc();
  CZRCharacterLogoutFunc(const char16_t* characterId, uint32_t value, uint32_t serial);
  const char16_t* GetTypeName() const override { return u"CZRCharacterLogoutFunc"; }
};

// A character named by its two-value key, a name and its serial number.
class CZRCharacterKeyRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_key1 = 0;
  uint32_t m_key2 = 0;
  char16_t m_name[32] = {};
  uint32_t m_serial = 1;

 protected:
  explicit CZRCharacterKeyRequest(uint32_t code, uint32_t serialKey = 0);
};

class CZRCharacterRemoveFunc : public CZRCharacterKeyRequest {
 public:
  static constexpr uint32_t kCode = 0xF002;
  CZRCharacterRemoveFunc();
  CZRCharacterRemoveFunc(uint32_t key1, uint32_t key2, const char16_t* name, uint32_t serial);
  const char16_t* GetTypeName() const override { return u"CZRCharacterRemoveFunc"; }
};

class CZRCharacterChangeNameFunc : public CZRCharacterKeyRequest {
 public:
  static constexpr uint32_t kCode = 0xF003;
  CZRCharacterChangeNameFunc();
  CZRCharacterChangeNameFunc(uint32_t key1, uint32_t key2, const char16_t* name, uint32_t serial);
  const char16_t* GetTypeName() const override { return u"CZRCharacterChangeNameFunc"; }
};

class CZRFindUserFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x9002;
  CZRFindUserFunc();
  explicit CZRFindUserFunc(const CZRFindUserRequestInfo& conditions);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRFindUserFunc"; }

  CZRFindUserRequestInfo m_conditions;
  uint32_t m_searchValue = 0;
};

class CZRGetFindUserResultFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x9003;
  CZRGetFindUserResultFunc();
  explicit CZRGetFindUserResultFunc(uint32_t searchValue);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetFindUserResultFunc"; }

  uint32_t m_searchValue = 0;
  std::vector<CZRFindUserInfo> m_users;
};

class CZRGetUserInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x9001;
  CZRGetUserInfoFunc();
  CZRGetUserInfoFunc(const char16_t* userId, uint32_t value);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetUserInfoFunc"; }

  char16_t m_userId[32] = {};
  uint32_t m_value = 0;
};

// The data block lives on the heap and holds at most 524,288 bytes.
class CZRGetUserDataListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2002;
  CZRGetUserDataListFunc();
  explicit CZRGetUserDataListFunc(uint32_t selector);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetUserDataListFunc"; }
  static constexpr uint32_t kMaxData = 524288;

  uint32_t m_selector = 0;
  uint32_t m_value = 0;
  std::vector<uint8_t> m_data;
};
