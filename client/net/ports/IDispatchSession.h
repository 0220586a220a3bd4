#pragma once
// What the cases need of the client application: sending on the current
// session, the start-up settings that pick a message box, and the texts of
// the error-code table.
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
};
