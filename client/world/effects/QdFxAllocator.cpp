/*
 * Stands between the effects runtime and the engine's memory and keeps count of what passes
 * through. Allocate books the size, then writes it into a header in front of the block; Free reads
 * it back from there, since the runtime passes only the pointer and the category. Outstanding
 * amounts are not stored per category but worked out as allocated minus released. Blocks from here
 * must come back here, and with the same category, or the counts of both categories drift.
 */
#include "client/world/effects/QdFxAllocator.h"

#include <cstring>

#include "engine/system/NiLogger.h"
#include "engine/system/NiMemory.h"

namespace {

// The header in front of each block: its size, padded to keep alignment.
constexpr size_t FX_BLOCK_HEADER = 16;
static_assert(FX_BLOCK_HEADER >= sizeof(size_t), "the header holds the size");

}  // namespace

const char* const QdFxAllocator::CATEGORY_NAMES[FxStudio::MEMORY_CATEGORY_COUNT] = {
    "ManagerMemory",     "PreviewMemory", "BankMemory",        "FxMemory",
    "FxComponentMemory", "FxInputMemory", "FxInputDataMemory", "ComponentMemory"};

QdFxAllocator g_kFxAllocator;

// The previous allocator is read in the initialiser, before the body installs this one; the other
// way round it would remember itself.
QdFxAllocator::QdFxAllocator() : m_pkPrevious(FxStudio::GetAllocator()) { FxStudio::SetAllocator(this); }

QdFxAllocator::~QdFxAllocator() { FxStudio::SetAllocator(m_pkPrevious); }

QdFxAllocator::Category& QdFxAllocator::CategoryOf(int iCategory) {
  const bool bKnown = iCategory >= 0 && iCategory < FxStudio::MEMORY_CATEGORY_COUNT;
  // Categories 8 and -1 both land in entry 7, so the index stays inside the array.
  return m_akCategories[bKnown ? iCategory : FxStudio::MEMORY_CATEGORY_COUNT - 1];
}

const QdFxAllocator::Category& QdFxAllocator::GetCategory(int iCategory) const {
  return const_cast<QdFxAllocator*>(this)->CategoryOf(iCategory);
}

void* QdFxAllocator::Allocate(size_t uiSize, int iCategory) {
  // Without this check adding the header could wrap round and ask for a tiny block.
  if (uiSize > SIZE_MAX - FX_BLOCK_HEADER) return nullptr;
  Category& kCategory = CategoryOf(iCategory);
  // Free narrows the size in the same way, so both sides of the count stay equal.
  const auto uiCounted = static_cast<uint32_t>(uiSize);
  ++kCategory.uiAllocations;
  kCategory.uiBytesAllocated += uiCounted;
  if (uiCounted > kCategory.uiMaxSingle) kCategory.uiMaxSingle = uiCounted;
  // Unsigned subtraction survives a wrapped counter: 10 allocated after the wrap minus 4294967290
  // released gives 16. Taking 100 and 50, freeing the 100 and taking 30 leaves 80 outstanding,
  // with a maximum of 150 and a largest block of 100.
  const uint32_t uiOutstanding = kCategory.uiBytesAllocated - kCategory.uiBytesReleased;
  if (uiOutstanding > kCategory.uiMaxConcurrent) kCategory.uiMaxConcurrent = uiOutstanding;
  m_iCurrentBytes += static_cast<int32_t>(uiCounted);
  if (m_iCurrentBytes > m_iPeakBytes) m_iPeakBytes = m_iCurrentBytes;
  auto* pucBlock = static_cast<uint8_t*>(NiMemAlloc(uiSize + FX_BLOCK_HEADER));
  if (!pucBlock) return nullptr;
  std::memcpy(pucBlock, &uiSize, sizeof(uiSize));
  return pucBlock + FX_BLOCK_HEADER;
}

void QdFxAllocator::Free(void* pvBlock, int iCategory) {
  if (!pvBlock) return;
  Category& kCategory = CategoryOf(iCategory);
  // Steps back over the header to the address NiMemAlloc gave; a pointer from elsewhere would have
  // foreign bytes read as its size.
  uint8_t* pucBlock = static_cast<uint8_t*>(pvBlock) - FX_BLOCK_HEADER;
  size_t uiSize = 0;
  std::memcpy(&uiSize, pucBlock, sizeof(uiSize));
  ++kCategory.uiReleases;
  kCategory.uiBytesReleased += static_cast<uint32_t>(uiSize);
  m_iCurrentBytes -= static_cast<int32_t>(uiSize);
  NiMemFree(pucBlock);
}

void QdFxAllocator::Report() const {
  const char* const pcRule = "---------------------------------------------------\n";
  NiLogger("%s", pcRule);
  NiLogger("\n");
  NiLogger("QdFxAllocator Report :\n");
  uint32_t uiAllocations = 0, uiReleases = 0, uiAllocated = 0, uiReleased = 0;
  for (int i = 0; i < FxStudio::MEMORY_CATEGORY_COUNT; ++i) {
    const Category& kCategory = m_akCategories[i];
    NiLogger("\n");
    NiLogger("\t%s\n", CATEGORY_NAMES[i]);
    NiLogger("\t\tMax Single Allocation      : %d\n", static_cast<int>(kCategory.uiMaxSingle));
    NiLogger("\t\tMax Concurrent Allocations : %d\n", static_cast<int>(kCategory.uiMaxConcurrent));
    NiLogger("\t\tBytes Allocated   : %d\n", static_cast<int>(kCategory.uiBytesAllocated));
    NiLogger("\t\tBytes Released    : %d\n", static_cast<int>(kCategory.uiBytesReleased));
    NiLogger("\t\tNum Allocations   : %d\n", static_cast<int>(kCategory.uiAllocations));
    NiLogger("\t\tNum Deallocations : %d\n", static_cast<int>(kCategory.uiReleases));
    uiAllocations += kCategory.uiAllocations;
    uiReleases += kCategory.uiReleases;
    uiAllocated += kCategory.uiBytesAllocated;
    uiReleased += kCategory.uiBytesReleased;
  }
  NiLogger("\n");
  NiLogger("Allocations Outstanding : %d\n", static_cast<int>(uiAllocations - uiReleases));
  NiLogger("Bytes Outstanding       : %d\n", static_cast<int>(uiAllocated - uiReleased));
  NiLogger("\n");
  // The peak of all categories together, not the sum of their maxima: if one gives back 100 bytes
  // before another takes 80, it is 100, not 180.
  NiLogger("Maximum Memory Size     : %d\n", static_cast<int>(m_iPeakBytes));
  NiLogger("\n");
  NiLogger("Total Bytes Allocated   : %d\n", static_cast<int>(uiAllocated));
  NiLogger("Total Allocations       : %d\n", static_cast<int>(uiAllocations));
  NiLogger("\n");
  NiLogger("%s", pcRule);
}
