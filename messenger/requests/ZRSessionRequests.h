#pragma once
// Requests on an open session, addressed by the session's serial key: general,
// chat, file-transfer and whiteboard sessions.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRFileEvent.h"
#include "messenger/records/CZRFriendInfo.h"
#include "messenger/records/CZRFriendKey.h"
#include "messenger/records/CZRSessionInfo.h"
#include "messenger/records/CZRSessionMemberInfo.h"
#include "messenger/records/CZRShortUserKey.h"

class CZRGSRegisterCallbackFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC001;
  CZRGSRegisterCallbackFunc();
  CZRGSRegisterCallbackFunc(uint32_t serialKey, uint32_t window, uint32_t message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSRegisterCallbackFunc"; }

  uint32_t m_window = 0;
  uint32_t m_message = 0;
};

// Its flag travels in both directions.
class CZRGSWantCloseFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC002;
  CZRGSWantCloseFunc();
  CZRGSWantCloseFunc(uint32_t serialKey, uint32_t flag);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSWantCloseFunc"; }

  uint32_t m_flag = 0;
};

class CZRGSGetSessionInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC003;
  CZRGSGetSessionInfoFunc();
  explicit CZRGSGetSessionInfoFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSGetSessionInfoFunc"; }

  CZRSessionInfo m_info;
  std::vector<CZRSessionMemberInfo> m_members;
};

class CZRGSSetServingProcessIDFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC004;
  CZRGSSetServingProcessIDFunc();
  CZRGSSetServingProcessIDFunc(uint32_t serialKey, uint32_t processId);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSSetServingProcessIDFunc"; }

  uint32_t m_processId = 0;
};

class CZRGSGetMemberListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC005;
  CZRGSGetMemberListFunc();
  explicit CZRGSGetMemberListFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSGetMemberListFunc"; }

  std::vector<CZRSessionMemberInfo> m_members;
};

class CZRGSInviteUserFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC006;
  CZRGSInviteUserFunc();
  CZRGSInviteUserFunc(uint32_t serialKey, const CZRShortUserKey& userKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSInviteUserFunc"; }

  CZRShortUserKey m_userKey;
};

class CZRGSGetInviteCandidateListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC007;
  CZRGSGetInviteCandidateListFunc();
  explicit CZRGSGetInviteCandidateListFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSGetInviteCandidateListFunc"; }

  std::vector<CZRFriendInfo> m_candidates;
};

class CZRGSInviteUserExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC008;
  CZRGSInviteUserExFunc();
  CZRGSInviteUserExFunc(uint32_t serialKey, const CZRFriendKey& userKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSInviteUserExFunc"; }

  CZRFriendKey m_userKey;
};

class CZRCSSendChatMessageFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC101;
  CZRCSSendChatMessageFunc();
  CZRCSSendChatMessageFunc(uint32_t serialKey, const CZRChatMessage& message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCSSendChatMessageFunc"; }

  CZRChatMessage m_message;
};

class CZRFUDSGetFileEventFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC201;
  CZRFUDSGetFileEventFunc();
  explicit CZRFUDSGetFileEventFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRFUDSGetFileEventFunc"; }

  std::vector<CZRFileEvent> m_events;
};

class CZRFUSSendFileFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC202;
  CZRFUSSendFileFunc();
  CZRFUSSendFileFunc(uint32_t serialKey, const char16_t* path);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRFUSSendFileFunc"; }

  char16_t m_path[260] = {};
};

// A control command and its argument for a file transfer.
class CZRTransferControlRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_command = 0;
  uint32_t m_argument = 0;

 protected:
  explicit CZRTransferControlRequest(uint32_t code, uint32_t serialKey = 0);
};

class CZRFUSControlFunc : public CZRTransferControlRequest {
 public:
  static constexpr uint32_t kCode = 0xC203;
  CZRFUSControlFunc();
  CZRFUSControlFunc(uint32_t serialKey, uint32_t command, uint32_t argument);
  const char16_t* GetTypeName() const override { return u"CZRFUSControlFunc"; }
};

class CZRFDSControlFunc : public CZRTransferControlRequest {
 public:
  static constexpr uint32_t kCode = 0xC301;
  CZRFDSControlFunc();
  CZRFDSControlFunc(uint32_t serialKey, uint32_t command, uint32_t argument);
  const char16_t* GetTypeName() const override { return u"CZRFDSControlFunc"; }
};

class CZRFDSGetDownloadDirFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC302;
  CZRFDSGetDownloadDirFunc();
  explicit CZRFDSGetDownloadDirFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRFDSGetDownloadDirFunc"; }

  char16_t m_directory[260] = {};
};

class CZRFDSSetDownloadDirFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC303;
  CZRFDSSetDownloadDirFunc();
  CZRFDSSetDownloadDirFunc(uint32_t serialKey, const char16_t* directory);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRFDSSetDownloadDirFunc"; }

  char16_t m_directory[260] = {};
};

// The whiteboard data lives on the heap and holds at most 32,768 bytes.
class CZRWSSendWBMessageFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC401;
  CZRWSSendWBMessageFunc();
  CZRWSSendWBMessageFunc(uint32_t serialKey, uint32_t value, const uint8_t* data, uint32_t dataLength);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRWSSendWBMessageFunc"; }
  static constexpr uint32_t kMaxData = 32768;

  uint32_t m_value = 0;
  std::vector<uint8_t> m_data;
};

class CZRWSGetAssocSerialKeyFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xC402;
  CZRWSGetAssocSerialKeyFunc();
  explicit CZRWSGetAssocSerialKeyFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRWSGetAssocSerialKeyFunc"; }

  uint32_t m_assocKey = 0;
};
