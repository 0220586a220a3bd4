/*
 * A path is converted to OS text and tried as it stands; only if that fails is it split and
 * resolved one name at a time, each against the on-disk form of the folder found so far. Creation
 * resolves only the folders this way and lets the last name be new. Nothing is cached, so results
 * reflect the disk at the time of the call.
 */
#include "platform/win32/Paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "platform/win32/CaseFold.h"
#include "platform/win32/Utf8.h"

namespace win32 {
namespace {

struct SplitPath {
  std::string root;  // "/" for an absolute path, else empty
  std::vector<std::string> names;
};

std::string ToOsText(std::wstring_view path) {
  std::wstring slashed(path);
  for (wchar_t& c : slashed) {
    if (c == L'\\') c = L'/';
  }
  return ToUtf8(slashed);
}

// Empty pieces are dropped: "/a//b/" gives root "/" and the names "a" and "b".
SplitPath Split(const std::string& path) {
  SplitPath split;
  if (!path.empty() && path[0] == '/') split.root = "/";
  size_t start = 0;
  // A last name that reaches the end leaves start at size + 1, which ends the loop; a trailing
  // slash costs one more, empty round.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) split.names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return split;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info;
  // An empty folder stands for the working directory, here and in FindIgnoringCase.
  return ::stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The entry of the folder equal to name ignoring case; the smallest in byte
// order when several are, so the choice does not depend on the folder order.
std::optional<std::string> FindIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  const std::wstring wanted = FromUtf8(name);
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string candidate = entry->d_name;
    // With "Readme" and "README" on disk, "readme" gives "README", because 'E' sorts before 'e'.
    if ((!best || candidate < *best) && EqualIgnoringCase(FromUtf8(candidate), wanted)) best = candidate;
  }
  ::closedir(dir);
  return best;
}

std::optional<std::string> ResolveName(const std::string& folder, const std::string& name) {
  const std::string exact = Join(folder, name);
  // An exact match wins over entries that differ in case, and avoids reading the folder.
  if (Exists(exact)) return exact;
  const std::optional<std::string> found = FindIgnoringCase(folder, name);
  if (!found) return std::nullopt;
  return Join(folder, *found);
}

// Resolves the first count names below the root.
std::optional<std::string> ResolveNames(const SplitPath& split, size_t count) {
  std::string resolved = split.root;
  for (size_t i = 0; i < count; ++i) {
    // There is no going back: once a folder is chosen, others that differ from it only in case are
    // not tried.
    const std::optional<std::string> next = ResolveName(resolved, split.names[i]);
    if (!next) return std::nullopt;
    resolved = *next;
  }
  return resolved;
}

}  // namespace

std::optional<std::string> ResolveExistingPath(std::wstring_view path) {
  const std::string text = ToOsText(path);
  if (text.empty()) return std::nullopt;
  if (Exists(text)) return text;
  const SplitPath split = Split(text);
  return ResolveNames(split, split.names.size());
}

std::optional<std::string> ResolvePathForCreate(std::wstring_view path) {
  const std::string text = ToOsText(path);
  if (text.empty() || text.back() == '/') return std::nullopt;
  if (Exists(text)) return text;
  const SplitPath split = Split(text);
  // The text is neither empty nor ends in a slash, so there is at least one name and the
  // subtraction cannot wrap.
  const std::optional<std::string> folder = ResolveNames(split, split.names.size() - 1);
  if (!folder || !IsFolder(*folder)) return std::nullopt;
  const std::string& name = split.names.back();
  // Reusing an entry of another case makes the caller replace that file and not create a second
  // one beside it.
  if (const std::optional<std::string> existing = ResolveName(*folder, name)) return existing;
  return Join(*folder, name);
}

}  // namespace win32
