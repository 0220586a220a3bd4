#include "messenger/settings/ZRSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <string>

#include "base/files/ProfileString.h"
#include "base/text/TextConvert.h"
#include "base/text/WipeText.h"
#include "messenger/object/ZRText.h"
#include "platform/win32/Paths.h"

namespace {

constexpr const wchar_t* kSection = L"Settings";
constexpr size_t kStringUnits = 512;
// A settings file is a few lines; one larger than this is not read for secrets.
constexpr size_t kMostPrivateBytes = 1 << 20;

std::mutex g_pathLock;
std::wstring g_executable;

bool ReadExecutablePath(std::wstring& path) {
  {
    std::lock_guard<std::mutex> guard(g_pathLock);
    path = g_executable;
  }
  if (!path.empty()) return true;
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return false;
  path = UTF8ToUNI(std::string(buffer, static_cast<size_t>(length)));
  return !path.empty();
}

// The file only when it is a plain file of the user's own that no one else
// may read or write (not a link): what the file holds is then as private as
// the user's other credential files.
bool ReadPrivateFile(const std::wstring& path, std::string& bytes) {
  bytes.clear();
  const std::optional<std::string> resolved = win32::ResolveExistingPath(path);
  if (!resolved) return false;
  const int descriptor = ::open(resolved->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat info {};
  bool ok = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
              (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 && static_cast<uint64_t>(info.st_size) <= kMostPrivateBytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(descriptor, &bytes[done], bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    ok = done == bytes.size();
  }
  ::close(descriptor);
  if (!ok) Kt::WipeText(bytes);
  return ok;
}

// A password or passport of the settings file: read only from a private file,
// else (as for a missing key) the empty default. Never logged; the file's
// text and the value's working copies are wiped once the value is taken.
std::u16string ReadSecretSetting(const wchar_t* key) {
  std::wstring path;
  std::string bytes;
  if (!GetSettingsFilePath(path) || !ReadPrivateFile(path, bytes)) return u"";
  std::wstring text = UTF8ToUNI(bytes);
  Kt::WipeText(bytes);
  // A byte-order mark becomes a blank in place, leaving no moved copy behind.
  if (!text.empty() && text[0] == L'\xFEFF') text[0] = L' ';
  std::wstring value = Kt::ProfileStringFromText(text, kSection, key, std::wstring(), kStringUnits);
  Kt::WipeText(text);
  std::u16string secret = WideToZRText(value);
  Kt::WipeText(value);
  return secret;
}

}  // namespace

void SetZRExecutablePath(const std::wstring& path) {
  std::lock_guard<std::mutex> guard(g_pathLock);
  g_executable = path;
}

bool GetSettingsFilePath(std::wstring& path) {
  if (!ReadExecutablePath(path)) return false;
  const size_t nameStart = path.find_last_of(L"/\\") + 1;
  // The extension starts at the last dot of the file name.
  const auto extension = [&path, nameStart] {
    const size_t dot = path.rfind(L'.');
    return dot != std::wstring::npos && dot > nameStart ? dot : std::wstring::npos;
  };
  if (extension() != std::wstring::npos) path.erase(extension());
  // ".ini" goes only onto a name left without an extension.
  if (extension() == std::wstring::npos) path += L".ini";
  return true;
}

uint16_t ReadSettingU16(const wchar_t* section, const wchar_t* key, uint16_t defaultValue) {
  std::wstring path;
  if (!GetSettingsFilePath(path)) return defaultValue;
  return static_cast<uint16_t>(Kt::ReadProfileInt(path, section, key, defaultValue));
}

int32_t ReadSettingInt(const wchar_t* section, const wchar_t* key, int32_t defaultValue) {
  std::wstring path;
  if (!GetSettingsFilePath(path)) return defaultValue;
  return Kt::ReadProfileInt(path, section, key, defaultValue);
}

std::u16string ReadSettingString(const wchar_t* section, const wchar_t* key, const std::u16string& defaultValue) {
  std::wstring path;
  if (!GetSettingsFilePath(path)) return defaultValue;
  const std::wstring value = Kt::ReadProfileString(path, section, key, std::wstring(), kStringUnits);
  return value.empty() ? defaultValue : WideToZRText(value);
}

std::u16string GetAuthServerIP() { return ReadSettingString(kSection, L"AuthServerIP", u""); }
uint16_t GetAuthServerPort() { return ReadSettingU16(kSection, L"AuthServerPort", 0); }
std::u16string GetCharacterID() { return ReadSettingString(kSection, L"CharacterID", u""); }
int32_t GetCharacterSN() { return ReadSettingInt(kSection, L"CharacterSN", 1); }
int32_t GetForceCharacterMatchOption() { return ReadSettingInt(kSection, L"ForceCharacterMatchOption", 1); }
uint32_t GetGameCode() { return static_cast<uint32_t>(ReadSettingInt(kSection, L"GameCode", 0)); }
uint32_t GetLocaleID() { return static_cast<uint32_t>(ReadSettingInt(kSection, L"LocaleID", 1)); }
int32_t GetLoginAuthOption() { return ReadSettingInt(kSection, L"LoginAuthOption", 1); }
std::u16string GetMessengerServerIP() { return ReadSettingString(kSection, L"MessengerServerIP", u""); }
uint16_t GetMessengerServerPort() { return ReadSettingU16(kSection, L"MessengerServerPort", 0); }
std::u16string GetExternalPassport() { return ReadSecretSetting(L"ExternalPassport"); }
std::u16string GetMirevoID() { return ReadSettingString(kSection, L"MirevoID", u""); }
std::u16string GetPassword() { return ReadSecretSetting(L"Password"); }
int32_t GetPatchOption() { return ReadSettingInt(kSection, L"PatchOption", 1); }
uint32_t GetRegionCode() { return static_cast<uint32_t>(ReadSettingInt(kSection, L"RegionCode", 0)); }
std::u16string GetRequestNewFriendID() { return ReadSettingString(kSection, L"RequestNewFriendID", u""); }
std::u16string GetSecondaryMirevoID() { return ReadSettingString(kSection, L"SecondaryMirevoID", u""); }
std::u16string GetSecondaryPassword() { return ReadSecretSetting(L"SecondaryPassword"); }
std::u16string GetSessionServerIP() { return ReadSettingString(kSection, L"SessionServerIP", u""); }
uint16_t GetSessionServerPort() { return ReadSettingU16(kSection, L"SessionServerPort", 0); }
int32_t GetUseFriendModuleOption() { return ReadSettingInt(kSection, L"UseFriendModuleOption", 1); }
int32_t GetUseGuildOnlineInfo() { return ReadSettingInt(kSection, L"UseGuildOnlineInfo", 1); }
