#pragma once
// The program's handle on the messenger library: one operation per request.
// Each builds its request on its own stack, sends it through the call path
// and reads back what it needs; failures are results (0, or a log-in result
// of 20000 when no reply came).
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "messenger/records/CZRGuildOnlineInfoEx.h"
#include "messenger/records/CZRRealUserInfo.h"

class CZRConnConfig;
class CZRServerEntry;

class CZRClient {
 public:
  static constexpr size_t kTextCapacity = 1024;

  static CZRClient& GetInstance();

  uint32_t Initialize(uint32_t gameCode);
  // Sent only after the library's plain call accepted the values; 0 when it
  // refused them.
  uint32_t SetLocale(uint32_t localeId);
  uint32_t SetLocaleAndRegion(uint32_t localeId, uint32_t regionCode);
  uint32_t SetConnConfig(const CZRConnConfig& config);
  uint32_t RegisterCallbackMessage(uint32_t window, uint32_t message);
  uint32_t ResetCallback(uint32_t window);
  uint32_t SetServerInfo(const std::vector<CZRServerEntry>& servers);
  uint32_t SetPatchOption(uint32_t value);
  uint32_t SetUseFriendModuleOption(uint32_t value);

  // The log-in result: 0 logged in, 20000 when no reply came, else the
  // library's error code.
  uint32_t LoginAuth(const char16_t* account, const char16_t* password, uint32_t option, const char16_t* extra);
  uint32_t LoginAuthByPassport(const char16_t* passport, uint32_t option);
  uint32_t LoginAuthSecondary(const char16_t* account, const char16_t* password);
  uint32_t LoginAuthMatrix(const char16_t* first, const char16_t* second);
  uint32_t LogoutAuth();
  uint32_t LogoutAuthSecondary();

  // Fill the caller's array of `capacity` units with the reply text (cut to
  // capacity - 1) and return it; on failure empty it and return null.
  char16_t* GetMatrixInfo(char16_t* text, size_t capacity = kTextCapacity);
  char16_t* GetMirevoPassport(char16_t* passport, size_t capacity = kTextCapacity);
  char16_t* GetMirevoPassportSelector1(char16_t* passport, size_t capacity = kTextCapacity);

  uint32_t LoginMessenger(uint32_t companion);
  uint32_t LogoutMessenger();
  uint32_t LoginPassport(const char16_t* first, const char16_t* second, const uint8_t* passport, uint32_t length,
                         uint32_t companion, uint32_t last);
  uint32_t LoginVirtual(const char16_t* first, uint32_t value, const char16_t* text);
  uint32_t LogoutVirtual();


  // Read from the cached own information; no request.
  uint64_t GetMyUserKey() const;
  // The cached nickname, cut to the caller's array of `capacity` units.
  char16_t* GetMyNameText(char16_t* name, size_t capacity) const;
  // The option's value, or 0 when the call failed.
  uint32_t GetConfigOption1();
  uint32_t GetConfigOption2();
  uint32_t GetConfigOption3();
  uint32_t GetConfigOption4();

  // Changes the items of the own information that are given: a first
  // number of 0, a null text and a second number of 0xFFFFFFFF stay out.
  uint32_t ChangeMyInfo(uint32_t firstNumber, const char16_t* firstText, const char16_t* secondText,
                        uint32_t secondNumber);
  uint32_t ChangeMyInfoFirstNumber(uint32_t number);
  uint32_t ChangeMyInfoFirstText(const char16_t* text);
  uint32_t ChangeMyInfoSecondText(const char16_t* text);
  uint32_t ChangeMyInfoSecondNumber(uint32_t number);
  // A value of 0 cannot be sent: it leaves its option out.
  uint32_t ChangeConfigOption1(uint32_t value);
  uint32_t ChangeConfigOption2(uint32_t value);
  uint32_t ChangeConfigOption3(uint32_t value);
  uint32_t ChangeConfigOption4(uint32_t value);

  // Asks the library for the own information and caches it when the call
  // succeeds; the caller gets a copy of the cache either way.
  CZRRealUserInfo& GetMyInfo(CZRRealUserInfo& info);
  // The first cached guild whose last value and guild key halves match; 0 when none does.
  uint32_t FindGuildOnlineInfo(uint32_t value, uint32_t keyHigh, uint32_t keyLow, CZRGuildOnlineInfoEx& info);
  uint32_t FindGuildOnlineInfoByGuildKey(uint32_t keyLow, uint32_t keyHigh, CZRGuildOnlineInfoEx& info);
  // Overwrites the first cached guild with the same guild key, or appends.
  void StoreGuildOnlineInfo(const CZRGuildOnlineInfoEx& info);
  void ClearGuildOnlineInfo();
  // Forgets the own information and the guilds.
  void ResetUserInfo();

 private:
  CZRClient() = default;
  // The first cached guild the predicate accepts, or null; called under the lock.
  template <class Match>
  const CZRGuildOnlineInfoEx* FindGuild(Match match) const;

  // Guards the two caches only; never held across a library call.
  mutable std::mutex m_lock;
  CZRRealUserInfo m_myInfo;
  std::vector<CZRGuildOnlineInfoEx> m_guildOnline;
  char16_t* FetchPassport(uint32_t selector, char16_t* passport, size_t capacity);
};
