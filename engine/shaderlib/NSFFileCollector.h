#pragma once
// Turns the text shader files of a folder into binary shader files: each
// shader block of each file becomes "<shader name>.NSB" beside its file.
// One run at a time (the collector is process-wide while it lives).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/shaderlib/NSFParser.h"

class NSFFileCollector {
 public:
  static NSFFileCollector* GetInstance();
  static void DestroyInstance();

  // The number of files found.
  uint32_t CollectShaderFiles(const char* directory, bool recurse);
  // The number of binary files written.
  uint32_t ParseShaderFiles(const char* directory, bool recurse);
  uint32_t ParseAllFiles();

 private:
  bool StoreShader(NSBShader& shader, const std::string& textPath);

  static NSFFileCollector* ms_pkInstance;

  std::vector<std::string> m_kFiles;
  NSFParser m_kParser;
};

// The parser hook of the shader factory: the number of binary files written.
uint32_t RunShaderParser(const char* directory, bool recurse);
