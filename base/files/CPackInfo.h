#pragma once
// What the pack builder packs, which files it stores enciphered and which
// folders take in their sub-folders' files: seven sets of lower-case names
// from section PACK_OPTION of ".\DataPackConfig.ini". Folders are named by
// their path without the trailing backslash, extensions with their dot.
#include <set>
#include <string>

#include "base/files/PackFileInfo.h"
#include "base/files/PackFolder.h"
#include "base/util/HResult.h"

namespace Kt {

class CPackInfo {
 public:
  using NameSet = std::set<std::wstring>;

  virtual ~CPackInfo() = default;

  // Adds the names of the configuration file to the sets (missing keys take
  // their defaults: ".LUA;.XML;" enciphered, "XML;SCRIPT;" merged). False,
  // the later sets left as they were, at a name already in its set.
  bool ReadConfig();

  // 0 to pack the folder, E_FAIL to leave it out; sets or clears the merge
  // flag of a merge or non-merge folder.
  HRESULT CheckFolder(const std::wstring& folderPath, PackFolder& folder) const;
  // 0 to pack the file, and then its encoded flag is set by its extension;
  // E_FAIL to leave it out.
  HRESULT CheckFile(const std::wstring& fileName, PackFileInfo& info) const;

  NameSet ignoredFolders;
  NameSet ignoredFolderNames;
  NameSet ignoredExtensions;
  NameSet ignoredFileNames;
  NameSet encipheredExtensions;
  NameSet mergeFolders;
  NameSet nonMergeFolders;
};

}  // namespace Kt
