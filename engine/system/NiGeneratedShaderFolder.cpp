/*
 * Keeps one process-wide folder path in a fixed buffer: the setter copies the text in and
 * normalises it in place under a lock, and the getter hands out the buffer itself.
 */
#include "engine/system/NiGeneratedShaderFolder.h"

#include <cstdio>
#include <mutex>

#include "engine/system/NiPath.h"

namespace {

constexpr size_t kShaderFolderSize = 260;

struct GeneratedShaderFolder {
  std::mutex kLock;
  char acFolder[kShaderFolderSize] = {};
};

// Built on the first call, so code that runs during static initialisation can use it too.
GeneratedShaderFolder& ShaderFolder() {
  static GeneratedShaderFolder kFolder;
  return kFolder;
}

}  // namespace

void NiSetGeneratedShaderFolder(const char* pcFolder) {
  GeneratedShaderFolder& kFolder = ShaderFolder();
  std::lock_guard<std::mutex> kGuard(kFolder.kLock);
  kFolder.acFolder[0] = '\0';
  if (!pcFolder) return;
  std::snprintf(kFolder.acFolder, sizeof kFolder.acFolder, "%s", pcFolder);
  NiPath::UnifySeparators(kFolder.acFolder);
  if (NiPath::IsRelative(kFolder.acFolder)) NiPath::ConvertToAbsolute(kFolder.acFolder, sizeof kFolder.acFolder);
}

const char* NiGetGeneratedShaderFolder() { return ShaderFolder().acFolder; }
