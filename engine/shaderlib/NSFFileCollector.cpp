/*
 * Scans a folder for text shaders, parses each file in turn and saves each shader found as its own
 * binary file. RunShaderParser drives the whole run through a single collector, which it destroys
 * afterwards, so paths gathered in one run do not reach the next. A file or shader that fails is
 * logged and skipped, and the result counts the successful saves.
 */
#include "engine/shaderlib/NSFFileCollector.h"

#include <algorithm>
#include <cstdio>

#include "engine/shaderlib/ShaderDirectoryScan.h"
#include "engine/system/NiLogger.h"
#include "engine/system/PathParts.h"

NSFFileCollector* NSFFileCollector::ms_pkInstance = nullptr;

NSFFileCollector* NSFFileCollector::GetInstance() {
  if (!ms_pkInstance) ms_pkInstance = new NSFFileCollector();
  return ms_pkInstance;
}

void NSFFileCollector::DestroyInstance() {
  delete ms_pkInstance;
  // Clearing the pointer lets the next GetInstance build a fresh collector.
  ms_pkInstance = nullptr;
}

uint32_t NSFFileCollector::CollectShaderFiles(const char* directory, bool recurse) {
  return ShaderDirectoryScan::ScanDirectory(directory, ".NSF", recurse, m_kFiles, ShaderDirectoryScan::LOG_TEXT);
}

uint32_t NSFFileCollector::ParseShaderFiles(const char* directory, bool recurse) {
  CollectShaderFiles(directory, recurse);
  return ParseAllFiles();
}

uint32_t NSFFileCollector::ParseAllFiles() {
  uint32_t stored = 0;
  for (const std::string& path : m_kFiles) {
    // An empty path ends the whole run, not just this entry.
    if (path.empty()) break;
    NiLogger("Attempting to parse %s\n", path.c_str());
    // The parser reports success as 0.
    if (m_kParser.ParseFile(path.c_str()) != 0) {
      NiLogger("Failed to parse %s\n", path.c_str());
      continue;
    }
    for (const NSBShaderPtr& shader : m_kParser.GetShaders()) {
      NiLogger("Parsed Shader %s\n", shader->GetName().c_str());
      NiLogger("Storing binary version of shader %s\n", shader->GetName().c_str());
      if (StoreShader(*shader, path)) ++stored;
    }
    // Drops this file's shaders once stored, before the next file is parsed.
    m_kParser.ClearShaders();
  }
  return stored;
}

bool NSFFileCollector::StoreShader(NSBShader& shader, const std::string& textPath) {
  // Only the name and extension are replaced, so the folder is kept: shader Glow from fx/a.nsf
  // goes to fx/Glow.NSB. Shaders with equal names in one folder therefore share a path.
  PathParts parts(textPath.c_str());
  const std::string& name = shader.GetName();
  // The name needs room for its terminator. Without this check snprintf would cut it short, and
  // two long names could end up as the same file.
  if (name.size() >= sizeof(parts.m_acFname)) {
    NiLogger("Shader name too long to store: %s\n", name.c_str());
    return false;
  }
  std::snprintf(parts.m_acFname, sizeof(parts.m_acFname), "%s", name.c_str());
  std::snprintf(parts.m_acExt, sizeof(parts.m_acExt), ".NSB");
  char binaryPath[260];
  if (!parts.GetFullPath(binaryPath, sizeof(binaryPath))) {
    NiLogger("Binary path too long for shader %s\n", name.c_str());
    return false;
  }
  if (!shader.Save(binaryPath, false)) {
    NiLogger("Failed to store %s\n", binaryPath);
    return false;
  }
  return true;
}

uint32_t RunShaderParser(const char* directory, bool recurse) {
  NSFFileCollector* collector = NSFFileCollector::GetInstance();
  if (!collector) return 0;
  uint32_t stored = collector->ParseShaderFiles(directory, recurse);
  NSFFileCollector::DestroyInstance();
  return stored;
}
