#pragma once
// One render group of a frame: the geometry of one opaque render state, or
// of one alpha group number, in registration order, and the depth-sorted
// arrays the draw walks. The group holds no references on the geometry,
// which the scene keeps alive for the frame.
#include <cstdint>
#include <memory>

#include "engine/system/NiTPointerList.h"

class NiCamera;
class NiGeometry;

namespace Lumvexa::Renderer::Kernel {

// The two parallel arrays a depth sort fills.
struct SortArrays {
  int32_t iCapacity = 0;
  std::unique_ptr<NiGeometry*[]> apkGeometry;
  std::unique_ptr<float[]> afDepth;
};

struct SortedGeometryList {
  NiTPointerList<NiGeometry*> kMembers;
  int32_t iSortedCount = 0;
  int32_t iCapacity = 0;
  std::unique_ptr<NiGeometry*[]> apkGeometry;
  std::unique_ptr<float[]> afDepth;
};

class RenderGroup {
 public:
  static constexpr int32_t FREE_NUMBER = INT32_MIN;

  RenderGroup() = default;
  RenderGroup(int32_t iNumber, uintptr_t uiTextureKey) : m_iNumber(iNumber), m_uiTextureKey(uiTextureKey) {}
  virtual ~RenderGroup() = default;
  RenderGroup(const RenderGroup&) = delete;
  RenderGroup& operator=(const RenderGroup&) = delete;

  int32_t GetNumber() const { return m_iNumber; }
  uintptr_t GetTextureKey() const { return m_uiTextureKey; }
  SortedGeometryList& GetList() { return m_kList; }
  const SortedGeometryList& GetList() const { return m_kList; }
  void Add(NiGeometry* pkGeometry) { m_kList.kMembers.AddTail(pkGeometry); }
  // With the node taken from the chain of spare list nodes when it has one.
  void Add(NiGeometry* pkGeometry, NiTListItem*& rpkSpareNodes) {
    m_kList.kMembers.AddTail(pkGeometry, rpkSpareNodes);
  }
  // Fills the sorted arrays with the members, nearest first along the
  // camera's viewing direction; a depth that is not a number sorts last.
  void SortByDepth(const NiCamera* pkCamera);
  // Number free, key 0, no members.
  void Reset();
  // The same, the members' nodes pushed on the chain of spare list nodes.
  void Reset(NiTListItem*& rpkSpareNodes);
  // The sort arrays move out of the group (leaving it none) or into a group
  // that has none, so that released groups' arrays serve the next frame's.
  SortArrays TakeSortArrays();
  void GiveSortArrays(SortArrays&& kArrays);

 private:
  int32_t m_iNumber = FREE_NUMBER;
  uintptr_t m_uiTextureKey = 0;
  SortedGeometryList m_kList;
};

// Groups whose memory comes from the program's pool of 3072 slots; new
// answers null when every slot is in use.
class RenderGroupPool : public RenderGroup {
 public:
  static constexpr size_t POOL_SLOTS = 3072;
  using RenderGroup::RenderGroup;

  static void* operator new(size_t stSize) noexcept;
  static void operator delete(void* pvSlot) noexcept;
  static size_t InUse();
};

}  // namespace Lumvexa::Renderer::Kernel
