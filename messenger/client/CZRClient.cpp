#include "messenger/client/CZRClient.h"

#include "messenger/caller/CZRFuncCaller.h"
#include "messenger/caller/ZRCall.h"
#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRAuthRequests.h"
#include "messenger/requests/ZRConfigRequests.h"
#include "messenger/requests/ZRInfoRequests.h"
#include "messenger/requests/ZRLoginRequests.h"
#include "messenger/requests/ZRProfileRequests.h"
#include "messenger/requests/ZRStartupRequests.h"
#include "messenger/session/CZRUserRef.h"
#include "messenger/util/ZRClientUtil.h"


CZRClient& CZRClient::GetInstance() {
  static CZRClient* client = new CZRClient();
  return *client;
}

uint32_t CZRClient::Initialize(uint32_t gameCode) {
  CZRInitializeFunc request(gameCode, kZRCompanionValue);
  return SendZRRequest(request);
}

uint32_t CZRClient::SetLocale(uint32_t localeId) {
  if (CZRFuncCaller::GetInstance().SetLocale(localeId) == 0) return 0;
  CZRSetLocaleFunc request(localeId, 0);
  return SendZRRequest(request);
}

uint32_t CZRClient::SetLocaleAndRegion(uint32_t localeId, uint32_t regionCode) {
  if (CZRFuncCaller::GetInstance().SetLocaleAndRegion(localeId, regionCode) == 0) return 0;
  CZRSetLocaleFunc request(localeId, regionCode);
  return SendZRRequest(request);
}

uint32_t CZRClient::SetConnConfig(const CZRConnConfig& config) {
  CZRSetConnConfigFunc request(config);
  return SendZRRequest(request);
}

uint32_t CZRClient::RegisterCallbackMessage(uint32_t window, uint32_t message) {
  CZRRegisterCallbackFunc request(window, message);
  return SendZRRequest(request);
}

uint32_t CZRClient::ResetCallback(uint32_t window) {
  CZRResetCallbackFunc request(window);
  return SendZRRequest(request);
}

uint32_t CZRClient::SetServerInfo(const std::vector<CZRServerEntry>& servers) {
  CZRSetServerInfoFunc request(servers);
  return SendZRRequest(request);
}

uint32_t CZRClient::SetPatchOption(uint32_t value) { return CZRFuncCaller::GetInstance().SetPatchOption(value); }

uint32_t CZRClient::SetUseFriendModuleOption(uint32_t value) {
  return CZRFuncCaller::GetInstance().SetUseFriendModuleOption(value);
}

uint32_t CZRClient::LoginAuth(const char16_t* account, const char16_t* password, uint32_t option,
                              const char16_t* extra) {
  CZRLoginAuthFunc request(account, password, option, extra);
  SendZRRequest(request);
  return request.m_loginResult;
}

uint32_t CZRClient::LoginAuthByPassport(const char16_t* passport, uint32_t option) {
  CZRLoginAuthFunc request(passport, option);
  SendZRRequest(request);
  return request.m_loginResult;
}

uint32_t CZRClient::LoginAuthSecondary(const char16_t* account, const char16_t* password) {
  CZRLoginAuthFunc request(account, password, 0);
  request.m_secondary = 1;
  SendZRRequest(request);
  return request.m_loginResult;
}

uint32_t CZRClient::LoginAuthMatrix(const char16_t* first, const char16_t* second) {
  CZRLoginAuthMatrixFunc request(first, second);
  SendZRRequest(request);
  return request.m_loginResult;
}

uint32_t CZRClient::LogoutAuth() {
  CZRLogoutAuthFunc request;
  return SendZRRequest(request);
}

uint32_t CZRClient::LogoutAuthSecondary() {
  CZRLogoutAuthFunc request;
  request.m_secondary = 1;
  return SendZRRequest(request);
}

char16_t* CZRClient::GetMatrixInfo(char16_t* text, size_t capacity) {
  CZRGetMatrixInfoFunc request;
  const uint32_t result = SendZRRequest(request);
  return ReplyTextOrNull(result, request.m_info.GetText(), text, capacity);
}

char16_t* CZRClient::GetMirevoPassport(char16_t* passport, size_t capacity) {
  return FetchPassport(0, passport, capacity);
}

char16_t* CZRClient::GetMirevoPassportSelector1(char16_t* passport, size_t capacity) {
  return FetchPassport(1, passport, capacity);
}

char16_t* CZRClient::FetchPassport(uint32_t selector, char16_t* passport, size_t capacity) {
  CZRGetMirevoPassportFunc request(selector);
  const uint32_t result = SendZRRequest(request);
  return ReplyTextOrNull(result, request.m_passport, passport, capacity);
}

uint32_t CZRClient::LoginMessenger(uint32_t companion) {
  CZRLoginMessengerFunc request(companion);
  return SendZRRequest(request);
}

uint32_t CZRClient::LogoutMessenger() {
  CZRLogoutMessengerFunc request;
  return SendZRRequest(request);
}

uint32_t CZRClient::LoginPassport(const char16_t* first, const char16_t* second, const uint8_t* passport,
                                  uint32_t length, uint32_t companion, uint32_t last) {
  CZRLoginPassportFunc request(first, second, passport, length, companion, last);
  return SendZRRequest(request);
}

uint32_t CZRClient::LoginVirtual(const char16_t* first, uint32_t value, const char16_t* text) {
  CZRLoginVirtualFunc request(first, value, text);
  return SendZRRequest(request);
}

uint32_t CZRClient::LogoutVirtual() {
  CZRLogoutVirtualFunc request;
  return SendZRRequest(request);
}

uint64_t CZRClient::GetMyUserKey() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_myInfo.m_userCode;
}

char16_t* CZRClient::GetMyNameText(char16_t* name, size_t capacity) const {
  std::lock_guard<std::mutex> guard(m_lock);
  CopyZRText(name, capacity, m_myInfo.m_nickname);
  return name;
}

uint32_t CZRClient::GetConfigOption1() {
  CZRGetConfigFunc request(0x01);
  return SendZRRequest(request) != 0 ? request.m_option1 : 0;
}

uint32_t CZRClient::GetConfigOption2() {
  CZRGetConfigFunc request(0x02);
  return SendZRRequest(request) != 0 ? request.m_option2 : 0;
}

uint32_t CZRClient::GetConfigOption3() {
  CZRGetConfigFunc request(0x04);
  return SendZRRequest(request) != 0 ? request.m_option3 : 0;
}

uint32_t CZRClient::GetConfigOption4() {
  CZRGetConfigFunc request(0x08);
  return SendZRRequest(request) != 0 ? request.m_option4 : 0;
}

uint32_t CZRClient::ChangeMyInfo(uint32_t firstNumber, const char16_t* firstText, const char16_t* secondText,
                                 uint32_t secondNumber) {
  CZRChangeMyInfoFunc request(firstNumber, firstText, secondText, secondNumber, 0);
  return SendZRRequest(request);
}

uint32_t CZRClient::ChangeMyInfoFirstNumber(uint32_t number) {
  return ChangeMyInfo(number, nullptr, nullptr, CZRChangeMyInfoFunc::kNoNumber);
}

uint32_t CZRClient::ChangeMyInfoFirstText(const char16_t* text) {
  return ChangeMyInfo(0, text, nullptr, CZRChangeMyInfoFunc::kNoNumber);
}

uint32_t CZRClient::ChangeMyInfoSecondText(const char16_t* text) {
  return ChangeMyInfo(0, nullptr, text, CZRChangeMyInfoFunc::kNoNumber);
}

uint32_t CZRClient::ChangeMyInfoSecondNumber(uint32_t number) { return ChangeMyInfo(0, nullptr, nullptr, number); }

uint32_t CZRClient::ChangeConfigOption1(uint32_t value) {
  CZRChangeConfigFunc request(value, 0, 0, 0, nullptr);
  return SendZRRequest(request);
}

uint32_t CZRClient::ChangeConfigOption2(uint32_t value) {
  CZRChangeConfigFunc request(0, value, 0, 0, nullptr);
  return SendZRRequest(request);
}

uint32_t CZRClient::ChangeConfigOption3(uint32_t value) {
  CZRChangeConfigFunc request(0, 0, value, 0, nullptr);
  return SendZRRequest(request);
}

uint32_t CZRClient::ChangeConfigOption4(uint32_t value) {
  CZRChangeConfigFunc request(0, 0, 0, value, nullptr);
  return SendZRRequest(request);
}

CZRRealUserInfo& CZRClient::GetMyInfo(CZRRealUserInfo& info) {
  CZRGetMyInfoFunc request;
  const uint32_t result = SendZRRequest(request);
  std::lock_guard<std::mutex> guard(m_lock);
  if (result != 0) m_myInfo = request.m_info;
  info = m_myInfo;
  return info;
}

template <class Match>
const CZRGuildOnlineInfoEx* CZRClient::FindGuild(Match match) const {
  for (const CZRGuildOnlineInfoEx& guild : m_guildOnline) {
    if (match(guild)) return &guild;
  }
  return nullptr;
}

uint32_t CZRClient::FindGuildOnlineInfo(uint32_t value, uint32_t keyHigh, uint32_t keyLow,
                                        CZRGuildOnlineInfoEx& info) {
  const CZRUserRef key(value, MakeKey64(keyHigh, keyLow));
  std::lock_guard<std::mutex> guard(m_lock);
  const CZRGuildOnlineInfoEx* found = FindGuild([&](const CZRGuildOnlineInfoEx& guild) { return key == guild; });
  if (found == nullptr) return 0;
  info = *found;
  return 1;
}

uint32_t CZRClient::FindGuildOnlineInfoByGuildKey(uint32_t keyLow, uint32_t keyHigh, CZRGuildOnlineInfoEx& info) {
  const uint64_t key = MakeKey64(keyHigh, keyLow);
  std::lock_guard<std::mutex> guard(m_lock);
  const CZRGuildOnlineInfoEx* found =
      FindGuild([&](const CZRGuildOnlineInfoEx& guild) { return guild.m_guildKey == key; });
  if (found == nullptr) return 0;
  info = *found;
  return 1;
}

void CZRClient::StoreGuildOnlineInfo(const CZRGuildOnlineInfoEx& info) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (CZRGuildOnlineInfoEx& guild : m_guildOnline) {
    if (guild.m_guildKey == info.m_guildKey) {
      guild = info;
      return;
    }
  }
  m_guildOnline.push_back(info);
}

void CZRClient::ClearGuildOnlineInfo() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_guildOnline.clear();
}

void CZRClient::ResetUserInfo() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_myInfo = CZRRealUserInfo();
  m_guildOnline.clear();
}
