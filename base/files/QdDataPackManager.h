#pragma once
// The process-wide table of opened packs, and the loading of single files
// out of them by pack path and file path. Paths are matched in lower case
// with backslashes. Failures are results only; nothing is logged.
//
// Lock order: the table, then a pack, then the pack's file stream.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/files/DataPack.h"

namespace Kt {

class QdDataPackManager {
 public:
  virtual ~QdDataPackManager() = default;

  // The pack of the table, opened and its index read (and the whole file
  // loaded, when asked) on first use. Null when a newly opened pack cannot
  // be read; it stays in the table, unusable, and later calls return it as
  // it is, whatever loadWhole says.
  static std::shared_ptr<DataPack> OpenPack(const std::wstring& packPath, bool loadWhole);
  // True when the file is in the pack with content; with load, its content
  // is then in out. False for an unusable pack, a missing or empty file, and
  // an entry that cannot be read, fails its check or does not inflate.
  static bool LoadFile(const std::wstring& packPath, const std::wstring& filePath, std::vector<uint8_t>& out,
                       bool load);
  static bool IsInPack(const std::wstring& packPath, const std::wstring& filePath);
  // Removes the pack from the table; loads in flight finish with it. True.
  static bool ClosePack(const std::wstring& packPath);
  static void CloseAllPacks();
  // Reads the header and index into the pack, with the digest width
  // g_bDataPackSHA256 selects. Returns the data start, 0 on failure.
  static uint32_t ReadIndex(DataPack& pack);
};

}  // namespace Kt
