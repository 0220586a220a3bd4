/*
 * Builds a server process's identity, addresses and run flags from its command line, and derives
 * its config folder, console title and version texts. The server type is not an argument:
 * Locked_SetServerType has to run before ParseArg, because the closing CheckArg chooses its rules
 * by that type. ParseArg holds the write lock for its whole run, so its two helpers take none
 * themselves.
 */
#include "net/framework/CProcessConfig.h"

#include <cwchar>

#include "base/log/InfoLogGroups.h"
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "platform/crt/Integer.h"
#include "platform/win32/Console.h"
#include "platform/win32/Module.h"

namespace {

// Each tag ends with a space and the parts after it begin with one, hence the double space in the
// title. An unlisted type gives no tag.
const wchar_t* TitleTagOf(int16_t type) {
  switch (type) {
    case 1: return L"[CENTER] ";
    case 2: return L"[MAP] ";
    case 3: return L"[LOGIN] ";
    case 4: return L"[SWITCH] ";
    case 5: return L"[MMC] ";
    case 8: return L"[ITEM] ";
    case 9: return L"[CONTENTS] ";
    case 10: return L"[LOG] ";
    case 11: return L"[CONSENT] ";
    case 12: return L"[GMServer] ";
    case 14: return L"[IMMIGRATION] ";
    case 20: return L"[SMC] ";
    case 30: return L"[AP] ";
    default: return L"";
  }
}

// A decimal argument value cut to 16 bits.
int16_t ArgumentNumber(const std::wstring& value) { return static_cast<int16_t>(crt::_wtoi(value.c_str())); }

// "host:port"; without a colon the whole value is the host and the port.
Tesk::tagAddress ArgumentAddress(const std::wstring& value) {
  const size_t colon = value.find(L':');
  const std::wstring host = value.substr(0, colon);
  const std::wstring port = colon == std::wstring::npos ? value : value.substr(colon + 1);
  Tesk::tagAddress addr;
  // The port is cut to 16 bits, so 65537 becomes 1.
  addr.Set(MB(host), static_cast<uint16_t>(crt::_wtoi(port.c_str())));
  return addr;
}

// Like wcscpy_s: a text that does not fit leaves the buffer empty.
void CopyVersionText(const std::wstring& text, size_t capacity, wchar_t* buffer) {
  // The terminator needs room too: seven characters fit a capacity of 8 but not of 7. Nothing is
  // written on refusal, so a caller that wants an empty buffer clears it first, as
  // Locked_GetFileVersion does.
  if (text.size() >= capacity) return;
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
}

bool QueryVersionText(const win32::VersionBlock& block, const wchar_t* name, uint16_t language, uint16_t codePage,
                      size_t capacity, wchar_t* buffer) {
  wchar_t key[101];
  // Version texts are filed under language and code page as four hex digits each: 0x0409 and
  // 0x04b0 give "040904b0".
  std::swprintf(key, 101, L"\\StringFileInfo\\%04x%04x\\%ls", language, codePage, name);
  std::wstring text;
  if (!block.QueryString(key, text)) return false;
  CopyVersionText(text, capacity, buffer);
  return true;
}

}  // namespace

CProcessConfig& CProcessConfig::Instance() { return Kt::TSingleton<CProcessConfig>::Instance(); }

CProcessConfig::CProcessConfig() : m_kHooks(*this) {}

CProcessConfig::~CProcessConfig() {
  // Uninstalls only its own hooks, which are a member and die with this object; hooks installed by
  // someone else since then stay.
  if (IServerProcess::Installed() == &m_kHooks) IServerProcess::Install(nullptr);
}

void CProcessConfig::InstallHooks() { IServerProcess::Install(&m_kHooks); }

bool CProcessConfig::ParseArg(int count, const wchar_t* const* arguments) {
  Kt::CAutoLock guard(m_kLock, true);
  if (count < 1) return false;
  // Argument 0 is the program itself. A null argument is passed on as an empty one and refused.
  // Parsing stops at the first refusal, but values stored before it remain.
  for (int i = 1; i < count; ++i) {
    if (!ParseArg_Sub(arguments[i] != nullptr ? arguments[i] : L"")) return false;
  }
  return CheckArg();
}

bool CProcessConfig::ParseArg_Sub(const std::wstring& argument) {
  if (argument.empty()) {
    Kt::PostVerifyInfoGroup(
        1, Kt::FunctionLine("CProcessConfig::ParseArg_Sub", __LINE__, L"Wrong Argurment (Argument size == 0)"));
    return false;
  }
  // Text before the slash is ignored, and the equals sign is searched only after it.
  // "/SERVER_NO=3" gives the key "SERVER_NO" and the value "3"; further equals signs belong to the
  // value.
  const size_t slash = argument.find(L'/');
  if (slash == std::wstring::npos) return false;
  const size_t equals = argument.find(L'=', slash);
  if (equals == std::wstring::npos) return false;
  const std::wstring key = argument.substr(slash + 1, equals - slash - 1);
  const std::wstring value = argument.substr(equals + 1);
  if (key == L"SERVER_NO") {
    m_kIdentity.nServerNo = ArgumentNumber(value);
  } else if (key == L"CENTER_ADDR") {
    m_kCenterAddr = ArgumentAddress(value);
  } else if (key == L"MMC_ADDR") {
    m_kMMCAddr = ArgumentAddress(value);
  } else if (key == L"IMM_ADDR") {
    m_kImmAddr = ArgumentAddress(value);
  } else if (key == L"CONTENTS_ADDR") {
    m_kContentsAddr = ArgumentAddress(value);
  } else if (key == L"CHANNEL") {
    m_kIdentity.nChannel = ArgumentNumber(value);
  } else if (key == L"REALM") {
    m_kIdentity.nRealm = ArgumentNumber(value);
  } else if (key == L"LUADEBUG") {
    m_iLuaDebug = crt::_wtoi(value.c_str());
  } else if (key == L"DEBUG") {
    // The value is not looked at: "/DEBUG=0" sets the flag as well.
    m_wRunFlags |= kRunDebug;
  } else if (key == L"RUN_MODE") {
    if (value == L"INI") m_wRunFlags |= kRunModeIni;
    if (value == L"INB") m_wRunFlags |= kRunModeInb;
  }
  // An unknown key is accepted without effect, as is a RUN_MODE other than INI or INB.
  return true;
}

bool CProcessConfig::CheckArg() const {
  // Logs the reason and returns false, so that a check can refuse in a single return expression.
  const auto refuse = [](int line, const std::wstring& message) {
    Kt::PostVerifyInfoGroup(6, Kt::FunctionLine("CProcessConfig::CheckArg", line, message));
    return false;
  };
  if (m_kIdentity.nServerNo == 0) return refuse(__LINE__, L"Server No Zero");
  const std::wstring realm = L"Incorrect Server RealmNo[" + std::to_wstring(m_kIdentity.nRealm) + L"]";
  switch (m_kIdentity.nServerType) {
    case kMap:
    case kSwitch:
      if (!m_kCenterAddr.IsValid()) {
        return refuse(__LINE__, L"Incorrect CenterServerAddr[" + UNI(m_kCenterAddr.Text()) + L"]");
      }
      // Map and switch servers need a realm as well as the centre address, so they go on into the
      // realm check.
      [[fallthrough]];
    case kCenter:
    case 8:
      return m_kIdentity.nRealm != 0 || refuse(__LINE__, realm);
    case kContents:
      if (m_kIdentity.nRealm == 0) return refuse(__LINE__, realm);
      // A contents server must have a realm but no channel: realm 1 with channel 0 passes, realm 1
      // with channel 2 is refused.
      return m_kIdentity.nChannel == 0 ||
             refuse(__LINE__, L"Incorrect Server ChannelNo[" + std::to_wstring(m_kIdentity.nChannel) + L"]");
    case kLogin:
    case 5:
    case kLog:
    case kConsent:
    case 12:
    case kImmigration:
    case 20:
    case 30:
      return true;
    default:
      return refuse(__LINE__, L"Incorrect Server Type[" + std::to_wstring(m_kIdentity.nServerType) + L"]");
  }
}

void CProcessConfig::Locked_SetServerType(int16_t type) {
  Kt::CAutoLock guard(m_kLock, true);
  m_kIdentity.nServerType = type;
}

void CProcessConfig::InitConfigPath() {
  Kt::CAutoLock guard(m_kLock, true);
  std::wstring path;
  if (!win32::GetModuleFileName(path, kPathCapacity)) return;
  // The first cut removes the file name, the second the program's folder: "C:\Game\Bin\Server.exe"
  // becomes "C:\Game" and then "C:\Game\Config\". With fewer than two backslashes the old config
  // path stays.
  for (int cut = 0; cut < 2; ++cut) {
    const size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) return;
    path.erase(slash);
  }
  m_kConfigPath = path + L"\\Config\\";
}

void CProcessConfig::Locked_SetConsoleTitle() const {
  Kt::CAutoLock guard(m_kLock, false);
  std::wstring title;
  MakeTitleText(title, m_kIdentity.nServerType, m_kIdentity.nRealm, m_kIdentity.nChannel, m_kIdentity.nServerNo);
  win32::Console::SetTitle(title);
}

void CProcessConfig::MakeTitleText(std::wstring& out, int16_t type, int16_t realm, int16_t channel,
                                   int16_t serverNo) {
  out = TitleTagOf(type);
  if (realm != 0) out += L" Realm-" + std::to_wstring(realm);
  if (channel != 0) {
    out += L" Channel-" + std::to_wstring(channel);
  } else if (type == kCenter || type == kMap) {
    out += L" Channel-Public";
  }
  out += L" ServerNo-" + std::to_wstring(serverNo);
}

void CProcessConfig::Locked_GetFileVersion(size_t fileCapacity, wchar_t* fileVersion, size_t productCapacity,
                                           wchar_t* productVersion) const {
  Kt::CAutoLock guard(m_kLock, false);
  // Both buffers are emptied before anything can fail, so the caller finds a terminated text
  // whatever happens. A capacity of 0 leaves no room even for the terminator.
  if (fileVersion != nullptr && fileCapacity != 0) fileVersion[0] = L'\0';
  if (productVersion != nullptr && productCapacity != 0) productVersion[0] = L'\0';
  std::wstring path;
  if (win32::GetModuleFileName(path, kPathCapacity)) {
    GetFileVersion(path, fileCapacity, fileVersion, productCapacity, productVersion);
  }
}

// True means that every requested text was found, not that it fitted its buffer. When the product
// version is missing, the file version may already have been written.
bool CProcessConfig::GetFileVersion(const std::wstring& path, size_t fileCapacity, wchar_t* fileVersion,
                                    size_t productCapacity, wchar_t* productVersion) {
  if (fileVersion == nullptr && productVersion == nullptr) return false;
  win32::VersionBlock block;
  uint16_t language = 0;
  uint16_t codePage = 0;
  if (!block.Load(path) || !block.QueryTranslation(language, codePage)) return false;
  if (fileVersion != nullptr &&
      !QueryVersionText(block, L"FileVersion", language, codePage, fileCapacity, fileVersion)) {
    return false;
  }
  if (productVersion == nullptr) return true;
  return QueryVersionText(block, L"ProductVersion", language, codePage, productCapacity, productVersion);
}

// Hands out a pointer to the live list without locking, so the caller must hold the lock while
// using it. On E_FAIL the output pointer is unchanged.
Kt::HRESULT CProcessConfig::GetSessionList(int16_t type, const CONT_SERVER_SESSION*& out) const {
  const CONT_SERVER_SESSION* list = SessionListOf(type);
  if (list == nullptr) return Kt::E_FAIL;
  out = list;
  return Kt::S_OK;
}

CProcessConfig::CONT_SERVER_SESSION* CProcessConfig::SessionListOf(int16_t type) {
  // Reuses the const lookup, so the mapping from type to list exists once. Casting const away is
  // valid because this object is not const here.
  return const_cast<CONT_SERVER_SESSION*>(static_cast<const CProcessConfig*>(this)->SessionListOf(type));
}

const CProcessConfig::CONT_SERVER_SESSION* CProcessConfig::SessionListOf(int16_t type) const {
  switch (type) {
    case kSwitch: return &m_kSwitchSessions;
    case kMap: return &m_kMapSessions;
    case kCenter: return &m_kCenterSessions;
    case kConsent: return &m_kConsentSessions;
    case kImmigration: return &m_kImmigrationSessions;
    default: return nullptr;
  }
}
