#include "messenger/requests/ZRFriendRequests.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"

CZRGetFriendListFunc::CZRGetFriendListFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetFriendListFunc::CZRGetFriendListFunc(uint32_t first, uint32_t second) : CZRGetFriendListFunc() {
  m_first = first;
  m_second = second;
}

bool CZRGetFriendListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_first);
    encoder.WriteU32(m_second);
  } else {
    EncodeZRList(encoder, buffer, m_categories);
    EncodeZRList(encoder, buffer, m_friends);
  }
  return true;
}

bool CZRGetFriendListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_first = decoder.ReadU32();
    m_second = decoder.ReadU32();
  } else {
    DecodeZRList(decoder, buffer, m_categories, "CZRGetFriendListFunc::m_categories");
    DecodeZRList(decoder, buffer, m_friends, "CZRGetFriendListFunc::m_friends");
  }
  return decoder.IsValid();
}

CZRGetFriendInfoFunc::CZRGetFriendInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetFriendInfoFunc::CZRGetFriendInfoFunc(const CZRFriendKey& friendKey) : CZRGetFriendInfoFunc() {
  m_friendKey = friendKey;
}

bool CZRGetFriendInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_friendKey.Encode(encoder);
  } else {
    m_info.Encode(buffer);
  }
  return true;
}

bool CZRGetFriendInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_friendKey.Decode(decoder);
  } else {
    m_info.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRGetGameFriendTitleFunc::CZRGetGameFriendTitleFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetGameFriendTitleFunc::CZRGetGameFriendTitleFunc(uint32_t selector) : CZRGetGameFriendTitleFunc() {
  m_selector = selector;
}

bool CZRGetGameFriendTitleFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
  } else {
    encoder.WriteWideString(m_title);
  }
  return true;
}

bool CZRGetGameFriendTitleFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
  } else {
    ReadZRText(decoder, m_title);
  }
  return decoder.IsValid();
}

CZRRequestNewFriendFunc::CZRRequestNewFriendFunc() : CZRFunc(kCode, 1, 0) {}

CZRRequestNewFriendFunc::CZRRequestNewFriendFunc(const CZRRequestNewFriendData& request) : CZRRequestNewFriendFunc() {
  m_request.CopyFrom(request);
}

bool CZRRequestNewFriendFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_request.Encode(buffer);
  return true;
}

bool CZRRequestNewFriendFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_request.Decode(buffer);
  return decoder.IsValid();
}

CZRConfirmNewFriendFunc::CZRConfirmNewFriendFunc() : CZRFunc(kCode, 1, 0) {}

CZRConfirmNewFriendFunc::CZRConfirmNewFriendFunc(uint32_t requestId, uint32_t answer, uint32_t extra)
    : CZRConfirmNewFriendFunc() {
  m_requestId = requestId;
  m_answer = answer;
  m_extra = extra;
}

bool CZRConfirmNewFriendFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_requestId);
    encoder.WriteU8(static_cast<uint8_t>(m_answer));
    encoder.WriteU32(m_extra);
  }
  return true;
}

bool CZRConfirmNewFriendFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_requestId = decoder.ReadU32();
    m_answer = decoder.ReadU8();
    m_extra = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRBlockFriendFunc::CZRBlockFriendFunc() : CZRFunc(kCode, 1, 0) {}

CZRBlockFriendFunc::CZRBlockFriendFunc(const CZRFriendKey& friendKey, uint32_t trailing) : CZRBlockFriendFunc() {
  m_friendKey = friendKey;
  m_trailing = trailing;
}

bool CZRBlockFriendFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_friendKey.Encode(encoder);
    encoder.WriteU8(static_cast<uint8_t>(m_trailing));
  }
  return true;
}

bool CZRBlockFriendFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_friendKey.Decode(decoder);
    m_trailing = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRChangeFriendMemoFunc::CZRChangeFriendMemoFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeFriendMemoFunc::CZRChangeFriendMemoFunc(uint64_t userCode, const char16_t* memo) : CZRChangeFriendMemoFunc() {
  m_userCode = userCode;
  CopyZRText(m_memo, memo);
}

bool CZRChangeFriendMemoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU64(m_userCode);
    encoder.WriteWideString(m_memo);
  }
  return true;
}

bool CZRChangeFriendMemoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_userCode = decoder.ReadU64();
    ReadZRText(decoder, m_memo);
  }
  return decoder.IsValid();
}

CZRChangeFriendMemoExFunc::CZRChangeFriendMemoExFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeFriendMemoExFunc::CZRChangeFriendMemoExFunc(const CZRFriendKey& friendKey, const char16_t* memo)
    : CZRChangeFriendMemoExFunc() {
  m_friendKey = friendKey;
  CopyZRText(m_memo, memo);
}

bool CZRChangeFriendMemoExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_friendKey.Encode(encoder);
    encoder.WriteWideString(m_memo);
  }
  return true;
}

bool CZRChangeFriendMemoExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_friendKey.Decode(decoder);
    ReadZRText(decoder, m_memo);
  }
  return decoder.IsValid();
}

CZRFriendCategoryRequest::CZRFriendCategoryRequest(uint32_t code, uint32_t serialKey) : CZRFunc(code, 1, serialKey) {}

bool CZRFriendCategoryRequest::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_friendKey.Encode(encoder);
    encoder.WriteU32(m_category);
    encoder.WriteU8(static_cast<uint8_t>(m_trailing));
  }
  return true;
}

bool CZRFriendCategoryRequest::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_friendKey.Decode(decoder);
    m_category = decoder.ReadU32();
    m_trailing = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRAddFriendToCategoryFunc::CZRAddFriendToCategoryFunc() : CZRFriendCategoryRequest(kCode) {}

CZRAddFriendToCategoryFunc::CZRAddFriendToCategoryFunc(const CZRFriendKey& friendKey, uint32_t category,
                                                       uint32_t trailing)
    : CZRAddFriendToCategoryFunc() {
  m_friendKey = friendKey;
  m_category = category;
  m_trailing = trailing;
}

CZRDeleteFriendFromCategoryFunc::CZRDeleteFriendFromCategoryFunc() : CZRFriendCategoryRequest(kCode) {}

CZRDeleteFriendFromCategoryFunc::CZRDeleteFriendFromCategoryFunc(const CZRFriendKey& friendKey, uint32_t category,
                                                                 uint32_t trailing)
    : CZRDeleteFriendFromCategoryFunc() {
  m_friendKey = friendKey;
  m_category = category;
  m_trailing = trailing;
}

CZRMoveFriendCategoryFunc::CZRMoveFriendCategoryFunc() : CZRFunc(kCode, 1, 0) {}

CZRMoveFriendCategoryFunc::CZRMoveFriendCategoryFunc(const CZRFriendKey& friendKey, uint32_t firstCategory,
                                                     uint32_t secondCategory, uint32_t trailing)
    : CZRMoveFriendCategoryFunc() {
  m_friendKey = friendKey;
  m_firstCategory = firstCategory;
  m_secondCategory = secondCategory;
  m_trailing = trailing;
}

bool CZRMoveFriendCategoryFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_friendKey.Encode(encoder);
    encoder.WriteU32(m_firstCategory);
    encoder.WriteU32(m_secondCategory);
    encoder.WriteU8(static_cast<uint8_t>(m_trailing));
  }
  return true;
}

bool CZRMoveFriendCategoryFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_friendKey.Decode(decoder);
    m_firstCategory = decoder.ReadU32();
    m_secondCategory = decoder.ReadU32();
    m_trailing = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRAddCategoryFunc::CZRAddCategoryFunc() : CZRFunc(kCode, 1, 0) {}

CZRAddCategoryFunc::CZRAddCategoryFunc(uint32_t first, uint32_t second, const char16_t* name, uint32_t property,
                                       uint32_t allowType)
    : CZRAddCategoryFunc() {
  m_first = first;
  m_second = second;
  CopyZRText(m_name, name);
  m_property = property;
  m_allowType = allowType;
}

bool CZRAddCategoryFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_first);
    encoder.WriteU32(m_second);
    encoder.WriteWideString(m_name);
    encoder.WriteU32(m_property);
    encoder.WriteU32(m_allowType);
  }
  return true;
}

bool CZRAddCategoryFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_first = decoder.ReadU32();
    m_second = decoder.ReadU32();
    ReadZRText(decoder, m_name);
    m_property = decoder.ReadU32();
    m_allowType = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRDeleteCategoryFunc::CZRDeleteCategoryFunc() : CZRFunc(kCode, 1, 0) {}

CZRDeleteCategoryFunc::CZRDeleteCategoryFunc(uint32_t category, uint32_t trailing) : CZRDeleteCategoryFunc() {
  m_category = category;
  m_trailing = trailing;
}

bool CZRDeleteCategoryFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_category);
    encoder.WriteU8(static_cast<uint8_t>(m_trailing));
  }
  return true;
}

bool CZRDeleteCategoryFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_category = decoder.ReadU32();
    m_trailing = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRChangeCategoryNameFunc::CZRChangeCategoryNameFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeCategoryNameFunc::CZRChangeCategoryNameFunc(uint32_t category, const char16_t* name, uint32_t trailing)
    : CZRChangeCategoryNameFunc() {
  m_category = category;
  CopyZRText(m_name, name);
  m_trailing = trailing;
}

bool CZRChangeCategoryNameFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_category);
    encoder.WriteWideString(m_name);
    encoder.WriteU8(static_cast<uint8_t>(m_trailing));
  }
  return true;
}

bool CZRChangeCategoryNameFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_category = decoder.ReadU32();
    ReadZRText(decoder, m_name);
    m_trailing = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRChangeCategoryPropertyFunc::CZRChangeCategoryPropertyFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeCategoryPropertyFunc::CZRChangeCategoryPropertyFunc(uint32_t category, uint32_t property, uint32_t trailing)
    : CZRChangeCategoryPropertyFunc() {
  m_category = category;
  m_property = property;
  m_trailing = trailing;
}

bool CZRChangeCategoryPropertyFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_category);
    encoder.WriteU32(m_property);
    encoder.WriteU8(static_cast<uint8_t>(m_trailing));
  }
  return true;
}

bool CZRChangeCategoryPropertyFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_category = decoder.ReadU32();
    m_property = decoder.ReadU32();
    m_trailing = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRChangeCategoryAllowTypeFunc::CZRChangeCategoryAllowTypeFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeCategoryAllowTypeFunc::CZRChangeCategoryAllowTypeFunc(uint32_t category, uint32_t allowType, uint32_t trailing)
    : CZRChangeCategoryAllowTypeFunc() {
  m_category = category;
  m_allowType = allowType;
  m_trailing = trailing;
}

bool CZRChangeCategoryAllowTypeFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_category);
    encoder.WriteU32(m_allowType);
    encoder.WriteU8(static_cast<uint8_t>(m_trailing));
  }
  return true;
}

bool CZRChangeCategoryAllowTypeFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_category = decoder.ReadU32();
    m_allowType = decoder.ReadU32();
    m_trailing = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRGetRejectedUserListFunc::CZRGetRejectedUserListFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetRejectedUserListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) EncodeZRList(encoder, buffer, m_users);
  return true;
}

bool CZRGetRejectedUserListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) DecodeZRList(decoder, buffer, m_users, "CZRGetRejectedUserListFunc::m_users");
  return decoder.IsValid();
}

CZRRejectedUserRequest::CZRRejectedUserRequest(uint32_t code, uint32_t serialKey) : CZRFunc(code, 1, serialKey) {}

bool CZRRejectedUserRequest::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_user.Encode(buffer);
  return true;
}

bool CZRRejectedUserRequest::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_user.Decode(buffer);
  return decoder.IsValid();
}

CZRAppendRejectedUserFunc::CZRAppendRejectedUserFunc() : CZRRejectedUserRequest(kCode) {}

CZRAppendRejectedUserFunc::CZRAppendRejectedUserFunc(const CZRRejectedUser& user) : CZRAppendRejectedUserFunc() {
  m_user.CopyFrom(user);
}

CZRRemoveRejectedUserFunc::CZRRemoveRejectedUserFunc() : CZRRejectedUserRequest(kCode) {}

CZRRemoveRejectedUserFunc::CZRRemoveRejectedUserFunc(const CZRRejectedUser& user) : CZRRemoveRejectedUserFunc() {
  m_user.CopyFrom(user);
}

CZRRemoveRejectedUserFunc::CZRRemoveRejectedUserFunc(const CZRCharacter& character, const char16_t* text)
    : CZRRemoveRejectedUserFunc(CZRRejectedUser(character, text)) {}

CZRGetMyVirtualUserListFunc::CZRGetMyVirtualUserListFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetMyVirtualUserListFunc::CZRGetMyVirtualUserListFunc(uint32_t selector) : CZRGetMyVirtualUserListFunc() {
  m_selector = selector;
}

bool CZRGetMyVirtualUserListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
  } else {
    EncodeZRList(encoder, buffer, m_users);
  }
  return true;
}

bool CZRGetMyVirtualUserListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
  } else {
    DecodeZRList(decoder, buffer, m_users, "CZRGetMyVirtualUserListFunc::m_users");
  }
  return decoder.IsValid();
}

CZRRemoveMyVirtualUserFunc::CZRRemoveMyVirtualUserFunc() : CZRFunc(kCode, 1, 0) {}

CZRRemoveMyVirtualUserFunc::CZRRemoveMyVirtualUserFunc(uint32_t first, uint32_t second) : CZRRemoveMyVirtualUserFunc() {
  m_first = first;
  m_second = second;
}

bool CZRRemoveMyVirtualUserFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_first);
    encoder.WriteU32(m_second);
  }
  return true;
}

bool CZRRemoveMyVirtualUserFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_first = decoder.ReadU32();
    m_second = decoder.ReadU32();
  }
  return decoder.IsValid();
}
