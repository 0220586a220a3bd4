#pragma once
// One opened pack: its folder map, read once from the index and not changed
// afterwards, and its file, read under the pack's lock. Shared between the
// pack table and the loads in flight, so that closing it while another
// thread loads from it is safe.
#include <cstdint>
#include <string>
#include <vector>

#include "base/files/IFStream.h"
#include "base/files/PackFolder.h"
#include "base/memory/CCriticalSection.h"

namespace Kt {

class DataPack {
 public:
  DataPack() = default;
  virtual ~DataPack();
  DataPack(const DataPack&) = delete;
  DataPack& operator=(const DataPack&) = delete;

  bool Open(const std::wstring& path);
  // Header size plus index stored size; 0 while the pack is not usable.
  uint32_t DataStart() const;
  // Reads the header and the index into the folder map, records with the
  // digest width given. Returns the data start, 0 when the pack is damaged
  // or its index does not lie wholly inside the file.
  uint32_t ReadIndex(bool withSha256);
  // Holds the whole file in memory from now on; false (reads keep going to
  // the file) when that fails.
  bool LoadWhole();

  // The entry of a file path key (lower case, backslashes). In a merged pack,
  // one folder only, the path below it is looked up first.
  const PackFileInfo* Find(const std::wstring& pathKey) const;
  // Reads, deciphers and inflates one entry into out. False when it does not
  // lie wholly inside the file, is cut short, fails its check or does not
  // inflate to its content size.
  bool ReadEntry(const PackFileInfo& info, std::vector<uint8_t>& out);
  // Reads exactly count bytes at offset; false when they are not all there.
  bool Read(uint64_t offset, uint8_t* target, uint32_t count);

  PackFolderMap& Folders() { return m_folders; }
  const PackFolderMap& Folders() const { return m_folders; }
  // Size of the file when it was opened.
  uint32_t FileSize() const;

 private:
  PackFolderMap m_folders;
  IFStream m_file;
  uint32_t m_dataStart = 0;
  uint32_t m_fileSize = 0;
  mutable CCriticalSection m_lock;
};

}  // namespace Kt
