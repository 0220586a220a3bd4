#include "platform/messenger/FakeMessengerState.h"

#include "platform/messenger/FakeWireReader.h"
#include "platform/messenger/FakeWireWriter.h"

namespace {

constexpr uint32_t kRegisterCallback = 0x1002;
constexpr uint32_t kLoginAuth = 0x110F;
constexpr uint32_t kLogoutAuth = 0x1110;
constexpr uint32_t kInitialize = 0x1111;
constexpr uint32_t kSetLocale = 0x2104;
constexpr uint32_t kGetMirevoPassport = 0x2105;
constexpr uint32_t kSetConnConfig = 0x8013;
constexpr uint32_t kSetSessionValue = 0x8006;
constexpr uint32_t kGetSessionValue = 0x8007;

constexpr uint32_t kByPassport = 1;
constexpr uint32_t kPassportRefused = 20015;
constexpr uint32_t kUnknownAccount = 20025;
constexpr uint32_t kWrongPassword = 20026;

}  // namespace

void FakeMessengerState::AddAccount(const std::u16string& id, const std::u16string& password, uint32_t loginResult) {
  m_accounts[id] = {password, loginResult};
}

void FakeMessengerState::AddPassport(const std::u16string& passport, uint32_t loginResult) {
  m_passports[passport] = loginResult;
}

void FakeMessengerState::SetIssuedPassport(const std::u16string& passport) { m_issuedPassport = passport; }

uint32_t FakeMessengerState::Answer(uint32_t code, const Bytes& request, Bytes& reply) {
  FakeWireReader in(request);
  switch (code) {
    case kInitialize:
      m_gameCode = in.U32();
      m_companion = in.U32();
      break;
    case kSetConnConfig:
      ReadConnSettings(request);
      break;
    case kSetLocale:
      break;
    case kRegisterCallback: {
      const uint32_t window = in.U32();
      m_registrations.emplace_back(window, in.U32());
      break;
    }
    case kLoginAuth:
      return LogIn(request, reply);
    case kLogoutAuth:
      m_loggedIn = false;
      break;
    case kSetSessionValue: {
      const std::u16string name = in.Text();
      m_sessionValues[name] = in.Text();
      break;
    }
    case kGetSessionValue: {
      const auto found = m_sessionValues.find(in.Text());
      const bool known = found != m_sessionValues.end();
      reply = FakeWireWriter().Text(known ? found->second : u"").ReplyFrame(known ? 1 : 0);
      return 1;
    }
    case kGetMirevoPassport:
      if (!m_loggedIn) return 0;
      reply = FakeWireWriter().Text(m_issuedPassport).ReplyFrame(1);
      return 1;
    default:
      reply = FakeWireWriter().ReplyFrame(0);
      return 1;
  }
  reply = FakeWireWriter().ReplyFrame(1);
  return 1;
}

uint32_t FakeMessengerState::LogIn(const Bytes& request, Bytes& reply) {
  FakeWireReader in(request);
  const uint32_t kind = in.U32();
  const std::u16string passport = in.Text();
  const std::u16string id = in.Text();
  const std::u16string password = in.Text();
  uint32_t result = kUnknownAccount;
  if (kind == kByPassport) {
    const auto found = m_passports.find(passport);
    result = found == m_passports.end() ? kPassportRefused : found->second;
  } else if (const auto found = m_accounts.find(id); found != m_accounts.end()) {
    result = found->second.first == password ? found->second.second : kWrongPassword;
  }
  m_loggedIn = result == 0;
  reply = FakeWireWriter().U32(result).ReplyFrame(1);
  return 1;
}

void FakeMessengerState::ReadConnSettings(const Bytes& request) {
  FakeWireReader in(request);
  in.EnterFrame();
  m_conn.messengerAddress = in.Text();
  m_conn.messengerPort = in.U16();
  m_conn.sessionAddress = in.Text();
  m_conn.sessionPort = in.U16();
  m_conn.flag = in.U8();
  m_conn.authAddress = in.Text();
  m_conn.authPort = in.U16();
  m_hasConnSettings = true;
}
