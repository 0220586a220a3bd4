/*
 * Normalizes, splits and creates Windows-style paths. The other functions first bring their path
 * to backslashes through the ToBackslashes family, so their searches look for one separator only.
 * Work is done on strings alone except in MakeFolders, which reaches the disk through
 * win32::ResolvePathForCreate.
 */
#include "base/files/PathUtil.h"

#include <sys/stat.h>

#include <optional>

#include "platform/win32/Paths.h"

namespace Kt {
namespace {

// One body serves the narrow and the wide overloads below.
template <typename String>
void ToBackslashesT(String& path) {
  for (auto& c : path) {
    if (c == '/') c = '\\';
  }
}

template <typename String>
void AddTrailingBackslashT(String& path) {
  ToBackslashesT(path);
  if (!path.empty() && path.back() != '\\') path.push_back('\\');
}

template <typename String>
void RemoveTrailingBackslashT(String& path) {
  ToBackslashesT(path);
  if (!path.empty() && path.back() == '\\') path.pop_back();
}

// As CreateDirectory: no error when the folder cannot be made.
void CreateFolder(const std::wstring& path) {
  // A drive prefix is no folder.
  if (path.empty() || path.back() == L':') return;
  const std::optional<std::string> resolved = win32::ResolvePathForCreate(path);
  if (resolved) ::mkdir(resolved->c_str(), 0777);
}

}  // namespace

// "C:\a\b.txt" tries "C:", which CreateFolder passes over, then "C:\a"; a leading backslash gives
// an empty prefix, also passed over. Parents come first because mkdir makes one level only.
void MakeFolders(const std::wstring& path) {
  std::wstring canonical = path;
  ToBackslashes(canonical);
  size_t separator = canonical.find(L'\\');
  if (separator == std::wstring::npos) {
    CreateFolder(canonical);
    return;
  }
  for (; separator != std::wstring::npos; separator = canonical.find(L'\\', separator + 1)) {
    CreateFolder(canonical.substr(0, separator));
  }
}

void ToBackslashes(std::wstring& path) { ToBackslashesT(path); }
void ToBackslashes(std::string& path) { ToBackslashesT(path); }
void AddTrailingBackslash(std::wstring& path) { AddTrailingBackslashT(path); }
void AddTrailingBackslash(std::string& path) { AddTrailingBackslashT(path); }
void RemoveTrailingBackslash(std::wstring& path) { RemoveTrailingBackslashT(path); }
void RemoveTrailingBackslash(std::string& path) { RemoveTrailingBackslashT(path); }

void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& file) {
  std::wstring canonical = path;
  ToBackslashes(canonical);
  size_t separator = canonical.rfind(L'\\');
  // "C:a.txt" splits into "C:" and "a.txt".
  if (separator == std::wstring::npos) separator = canonical.rfind(L':');
  if (separator == std::wstring::npos) {
    folder.clear();
    file = canonical;
    return;
  }
  folder = canonical.substr(0, separator + 1);
  file = canonical.substr(separator + 1);
}

std::wstring LastFolderName(const std::wstring& path) {
  std::wstring canonical = path;
  AddTrailingBackslash(canonical);
  // A shorter path would make end - 1 below wrap around.
  if (canonical.size() < 2) return {};
  const size_t end = canonical.size() - 1;
  // For ".\xml\" end is 5 and the search from 4 finds 1, leaving the three characters "xml".
  size_t before = canonical.rfind(L'\\', end - 1);
  if (before == std::wstring::npos) before = canonical.rfind(L':', end - 1);
  if (before == std::wstring::npos) return {};
  return canonical.substr(before + 1, end - before - 1);
}

std::wstring ParentFolder(const std::wstring& path) {
  // "C:\a\b\" is cut before "b" and becomes "C:\a". An empty name is found at the very end, so the
  // path then stays whole.
  std::wstring parent = path.substr(0, path.rfind(LastFolderName(path)));
  RemoveTrailingBackslash(parent);
  return parent;
}

}  // namespace Kt
