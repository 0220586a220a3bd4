/*
 * Splits a path into fixed-size parts and joins them again, adding the separators and the
 * extension dot that the parts lack.
 */
#include "engine/system/PathParts.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Cuts a part that is too long to N - 1 characters, so the terminator always fits.
template <size_t N>
void CopyPart(char (&part)[N], const char* from, size_t length) {
  length = std::min(length, N - 1);
  std::memcpy(part, from, length);
  part[length] = 0;
}

bool EndsWithSeparator(const std::string& text) {
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

}  // namespace

PathParts::PathParts(const char* path) {
  const char* rest = path;
  if (rest[0] != 0 && rest[1] == ':') {
    CopyPart(m_acDrive, rest, 2);
    rest += 2;
  }
  const char* name = rest;
  for (const char* c = rest; *c; ++c) {
    if (*c == '\\' || *c == '/') name = c + 1;
  }
  // The folder keeps its last separator: "c:\art\a.b.dds" gives "c:", "\art\", "a.b" and ".dds".
  CopyPart(m_acDir, rest, name - rest);
  // Searching from the name on keeps a dot in a folder name from starting the extension.
  const char* dot = std::strrchr(name, '.');
  size_t nameLength = dot ? dot - name : std::strlen(name);
  CopyPart(m_acFname, name, nameLength);
  if (dot != nullptr) CopyPart(m_acExt, dot, std::strlen(dot));
}

bool PathParts::GetFullPath(char* output, size_t size) const {
  if (output == nullptr) return false;
  std::string path = m_acDrive;
  for (const char* folder : {m_acDir, m_acSubDir}) {
    if (folder[0] == 0) continue;
    path += folder;
    if (!EndsWithSeparator(path)) path += '\\';
  }
  path += m_acFname;
  if (m_acExt[0] != 0) {
    if (m_acExt[0] != '.') path += '.';
    path += m_acExt;
  }
  // The extra 1 is the terminator; on failure the output is left untouched.
  if (path.size() + 1 > size) return false;
  std::memcpy(output, path.c_str(), path.size() + 1);
  return true;
}
