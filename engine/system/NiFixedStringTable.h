#pragma once
// The process-wide table of shared strings. Each entry is one block: a
// reference count, the text length, the bucket index and the text. A handle
// is the address of the text; equal texts share one entry. The table holds
// one reference of its own, so an entry whose count falls to 1 is removed.
//
// The 513 buckets give each entry its bucket index and the statistics; the
// lookup itself goes through an open-addressed index of the full text hash
// that doubles as it fills, so it stays one or two probes however many
// names a scene brings.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class NiFixedStringTable {
 public:
  using Handle = const char*;
  static constexpr uint32_t BUCKET_COUNT = 513;

  // Created by the engine core's start-up, destroyed by its shut-down.
  static void Create();
  static void Destroy();
  static bool Exists() { return ms_pkTable != nullptr; }

  // The handle of the text with one more reference, creating the entry when
  // absent; null for a null text or when no entry can be allocated.
  static Handle AddString(const char* pcText);
  // The same for many texts under one lock; a null text gives the null
  // handle.
  static void AddStrings(const char* const* apcTexts, uint32_t uiCount, Handle* ahHandles);
  // The handle of an equal text without taking a reference, or null.
  static Handle Find(const char* pcText, uint32_t uiLength);
  // Releases the last handle's reference under the lock and frees the entry
  // once only the table's remains.
  static void RemoveString(Handle hString, uint16_t usBucket);

  // Both do nothing for the null handle.
  static void IncRefCount(Handle hString);
  // Drops a reference; removes the entry when the table's is the last.
  static void DecRefCount(Handle hString);
  // The same for many handles, the last releases under one lock.
  static void DecRefCounts(const Handle* ahHandles, uint32_t uiCount);
  static int32_t GetRefCount(Handle hString);
  static uint16_t GetLength(Handle hString);

  static uint32_t HashBucket(const char* pcText);
  static uint32_t GetBucketSize(uint32_t uiBucket);
  static uint32_t GetMaxBucketSize();
  static uint32_t GetEntryCount();
  static uint32_t GetCollisionCount();

 private:
  struct EntryHeader {
    std::atomic<int32_t> m_iRefCount;
    uint16_t m_usLength;
    uint16_t m_usBucket;
  };
  static_assert(sizeof(EntryHeader) == 8, "the text follows an 8-byte header");

  // The full text hash beside the handle: a probe compares texts only where
  // the hashes agree. A null handle marks an empty slot.
  struct Slot {
    Handle m_hEntry;
    uint32_t m_uiHash;
  };

  NiFixedStringTable();
  ~NiFixedStringTable();

  static EntryHeader* Header(Handle hString);
  size_t HomeSlot(uint32_t uiHash) const;
  size_t NextSlot(size_t stSlot) const { return (stSlot + 1) & (m_stSlotCount - 1); }
  Handle FindEntry(uint32_t uiHash, const char* pcText, uint32_t uiLength) const;
  Handle CreateEntry(uint32_t uiHash, const char* pcText, uint32_t uiLength);
  // An entry block with its text and the count of the table and one handle,
  // not yet in the index; null when no memory is left.
  static char* NewEntry(uint32_t uiHash, const char* pcText, uint32_t uiLength);
  static void FreeEntry(Handle hString);
  void FileEntry(Handle hEntry, uint32_t uiHash);
  // The indices of the hashes, ordered by the region of their home slots.
  std::vector<uint32_t> HomeOrder(const uint32_t* auiHashes, uint32_t uiCount) const;
  static constexpr size_t HOME_ORDER_KEYS = 4096;
  void AddAllLocked(const char* const* apcTexts, const uint32_t* auiHashes, const uint32_t* auiLengths,
                    char** apcNew, uint32_t uiCount, Handle* ahHandles);
  // Under the lock.
  Handle AddLocked(const char* pcText, uint32_t uiHash);
  // Drops the reference of what may be the last handle; true when only the
  // table's is left.
  bool DropLastLocked(Handle hString);
  // Takes such an entry out of the index; true when the caller is to free it.
  bool UnfileLocked(Handle hString, uint32_t uiHash);
  // Drops a reference without the lock unless it may be the last handle's;
  // false when the release is left to the lock.
  static bool DropUnlessLast(Handle hString);
  static constexpr uint32_t PREFETCH_DISTANCE = 8;
  // Room for that many more entries; false when the index cannot grow to
  // hold them.
  bool MakeRoom(size_t stEntries);
  void InsertSlot(Slot kSlot);
  // Empties the slot and moves later entries of its probe run back into
  // the gap, so no run is cut short.
  void EraseSlot(size_t stSlot);

  std::unique_ptr<Slot[]> m_akSlots;
  size_t m_stSlotCount = 0;
  // 64 less the bits of the slot count.
  uint32_t m_uiHomeShift = 64;
  size_t m_stUsedSlots = 0;
  uint32_t m_auiBucketSizes[BUCKET_COUNT] = {};
  mutable std::recursive_mutex m_kLock;

  static NiFixedStringTable* ms_pkTable;
  static uint32_t ms_uiEntries;
  static uint32_t ms_uiCollisions;
};
