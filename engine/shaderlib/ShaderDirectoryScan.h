#pragma once
// Finds the shader files of one extension in a folder, optionally with its
// subfolders (depth first, names in sorted order, which decides which of two
// shaders of one name wins). Each shader library logs the scan its own way.
#include <cstdint>
#include <string>
#include <vector>

class ShaderDirectoryScan {
 public:
  enum LogStyle {
    // Both lines to the engine log; separators unified.
    LOG_BINARY,
    // Folders to the shader debug output, files to the engine log; unified.
    LOG_TEXT,
    // Both lines to the shader trace; the folder kept as given (no
    // separator added or changed).
    LOG_EFFECT,
  };

  // The number of files added to `files`; 0 for an empty folder or
  // extension, or a folder that cannot be listed.
  static uint32_t ScanDirectory(const char* directory, const char* extension, bool recurse,
                                std::vector<std::string>& files, LogStyle style);
  // Adds the path when its last extension is the one wanted (any letter
  // case).
  static bool ProcessFile(const char* path, const char* extension, std::vector<std::string>& files,
                          LogStyle style);
};
