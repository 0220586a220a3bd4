#include "engine/system/NiFixedStringTable.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "engine/system/NiMemory.h"
#include "engine/system/NiStringMap.h"

NiFixedStringTable* NiFixedStringTable::ms_pkTable = nullptr;
uint32_t NiFixedStringTable::ms_uiEntries = 0;
uint32_t NiFixedStringTable::ms_uiCollisions = 0;

namespace {
constexpr size_t FIRST_SLOT_COUNT = 1024;
// The index grows before three quarters of it are used: probe runs stay short.
constexpr size_t USE_LIMIT_NUMERATOR = 3;
constexpr size_t USE_LIMIT_DENOMINATOR = 4;
}  // namespace

NiFixedStringTable::NiFixedStringTable() = default;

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

// The text hash's low bits follow the last characters only: the top bits of
// a multiplicative mix spread names that differ in a digit over the index.
size_t NiFixedStringTable::HomeSlot(uint32_t uiHash) const {
  return static_cast<size_t>((uiHash * 0x9E3779B97F4A7C15ull) >> m_uiHomeShift);
}

NiFixedStringTable::Handle NiFixedStringTable::FindEntry(uint32_t uiHash, const char* pcText,
                                                       uint32_t uiLength) const {
  if (m_stSlotCount == 0) return nullptr;
  for (size_t i = HomeSlot(uiHash);; i = NextSlot(i)) {
    const Slot& kSlot = m_akSlots[i];
    if (kSlot.m_hEntry == nullptr) return nullptr;
    if (kSlot.m_uiHash != uiHash) continue;
    if (kSlot.m_hEntry == pcText) return kSlot.m_hEntry;
    // The stored length has 16 bits; the texts themselves decide.
    if (Header(kSlot.m_hEntry)->m_usLength == static_cast<uint16_t>(uiLength) &&
        std::strcmp(kSlot.m_hEntry, pcText) == 0) {
      return kSlot.m_hEntry;
    }
  }
}

void NiFixedStringTable::InsertSlot(Slot kSlot) {
  size_t i = HomeSlot(kSlot.m_uiHash);
  while (m_akSlots[i].m_hEntry) i = NextSlot(i);
  m_akSlots[i] = kSlot;
  ++m_stUsedSlots;
}

bool NiFixedStringTable::MakeRoom() {
  if ((m_stUsedSlots + 1) * USE_LIMIT_DENOMINATOR <= m_stSlotCount * USE_LIMIT_NUMERATOR) return true;
  size_t stCount = m_stSlotCount ? m_stSlotCount * 2 : FIRST_SLOT_COUNT;
  std::unique_ptr<Slot[]> akSlots(new (std::nothrow) Slot[stCount]());
  // A full index without room to grow still takes entries up to its size.
  if (!akSlots) return m_stUsedSlots + 1 < m_stSlotCount;
  std::swap(m_akSlots, akSlots);
  std::swap(m_stSlotCount, stCount);
  m_uiHomeShift = 64;
  for (size_t stSlots = m_stSlotCount; stSlots > 1; stSlots >>= 1) --m_uiHomeShift;
  m_stUsedSlots = 0;
  for (size_t i = 0; i < stCount; ++i) {
    if (akSlots[i].m_hEntry) InsertSlot(akSlots[i]);
  }
  return true;
}

void NiFixedStringTable::EraseSlot(size_t stSlot) {
  size_t stHole = stSlot;
  const size_t stMask = m_stSlotCount - 1;
  for (size_t i = NextSlot(stHole); m_akSlots[i].m_hEntry; i = NextSlot(i)) {
    // An entry may fill the hole when the hole lies on its way from home.
    size_t stHome = HomeSlot(m_akSlots[i].m_uiHash);
    if (((i - stHome) & stMask) >= ((i - stHole) & stMask)) {
      m_akSlots[stHole] = m_akSlots[i];
      stHole = i;
    }
  }
  m_akSlots[stHole] = Slot{nullptr, 0};
  --m_stUsedSlots;
}

NiFixedStringTable::Handle NiFixedStringTable::CreateEntry(uint32_t uiHash, const char* pcText, uint32_t uiLength) {
  if (!MakeRoom()) return nullptr;
  size_t stSize = (uiLength + 9u + 3u) & ~size_t(3);
  char* pcBlock = static_cast<char*>(NiMemAlloc(stSize));
  if (!pcBlock) return nullptr;
  const uint32_t uiBucket = uiHash % BUCKET_COUNT;
  new (pcBlock) EntryHeader{{2}, static_cast<uint16_t>(uiLength), static_cast<uint16_t>(uiBucket)};
  char* pcEntry = pcBlock + sizeof(EntryHeader);
  std::memcpy(pcEntry, pcText, uiLength + 1u);

  if (m_auiBucketSizes[uiBucket]++ > 0) ++ms_uiCollisions;
  InsertSlot(Slot{pcEntry, uiHash});
  ++ms_uiEntries;
  return pcEntry;
}

NiFixedStringTable::Handle NiFixedStringTable::AddLocked(const char* pcText, uint32_t uiHash) {
  const uint32_t uiLength = static_cast<uint32_t>(std::strlen(pcText));
  if (Handle hEntry = FindEntry(uiHash, pcText, uiLength)) {
    IncRefCount(hEntry);
    return hEntry;
  }
  return CreateEntry(uiHash, pcText, uiLength);
}

NiFixedStringTable::Handle NiFixedStringTable::AddString(const char* pcText) {
  if (!pcText) return nullptr;
  uint32_t uiHash = NiStringHash(pcText);
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  return ms_pkTable->AddLocked(pcText, uiHash);
}

void NiFixedStringTable::PrefetchHome(uint32_t uiHash) const {
  if (m_stSlotCount) __builtin_prefetch(&m_akSlots[HomeSlot(uiHash)]);
}

// A table of many new names misses the cache on nearly every slot: the
// slots of the texts a few places ahead are asked for early.
void NiFixedStringTable::AddStrings(const char* const* apcTexts, uint32_t uiCount, Handle* ahHandles) {
  std::vector<uint32_t> kHashes(uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) kHashes[i] = apcTexts[i] ? NiStringHash(apcTexts[i]) : 0;
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  for (uint32_t i = 0; i < uiCount; ++i) {
    if (i + PREFETCH_DISTANCE < uiCount) ms_pkTable->PrefetchHome(kHashes[i + PREFETCH_DISTANCE]);
    ahHandles[i] = apcTexts[i] ? ms_pkTable->AddLocked(apcTexts[i], kHashes[i]) : nullptr;
  }
}

NiFixedStringTable::Handle NiFixedStringTable::Find(const char* pcText, uint32_t uiLength) {
  if (!pcText) return nullptr;
  uint32_t uiHash = NiStringHash(pcText);
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  return ms_pkTable->FindEntry(uiHash, pcText, uiLength);
}

// Under the lock no lookup can take the entry again between the last
// release and the free, and no other release of it can be under way: a
// second holder would keep the count above 2.
void NiFixedStringTable::ReleaseLocked(Handle hString, uint32_t uiHash) {
  EntryHeader* pkHeader = Header(hString);
  if (--pkHeader->m_iRefCount != 1 || m_stSlotCount == 0) return;
  for (size_t i = HomeSlot(uiHash); m_akSlots[i].m_hEntry; i = NextSlot(i)) {
    if (m_akSlots[i].m_hEntry != hString) continue;
    pkHeader->m_iRefCount = 0;
    EraseSlot(i);
    --m_auiBucketSizes[pkHeader->m_usBucket];
    pkHeader->~EntryHeader();
    NiMemFree(pkHeader);
    --ms_uiEntries;
    return;
  }
}

void NiFixedStringTable::RemoveString(Handle hString, uint16_t usBucket) {
  const uint32_t uiHash = NiStringHash(hString);
  if (uiHash % BUCKET_COUNT != usBucket) return;
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  ms_pkTable->ReleaseLocked(hString, uiHash);
}

void NiFixedStringTable::IncRefCount(Handle hString) {
  if (hString) ++Header(hString)->m_iRefCount;
}

// Above 2 another handle remains and the count drops without the lock.
bool NiFixedStringTable::DropUnlessLast(Handle hString) {
  std::atomic<int32_t>& kCount = Header(hString)->m_iRefCount;
  for (int32_t iCount = kCount.load(); iCount > 2;) {
    if (kCount.compare_exchange_weak(iCount, iCount - 1)) return true;
  }
  return false;
}

void NiFixedStringTable::DecRefCount(Handle hString) {
  if (hString && !DropUnlessLast(hString)) RemoveString(hString, Header(hString)->m_usBucket);
}

// The last handles of a load's names come together: their entries, then
// their slots, are asked for ahead of their release.
void NiFixedStringTable::DecRefCounts(const Handle* ahHandles, uint32_t uiCount) {
  std::vector<Handle> kLast;
  for (uint32_t i = 0; i < uiCount; ++i) {
    if (i + PREFETCH_DISTANCE < uiCount && ahHandles[i + PREFETCH_DISTANCE]) {
      __builtin_prefetch(Header(ahHandles[i + PREFETCH_DISTANCE]));
    }
    if (ahHandles[i] && !DropUnlessLast(ahHandles[i])) kLast.push_back(ahHandles[i]);
  }
  if (kLast.empty()) return;
  std::vector<uint32_t> kHashes(kLast.size());
  for (size_t i = 0; i < kLast.size(); ++i) kHashes[i] = NiStringHash(kLast[i]);
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  for (size_t i = 0; i < kLast.size(); ++i) {
    if (i + PREFETCH_DISTANCE < kLast.size()) ms_pkTable->PrefetchHome(kHashes[i + PREFETCH_DISTANCE]);
    ms_pkTable->ReleaseLocked(kLast[i], kHashes[i]);
  }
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
  return ms_pkTable->m_auiBucketSizes[uiBucket];
}

uint32_t NiFixedStringTable::GetMaxBucketSize() {
  std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
  uint32_t uiMax = 0;
  for (uint32_t uiSize : ms_pkTable->m_auiBucketSizes) uiMax = std::max(uiMax, uiSize);
  return uiMax;
}
