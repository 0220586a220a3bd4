/*
 * Keeps one process-wide table of open packs, keyed by normalized path, and serves file lookups
 * from it. OpenPack fills the table and LoadFile goes through it; the table lock guards the map,
 * while shared pointers keep a pack alive for whoever still uses it after closing.
 */
#include "base/files/QdDataPackManager.h"

#include <map>

#include "base/files/DataPackSwitches.h"
#include "base/files/PathUtil.h"
#include "base/files/ToLowerInPlace.h"
#include "base/memory/CAutoLock.h"

namespace Kt {
namespace {

struct PackTable {
  CCriticalSection lock;
  std::map<std::wstring, std::shared_ptr<DataPack>> packs;
};

// Built on first use, so it is ready even for callers that run during static initialization.
PackTable& Table() {
  static PackTable table;
  return table;
}

// Lower case, backslashes.
std::wstring PathKey(const std::wstring& path) {
  std::wstring key = path;
  ToLowerInPlace(key);
  ToBackslashes(key);
  return key;
}

}  // namespace

std::shared_ptr<DataPack> QdDataPackManager::OpenPack(const std::wstring& packPath, bool loadWhole) {
  const std::wstring key = PathKey(packPath);
  PackTable& table = Table();
  // Held through opening and index reading, so two threads cannot open the same pack twice.
  CAutoLock lock(table.lock);
  const auto found = table.packs.find(key);
  if (found != table.packs.end()) return found->second;

  auto pack = std::make_shared<DataPack>();
  // Entered before opening, so a failed pack stays until closed and later calls get it instead of
  // null; LoadFile therefore tests DataStart().
  table.packs.emplace(key, pack);
  if (!pack->Open(packPath) || ReadIndex(*pack) == 0) return nullptr;
  if (loadWhole) pack->LoadWhole();
  return pack;
}

bool QdDataPackManager::LoadFile(const std::wstring& packPath, const std::wstring& filePath, std::vector<uint8_t>& out,
                                 bool load) {
  const std::wstring key = PathKey(filePath);
  const std::shared_ptr<DataPack> pack = OpenPack(packPath, false);
  if (!pack) return false;
  out.clear();
  if (pack->DataStart() == 0) return false;
  const PackFileInfo* info = pack->Find(key);
  if (info == nullptr || info->contentSize == 0) return false;
  // Without load, finding a non-empty entry is enough.
  return !load || pack->ReadEntry(*info, out);
}

bool QdDataPackManager::IsInPack(const std::wstring& packPath, const std::wstring& filePath) {
  std::vector<uint8_t> unused;
  return LoadFile(packPath, filePath, unused, false);
}

bool QdDataPackManager::ClosePack(const std::wstring& packPath) {
  const std::wstring key = PathKey(packPath);
  std::shared_ptr<DataPack> closed;  // released after the table lock
  PackTable& table = Table();
  CAutoLock lock(table.lock);
  const auto found = table.packs.find(key);
  if (found != table.packs.end()) {
    closed = std::move(found->second);
    table.packs.erase(found);
  }
  return true;
}

void QdDataPackManager::CloseAllPacks() {
  std::map<std::wstring, std::shared_ptr<DataPack>> closed;  // released after the table lock
  PackTable& table = Table();
  CAutoLock lock(table.lock);
  closed.swap(table.packs);
}

// The switch must be set before a pack is first opened, since the index is not read again while it
// stays in the table.
uint32_t QdDataPackManager::ReadIndex(DataPack& pack) { return pack.ReadIndex(g_bDataPackSHA256); }

}  // namespace Kt
