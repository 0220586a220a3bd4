#pragma once
// The accumulator the world is culled into. Visible geometry is sorted into
// render groups: opaque groups, one per render state, drawn as renderer
// batches ordered by base texture, members nearest first; and alpha groups,
// one per alpha group number, drawn in descending number, members farthest
// first. Geometry that cannot be grouped (flag 0x40, no render state, no
// free group slot) is drawn at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/world/render/RenderGroup.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/system/NiFixedString.h"

class NiAlphaProperty;
class NiGeometry;
class NiNode;
class NiRenderer;

namespace Lumvexa::Renderer::Kernel {

class RenderStateTable;
class RenderStateTagExtraData;

class GroupAccumulator : public NiAccumulator {
  NiDeclareTypeRecord

 public:
  static constexpr uint16_t DRAW_AT_ONCE_FLAG = 0x0040;
  enum GroupList { OPAQUE_GROUPS = 0, ALPHA_GROUPS = 1 };

  // Owns the table.
  GroupAccumulator(RenderStateTable* pkTable, uint32_t uiReserve);
  ~GroupAccumulator() override;

  // While the groups are drawn, a set queued by what they draw (an overlay
  // drawing its billboard) is drawn at once, and its opening and closing
  // leave the frame's camera and groups as they are.
  void OpenAccumulation(const NiCamera* pkCamera) override;
  void CloseAccumulation() override;
  void QueueVisibleArray(NiVisibleArray& kArray) override;

  virtual void SortGroups();
  virtual void ReleaseGroups();
  virtual void DrawGroups();
  virtual void DrawAlphaGroups(NiRenderer* pkRenderer);
  virtual void DrawOpaqueGroups(NiRenderer* pkRenderer);
  virtual void SortOpaqueGroups();
  // Files by the alpha's flags and extra value; a queued array files each
  // geometry by the copy it keeps of them.
  virtual void AddGeometry(NiRenderer* pkRenderer, NiGeometry* pkGeometry, const NiAlphaProperty* pkAlpha);
  // False when no group slot is free.
  virtual bool AddToAlphaGroup(NiGeometry* pkGeometry, int32_t iAlphaGroup);
  // False when the geometry cannot be grouped.
  virtual bool AddToOpaqueGroup(NiGeometry* pkGeometry);
  // The geometry's tag with a number of the table; null when the geometry
  // is not grouped.
  virtual RenderStateTagExtraData* GetRenderStateTag(NiGeometry* pkGeometry);
  // Null when no group slot is free.
  virtual RenderGroup* CreateGroup(NiGeometry* pkGeometry, int32_t iNumber, uintptr_t uiTextureKey);

  bool AddToOpaqueGroupByState(NiGeometry* pkGeometry, int32_t iState, uintptr_t uiTextureKey);
  // Every group back to the pool, the state index all -1 (it keeps its size).
  void ResetFrame();
  // ResetFrame, the table emptied and every tag of the program stale.
  void ResetRenderStates();
  // Tags the geometry of a newly taken scene, node before children.
  void TagScene(NiNode* pkRoot);
  // Appends the groups of both lists to "debug.log".
  void DumpGroups();

  void SetDrawOpaqueImmediately(bool bOn) { m_bDrawOpaqueImmediately = bOn; }
  bool GetDrawOpaqueImmediately() const { return m_bDrawOpaqueImmediately; }
  void RequestDump() { m_bDumpRequested = true; }
  RenderStateTable& GetTable() { return *m_spTable; }
  const std::vector<RenderGroup*>& GetGroups(GroupList eList) const { return m_akGroups[eList]; }
  const std::vector<int32_t>& GetStateIndex() const { return m_kStateIndex; }

 private:
  void DrawAtOnce(NiRenderer* pkRenderer, NiGeometry* pkGeometry);
  void FileGeometry(NiRenderer* pkRenderer, NiGeometry* pkGeometry, uint16_t usAlphaFlags, int32_t iAlphaGroup);

  std::unique_ptr<RenderStateTable> m_spTable;
  bool m_bDrawOpaqueImmediately = false;
  bool m_bDrawing = false;
  std::vector<RenderGroup*> m_akGroups[2];
  std::vector<int32_t> m_kStateIndex;
  bool m_bDumpRequested = false;
  NiFixedString m_kTagName;
  // Sort arrays of the groups released, handed to the groups made next.
  std::vector<SortArrays> m_kSpareSortArrays;
  // The member list nodes of the groups released, a chain the next frame's
  // members take theirs from; back to the shared pool with the accumulator.
  NiTListItem* m_pkSpareNodes = nullptr;
};

}  // namespace Lumvexa::Renderer::Kernel
