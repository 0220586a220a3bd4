/*
 * Walks a folder through the platform's file finder and collects the paths whose extension
 * matches. ScanDirectory builds each full path, calls itself for subfolders and hands files to
 * ProcessFile, which appends to the caller's list. The log style chooses the log and also whether
 * the folder name is normalised.
 */
#include "engine/shaderlib/ShaderDirectoryScan.h"

#include <cstdio>
#include <cstring>

#include "engine/render/NiD3DUtility.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiStricmp.h"
#include "engine/system/PathParts.h"
#include "platform/win32/FileFinder.h"
#include "platform/win32/Utf8.h"

namespace {

// Paths are built in buffers of this size.
constexpr size_t kMaxPath = 260;

// The binary library logs everything to the engine log; the text library
// its found files there and the rest to the shader debug output; the effect
// library everything to the shader trace.
void LogLine(ShaderDirectoryScan::LogStyle style, bool found, const std::string& text) {
  if (style == ShaderDirectoryScan::LOG_EFFECT) NiD3DUtility::Trace("%s", text.c_str());
  else if (style == ShaderDirectoryScan::LOG_BINARY || found) NiLogger("%s", text.c_str());
  else NiD3DUtility::Log("%s", text.c_str());
}

bool EndsWithSeparator(const std::string& text) { return !text.empty() && (text.back() == '\\' || text.back() == '/'); }

// A text too long for the buffer comes back unchanged instead of being cut short.
std::string Unified(const std::string& text) {
  if (text.size() >= kMaxPath) return text;
  char buffer[kMaxPath];
  std::snprintf(buffer, sizeof(buffer), "%s", text.c_str());
  NiPath::UnifySeparators(buffer);
  return buffer;
}

}  // namespace

uint32_t ShaderDirectoryScan::ScanDirectory(const char* directory, const char* extension, bool recurse,
                                            std::vector<std::string>& files, LogStyle style) {
  if (!directory || !*directory || !extension || !*extension) return 0;
  std::string folder = directory;
  // Leaves room for one added separator and the terminating null: a folder of 258 characters grows
  // to 259, which just fits 260.
  if (folder.size() >= kMaxPath - 1) {
    LogLine(style, false, "    Folder path too long: " + folder + "\n");
    return 0;
  }
  // The effect library takes the folder as given: it must end with a
  // separator.
  std::string base = style != LOG_EFFECT ? Unified(EndsWithSeparator(folder) ? folder : folder + "\\") : folder;
  std::string pattern = base + "*";

  win32::FileFinder finder;
  if (!finder.First(win32::FromUtf8(pattern))) return 0;
  uint32_t count = 0;
  do {
    const win32::FindData& entry = finder.Current();
    std::string name = win32::ToUtf8(entry.name);
    std::string full = base + name;
    if (full.size() >= kMaxPath) {
      LogLine(style, false, "    Path too long, skipped: " + full + "\n");
      // In a do-while loop this jumps to the condition, so the finder still moves on to the next
      // entry.
      continue;
    }
    if (entry.directory) {
      // Following "." or ".." would scan the same folders again and again.
      if (name == "." || name == ".." || !recurse) continue;
      // The nested call may be in the effect style, which adds no separator itself.
      full += "\\";
      LogLine(style, false, "    Recurse directory " + full + "\n");
      // A subfolder's files enter the list before the entries that follow it in this folder.
      count += ScanDirectory(full.c_str(), extension, recurse, files, style);
    } else if (ProcessFile(full.c_str(), extension, files, style)) {
      ++count;
    }
  } while (finder.Next());
  return count;
}

bool ShaderDirectoryScan::ProcessFile(const char* path, const char* extension, std::vector<std::string>& files,
                                      LogStyle style) {
  if (!path || !*path) return false;
  PathParts parts(path);
  // A path without an extension never matches.
  if (!parts.m_acExt[0] || NiStricmp(parts.m_acExt, extension) != 0) return false;
  LogLine(style, true, std::string("        Found ") + extension + " File " + path + "\n");
  files.push_back(path);
  return true;
}
