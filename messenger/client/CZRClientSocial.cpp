// The client's operations on friends, categories, rejected and virtual
// users, notes, notices, restricted words and guilds.
#include "messenger/caller/ZRCall.h"
#include "messenger/client/CZRClient.h"
#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRFriendRequests.h"
#include "messenger/requests/ZRNoteRequests.h"
#include "messenger/session/CZRUserRef.h"
#include "messenger/util/ZRClientUtil.h"

namespace {

// Friend lists in one call: both lists replaced, or neither.
uint32_t FetchFriendList(uint32_t first, uint32_t second, std::vector<CZRCateFriendInfo>& categories,
                         std::vector<CZRFriendInfo>& friends) {
  CZRGetFriendListFunc request(first, second);
  if (SendZRRequest(request) == 0) return 0;
  categories = request.m_categories;
  friends = request.m_friends;
  return 1;
}

constexpr uint32_t kCheckWords = 1;
constexpr uint32_t kReplaceWords = 2;

}  // namespace

uint32_t CZRClient::GetFriendList(std::vector<CZRCateFriendInfo>& categories, std::vector<CZRFriendInfo>& friends,
                                  uint32_t first, uint32_t second) {
  return FetchFriendList(first, second, categories, friends);
}

uint32_t CZRClient::GetFriendListByFlag(std::vector<CZRCateFriendInfo>& categories,
                                        std::vector<CZRFriendInfo>& friends, uint32_t flag) {
  return FetchFriendList(flag != 0 ? 0 : 0xFFFFFFFF, 0, categories, friends);
}

uint32_t CZRClient::GetFriendInfo(const CZRFriendKey& friendKey, CZRFriendInfo& info) {
  CZRGetFriendInfoFunc request(friendKey);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_info, info);
}

uint32_t CZRClient::RequestNewFriend(const char16_t* userId, const char16_t* message, uint32_t a, uint32_t b,
                                     uint32_t c, uint32_t d) {
  CZRRequestNewFriendFunc request;
  CZRRequestNewFriendData& data = request.m_request;
  CopyZRText(data.m_firstText, userId);
  data.m_value3 = b;
  data.m_value4 = a;
  data.m_value5 = d;
  data.m_value6 = a;
  data.m_value7 = c;
  data.m_value10 = 0;
  CopyZRText(data.m_message, message);
  data.m_flag12 = 0;
  return SendZRRequest(request);
}

uint32_t CZRClient::ConfirmNewFriend(uint32_t requestId, uint32_t answer) {
  return CallZRRequest<CZRConfirmNewFriendFunc>(requestId, answer, 0);
}

uint32_t CZRClient::BlockFriend(const CZRFriendKey& friendKey, uint32_t trailing) {
  return CallZRRequest<CZRBlockFriendFunc>(friendKey, trailing);
}

uint32_t CZRClient::ChangeFriendMemoEx(const CZRFriendKey& friendKey, const char16_t* memo) {
  return CallZRRequest<CZRChangeFriendMemoExFunc>(friendKey, memo);
}

uint32_t CZRClient::AddFriendToCategory(const CZRFriendKey& friendKey, uint32_t category, uint32_t trailing) {
  return CallZRRequest<CZRAddFriendToCategoryFunc>(friendKey, category, trailing);
}

uint32_t CZRClient::DeleteFriendFromCategory(const CZRFriendKey& friendKey, uint32_t category, uint32_t trailing) {
  return CallZRRequest<CZRDeleteFriendFromCategoryFunc>(friendKey, category, trailing);
}

uint32_t CZRClient::MoveFriendCategory(const CZRFriendKey& friendKey, uint32_t firstCategory,
                                       uint32_t secondCategory, uint32_t trailing) {
  return CallZRRequest<CZRMoveFriendCategoryFunc>(friendKey, firstCategory, secondCategory, trailing);
}

uint32_t CZRClient::AddCategory(uint32_t first, uint32_t second, const char16_t* name, uint32_t property,
                                uint32_t allowType) {
  return CallZRRequest<CZRAddCategoryFunc>(first, second, name, property, allowType);
}

uint32_t CZRClient::DeleteCategory(uint32_t category, uint32_t trailing) {
  return CallZRRequest<CZRDeleteCategoryFunc>(category, trailing);
}

uint32_t CZRClient::ChangeCategoryName(uint32_t category, const char16_t* name, uint32_t trailing) {
  return CallZRRequest<CZRChangeCategoryNameFunc>(category, name, trailing);
}

uint32_t CZRClient::ChangeCategoryProperty(uint32_t category, uint32_t property, uint32_t trailing) {
  return CallZRRequest<CZRChangeCategoryPropertyFunc>(category, property, trailing);
}

uint32_t CZRClient::ChangeCategoryAllowType(uint32_t category, uint32_t allowType, uint32_t trailing) {
  return CallZRRequest<CZRChangeCategoryAllowTypeFunc>(category, allowType, trailing);
}

uint32_t CZRClient::GetRejectedUserList(std::vector<CZRRejectedUser>& users) {
  CZRGetRejectedUserListFunc request;
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_users, users);
}

uint32_t CZRClient::AppendRejectedUser(const CZRRejectedUser& user) {
  return CallZRRequest<CZRAppendRejectedUserFunc>(user);
}

uint32_t CZRClient::RemoveRejectedUser(const CZRRejectedUser& user) {
  return CallZRRequest<CZRRemoveRejectedUserFunc>(user);
}

uint32_t CZRClient::GetMyVirtualUserList(std::vector<CZRVirtualUserInfo>& users, uint32_t selector) {
  CZRGetMyVirtualUserListFunc request(selector);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_users, users);
}

uint32_t CZRClient::RemoveMyVirtualUser(uint32_t first, uint32_t second) {
  return CallZRRequest<CZRRemoveMyVirtualUserFunc>(first, second);
}

std::vector<CZRNoteInfo>& CZRClient::GetNoteBox(std::vector<CZRNoteInfo>& notes, uint32_t box, uint32_t first) {
  CZRGetNoteBoxFunc request(box, first, 0);
  SendZRRequest(request);
  notes = request.m_notes;
  return notes;
}

uint32_t CZRClient::GetNoteBox2(uint32_t box, uint32_t first, std::vector<CZRNoteInfo2>& notes) {
  CZRGetNoteBox2Func request(box, first, 0);
  const uint32_t result = SendZRRequest(request);
  CopyReply(result, request.m_notes, notes);
  return result;
}

uint32_t CZRClient::SendNoteMsg(uint32_t value2, uint32_t value3, uint32_t firstKey, uint32_t secondKey,
                                const char16_t* receivers, const char16_t* noteText, const char16_t* extraText1,
                                const char16_t* extraText2, uint32_t option) {
  if (firstKey != 0) {
    return CallZRRequest<CZRSendNoteMsgFunc>(value2, value3, firstKey, secondKey, receivers, noteText, extraText1,
                                             extraText2, option);
  }
  return CallZRRequest<CZRSendNoteMsgFunc>(value2, value3, receivers, noteText, extraText1, extraText2, option);
}

uint32_t CZRClient::SendNoteExMsg(uint32_t number, const char16_t* text) {
  return CallZRRequest<CZRSendNoteExMsgFunc>(number, text);
}

uint32_t CZRClient::ProcessNoteAction0(uint32_t note) { return CallZRRequest<CZRProcessNoteFunc>(0u, note); }

uint32_t CZRClient::ProcessNoteAction1(uint32_t note) { return CallZRRequest<CZRProcessNoteFunc>(1u, note); }

uint32_t CZRClient::ProcessNoteAction2(uint32_t note) { return CallZRRequest<CZRProcessNoteFunc>(2u, note); }

uint32_t CZRClient::SendReportMsg(uint32_t flag1, uint32_t flag2, const char16_t* text, const char16_t* longText,
                                  const char16_t* longestText, uint32_t value3, uint32_t value4) {
  return CallZRRequest<CZRSendReportMsgFunc>(flag1, flag2, text, longText, longestText, value3, value4);
}

uint32_t CZRClient::CustomNotify(const CZRCustomNotifyData& notice) {
  return CallZRRequest<CZRCustomNotifyFunc>(notice);
}

uint32_t CZRClient::CustomNotifyText(uint32_t number, const char16_t* text, uint32_t last) {
  return CallZRRequest<CZRCustomNotifyFunc>(number, text, last);
}

uint32_t CZRClient::CheckRestrictedWords(const char16_t* text) {
  if (text == nullptr) return 0;
  CZRRestrictedWordsFunc request(kCheckWords, 0, text);
  return SendZRRequest(request) != 0 ? request.m_outcome : 0;
}

uint32_t CZRClient::ReplaceRestrictedWords(char16_t* text, size_t size) {
  if (text == nullptr) return 0;
  CZRRestrictedWordsFunc request(kReplaceWords, 0, text);
  if (SendZRRequest(request) == 0 || request.m_outcome == 0) return 0;
  CopyZRText(text, size, request.m_text.GetText());
  return 1;
}

CZRGuildListExInfo& CZRClient::GetMyGuildListEx(CZRGuildListExInfo& guilds) {
  CZRGetMyGuildListExFunc request;
  SendZRRequest(request);
  guilds = request.m_guilds;
  return guilds;
}

uint32_t CZRClient::MonitorGuildOnlineInfoEx(uint64_t guildKey, uint32_t option) {
  return CallZRRequest<CZRMonitorGuildOnlineInfoExFunc>(guildKey, option, 0u, 0u, 0u);
}

uint32_t CZRClient::MonitorGuildOnlineInfoExForGuild(const CZRUserRef& guild, uint32_t value, uint32_t option) {
  return CallZRRequest<CZRMonitorGuildOnlineInfoExFunc>(MakeKey64(guild.m_keyHigh, guild.m_keyLow), option, 0u,
                                                        guild.m_value, value);
}

uint32_t CZRClient::SendGuildChatMessage(uint64_t guildKey, uint32_t messageByte, const CZRChatMessage& message) {
  CZRSendGuildChatMessageFunc request;
  request.m_guildKey = guildKey;
  request.m_messageByte = messageByte;
  request.m_message = message;
  return SendZRRequest(request);
}
