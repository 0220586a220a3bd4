#include "base/files/DataPack.h"

#include "base/files/CipherHead.h"
#include "base/files/EncodedFile.h"
#include "base/files/PackHeader.h"
#include "base/files/PathUtil.h"
#include "base/files/WholeFile.h"
#include "base/memory/CAutoLock.h"

namespace Kt {

DataPack::~DataPack() {
  CAutoLock lock(m_lock);
  m_file.Close();
}

bool DataPack::Open(const std::wstring& path) {
  CAutoLock lock(m_lock);
  if (!m_file.Open(path)) return false;
  m_fileSize = GetFileLength(path);
  return true;
}

uint32_t DataPack::DataStart() const {
  CAutoLock lock(m_lock);
  return m_dataStart;
}

uint32_t DataPack::FileSize() const {
  CAutoLock lock(m_lock);
  return m_fileSize;
}

uint32_t DataPack::ReadIndex(bool withSha256) {
  CAutoLock lock(m_lock);
  PackHeader header;
  const uint32_t headerSize = header.Read(m_file);
  if (headerSize == 0 || header.DataStart() > m_fileSize) return 0;
  std::vector<uint8_t> index(header.indexStoredSize);
  if (!Read(headerSize, index.data(), header.indexStoredSize)) return 0;
  PackFolderMap folders;
  if (!header.DecodeIndex(std::move(index), folders, withSha256)) return 0;
  m_folders.swap(folders);
  m_dataStart = static_cast<uint32_t>(header.DataStart());
  return m_dataStart;
}

bool DataPack::LoadWhole() {
  CAutoLock lock(m_lock);
  return m_file.LoadWhole();
}

const PackFileInfo* DataPack::Find(const std::wstring& pathKey) const {
  std::wstring folder;
  std::wstring name;
  SplitPath(pathKey, folder, name);
  if (m_folders.size() == 1) {
    std::wstring subPath = folder;
    const size_t dot = subPath.find(L".\\");
    if (dot != std::wstring::npos) subPath.erase(dot, 2);
    AddTrailingBackslash(subPath);
    const PackFileTable& files = m_folders.begin()->second->files;
    const auto found = files.find(subPath + name);
    if (found != files.end()) return &found->second;
  }
  const auto foundFolder = m_folders.find(folder);
  if (foundFolder == m_folders.end()) return nullptr;
  const PackFileTable& files = foundFolder->second->files;
  const auto found = files.find(name);
  return found == files.end() ? nullptr : &found->second;
}

bool DataPack::ReadEntry(const PackFileInfo& info, std::vector<uint8_t>& out) {
  const uint64_t size = info.storedSize + uint64_t{info.encoded ? kHeadSize : 0};
  std::vector<uint8_t> stored;
  {
    CAutoLock lock(m_lock);
    const uint64_t offset = uint64_t{m_dataStart} + info.dataOffset;
    if (m_dataStart == 0 || size > m_fileSize || offset > m_fileSize - size) return false;
    stored.resize(size);
    if (!Read(offset, stored.data(), static_cast<uint32_t>(size))) return false;
  }
  return DecodeStoredEntry(info.contentSize, info.storedSize, info.compressed != 0, info.encoded != 0, stored, out);
}

bool DataPack::Read(uint64_t offset, uint8_t* target, uint32_t count) {
  CAutoLock lock(m_lock);
  if (offset > m_fileSize || count > m_fileSize - offset) return false;
  return count == 0 || m_file.Read(static_cast<uint32_t>(offset), target, count) == count;
}

}  // namespace Kt
