#pragma once
// What the fake messenger library remembers between calls for the requests
// of start-up and log-in: the game, the server settings, the windows that
// asked for events, the accounts it knows, who is logged in and the passport
// it issued; and the named session values the program keeps in it.
// Requests it does not model get the one default answer.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class FakeMessengerState {
 public:
  using Bytes = std::vector<uint8_t>;

  struct ConnSettings {
    std::u16string messengerAddress;
    uint16_t messengerPort = 0;
    std::u16string sessionAddress;
    uint16_t sessionPort = 0;
    uint32_t flag = 0;
    std::u16string authAddress;
    uint16_t authPort = 0;
  };

  // An account answers a log-in by ID and password; a wrong password gives
  // 20026, an unknown ID 20025.
  void AddAccount(const std::u16string& id, const std::u16string& password, uint32_t loginResult);
  // A passport log-in answers this result; unknown passports give 20015.
  void AddPassport(const std::u16string& passport, uint32_t loginResult);
  // The passport handed out while logged in.
  void SetIssuedPassport(const std::u16string& passport);

  // The library's return value for the request block; `reply` receives the
  // reply's frames.
  uint32_t Answer(uint32_t code, const Bytes& request, Bytes& reply);

  uint32_t GetGameCode() const { return m_gameCode; }
  uint32_t GetCompanion() const { return m_companion; }
  bool HasConnSettings() const { return m_hasConnSettings; }
  const ConnSettings& GetConnSettings() const { return m_conn; }
  const std::vector<std::pair<uint32_t, uint32_t>>& GetRegistrations() const { return m_registrations; }
  bool IsLoggedIn() const { return m_loggedIn; }

 private:
  uint32_t LogIn(const Bytes& request, Bytes& reply);
  void ReadConnSettings(const Bytes& request);

  uint32_t m_gameCode = 0;
  uint32_t m_companion = 0;
  bool m_hasConnSettings = false;
  ConnSettings m_conn;
  std::vector<std::pair<uint32_t, uint32_t>> m_registrations;
  std::map<std::u16string, std::pair<std::u16string, uint32_t>> m_accounts;
  std::map<std::u16string, uint32_t> m_passports;
  std::u16string m_issuedPassport = u"FAKE-PASSPORT";
  bool m_loggedIn = false;
  std::map<std::u16string, std::u16string> m_sessionValues;
};
