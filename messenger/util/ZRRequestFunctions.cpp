#include "messenger/util/ZRRequestFunctions.h"

#include "messenger/caller/ZRCall.h"
#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRAuthRequests.h"
#include "messenger/requests/ZRChannelRequests.h"
#include "messenger/requests/ZRFriendRequests.h"
#include "messenger/requests/ZRInfoRequests.h"
#include "messenger/requests/ZRLauncherRequests.h"
#include "messenger/requests/ZRNoteRequests.h"
#include "messenger/requests/ZRSessionSetupRequests.h"
#include "messenger/util/ZRClientUtil.h"

namespace {

template <class Request>
uint32_t FetchGameName(uint32_t gameCode, char16_t* name, size_t capacity) {
  Request request(gameCode);
  const uint32_t result = SendZRRequest(request);
  return CopyReplyText(result, request.m_name, name, capacity);
}

// The members of the selector are set by the caller; the others keep their
// empty values.
uint32_t FetchUrl(CZRGetUrlExFunc& request, uint32_t flag1, uint32_t flag2, uint32_t flag3, uint32_t options,
                  char16_t* url) {
  request.m_flag1 = flag1;
  request.m_flag2 = flag2;
  request.m_flag3 = flag3;
  request.m_options = options;
  const uint32_t result = SendZRRequest(request);
  return CopyReplyText(result, request.m_url, url, kZRUrlCapacity);
}

}  // namespace

uint32_t ExecuteLauncher(uint32_t value1, uint32_t value2, const char16_t* arguments, uint32_t value3) {
  return CallZRRequest<CZRExecuteLauncherFunc>(value1, value2, arguments, value3);
}

uint32_t ExecutePatcher(const char16_t* text1, const char16_t* text2, const char16_t* arguments, uint32_t value1,
                        uint32_t value2) {
  return CallZRRequest<CZRExecutePatcherFunc>(text1, text2, arguments, value1, value2);
}

uint32_t ExecuteTVLInstaller(uint32_t value1, uint32_t value2, uint32_t value3, const char16_t* text1,
                             const char16_t* text2, const char16_t* shortText) {
  return CallZRRequest<CZRExecuteTVLInstallerFunc>(value1, value2, value3, text1, text2, shortText);
}

uint32_t ExecuteTVLLauncher(uint32_t value1, uint32_t value2, const char16_t* arguments1, uint32_t value3,
                            const char16_t* arguments2) {
  return CallZRRequest<CZRExecuteTVLLauncherFunc>(value1, value2, arguments1, value3, arguments2);
}

uint32_t ExecuteTVLPatcher(uint32_t value1, const char16_t* text1, const char16_t* text2, const char16_t* arguments,
                           uint32_t value2, uint32_t value3, uint32_t value4, const char16_t* shortText,
                           uint32_t value5) {
  return CallZRRequest<CZRExecuteTVLPatcherFunc>(value1, text1, text2, arguments, value2, value3, value4, shortText,
                                                 value5);
}

uint32_t GameLogInitialize(const char16_t* text1, const char16_t* text2, const char16_t* text3) {
  return CallZRRequest<CZRGameLogInitializeFunc>(text1, text2, text3);
}

uint32_t GameLogFinalize() { return CallZRRequest<CZRGameLogFinalizeFunc>(); }

uint32_t GameLogWriteErrorLog(uint32_t error, const char16_t* text) {
  return CallZRRequest<CZRGameLogWriteErrorLogFunc>(error, text);
}

uint32_t GameLogWriteStageLog(uint32_t stage, const char16_t* text) {
  return CallZRRequest<CZRGameLogWriteStageLogFunc>(stage, text);
}

uint32_t WriteToQuivpen(const char16_t* text) { return CallZRRequest<CZRWriteToQuivpenFunc>(text); }

uint32_t MinimizeAll(uint32_t option) { return CallZRRequest<CZRMinimizeAllFunc>(option); }

uint32_t IsGuestIDPassport(const char16_t* passport) { return CallZRRequest<CZRIsGuestIDPassportFunc>(passport); }

uint32_t SetSessionValue(const char16_t* name, const char16_t* value, uint32_t option) {
  return CallZRRequest<CZRSetSessionValueFunc>(name, value, option);
}

uint32_t DownloadFile(const char16_t* text1, const char16_t* text2) {
  return CallZRRequest<CZRDownloadFileFunc>(text1, text2);
}

uint32_t DownloadGuildMarkFile(uint32_t value, uint32_t keyLow, uint32_t keyHigh, const char16_t* path) {
  return CallZRRequest<CZRDownloadGuildMarkFileFunc>(value, keyLow, keyHigh, path);
}

uint32_t BringForwardStandAloneMsg() { return CallZRRequest<CZRBringForwardStandAloneMsgFunc>(); }

uint32_t IsTVLInstalled() {
  CZRIsTVLInstalledFunc request;
  return SendZRRequest(request) != 0 ? request.m_installed : 0;
}

uint32_t GetGameFullName(uint32_t gameCode, char16_t* name, size_t capacity) {
  return FetchGameName<CZRGetGameFullNameFunc>(gameCode, name, capacity);
}

uint32_t GetGameShortName(uint32_t gameCode, char16_t* name, size_t capacity) {
  return FetchGameName<CZRGetGameShortNameFunc>(gameCode, name, capacity);
}

uint32_t GetGameFriendTitle(uint32_t selector, char16_t* title, size_t capacity) {
  CZRGetGameFriendTitleFunc request(selector);
  const uint32_t result = SendZRRequest(request);
  return CopyReplyText(result, request.m_title, title, capacity);
}

uint32_t GetGameServerName(uint32_t gameCode, uint32_t serverCode, char16_t* name, size_t capacity) {
  CZRGetGameServerNameFunc request(gameCode, serverCode);
  const uint32_t result = SendZRRequest(request);
  return CopyReplyText(result, request.m_name, name, capacity);
}

uint32_t GetGameServerList(uint32_t gameCode, std::vector<CZRGameServerCode>& servers) {
  CZRGetGameServerListFunc request(gameCode);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_servers, servers);
}

uint32_t GetSupportGameList(std::vector<CZRGameCode>& games) {
  CZRGetSupportGameListFunc request(0);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_games, games);
}

uint32_t GetUrlExSelector1(uint32_t target, char16_t* url, uint32_t parameter, const char16_t* parameterText,
                           uint32_t flag1, uint32_t flag2, uint32_t flag3, uint32_t options) {
  if (url == nullptr) return 0;
  CZRGetUrlExFunc request;
  request.m_selector = 1;
  request.m_target1 = target;
  request.m_parameter = parameter;
  CopyZRText(request.m_parameterText, parameterText);
  return FetchUrl(request, flag1, flag2, flag3, options, url);
}

uint32_t GetUrlExSelector2(uint32_t target, char16_t* url, uint32_t flag1, uint32_t flag2, uint32_t flag3,
                           uint32_t options) {
  if (url == nullptr) return 0;
  CZRGetUrlExFunc request;
  request.m_selector = 2;
  request.m_target2 = target;
  return FetchUrl(request, flag1, flag2, flag3, options, url);
}

uint32_t GetUrlExSelector3(uint32_t targetLow, uint32_t targetHigh, char16_t* url, uint32_t flag1, uint32_t flag2,
                           uint32_t flag3, uint32_t options) {
  if (url == nullptr) return 0;
  CZRGetUrlExFunc request;
  request.m_selector = 3;
  request.m_target3 = MakeKey64(targetHigh, targetLow);
  return FetchUrl(request, flag1, flag2, flag3, options, url);
}

uint32_t GetUrlExSelector4(const char16_t* target, char16_t* url, uint32_t flag2, uint32_t flag3, uint32_t options) {
  if (url == nullptr || target == nullptr) return 0;
  CZRGetUrlExFunc request;
  request.m_selector = 4;
  CopyZRText(request.m_targetText, target);
  return FetchUrl(request, 1, flag2, flag3, options, url);
}

uint32_t GetSessionValue(const char16_t* name, char16_t* value, size_t capacity) {
  CZRGetSessionValueFunc request(name);
  const uint32_t result = SendZRRequest(request);
  return CopyReplyText(result, request.m_value, value, capacity);
}

char16_t* GameLogGetSessionID(char16_t* sessionId, size_t capacity) {
  CZRGameLogGetSessionIDFunc request;
  const uint32_t result = SendZRRequest(request);
  ReplyTextOrNull(result, request.m_sessionId, sessionId, capacity);
  return sessionId;
}

uint32_t UploadFile(const char16_t* text1, const char16_t* text2, const char16_t* text3, char16_t* result,
                    uint32_t option, size_t capacity) {
  CZRUploadFileFunc request(text1, text2, text3, option);
  const uint32_t called = SendZRRequest(request);
  return ReplyTextOrNull(called, request.m_result, result, capacity) != nullptr ? 1 : 0;
}
