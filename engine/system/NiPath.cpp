/*
 * Turns paths into backslash-separated text and resolves them against a base, working on the text
 * alone except where the executable's link or the current folder is read. Standardize is the core:
 * it unifies separators, sets the root aside and folds the folders behind it. The absolute and
 * relative conversions build on it through Standardized. Results go to the caller's buffer through
 * CopyOut, so a result is delivered whole or not at all.
 */
#include "engine/system/NiPath.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>


namespace {

constexpr size_t MAX_PATH_LENGTH = 260;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The terminator counts towards the size: a text of 10 characters needs a buffer of 11. On a
// failed fit the output becomes an empty string, unless it is null or has no room even for that.
bool CopyOut(const std::string& text, char* output, size_t size) {
  if (output == nullptr || text.size() + 1 > size) {
    if (output != nullptr && size != 0) output[0] = 0;
    return false;
  }
  std::memcpy(output, text.c_str(), text.size() + 1);
  return true;
}

// UnifySeparators edits in place, so the constant input is first copied, terminator included.
std::string Unified(const char* path) {
  std::vector<char> copy(path, path + std::strlen(path) + 1);
  NiPath::UnifySeparators(copy.data());
  return copy.data();
}

std::string Standardized(const std::string& path) {
  std::vector<char> copy(path.begin(), path.end());
  copy.push_back(0);
  NiPath::Standardize(copy.data());
  return copy.data();
}

// The leading dots and separators of a relative path count as its root.
size_t RootLength(const std::string& path) {
  // SkipRoot returns a pointer into the same text, so the difference is the number of root
  // characters. For the relative "..\..\a" the loops below give 6, which keeps the leading ".."
  // folders out of reach of the folding in Standardize.
  if (!NiPath::IsRelative(path.c_str())) return NiPath::SkipRoot(path.c_str()) - path.c_str();
  size_t length = 0;
  while (length < path.size() && (path[length] == '.' || path[length] == '\\')) ++length;
  while (length > 0 && path[length - 1] == '.') --length;  // a folder name may start with dots
  return length;
}

// Letter case is ignored, so "C:\Game\" counts as a prefix of "c:\game\data".
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

}  // namespace

bool NiPath::GetExecutableDirectory(char* buffer, size_t size) {
  char link[4096];
  // readlink writes no terminator, hence the explicit length when the string is built.
  ssize_t length = readlink("/proc/self/exe", link, sizeof(link) - 1);
  if (length <= 0) return false;
  std::string path(link, static_cast<size_t>(length));
  // Keeps the last slash: "/opt/game/run" becomes "/opt/game/", which leaves here as "\opt\game\".
  path.erase(path.find_last_of('/') + 1);
  return CopyOut(Unified(path.c_str()), buffer, size);
}

bool NiPath::GetCurrentDirectory(char* buffer, size_t size) {
  char current[4096];
  if (getcwd(current, sizeof(current)) == nullptr) return false;
  return CopyOut(Unified(current), buffer, size);
}

bool NiPath::IsRelative(const char* path) {
  // Also guards the next line, which needs two real characters. A lone "\" therefore counts as
  // relative.
  if (path[0] == 0 || path[1] == 0) return true;
  return !IsSeparator(path[0]) && !(IsDriveLetter(path[0]) && path[1] == ':');
}

// Recognises backslashes but not '/', so the text should be unified first. "C:\a" and "C:a" both
// give "a"; "\\server" without a closing backslash gives the empty end of the text.
const char* NiPath::SkipRoot(const char* path) {
  if (path[0] == '\\' && path[1] == '\\') {
    const char* separator = std::strchr(path + 2, '\\');
    return separator ? separator + 1 : path + std::strlen(path);
  }
  if (path[0] == '\\') return path + 1;
  if (path[0] != 0 && IsDriveLetter(path[0]) && path[1] == ':') return path[2] == '\\' ? path + 3 : path + 2;
  return path;
}

bool NiPath::UnifySeparators(char* path) {
  bool changed = false;
  char* out = path;
  // The write position never passes the read position, because characters are dropped or replaced
  // but not added; that makes the in-place edit possible.
  for (const char* in = path; *in; ++in) {
    char c = *in == '/' ? '\\' : *in;
    changed |= c != *in;
    if (c == '\\' && out - path >= 2 && out[-1] == '\\') {  // a leading "\\" survives
      changed = true;
      continue;
    }
    *out++ = c;
  }
  *out = 0;
  return changed;
}

void NiPath::Standardize(char* path) {
  UnifySeparators(path);
  std::string text(path);
  size_t root = RootLength(text);
  std::vector<std::string> folders;
  size_t start = root;
  // The bound includes text.size() so that a trailing separator yields one last empty folder. That
  // entry puts the separator back when the folders are joined: "C:\a\" stays "C:\a\".
  while (start <= text.size()) {
    size_t end = std::min(text.find('\\', start), text.size());
    std::string folder = text.substr(start, end - start);
    bool last = end == text.size();
    // A ".." with no folder left to cancel is kept as a folder. "C:\a\.\b\..\c" collects a and b,
    // drops b, adds c and ends as "C:\a\c".
    if (folder == ".." && !folders.empty() && folders.back() != "..") {
      folders.pop_back();
    } else if (folder != "." && !(folder.empty() && !last)) {
      folders.push_back(folder);
    }
    start = end + 1;
  }
  std::string result = text.substr(0, root);
  for (size_t i = 0; i < folders.size(); ++i) result += (i ? "\\" : "") + folders[i];
  std::strcpy(path, result.c_str());  // never longer than the input
}

// Only what follows the root is checked: a server root needs its closing
// backslash, and a drive's own backslash belongs to the root.
bool NiPath::IsStandardAbsolute(const char* path) {
  if (IsRelative(path)) return false;
  if (path[0] == '\\' && path[1] == '\\' && std::strchr(path + 2, '\\') == nullptr) return false;
  const char* rest = SkipRoot(path);
  size_t length = std::strlen(rest);
  // The search finds two adjacent dots anywhere, so a folder named "a..b" is refused as well. The
  // length test must come before the copy: 259 characters and the terminator just fill it.
  if (std::strstr(rest, "..") != nullptr || length >= MAX_PATH_LENGTH) return false;
  char copy[MAX_PATH_LENGTH];
  std::memcpy(copy, rest, length + 1);
  return !UnifySeparators(copy);
}

size_t NiPath::ConvertToAbsolute(char* output, size_t size, const char* path, const char* base) {
  char current[MAX_PATH_LENGTH * 4] = "";
  if (base == nullptr || base[0] == 0) {
    GetCurrentDirectory(current, sizeof(current));
    base = current;
  }
  std::string result(base);
  // A '/' at the end of the base is accepted too, since Standardized unifies it afterwards.
  if (result.empty() || !IsSeparator(result.back())) result += '\\';
  result = Standardized(result + path);
  return CopyOut(result, output, size) ? result.size() : 0;
}

size_t NiPath::ConvertToAbsolute(char* path, size_t size) { return ConvertToAbsolute(path, size, nullptr); }

size_t NiPath::ConvertToAbsolute(char* path, size_t size, const char* base) {
  std::vector<char> result(size);
  // A failed conversion empties its output, so it works on a scratch buffer and the caller's path
  // survives.
  size_t length = ConvertToAbsolute(result.data(), size, std::string(path).c_str(), base);
  if (length != 0) std::memcpy(path, result.data(), length + 1);
  return length;
}

size_t NiPath::ConvertToRelative(char* output, size_t size, const char* path, const char* base) {
  if (std::strlen(path) >= MAX_PATH_LENGTH || std::strlen(base) >= MAX_PATH_LENGTH) return 0;
  std::string target = Standardized(path);
  std::string from = Standardized(base);
  // The closing separator makes the prefix test stop at folder borders; without it "C:\ab" would
  // seem to lie inside "C:\a".
  if (from.empty() || from.back() != '\\') from += '\\';
  size_t targetRoot = SkipRoot(target.c_str()) - target.c_str();
  size_t fromRoot = SkipRoot(from.c_str()) - from.c_str();
  if (targetRoot != fromRoot || strncasecmp(target.c_str(), from.c_str(), fromRoot) != 0) return 0;
  std::string result = ".\\";
  // Climbs from the base until it contains the target. For target "C:\game\data\a.nif" and base
  // "C:\game\bin", one step leaves "C:\game\" and the result is ".\..\data\a.nif".
  while (!StartsWithNoCase(target, from)) {
    // Starting at size - 2 skips the closing separator, so the search finds the one before the
    // last folder.
    size_t parent = from.size() > fromRoot ? from.find_last_of('\\', from.size() - 2) : std::string::npos;
    if (parent == std::string::npos) return 0;
    from.erase(parent + 1);
    result += "..\\";
  }
  result += target.substr(from.size());
  return CopyOut(result, output, size) ? result.size() : 0;
}

// Meant for a single name, not a path: separators and the drive colon are replaced too.
void NiPath::ReplaceInvalidFilenameCharacters(char* name, char replacement) {
  for (char* c = name; *c; ++c) {
    if (std::strchr("\"*/:<>?\\|", *c) != nullptr) *c = replacement;
  }
}
