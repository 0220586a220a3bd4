#pragma once
// What the cases need of the client application: sending on the current
// session, the start-up settings that pick a message box or end the client,
// the texts of the error-code table, the packet queue and the options.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

class IDispatchSession {
 public:
  virtual ~IDispatchSession() = default;

  virtual bool SendPacket(const Kt::Stream& packet) = 0;
  // The client was started through the web linkage ("UseWebLinkage" of
  // section "Game").
  virtual bool UseWebLinkage() const = 0;
  // The log-in settings carried both an account ID and a password.
  virtual bool IsAutoLogin() const = 0;
  // An empty text for a number the error-code table does not hold.
  virtual std::wstring ErrorCodeText(int32_t number) const = 0;
  // The configuration switch "UseLoginFailExit" of section "Game".
  virtual bool UseLoginFailExit() const = 0;
  // Queues a whole packet (type first) to be dispatched on the next pump,
  // like a received one.
  virtual void QueuePacket(const Kt::Stream& packet) = 0;
  // An integer option (0 when absent), and the battle HP-bar switch.
  virtual int32_t GetOptionValue(const std::string& section, const std::string& key) = 0;
  virtual void SetBattleHpBarSwitch(bool on) = 0;
  // A failure a person should see, reported by the named function.
  virtual void ReportError(const char* function, const std::string& text) = 0;
};
