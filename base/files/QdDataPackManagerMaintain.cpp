// Pack maintenance: upgrading, digests, versions, comparison.
#include "base/files/Checksum.h"
#include "base/files/DataPackSwitches.h"
#include "base/files/IFStream.h"
#include "base/files/PackHeader.h"
#include "base/files/QdDataPackManager.h"
#include "base/files/Sha256Context.h"
#include "base/files/WholeFile.h"
#include "platform/win32/File.h"

namespace Kt {
namespace {

void Sha256Of(const std::vector<uint8_t>& content, PackFileInfo& info) {
  Sha256Context context;
  Sha256Init(context);
  Sha256Update(context, content.data(), content.size());
  Sha256Final(context, info.sha256.data());
}

bool ReadHeader(const std::wstring& packPath, PackHeader& header) {
  IFStream file(packPath);
  return file.IsOpen() && header.Read(file) != 0;
}

// One direction of DiffFolderMaps.
void DiffPass(const PackFolderMap& a, const PackFolderMap& b, PackFolderMap& out, uint32_t flags) {
  for (const auto& [folderKey, folder] : b) {
    const auto inA = a.find(folderKey);
    if (inA == a.end()) {
      if ((flags & QdDataPackManager::kDiffOnlyInSecond) != 0) out[folderKey] = folder;
      continue;
    }
    for (const auto& [fileKey, info] : folder->files) {
      const auto fileInA = inA->second->files.find(fileKey);
      uint32_t selection = QdDataPackManager::kDiffOnlyInSecond;
      if (fileInA != inA->second->files.end()) {
        selection = fileInA->second == info ? QdDataPackManager::kDiffSame : QdDataPackManager::kDiffChanged;
      }
      if ((flags & selection) == 0) continue;
      std::shared_ptr<PackFolder>& target = out[folderKey];
      if (!target) target = std::make_shared<PackFolder>();
      target->files[fileKey] = info;
    }
  }
}

}  // namespace

// The upgraded pack is written to "<pack>x", which then takes the old pack's
// place: a failure before that leaves the old pack as it was.
bool QdDataPackManager::UpgradePack(const std::wstring& packPath) {
  PackHeader header;
  if (!ReadHeader(packPath, header) || header.newForm != 0) return false;
  header.newForm = 1;
  const std::wstring newPath = packPath + L"x";
  {
    DataPack old;
    // Older packs carry 64-bit checksums; the upgraded one SHA-256 digests.
    if (!old.Open(packPath)) return false;
    const uint32_t dataStart = old.ReadIndex(false);
    if (dataStart == 0) return false;
    ComputeDigests(old, true);
    std::vector<uint8_t> pack;
    std::vector<uint8_t> index;
    if (!header.EncodeIndex(old.Folders(), true, index) || header.Write(pack) == 0) return false;
    win32::File upgraded;
    if (upgraded.Open(newPath, win32::FileAccess::Write, win32::FileCreation::CreateAlways) != 0) return false;
    pack.insert(pack.end(), index.begin(), index.end());
    const uint32_t dataSize = old.FileSize() - dataStart;
    pack.resize(pack.size() + dataSize);
    if (!old.Read(dataStart, pack.data() + pack.size() - dataSize, dataSize) ||
        !upgraded.Write(pack.data(), pack.size())) {
      return false;
    }
  }
  return RemoveFile(packPath) && RenameFile(newPath, packPath);
}

bool QdDataPackManager::ComputeDigests(DataPack& pack, bool forceSha256) {
  if (pack.Folders().empty()) return false;
  for (const auto& [folderKey, folder] : pack.Folders()) {
    for (auto& [fileKey, info] : folder->files) {
      if (info.storedSize == 0) continue;
      std::vector<uint8_t> content;
      if (!pack.ReadEntry(info, content)) {
        info.checksum = 0;
      } else if (g_bDataPackSHA256 || forceSha256) {
        Sha256Of(content, info);
      } else {
        info.checksum = Checksum64(content.data(), content.size());
      }
      ReportProgress(EProgress::Digest, folderKey + fileKey);
    }
  }
  return true;
}

bool QdDataPackManager::ReadPackVersion(const std::wstring& packPath, uint64_t& version) {
  PackHeader header;
  if (!ReadHeader(packPath, header)) return false;
  version = header.packVersion;
  return true;
}

bool QdDataPackManager::CheckPackVersion(const std::wstring& packPath, uint64_t version) {
  uint64_t read = 0;
  return ReadPackVersion(packPath, read) && read == version;
}

bool QdDataPackManager::WritePackVersion(const std::wstring& packPath, uint64_t version) {
  win32::File file;
  if (file.Open(packPath, win32::FileAccess::ReadWrite, win32::FileCreation::OpenExisting) != 0) return false;
  PackHeader header;
  const bool read = header.Read([&file](uint32_t offset, uint8_t* target, uint32_t count) {
    return file.Seek(offset, win32::SeekOrigin::Begin) == offset && file.Read(target, count) == count;
  });
  if (!read) return false;
  const std::vector<uint8_t> bytes = PackHeader::ScrambledVersion(version);
  return file.Seek(header.IdentityOffset(), win32::SeekOrigin::Begin) == header.IdentityOffset() &&
         file.Write(bytes.data(), bytes.size());
}

bool QdDataPackManager::DiffFolderMaps(const PackFolderMap& a, const PackFolderMap& b, PackFolderMap& out,
                                       uint32_t flags) {
  DiffPass(a, b, out, flags);
  if ((flags & kDiffOnlyInFirst) != 0) {
    DiffPass(b, a, out, kDiffOnlyInSecond);
  } else if (a.empty()) {
    out = b;
  }
  return true;
}

uint32_t QdDataPackManager::ReadIndexFromMemory(const uint8_t*& cursor, const uint8_t* end, PackFolderMap& map) {
  const size_t size = static_cast<size_t>(end - cursor);
  PackHeader header;
  const uint32_t headerSize = header.Read(cursor, size);
  if (headerSize == 0 || header.DataStart() > size) return 0;
  std::vector<uint8_t> index(cursor + headerSize, cursor + header.DataStart());
  cursor += header.DataStart();
  if (!header.DecodeIndex(std::move(index), map, g_bDataPackSHA256)) return 0;
  return static_cast<uint32_t>(header.DataStart());
}

}  // namespace Kt
