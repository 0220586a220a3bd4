/*
 * Resolves a Windows path to a file that exists on disk and reads it whole in binary mode, so line
 * ends and zero bytes arrive unchanged.
 */
#include "platform/d3dx/D3DXFile.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/win32/Paths.h"
#include "platform/win32/Utf8.h"

bool D3DXReadFile(const std::string& path, std::string& bytes) {
  const std::optional<std::string> onDisk = win32::ResolveExistingPath(win32::FromUtf8(path));
  if (!onDisk) return false;
  std::ifstream in(*onDisk, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = buffer.str();
  return !in.bad();
}
