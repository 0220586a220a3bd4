#include "engine/system/NiFixedStringTable.h"

#include <cstring>
#include <new>

#include "engine/system/NiMemory.h"
#include "engine/system/NiStringMap.h"

NiFixedStringTable* NiFixedStringTable::ms_pkTable = nullptr;
uint32_t NiFixedStringTable::ms_uiEntries = 0;
uint32_t NiFixedStringTable::ms_uiCollisions = 0;

namespace {
constexpr uint32_t BUCKET_GROW_BY = 10;
}

NiFixedStringTable::NiFixedStringTable() {
  for (auto& kBucket : m_akBuckets) kBucket.SetGrowBy(BUCKET_GROW_BY);
}

// Entries still referenced stay allocated: their handles remain readable.
NiFixedStringTable::~NiFixedStringTable() = default;

void NiFixedStringTable::Create() {
  if (!ms_pkTable) ms_pkTable = new NiFixedStringTable;
}

void NiFixedStringTable::Destroy() {
  delete ms_pkTable;
  ms_pkTable = nullptr;
}

uint32_t NiFixedStringTable::HashBucket(const char* pcText) { return NiStringHash(pcText) % BUCKET_COUNT; }

NiFixedStringTable::EntryHeader* NiFixedStringTable::Header(Handle hString) {
  return reinterpret_cast<EntryHeader*>(const_cast<char*>(hString) - sizeof(EntryHeader));
}

NiFixedStringTable::Handle NiFixedStringTable::FindInBucket(uint32_t uiBucket, uint32_t uiHash, const char* pcText,
                                                          uint32_t uiLength) const {
  const auto& kBucket = m_akBuckets[uiBucket];
  const uint32_t* puiHashes = m_akHashes[uiBucket].data();
  for (uint32_t i = 0; i < kBucket.GetSize(); ++i) {
    if (puiHashes[i] != uiHash) continue;
    Handle hEntry = kBucket.GetAt(i);
    if (hEntry == pcText) return hEntry;
    // The stored length has 16 bits; the texts themselves decide.
    if (hEntry && Header(hEntry)->m_usLength == static_cast<uint16_t>(uiLength) &&
        std::strcmp(hEntry, pcText) == 0) {
      return hEntry;
    }
  }
  return nullptr;
}

NiFixedStringTable::Handle NiFixedStringTable::CreateEntry(uint32_t uiBucket, uint32_t uiHash, const char* pcText,
                                                         uint32_t uiLength) {
  size_t stSize = (uiLength + 9u + 3u) & ~size_t(3);
  char* pcBlock = static_cast<char*>(NiMemAlloc(stSize));
  if (!pcBlock) return nullptr;
  new (pcBlock) EntryHeader{{2}, static_cast<uint16_t>(uiLength), static_cast<uint16_t>(uiBucket)};
  char* pcEntry = pcBlock + sizeof(EntryHeader);
  std::memcpy(pcEntry, pcText, uiLength + 1u);

  auto& kBucket = m_akBuckets[uiBucket];
  if (kBucket.GetEffectiveSize() > 0) ++ms_uiCollisions;
  const int32_t iSlot = kBucket.Add(pcEntry);
  if (iSlot >= 0) {
    auto& kHashes = m_akHashes[uiBucket];
    const auto stSlot = static_cast<size_t>(iSlot);
    if (kHashes.size() <= stSlot) kHashes.resize(stSlot + 1);
    kHashes[stSlot] = uiHash;
  }
  ++ms_uiEntries;
  return pcEntry;
}

NiFixedStringTable::Handle NiFixedStringTable::AddString(const char* pcText) {
  if (!pcText) return nullptr;
  uint32_t uiLength = static_cast<uint32_t>(std::strlen(pcText));
  uint32_t uiHash = NiStringHash(pcText);
  uint32_t uiBucket = uiHash % BUCKET_COUNT;
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  if (Handle hEntry = ms_pkTable->FindInBucket(uiBucket, uiHash, pcText, uiLength)) {
    IncRefCount(hEntry);
    return hEntry;
  }
  return ms_pkTable->CreateEntry(uiBucket, uiHash, pcText, uiLength);
}

NiFixedStringTable::Handle NiFixedStringTable::Find(const char* pcText, uint32_t uiLength) {
  if (!pcText) return nullptr;
  uint32_t uiHash = NiStringHash(pcText);
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  return ms_pkTable->FindInBucket(uiHash % BUCKET_COUNT, uiHash, pcText, uiLength);
}

void NiFixedStringTable::RemoveString(Handle hString, uint16_t usBucket) {
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  auto& kBucket = ms_pkTable->m_akBuckets[usBucket];
  for (uint32_t i = 0; i < kBucket.GetSize(); ++i) {
    if (kBucket.GetAt(i) != hString) continue;
    // A handle taken again meanwhile keeps the entry alive.
    int32_t iExpected = 1;
    if (!Header(hString)->m_iRefCount.compare_exchange_strong(iExpected, 0)) return;
    kBucket.SetAt(i, nullptr);
    Header(hString)->~EntryHeader();
    NiMemFree(Header(hString));
    --ms_uiEntries;
    return;
  }
}

void NiFixedStringTable::IncRefCount(Handle hString) {
  if (hString) ++Header(hString)->m_iRefCount;
}

void NiFixedStringTable::DecRefCount(Handle hString) {
  if (!hString) return;
  EntryHeader* pkHeader = Header(hString);
  if (--pkHeader->m_iRefCount == 1) RemoveString(hString, pkHeader->m_usBucket);
}

int32_t NiFixedStringTable::GetRefCount(Handle hString) { return Header(hString)->m_iRefCount; }

uint16_t NiFixedStringTable::GetLength(Handle hString) { return Header(hString)->m_usLength; }

uint32_t NiFixedStringTable::GetEntryCount() {
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  return ms_uiEntries;
}

uint32_t NiFixedStringTable::GetCollisionCount() {
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  return ms_uiCollisions;
}

uint32_t NiFixedStringTable::GetBucketSize(uint32_t uiBucket) {
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  return ms_pkTable->m_akBuckets[uiBucket].GetEffectiveSize();
}

uint32_t NiFixedStringTable::GetMaxBucketSize() {
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  uint32_t uiMax = 0;
  for (const auto& kBucket : ms_pkTable->m_akBuckets) {
    if (kBucket.GetEffectiveSize() > uiMax) uiMax = kBucket.GetEffectiveSize();
  }
  return uiMax;
}
