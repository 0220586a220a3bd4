/*
 * Collects geometry in a list and sorts it by depth into two parallel arrays for drawing. The
 * arrays outlive a Reset and can be moved between groups, which saves allocations, so the capacity
 * must always travel with them. Members added after a sort appear in the arrays only after the
 * next one.
 */
#include "client/world/render/RenderGroup.h"

#include <cmath>
#include <limits>
#include <utility>

#include "client/world/render/MemPool.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"

namespace Lumvexa::Renderer::Kernel {

namespace {

using GroupSlots = Lumvexa::Tools::MemPool<RenderGroupPool, RenderGroupPool::POOL_SLOTS>;

// After the two swaps c holds the largest value, so the larger of a and b is the median: 5, 1, 3
// becomes 1, 3, 5 and gives 3.
float MedianOfThree(float a, float b, float c) {
  if (a > b) std::swap(a, b);
  if (b > c) std::swap(b, c);
  return a > b ? a : b;
}

// Ascending by depth over [l, r], geometry moving with its depth.
void QuickSortByDepth(float* pfDepth, NiGeometry** ppkGeometry, int32_t l, int32_t r) {
  // Each pass splits the range around the pivot, recurses into the left part and loops on the
  // right. Depths 3, 1, 2 take pivot 2, become 2, 1, 3 and split after index 1. Equal depths may
  // change order.
  while (l < r) {
    const float fPivot = MedianOfThree(pfDepth[l], pfDepth[l + (r - l) / 2], pfDepth[r]);
    int32_t i = l - 1;
    int32_t j = r + 1;
    for (;;) {
      do --j;
      while (pfDepth[j] > fPivot);
      do ++i;
      while (pfDepth[i] < fPivot);
      if (i >= j) break;
      std::swap(pfDepth[i], pfDepth[j]);
      std::swap(ppkGeometry[i], ppkGeometry[j]);
    }
    // With j still at r the left part would be the whole range again and the recursion would not
    // end. The last depth is then the largest, so it can be dropped.
    if (j == r) {
      r = j - 1;
      continue;
    }
    QuickSortByDepth(pfDepth, ppkGeometry, l, j);
    l = j + 1;
  }
}

}  // namespace

void RenderGroup::SortByDepth(const NiCamera* pkCamera) {
  SortedGeometryList& kList = m_kList;
  kList.iSortedCount = static_cast<int32_t>(kList.kMembers.GetSize());
  if (kList.iSortedCount == 0) return;
  // The arrays only grow, and old contents need no copying because every entry is refilled below.
  if (kList.iSortedCount > kList.iCapacity) {
    kList.apkGeometry.reset(new NiGeometry*[static_cast<size_t>(kList.iSortedCount)]);
    kList.afDepth.reset(new float[static_cast<size_t>(kList.iSortedCount)]);
    kList.iCapacity = kList.iSortedCount;
  }
  const NiPoint3 kDirection = pkCamera ? pkCamera->GetWorldRotate().GetCol(0) : NiPoint3(0.0f, 0.0f, 0.0f);
  int32_t i = 0;
  for (NiTListIterator kPos = kList.kMembers.GetHeadPos(); kPos; kPos = kList.kMembers.GetNextPos(kPos), ++i) {
    NiGeometry* pkGeometry = kList.kMembers.Get(kPos);
    // The camera's position is not subtracted: it would shift all depths by the same amount and
    // leave their order unchanged.
    const float fDepth = pkGeometry->GetWorldBound().m_kCenter.Dot(kDirection);
    kList.apkGeometry[static_cast<size_t>(i)] = pkGeometry;
    // Comparisons with NaN are false, which would leave the order undefined; infinity puts such
    // geometry last.
    kList.afDepth[static_cast<size_t>(i)] = std::isnan(fDepth) ? std::numeric_limits<float>::infinity() : fDepth;
  }
  QuickSortByDepth(kList.afDepth.get(), kList.apkGeometry.get(), 0, kList.iSortedCount - 1);
}

void RenderGroup::Reset() {
  NiTListItem* pkNodes = nullptr;
  Reset(pkNodes);
  NiTPointerAllocator::Shared().DeallocateChain(pkNodes);
}

void RenderGroup::Reset(NiTListItem*& rpkSpareNodes) {
  m_iNumber = FREE_NUMBER;
  m_uiTextureKey = 0;
  m_kList.kMembers.RemoveAllInto(rpkSpareNodes);
  m_kList.iSortedCount = 0;
}

SortArrays RenderGroup::TakeSortArrays() {
  SortArrays kArrays;
  // Capacity drops to 0 along with the arrays, so the next sort allocates instead of writing
  // through null pointers.
  kArrays.iCapacity = std::exchange(m_kList.iCapacity, 0);
  kArrays.apkGeometry = std::move(m_kList.apkGeometry);
  kArrays.afDepth = std::move(m_kList.afDepth);
  m_kList.iSortedCount = 0;
  return kArrays;
}

void RenderGroup::GiveSortArrays(SortArrays&& kArrays) {
  // A group that has arrays keeps them, and the caller's stay untouched in kArrays.
  if (m_kList.iCapacity > 0) return;
  m_kList.iCapacity = std::exchange(kArrays.iCapacity, 0);
  m_kList.apkGeometry = std::move(kArrays.apkGeometry);
  m_kList.afDepth = std::move(kArrays.afDepth);
}

// Being noexcept, a null result makes the new expression yield null without running the
// constructor, so callers must test it.
void* RenderGroupPool::operator new(size_t stSize) noexcept { return GroupSlots::Allocate(stSize); }

void RenderGroupPool::operator delete(void* pvSlot) noexcept { GroupSlots::Free(pvSlot); }

size_t RenderGroupPool::InUse() { return GroupSlots::InUse(); }

}  // namespace Lumvexa::Renderer::Kernel
