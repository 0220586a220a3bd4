#pragma once
// Requests on the friend list: friends and their details, friend requests,
// blocking, memos, categories, rejected users and the own virtual users.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRCateFriendInfo.h"
#include "messenger/records/CZRFriendInfo.h"
#include "messenger/records/CZRFriendKey.h"
#include "messenger/records/CZRRejectedUser.h"
#include "messenger/records/CZRRequestNewFriendData.h"
#include "messenger/records/CZRVirtualUserInfo.h"

class CZRGetFriendListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4001;
  CZRGetFriendListFunc();
  CZRGetFriendListFunc(uint32_t first, uint32_t second);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetFriendListFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
  std::vector<CZRCateFriendInfo> m_categories;
  std::vector<CZRFriendInfo> m_friends;
};

class CZRGetFriendInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4002;
  CZRGetFriendInfoFunc();
  explicit CZRGetFriendInfoFunc(const CZRFriendKey& friendKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetFriendInfoFunc"; }

  CZRFriendKey m_friendKey;
  CZRFriendInfo m_info;
};

class CZRGetGameFriendTitleFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8010;
  CZRGetGameFriendTitleFunc();
  explicit CZRGetGameFriendTitleFunc(uint32_t selector);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetGameFriendTitleFunc"; }

  uint32_t m_selector = 0;
  char16_t m_title[128] = {};
};

class CZRRequestNewFriendFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4003;
  CZRRequestNewFriendFunc();
  explicit CZRRequestNewFriendFunc(const CZRRequestNewFriendData& request);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestNewFriendFunc"; }

  CZRRequestNewFriendData m_request;
};

class CZRConfirmNewFriendFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4004;
  CZRConfirmNewFriendFunc();
  CZRConfirmNewFriendFunc(uint32_t requestId, uint32_t answer, uint32_t extra);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRConfirmNewFriendFunc"; }

  uint32_t m_requestId = 0;
  uint32_t m_answer = 3;
  uint32_t m_extra = 0;
};

class CZRBlockFriendFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4005;
  CZRBlockFriendFunc();
  CZRBlockFriendFunc(const CZRFriendKey& friendKey, uint32_t trailing);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRBlockFriendFunc"; }

  CZRFriendKey m_friendKey;
  uint32_t m_trailing = 0;
};

class CZRChangeFriendMemoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4006;
  CZRChangeFriendMemoFunc();
  CZRChangeFriendMemoFunc(uint64_t userCode, const char16_t* memo);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeFriendMemoFunc"; }

  uint64_t m_userCode = 0;
  char16_t m_memo[32] = {};
};

class CZRChangeFriendMemoExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x400A;
  CZRChangeFriendMemoExFunc();
  CZRChangeFriendMemoExFunc(const CZRFriendKey& friendKey, const char16_t* memo);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeFriendMemoExFunc"; }

  CZRFriendKey m_friendKey;
  char16_t m_memo[32] = {};
};

// A friend key, a category and a closing byte: putting a friend into a category
// or taking it out.
class CZRFriendCategoryRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  CZRFriendKey m_friendKey;
  uint32_t m_category = 0;
  uint32_t m_trailing = 0;

 protected:
  explicit CZRFriendCategoryRequest(uint32_t code, uint32_t serialKey = 0);
};

class CZRAddFriendToCategoryFunc : public CZRFriendCategoryRequest {
 public:
  static constexpr uint32_t kCode = 0x4007;
  CZRAddFriendToCategoryFunc();
  CZRAddFriendToCategoryFunc(const CZRFriendKey& friendKey, uint32_t category, uint32_t trailing);
  const char16_t* GetTypeName() const override { return u"CZRAddFriendToCategoryFunc"; }
};

class CZRDeleteFriendFromCategoryFunc : public CZRFriendCategoryRequest {
 public:
  static constexpr uint32_t kCode = 0x4008;
  CZRDeleteFriendFromCategoryFunc();
  CZRDeleteFriendFromCategoryFunc(const CZRFriendKey& friendKey, uint32_t category, uint32_t trailing);
  const char16_t* GetTypeName() const override { return u"CZRDeleteFriendFromCategoryFunc"; }
};

class CZRMoveFriendCategoryFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4009;
  CZRMoveFriendCategoryFunc();
  CZRMoveFriendCategoryFunc(const CZRFriendKey& friendKey, uint32_t firstCategory, uint32_t secondCategory,
                            uint32_t trailing);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRMoveFriendCategoryFunc"; }

  CZRFriendKey m_friendKey;
  uint32_t m_firstCategory = 0;
  uint32_t m_secondCategory = 0;
  uint32_t m_trailing = 0;
};

class CZRAddCategoryFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4101;
  CZRAddCategoryFunc();
  CZRAddCategoryFunc(uint32_t first, uint32_t second, const char16_t* name, uint32_t property, uint32_t allowType);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRAddCategoryFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
  char16_t m_name[32] = {};
  uint32_t m_property = 0;
  uint32_t m_allowType = 1;
};

class CZRDeleteCategoryFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4102;
  CZRDeleteCategoryFunc();
  CZRDeleteCategoryFunc(uint32_t category, uint32_t trailing);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRDeleteCategoryFunc"; }

  uint32_t m_category = 0;
  uint32_t m_trailing = 0;
};

class CZRChangeCategoryNameFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4103;
  CZRChangeCategoryNameFunc();
  CZRChangeCategoryNameFunc(uint32_t category, const char16_t* name, uint32_t trailing);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeCategoryNameFunc"; }

  uint32_t m_category = 0;
  char16_t m_name[32] = {};
  uint32_t m_trailing = 0;
};

class CZRChangeCategoryPropertyFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4104;
  CZRChangeCategoryPropertyFunc();
  CZRChangeCategoryPropertyFunc(uint32_t category, uint32_t property, uint32_t trailing);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeCategoryPropertyFunc"; }

  uint32_t m_category = 0;
  uint32_t m_property = 0;
  uint32_t m_trailing = 0;
};

class CZRChangeCategoryAllowTypeFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x4105;
  CZRChangeCategoryAllowTypeFunc();
  CZRChangeCategoryAllowTypeFunc(uint32_t category, uint32_t allowType, uint32_t trailing);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeCategoryAllowTypeFunc"; }

  uint32_t m_category = 0;
  uint32_t m_allowType = 1;
  uint32_t m_trailing = 0;
};

class CZRGetRejectedUserListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x5201;
  CZRGetRejectedUserListFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetRejectedUserListFunc"; }

  std::vector<CZRRejectedUser> m_users;
};

// One rejected user: adding to or removing from the list.
class CZRRejectedUserRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  CZRRejectedUser m_user;

 protected:
  explicit CZRRejectedUserRequest(uint32_t code, uint32_t serialKey = 0);
};

class CZRAppendRejectedUserFunc : public CZRRejectedUserRequest {
 public:
  static constexpr uint32_t kCode = 0x5202;
  CZRAppendRejectedUserFunc();
  explicit CZRAppendRejectedUserFunc(const CZRRejectedUser& user);
  const char16_t* GetTypeName() const override { return u"CZRAppendRejectedUserFunc"; }
};

class CZRRemoveRejectedUserFunc : public CZRRejectedUserRequest {
 public:
  static constexpr uint32_t kCode = 0x5203;
  CZRRemoveRejectedUserFunc();
  explicit CZRRemoveRejectedUserFunc(const CZRRejectedUser& user);
  CZRRemoveRejectedUserFunc(const CZRCharacter& character, const char16_t* text);
  const char16_t* GetTypeName() const override { return u"CZRRemoveRejectedUserFunc"; }
};

class CZRGetMyVirtualUserListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1105;
  CZRGetMyVirtualUserListFunc();
  explicit CZRGetMyVirtualUserListFunc(uint32_t selector);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetMyVirtualUserListFunc"; }

  uint32_t m_selector = 0;
  std::vector<CZRVirtualUserInfo> m_users;
};

class CZRRemoveMyVirtualUserFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1109;
  CZRRemoveMyVirtualUserFunc();
  CZRRemoveMyVirtualUserFunc(uint32_t first, uint32_t second);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRemoveMyVirtualUserFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
};
