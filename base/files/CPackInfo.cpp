#include "base/files/CPackInfo.h"

#include <list>

#include "base/files/IniText.h"
#include "base/files/PathUtil.h"
#include "base/files/ProfileString.h"
#include "base/files/ToLowerInPlace.h"

namespace Kt {
namespace {

constexpr const wchar_t* kConfigPath = L".\\DataPackConfig.ini";
constexpr const wchar_t* kPackSection = L"PACK_OPTION";
constexpr size_t kValueBuffer = 260;

// Slashes to backslashes, no trailing backslash, lower case.
std::wstring NameKey(std::wstring name) {
  RemoveTrailingBackslash(name);
  ToLowerInPlace(name);
  return name;
}

std::wstring Extension(const std::wstring& lowerName) {
  const size_t dot = lowerName.rfind(L'.');
  return dot == std::wstring::npos ? std::wstring() : lowerName.substr(dot);
}

}  // namespace

bool CPackInfo::ReadConfig() {
  const struct {
    const wchar_t* key;
    const wchar_t* defaultValue;
    NameSet* names;
  } lists[] = {
      {L"IGNORE_VERSION_FOLDER", L"", &ignoredFolders},
      {L"IGNORE_VERSION_ALLFOLDER", L"", &ignoredFolderNames},
      {L"IGNORE_VERSION_EXTENTION", L"", &ignoredExtensions},
      {L"IGNORE_VERSION_FILENAME", L"", &ignoredFileNames},
      {L"ENCRYPT_EXTENTION", L".LUA;.XML;", &encipheredExtensions},
      {L"PACK_FOLDER", L"XML;SCRIPT;", &mergeFolders},
      {L"NONE_PACK_FOLDER", L"", &nonMergeFolders},
  };
  for (const auto& list : lists) {
    std::list<std::wstring> tokens;
    SplitList(ReadProfileString(kConfigPath, kPackSection, list.key, list.defaultValue, kValueBuffer), tokens);
    for (const std::wstring& token : tokens) {
      if (!list.names->insert(NameKey(token)).second) return false;
    }
  }
  return true;
}

HRESULT CPackInfo::CheckFolder(const std::wstring& folderPath, PackFolder& folder) const {
  const std::wstring key = NameKey(folderPath);
  if (ignoredFolders.count(key) != 0 || ignoredFolderNames.count(LastFolderName(key)) != 0) return E_FAIL;
  if (mergeFolders.count(key) != 0) {
    folder.merge = 1;
  } else if (nonMergeFolders.count(key) != 0) {
    folder.merge = 0;
  }
  return 0;
}

HRESULT CPackInfo::CheckFile(const std::wstring& fileName, PackFileInfo& info) const {
  std::wstring name = fileName;
  ToLowerInPlace(name);
  const std::wstring extension = Extension(name);
  if (ignoredFileNames.count(name) != 0 || ignoredExtensions.count(extension) != 0) return E_FAIL;
  info.encoded = encipheredExtensions.count(extension) != 0 ? 1 : 0;
  return 0;
}

}  // namespace Kt
