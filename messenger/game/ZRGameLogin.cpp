/*
 * Starts the messenger client for the game and runs its log-ins. InitZRClient goes through locale,
 * game code, server settings and event window and publishes readiness through CZRAuthState, which
 * ZRLoginAuth checks before it logs in. Both kinds of log-in, once sent, end in Finish, which
 * either fetches the passport or shows an error text. Mind the two result conventions: the set-up
 * calls succeed with non-zero, the log-ins with 0.
 */
#include "messenger/game/ZRGameLogin.h"

#include <atomic>
#include <string>

#include "messenger/client/CZRClient.h"
#include "messenger/game/MessengerHost.h"
#include "messenger/log/ZRDebugLog.h"
#include "messenger/log/ZRNames.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRConnConfig.h"
#include "messenger/session/CZRAuthState.h"
#include "messenger/settings/ZRSettings.h"
#include "messenger/stream/ZRCodePage.h"

namespace {

constexpr uint32_t kLocaleId = 256;
constexpr uint32_t kRegionCode = 504;
constexpr const char* kCodePage = "CP932";
constexpr const wchar_t* kLockWindow = L"SFRM_MSG_LOCK";

constexpr uint32_t kTextNotReady = 18061;
constexpr uint32_t kTextLoginFailed = 18002;

// The passport buffer: a longer passport is cut to 1023 characters.
constexpr size_t kPassportUnits = 1024;

// Set by ZRLoginAuth and cleared by InitZRClient. An attempt refused as not ready counts too,
// while a passport log-in leaves it alone. Being atomic, its exchange lets just one of two
// simultaneous first calls skip the log-out.
std::atomic<bool> g_loginAttempted{false};

std::wstring Name(const std::u16string& name) { return ZRTextToWide(name.c_str()); }

std::wstring ResultWord(uint32_t result) { return Name(GetResultName(static_cast<int32_t>(result))); }

void ShowText(MessengerHost& host, uint32_t number) {
  // Closed first, so that the lock window is dealt with before the message box comes up.
  host.CloseWindow(kLockWindow);
  host.ShowMessageBox(host.GetText(number));
}

// The member initialisers read the settings, so creating one takes a snapshot of all six values.
struct ServerSettings {
  std::u16string messengerAddress = GetMessengerServerIP();
  uint16_t messengerPort = GetMessengerServerPort();
  std::u16string sessionAddress = GetSessionServerIP();
  uint16_t sessionPort = GetSessionServerPort();
  std::u16string authAddress = GetAuthServerIP();
  uint16_t authPort = GetAuthServerPort();

  // One complete pair is enough: an address with port 0 does not count, but a session address with
  // a port does, even if the other two servers are empty. All three pairs are then sent as they
  // are.
  bool IsConfigured() const {
    return (!messengerAddress.empty() && messengerPort != 0) || (!sessionAddress.empty() && sessionPort != 0) ||
           (!authAddress.empty() && authPort != 0);
  }
};

bool SendServerSettings(const ServerSettings& s) {
  const CZRConnConfig config(s.messengerAddress.c_str(), s.messengerPort, s.sessionAddress.c_str(), s.sessionPort, 0,
                             s.authAddress.c_str(), s.authPort);
  const uint32_t ok = CZRClient::GetInstance().SetConnConfig(config);
  DebugLogStamped(L"_zrco.SetConnConfig( CZRConnConfig( \"%s\", %d, \"%s\", %d, FALSE, \"%s\", %d ) ): %s!",
                  Name(s.messengerAddress), s.messengerPort, Name(s.sessionAddress), s.sessionPort,
                  Name(s.authAddress), s.authPort, ResultWord(ok));
  return ok != 0;
}

// Steps after the locale: game, servers, event window; each only while the
// previous ones succeeded. The server settings are read in any case.
void StartClient(uint32_t window, uint32_t ok) {
  CZRClient& client = CZRClient::GetInstance();
  if (ok != 0) {
    ok = client.Initialize(kZRGameCode);
    DebugLogStamped(L"_zrco.Initialize( %s ): %s!", Name(GetGameCodeName(static_cast<int32_t>(kZRGameCode))),
                    ResultWord(ok));
  }
  const ServerSettings servers;
  // With no server configured this step is passed over and the event window is still registered; a
  // failed send, by contrast, ends the start-up steps here.
  if (ok != 0 && servers.IsConfigured()) ok = SendServerSettings(servers) ? 1 : 0;
  if (ok == 0) return;
  ok = client.RegisterCallbackMessage(window, WM_ZREVENT);
  DebugLogStamped(L"_zrco.RegisterCallbackMessage( 0x%08x, WM_ZREVENT ): %s!", window, ResultWord(ok));
}

// After a log-in result of 0 the log-in stands; a passport that cannot be
// fetched is handed over empty.
void TakePassport(std::u16string& passport) {
  char16_t buffer[kPassportUnits];
  // Null means that no passport was fetched; the buffer is then not read, as nothing here
  // initialised it.
  const bool fetched = CZRClient::GetInstance().GetMirevoPassport(buffer, kPassportUnits) != nullptr;
  passport = fetched ? buffer : u"";
  // The text has been copied out, so the stack copy is cleared before the buffer goes out of
  // scope.
  WipeZRText(buffer);
}

// True can come with an empty passport, when the log-in succeeded but the fetch did not.
bool Finish(MessengerHost& host, uint32_t code, std::u16string& passport) {
  if (code == 0) {
    TakePassport(passport);
    return true;
  }
  passport.clear();
  ShowZRLoginError(host, code);
  return false;
}

}  // namespace

void InitZRClient(MessengerHost& host) {
  if (host.GetServiceRegion() != kZRServiceRegion) return;
  // Withdrawn before the other steps, so an account log-in arriving meanwhile is refused.
  CZRAuthState::SetReady(false);
  g_loginAttempted = false;
  SetZRCodePage(kCodePage);
  const uint32_t window = host.GetMainWindowId();
  const std::wstring localeName = Name(GetLocaleIDName(kLocaleId));
  const std::wstring regionName = Name(GetRegionCodeName(kRegionCode));
  DebugLogStamped(L"Client begins...");
  DebugLog(L"    Locale ID: %s", localeName);
  DebugLog(L"    Region Code: %d", kRegionCode);
  DebugLog(L"    Game Code: %s", Name(GetGameCodeName(static_cast<int32_t>(kZRGameCode))));

  const uint32_t ok = CZRClient::GetInstance().SetLocaleAndRegion(kLocaleId, kRegionCode);
  DebugLogStamped(L"_zrco.SetLocaleAndRegion( %s, %s ): %s!", localeName, regionName, ResultWord(ok));
  // Its outcome is logged but not returned: readiness below follows the locale call alone, so a
  // failed Initialize still leaves log-in open.
  StartClient(window, ok);
  // Published last, so that no log-in starts while the start-up runs.
  CZRAuthState::SetReady(ok != 0);
}

bool ZRLoginAuth(MessengerHost& host, const char16_t* account, const char16_t* password, std::u16string& passport) {
  passport.clear();
  // Every attempt after the first begins with a log-out, whatever the
  // earlier one gave.
  if (g_loginAttempted.exchange(true)) CZRClient::GetInstance().LogoutAuth();
  if (!CZRAuthState::IsReady()) {
    ShowText(host, kTextNotReady);
    return false;
  }
  return Finish(host, CZRClient::GetInstance().LoginAuth(account, password, 0, nullptr), passport);
}

// A passport log-in neither logs out first nor waits for the locale: the
// library answers it either way.
bool ZRLoginAuthByPassport(MessengerHost& host, const char16_t* passportIn, std::u16string& passport) {
  passport.clear();
  return Finish(host, CZRClient::GetInstance().LoginAuthByPassport(passportIn, 0), passport);
}

void ShowZRLoginError(MessengerHost& host, uint32_t code) {
  // Fallback for codes without a case: 20002 shows text 18057, 30002 and 30003 share 18046, and
  // 20003 gets 18002.
  uint32_t text = kTextLoginFailed;
  switch (code) {
    case 20002:
      text = 18057;
      break;
    case 20010:
      text = 18037;
      break;
    case 20025:
      text = 18011;
      break;
    case 20026:
      text = 18012;
      break;
    case 20027:
      text = 18048;
      break;
    case 30002:
    case 30003:
      text = 18046;
      break;
    default:
      break;
  }
  ShowText(host, text);
}
