// The client's operations on the user's own information, settings and
// characters.
#include "messenger/caller/ZRCall.h"
#include "messenger/client/CZRClient.h"
#include "messenger/requests/ZRConfigRequests.h"
#include "messenger/requests/ZRInfoRequests.h"
#include "messenger/requests/ZRNoteRequests.h"
#include "messenger/requests/ZRProfileRequests.h"

namespace {

uint64_t FetchVersion(uint32_t selector) {
  CZRGetVersionFunc request(selector);
  return SendZRRequest(request) != 0 ? request.m_version : 0;
}

}  // namespace

uint32_t CZRClient::ChangeMyLevel(uint32_t value1, uint32_t value2) {
  return CallZRRequest<CZRChangeMyLevelFunc>(value1, value2);
}

uint32_t CZRClient::ChangeMyPosition(const char16_t* position) {
  return CallZRRequest<CZRChangeMyPositionFunc>(position);
}

uint32_t CZRClient::ChangeNickname(uint32_t lead1, uint32_t lead2, const char16_t* nickname) {
  if (nickname == nullptr) return 0;
  return CallZRRequest<CZRChangeNicknameFunc>(lead1, lead2, nickname);
}

uint32_t CZRClient::ChangeMetaData(uint32_t lead1, uint32_t lead2, const char16_t* metaData) {
  if (metaData == nullptr) return 0;
  return CallZRRequest<CZRChangeMetaDataFunc>(lead1, lead2, metaData);
}

uint32_t CZRClient::GetLocalConfig(uint32_t key, char16_t* text, size_t capacity) {
  CZRGetLocalConfigFunc request(key);
  const uint32_t result = SendZRRequest(request);
  return CopyReplyText(result, request.m_text, text, capacity);
}

uint32_t CZRClient::ChangeLocalConfig(uint32_t key, const char16_t* text) {
  return CallZRRequest<CZRChangeLocalConfigFunc>(key, text);
}

uint32_t CZRClient::GetCount() {
  CZRGetCountFunc request(2);
  return SendZRRequest(request) != 0 ? request.m_count : 0;
}

uint64_t CZRClient::GetVersion0() { return FetchVersion(0); }

uint64_t CZRClient::GetVersion1() { return FetchVersion(1); }

uint32_t CZRClient::GetGameList(CZRGameListData* games) {
  if (games == nullptr) return 0;
  CZRGetGameListFunc request;
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_games, *games);
}

uint32_t CZRClient::CheckNews(uint32_t value1, uint32_t value2, uint32_t value3) {
  return CallZRRequest<CZRCheckNewsFunc>(value1, value2, value3);
}

uint32_t CZRClient::RequestNews() { return CallZRRequest<CZRRequestNewsFunc>(); }

uint32_t CZRClient::SendRefreshMessage(uint32_t value) { return CallZRRequest<CZRSendRefreshMessageFunc>(value); }

uint32_t CZRClient::LogReportSync(uint16_t value) { return CallZRRequest<CZRLogReportSyncFunc>(value); }

uint32_t CZRClient::GetUserInfo(const char16_t* userId, uint32_t value) {
  return CallZRRequest<CZRGetUserInfoFunc>(userId, value);
}

uint32_t CZRClient::CharacterLogin(const char16_t* characterId, uint32_t value, uint32_t serial) {
  return CallZRRequest<CZRCharacterLoginFunc>(characterId, value, serial);
}

uint32_t CZRClient::CharacterLogout(const char16_t* characterId, uint32_t value, uint32_t serial) {
  return CallZRRequest<CZRCharacterLogoutFunc>(characterId, value, serial);
}

uint32_t CZRClient::CharacterChangeName(uint32_t key1, uint32_t key2, const char16_t* name, uint32_t serial) {
  return CallZRRequest<CZRCharacterChangeNameFunc>(key1, key2, name, serial);
}

uint32_t CZRClient::CharacterRemove(uint32_t key1, uint32_t key2, const char16_t* name, uint32_t serial) {
  return CallZRRequest<CZRCharacterRemoveFunc>(key1, key2, name, serial);
}
