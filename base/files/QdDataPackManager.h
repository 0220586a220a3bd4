#pragma once
// The process-wide table of opened packs, and the loading of single files
// out of them by pack path and file path. Paths are matched in lower case
// with backslashes. Failures are results only; nothing is logged.
//
// Lock order: the table, then a pack, then the pack's file stream.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/files/CPackInfo.h"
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

  // Building packs from folder trees, on one thread. The packing
  // configuration must not change between scanning and writing.

  // Scan flags.
  static constexpr uint32_t kScanFolders = 0x1;
  static constexpr uint32_t kScanFiles = 0x2;
  static constexpr uint32_t kScanSubFolders = 0x10;

  // Installs a copy of the configuration and turns the running flag on.
  static bool SetPackInfo(const CPackInfo& info);
  // Clearing the running flag, from any thread, stops running scans; they fail.
  static void SetRunning(bool running);
  static bool IsRunning();

  // Stages of long operations, reported once per file to the progress
  // function, when one is set. Set it before building, on the same thread.
  enum class EProgress { Scan, Write, Digest };
  using ProgressFunction = std::function<void(EProgress stage, const std::wstring& file)>;
  static void SetProgress(ProgressFunction progress);
  static void ReportProgress(EProgress stage, const std::wstring& file);

  // Adds the folders and files below the folder that the configuration
  // admits to map, with sizes and content digests; folders are checked by
  // configPath (the folder when empty) and their name. Keys are lower case;
  // each entry keeps its path on disk. Files whose digest cannot be made are
  // passed over, and so are sub-folders that cannot be listed. False when
  // the folder cannot be listed, a file key is there twice anywhere in the
  // tree (names that differ only in case) or the running flag went off.
  static bool ScanFolder(const std::wstring& folderPath, PackFolderMap& map, uint32_t flags,
                         const std::wstring& configPath);
  // The same scan without digests, counting the files added.
  static bool CountFolderFiles(const std::wstring& folderPath, PackFolderMap& map, uint32_t& counter, uint32_t flags,
                               const std::wstring& configPath);
  // Moves the files of every folder below a merge folder into it, under
  // their path below it; of nested merge folders the outermost wins. True.
  static bool MergeFolders(PackFolderMap& map);
  // Sets the data offsets in index order, dropping entries the configuration
  // leaves out. Returns the size of the data area.
  static uint64_t LayoutEntries(PackFolderMap& map);
  // Size of the data area of the map as laid out.
  static uint64_t StoredDataSize(const PackFolderMap& map);
  // The index of a pack, records in the width g_bDataPackSHA256 selects. True.
  static bool WriteFolderMap(const PackFolderMap& map, Stream& stream);
  // Lays the entries out and makes the header and the enciphered index. With
  // write, out becomes their bytes and the result is the data start;
  // without, the result is the header size. 0 on failure.
  static uint32_t WriteHeaderAndIndex(PackFolderMap& map, std::vector<uint8_t>& out, bool write);
  // Stores every file of the map and replaces the pack file with the new
  // pack as a whole. False, with any old pack left as it was, when a file
  // cannot be read or changed since the scan, nothing is to be stored, or the
  // pack would reach 2 GiB.
  static bool WritePack(PackFolderMap& map, const std::wstring& packPath);
  // Makes the root the current folder and packs each top-level folder K
  // the configuration admits, unmerged, into "K.dat" beside it.
  static bool PackAllFolders(const std::wstring& root);
  // Makes the folder the current folder and packs its whole tree into one
  // merged folder ".\" of "..\" + packFileName. True, building nothing,
  // when the configuration leaves the folder out.
  static bool PackFolder(const std::wstring& folder, const std::wstring& packFileName);

  // Maintenance and comparison of packs, for the tools.

  // Turns an older-form pack into the newer form with SHA-256 digests,
  // keeping its version and data area, and replaces the file as a whole.
  // False, the pack left as it was, when it is of the newer form already or
  // cannot be read.
  static bool UpgradePack(const std::wstring& packPath);
  // Recomputes the content digest of every stored entry from its content: a
  // SHA-256 with g_bDataPackSHA256 or force, else a 64-bit checksum; the
  // checksum of an entry that cannot be read becomes 0. False for a pack
  // without folders.
  static bool ComputeDigests(DataPack& pack, bool forceSha256);
  static bool ReadPackVersion(const std::wstring& packPath, uint64_t& version);
  // True when the pack's version can be read and is the one given.
  static bool CheckPackVersion(const std::wstring& packPath, uint64_t version);
  // Rewrites the version in the header, in place.
  static bool WritePackVersion(const std::wstring& packPath, uint64_t version);

  // Selections of DiffFolderMaps.
  static constexpr uint32_t kDiffOnlyInFirst = 0x1;
  static constexpr uint32_t kDiffOnlyInSecond = 0x2;
  static constexpr uint32_t kDiffChanged = 0x4;
  static constexpr uint32_t kDiffSame = 0x8;
  // Adds to out the entries of b that flags select against a: those a lacks
  // (whole folders shared), those whose record differs, those equal; with
  // kDiffOnlyInFirst also a's entries that b lacks. Without it, an empty a
  // gives all of b. True.
  static bool DiffFolderMaps(const PackFolderMap& a, const PackFolderMap& b, PackFolderMap& out, uint32_t flags);
  // Reads the header and index of a pack image starting at cursor into map,
  // moving cursor past them. Returns the data start, 0 on failure.
  static uint32_t ReadIndexFromMemory(const uint8_t*& cursor, const uint8_t* end, PackFolderMap& map);
};

}  // namespace Kt
