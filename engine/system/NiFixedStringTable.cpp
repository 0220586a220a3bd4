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

bool NiFixedStringTable::MakeRoom(size_t stEntries) {
  size_t stCount = m_stSlotCount ? m_stSlotCount : FIRST_SLOT_COUNT;
  while ((m_stUsedSlots + stEntries) * USE_LIMIT_DENOMINATOR > stCount * USE_LIMIT_NUMERATOR) stCount *= 2;
  if (stCount == m_stSlotCount) return true;
  std::unique_ptr<Slot[]> akSlots(new (std::nothrow) Slot[stCount]());
  // A full index without room to grow still takes entries up to its size.
  if (!akSlots) return m_stUsedSlots + stEntries < m_stSlotCount;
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

char* NiFixedStringTable::NewEntry(uint32_t uiHash, const char* pcText, uint32_t uiLength) {
  size_t stSize = (uiLength + 9u + 3u) & ~size_t(3);
  char* pcBlock = static_cast<char*>(NiMemAlloc(stSize));
  if (!pcBlock) return nullptr;
  new (pcBlock) EntryHeader{{2}, static_cast<uint16_t>(uiLength), static_cast<uint16_t>(uiHash % BUCKET_COUNT)};
  char* pcEntry = pcBlock + sizeof(EntryHeader);
  std::memcpy(pcEntry, pcText, uiLength + 1u);
  return pcEntry;
}

void NiFixedStringTable::FreeEntry(Handle hString) {
  EntryHeader* pkHeader = Header(hString);
  pkHeader->~EntryHeader();
  NiMemFree(pkHeader);
}

void NiFixedStringTable::FileEntry(Handle hEntry, uint32_t uiHash) {
  if (m_auiBucketSizes[uiHash % BUCKET_COUNT]++ > 0) ++ms_uiCollisions;
  InsertSlot(Slot{hEntry, uiHash});
  ++ms_uiEntries;
}

NiFixedStringTable::Handle NiFixedStringTable::CreateEntry(uint32_t uiHash, const char* pcText, uint32_t uiLength) {
  if (!MakeRoom(1)) return nullptr;
  char* pcEntry = NewEntry(uiHash, pcText, uiLength);
  if (pcEntry) FileEntry(pcEntry, uiHash);
  return pcEntry;
}

// Counting sort on the top bits of the home slots: neighbours in the order
// have their homes within a few cache lines of each other. A small batch
// takes about as many keys as it has hashes.
std::vector<uint32_t> NiFixedStringTable::HomeOrder(const uint32_t* auiHashes, uint32_t uiCount) const {
  const size_t stKeys = std::min<size_t>(HOME_ORDER_KEYS, std::max<uint32_t>(uiCount, 1u));
  uint32_t uiKeyShift = 0;
  while ((m_stSlotCount >> uiKeyShift) > stKeys) ++uiKeyShift;
  std::vector<uint32_t> kStarts((m_stSlotCount >> uiKeyShift) + 1, 0);
  for (uint32_t i = 0; i < uiCount; ++i) ++kStarts[(HomeSlot(auiHashes[i]) >> uiKeyShift) + 1];
  for (size_t k = 1; k < kStarts.size(); ++k) kStarts[k] += kStarts[k - 1];
  std::vector<uint32_t> kOrder(uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) kOrder[kStarts[HomeSlot(auiHashes[i]) >> uiKeyShift]++] = i;
  return kOrder;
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

// A table of many new names would miss the cache on nearly every slot of
// the index. The entries are made first, in the texts' order (the order
// their holders read them in later); the index is then searched and filled
// in the order of the home slots, one forward walk over it. Equal texts
// share a home: the first in the table is filed, the later ones find it.
void NiFixedStringTable::AddStrings(const char* const* apcTexts, uint32_t uiCount, Handle* ahHandles) {
  std::vector<uint32_t> kHashes(uiCount, 0);
  std::vector<uint32_t> kLengths(uiCount, 0);
  std::vector<char*> kNew(uiCount, nullptr);
  for (uint32_t i = 0; i < uiCount; ++i) {
    if (!apcTexts[i]) continue;
    kHashes[i] = NiStringHash(apcTexts[i]);
    kLengths[i] = static_cast<uint32_t>(std::strlen(apcTexts[i]));
    kNew[i] = NewEntry(kHashes[i], apcTexts[i], kLengths[i]);
  }
  {
    std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
    ms_pkTable->AddAllLocked(apcTexts, kHashes.data(), kLengths.data(), kNew.data(), uiCount, ahHandles);
  }
  for (char* pcUnused : kNew) {
    if (pcUnused) FreeEntry(pcUnused);
  }
}

// Entries taken into the index leave the new ones; the rest are not needed.
void NiFixedStringTable::AddAllLocked(const char* const* apcTexts, const uint32_t* auiHashes,
                                      const uint32_t* auiLengths, char** apcNew, uint32_t uiCount,
                                      Handle* ahHandles) {
  if (!MakeRoom(uiCount)) {
    for (uint32_t i = 0; i < uiCount; ++i) ahHandles[i] = apcTexts[i] ? AddLocked(apcTexts[i], auiHashes[i]) : nullptr;
    return;
  }
  for (uint32_t i : HomeOrder(auiHashes, uiCount)) {
    ahHandles[i] = nullptr;
    if (!apcTexts[i]) continue;
    if (Handle hFound = FindEntry(auiHashes[i], apcTexts[i], auiLengths[i])) {
      IncRefCount(hFound);
      ahHandles[i] = hFound;
    } else if (apcNew[i]) {
      FileEntry(apcNew[i], auiHashes[i]);
      ahHandles[i] = apcNew[i];
      apcNew[i] = nullptr;
    }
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
bool NiFixedStringTable::DropLastLocked(Handle hString) {
  // At 2 the caller's handle is the only one: taking another needs the
  // lock, so nothing moves the count and no locked decrement is due.
  std::atomic<int32_t>& kCount = Header(hString)->m_iRefCount;
  if (kCount.load() != 2 && kCount.fetch_sub(1) != 2) return false;
  kCount.store(1, std::memory_order_relaxed);
  return true;
}

// The bucket follows from the hash: the entry itself is not read.
bool NiFixedStringTable::UnfileLocked(Handle hString, uint32_t uiHash) {
  if (m_stSlotCount == 0) return false;
  for (size_t i = HomeSlot(uiHash); m_akSlots[i].m_hEntry; i = NextSlot(i)) {
    if (m_akSlots[i].m_hEntry != hString) continue;
    EraseSlot(i);
    --m_auiBucketSizes[uiHash % BUCKET_COUNT];
    --ms_uiEntries;
    return true;
  }
  return false;
}

void NiFixedStringTable::RemoveString(Handle hString, uint16_t usBucket) {
  const uint32_t uiHash = NiStringHash(hString);
  if (uiHash % BUCKET_COUNT != usBucket) return;
  bool bUnfiled;
  {
    std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
    bUnfiled = ms_pkTable->DropLastLocked(hString) && ms_pkTable->UnfileLocked(hString, uiHash);
  }
  if (bUnfiled) FreeEntry(hString);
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

// The last handles of a load's names come together. Their counts are read
// in their order, asked for ahead; they leave the index in the order of
// their home slots (one forward walk over it) and are freed in their own
// order again, which keeps the pools' free lists in the order the next load
// fills them.
void NiFixedStringTable::DecRefCounts(const Handle* ahHandles, uint32_t uiCount) {
  std::vector<Handle> kLast;
  for (uint32_t i = 0; i < uiCount; ++i) {
    if (i + PREFETCH_DISTANCE < uiCount && ahHandles[i + PREFETCH_DISTANCE]) {
      __builtin_prefetch(Header(ahHandles[i + PREFETCH_DISTANCE]));
    }
    if (ahHandles[i] && !DropUnlessLast(ahHandles[i])) kLast.push_back(ahHandles[i]);
  }
  if (kLast.empty()) return;
  const uint32_t uiLast = static_cast<uint32_t>(kLast.size());
  std::vector<uint32_t> kHashes(uiLast);
  for (uint32_t i = 0; i < uiLast; ++i) kHashes[i] = NiStringHash(kLast[i]);
  std::vector<bool> kUnfiled(uiLast, false);
  {
    std::lock_guard<std::recursive_mutex> kGuard(ms_pkTable->m_kLock);
    for (uint32_t i = 0; i < uiLast; ++i) {
      if (i + PREFETCH_DISTANCE < uiLast) __builtin_prefetch(Header(kLast[i + PREFETCH_DISTANCE]));
      kUnfiled[i] = ms_pkTable->DropLastLocked(kLast[i]);
    }
    for (uint32_t i : ms_pkTable->HomeOrder(kHashes.data(), uiLast)) {
      if (kUnfiled[i]) kUnfiled[i] = ms_pkTable->UnfileLocked(kLast[i], kHashes[i]);
    }
  }
  for (uint32_t i = 0; i < uiLast; ++i) {
    if (kUnfiled[i]) FreeEntry(kLast[i]);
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
