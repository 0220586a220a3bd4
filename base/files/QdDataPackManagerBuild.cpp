// Pack building: scanning folder trees, merging, laying out and writing.
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "base/files/CipherHead.h"
#include "base/files/DataPackSwitches.h"
#include "base/files/FileDigest.h"
#include "base/files/PackHeader.h"
#include "base/files/PathUtil.h"
#include "base/files/QdDataPackManager.h"
#include "base/files/ToLowerInPlace.h"
#include "base/files/WholeFile.h"
#include "base/files/ZlibCompression.h"
#include "platform/win32/File.h"
#include "platform/win32/FileFinder.h"
#include "platform/win32/Paths.h"

namespace Kt {
namespace {

// Positions inside a pack are signed 32-bit file positions.
constexpr uint64_t kMaxPackSize = 0x7FFFFFFF;
constexpr uint32_t kSubFolderScan =
    QdDataPackManager::kScanFolders | QdDataPackManager::kScanFiles | QdDataPackManager::kScanSubFolders;

CPackInfo& PackInfo() {
  static CPackInfo info;
  return info;
}

QdDataPackManager::ProgressFunction& Progress() {
  static QdDataPackManager::ProgressFunction progress;
  return progress;
}

// A backslash appended unless the path is empty or ends with a separator.
std::wstring FolderPrefix(std::wstring path) {
  ToBackslashes(path);
  if (!path.empty() && path.back() != L'\\' && path.back() != L':') path += L'\\';
  return path;
}

std::wstring Lower(std::wstring text) {
  ToLowerInPlace(text);
  return text;
}

bool SetCurrentFolder(const std::wstring& folder) {
  const std::optional<std::string> path = win32::ResolveExistingPath(folder);
  return path && ::chdir(path->c_str()) == 0;
}

bool MakeDigest(PackFileInfo& info) {
  if (g_bDataPackSHA256) return FileSHA256(info.sourcePath, info.sha256.data());
  return FileChecksum64(info.sourcePath, info.checksum);
}

// How a scan goes on: with digests (ScanFolder) or counting (CountFolderFiles).
struct ScanMode {
  bool digests;
  uint32_t* counter;
};

// A folder that cannot be listed is passed over below the top; the other
// failures end the whole scan, so that no file is lost without notice.
enum class ScanResult { Done, Unlisted, Failed };

ScanResult Scan(const std::wstring& folderPath, PackFolderMap& map, uint32_t flags, const std::wstring& configPath,
                const ScanMode& mode);

bool ScanSubFolder(const std::wstring& prefix, const std::wstring& configPrefix, const std::wstring& name,
                   PackFolderMap& map, uint32_t flags, const ScanMode& mode) {
  auto folder = std::make_shared<PackFolder>();
  folder->sourcePath = prefix + name + L"\\";
  if (PackInfo().CheckFolder(configPrefix + name + L"\\", *folder) != 0) return true;
  map.emplace(Lower(folder->sourcePath), folder);
  if ((flags & QdDataPackManager::kScanSubFolders) == 0) return true;
  return Scan(folder->sourcePath, map, mode.counter != nullptr ? flags : kSubFolderScan, L"", mode) !=
         ScanResult::Failed;
}

// False only when the file cannot be added (its key is there already).
bool ScanFile(const std::wstring& prefix, const win32::FindData& entry, PackFolderMap& map, uint32_t flags,
              const ScanMode& mode) {
  PackFileInfo info;
  info.contentSize = info.storedSize = static_cast<uint32_t>(entry.size);
  const std::wstring key = Lower(entry.name);
  if (info.contentSize == 0 || (flags & QdDataPackManager::kScanFiles) == 0 || PackInfo().CheckFile(key, info) != 0) {
    return true;
  }
  info.sourcePath = prefix + entry.name;
  if (mode.digests) {
    if (!MakeDigest(info)) return true;
    QdDataPackManager::ReportProgress(QdDataPackManager::EProgress::Scan, info.sourcePath);
  }
  std::shared_ptr<PackFolder>& folder = map[Lower(prefix)];
  if (!folder) {
    folder = std::make_shared<PackFolder>();
    folder->sourcePath = prefix;
  }
  if (!folder->files.emplace(key, std::move(info)).second) return false;
  if (mode.counter != nullptr) ++*mode.counter;
  return true;
}

ScanResult Scan(const std::wstring& folderPath, PackFolderMap& map, uint32_t flags, const std::wstring& configPath,
                const ScanMode& mode) {
  const std::wstring prefix = FolderPrefix(folderPath);
  const std::wstring configPrefix = configPath.empty() ? prefix : FolderPrefix(configPath);
  win32::FileFinder finder;
  if (!finder.First(prefix + L"*.*")) return ScanResult::Unlisted;
  do {
    if (!g_bDataPackRunning) return ScanResult::Failed;
    const win32::FindData& entry = finder.Current();
    bool added = true;
    if (!entry.directory) {
      added = ScanFile(prefix, entry, map, flags, mode);
    } else if (((flags & QdDataPackManager::kScanFolders) != 0 || mode.counter != nullptr) && entry.name != L"." &&
               entry.name != L"..") {
      added = ScanSubFolder(prefix, configPrefix, entry.name, map, flags, mode);
    }
    if (!added) return ScanResult::Failed;
  } while (finder.Next());
  return g_bDataPackRunning ? ScanResult::Done : ScanResult::Failed;
}

// The file on disk: where the scan found it, else its keys joined.
std::wstring SourcePath(const std::wstring& folderKey, const std::wstring& fileKey, const PackFileInfo& info) {
  if (!info.sourcePath.empty()) return info.sourcePath;
  return FolderPrefix(folderKey) + fileKey;
}

// Compresses (when that shrinks it) and enciphers (when flagged) one file,
// writes its stored form to the data file and sets its stored size. The
// bytes written so far are counted: positions in a pack are signed 32-bit.
bool StoreFile(const std::wstring& path, PackFileInfo& info, win32::File& data, uint64_t& written) {
  std::vector<uint8_t> content;
  if (!ReadWholeFile(path, content) || content.size() != info.contentSize) return false;
  std::vector<uint8_t> stored;
  info.compressed = Compress(content, stored) ? 1 : 0;
  if (info.compressed == 0) stored.swap(content);
  info.storedSize = static_cast<uint32_t>(stored.size());
  if (info.encoded != 0) {
    std::vector<uint8_t> head;
    if (!EncodeWithHead(stored, head) || !data.Write(head.data(), head.size())) return false;
    written += head.size();
  }
  written += stored.size();
  return data.Write(stored.data(), stored.size()) && written < kMaxPackSize;
}

// Writes the stored form of every entry with bytes to the data file, in
// folder and file order; the file is written from its start. An existing
// one (a failed build leaves it) is emptied first: its longer tail would
// otherwise be read back into the pack after the new data.
bool WriteDataFile(PackFolderMap& map, const std::wstring& dataPath) {
  win32::File data;
  if (data.Open(dataPath, win32::FileAccess::ReadWrite, win32::FileCreation::CreateAlways) != 0) return false;
  uint64_t written = 0;
  for (const auto& [folderKey, folder] : map) {
    for (auto& [fileKey, info] : folder->files) {
      if (info.storedSize == 0) continue;
      const std::wstring path = SourcePath(folderKey, fileKey, info);
      if (!StoreFile(path, info, data, written)) return false;
      QdDataPackManager::ReportProgress(QdDataPackManager::EProgress::Write, path);
    }
  }
  return true;
}

}  // namespace

void QdDataPackManager::ReportProgress(EProgress stage, const std::wstring& file) {
  if (Progress()) Progress()(stage, file);
}

bool QdDataPackManager::SetPackInfo(const CPackInfo& info) {
  PackInfo() = info;
  g_bDataPackRunning = true;
  return true;
}

void QdDataPackManager::SetRunning(bool running) { g_bDataPackRunning = running; }

bool QdDataPackManager::IsRunning() { return g_bDataPackRunning; }

void QdDataPackManager::SetProgress(ProgressFunction progress) { Progress() = std::move(progress); }

bool QdDataPackManager::ScanFolder(const std::wstring& folderPath, PackFolderMap& map, uint32_t flags,
                                   const std::wstring& configPath) {
  return Scan(folderPath, map, flags, configPath, ScanMode{true, nullptr}) == ScanResult::Done;
}

bool QdDataPackManager::CountFolderFiles(const std::wstring& folderPath, PackFolderMap& map, uint32_t& counter,
                                         uint32_t flags, const std::wstring& configPath) {
  return Scan(folderPath, map, flags, configPath, ScanMode{false, &counter}) == ScanResult::Done;
}

bool QdDataPackManager::MergeFolders(PackFolderMap& map) {
  for (const auto& [key, folder] : map) {
    if (folder->merge == 0) continue;
    for (const auto& [otherKey, other] : map) {
      if (other != folder && otherKey.find(key) != std::wstring::npos) other->merge = 0;
    }
  }
  PackFolderMap merged;
  for (const auto& [key, folder] : map) {
    if (folder->merge != 0) merged.emplace(key, folder);
  }
  PackFolderMap unmerged;
  for (const auto& entry : map) {
    const std::wstring& key = entry.first;
    const auto& folder = entry.second;
    const auto target = std::find_if(merged.begin(), merged.end(), [&](const auto& candidate) {
      return candidate.second != folder && key.find(candidate.first) != std::wstring::npos;
    });
    if (target == merged.end()) {
      if (folder->merge == 0) unmerged.emplace(key, folder);
      continue;
    }
    std::wstring subPath = key;
    subPath.erase(subPath.find(target->first), target->first.size());
    for (const auto& [fileKey, info] : folder->files) target->second->files.emplace(subPath + fileKey, info);
  }
  merged.insert(unmerged.begin(), unmerged.end());
  map.swap(merged);
  return true;
}

uint64_t QdDataPackManager::LayoutEntries(PackFolderMap& map) {
  uint64_t offset = 0;
  for (const auto& [folderKey, folder] : map) {
    for (auto file = folder->files.begin(); file != folder->files.end();) {
      PackFileInfo& info = file->second;
      info.dataOffset = static_cast<uint32_t>(offset);
      if (PackInfo().CheckFile(file->first, info) != 0) {
        file = folder->files.erase(file);
        continue;
      }
      offset += info.AreaSize();
      ++file;
    }
  }
  return offset;
}

uint64_t QdDataPackManager::StoredDataSize(const PackFolderMap& map) {
  uint64_t size = 0;
  for (const auto& [folderKey, folder] : map) {
    for (const auto& [fileKey, info] : folder->files) size += info.AreaSize();
  }
  return size;
}

bool QdDataPackManager::WriteFolderMap(const PackFolderMap& map, Stream& stream) {
  PushFolderMap(stream, map, g_bDataPackSHA256);
  return true;
}

uint32_t QdDataPackManager::WriteHeaderAndIndex(PackFolderMap& map, std::vector<uint8_t>& out, bool write) {
  LayoutEntries(map);
  PackHeader header;
  std::vector<uint8_t> index;
  if (!header.EncodeIndex(map, g_bDataPackSHA256, index)) return 0;
  if (!write) return header.HeaderSize();
  out.clear();
  if (header.Write(out) == 0) return 0;
  out.insert(out.end(), index.begin(), index.end());
  return static_cast<uint32_t>(out.size());
}

// The stored data goes to a data file beside the pack ("<pack>x"), which
// is read back and written after the header and index of the pack made anew.
// A failed build leaves the data file behind, and, once the pack has been
// made, a partly written pack.
bool QdDataPackManager::WritePack(PackFolderMap& map, const std::wstring& packPath) {
  // Entries the configuration leaves out go before any data is stored, so
  // that the data area and the offsets laid out later agree.
  LayoutEntries(map);
  const std::wstring dataPath = packPath + L"x";
  std::vector<uint8_t> data;
  if (!WriteDataFile(map, dataPath) || !ReadWholeFile(dataPath, data) || data.empty()) return false;
  win32::File pack;
  if (pack.Open(packPath, win32::FileAccess::Write, win32::FileCreation::CreateAlways) != 0) return false;
  std::vector<uint8_t> headerAndIndex;
  const uint32_t dataStart = WriteHeaderAndIndex(map, headerAndIndex, true);
  if (dataStart == 0 || uint64_t{dataStart} + data.size() > kMaxPackSize) return false;
  if (!pack.Write(headerAndIndex.data(), headerAndIndex.size()) ||
      pack.Seek(dataStart, win32::SeekOrigin::Begin) != dataStart || !pack.Write(data.data(), data.size())) {
    return false;
  }
  pack.Close();
  return RemoveFile(dataPath);
}

bool QdDataPackManager::PackAllFolders(const std::wstring& root) {
  PackFolderMap top;
  if (!SetCurrentFolder(root) || !ScanFolder(L"", top, kScanFolders, L"")) return false;
  for (const auto& [key, folder] : top) {
    Kt::PackFolder check;
    if (PackInfo().CheckFolder(key, check) != 0) continue;
    PackFolderMap map;
    std::wstring packPath = key;
    RemoveTrailingBackslash(packPath);
    if (!ScanFolder(L".\\" + folder->sourcePath, map, kSubFolderScan, L"") || !WritePack(map, packPath + L".dat")) {
      return false;
    }
  }
  return true;
}

bool QdDataPackManager::PackFolder(const std::wstring& folder, const std::wstring& packFileName) {
  if (!SetCurrentFolder(folder)) return false;
  Kt::PackFolder entry;
  if (PackInfo().CheckFolder(folder, entry) != 0) return true;
  PackFolderMap map;
  if (!ScanFolder(L".\\", map, kSubFolderScan, L"")) return false;
  std::shared_ptr<Kt::PackFolder>& root = map[L".\\"];
  if (!root) root = std::make_shared<Kt::PackFolder>(entry);
  root->merge = 1;
  MergeFolders(map);
  return WritePack(map, L"..\\" + packFileName);
}

}  // namespace Kt
