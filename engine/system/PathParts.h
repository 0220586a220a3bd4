#pragma once
// A path split into drive, folder, file name and extension, with an optional
// sub-folder placed after the folder when the path is put back together.
#include <cstddef>

class PathParts {
 public:
  PathParts() = default;
  // Splits like the C runtime's path splitter; the sub-folder is cleared.
  explicit PathParts(const char* path);

  // False for a null output or one too small for all parts.
  bool GetFullPath(char* output, size_t size) const;

  char m_acDir[256] = "";
  char m_acDrive[3] = "";
  char m_acExt[256] = "";
  char m_acFname[256] = "";
  char m_acSubDir[256] = "";
};
