/*
 * Reads a whole file, or takes text already in memory, as one named string.
 */
#include "engine/shaderlib/NSFSourceFile.h"

#include <memory>

#include "engine/system/NiFile.h"

int NSFSourceFile::Open(const char* path) {
  if (!path) return 1;
  std::unique_ptr<NiFile> file(NiFile::GetFile(path, NiFile::READ_ONLY, 32768));
  if (!file || !file->IsGood()) return 1;
  std::string data(file->GetFileSize(), '\0');
  // An empty file skips the read and still opens successfully.
  if (!data.empty() && file->ReadArray(data.data(), static_cast<unsigned int>(data.size())) != data.size()) return 1;
  // Set only after a full read, so a failed open keeps the earlier name and text.
  m_kName = path;
  m_kData = std::move(data);
  return 0;
}

void NSFSourceFile::Close() {
  m_kName.clear();
  m_kData.clear();
}

void NSFSourceFile::SetText(const std::string& name, const std::string& text) {
  m_kName = name;
  m_kData = text;
}
