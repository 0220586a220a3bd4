/*
 * Regroups the children of a scene node into a grid laid in x and y over its world bound, then
 * dissolves the thin cells. Partition drives it: it fixes the column count, builds an empty grid,
 * moves the children into cells by world position and merges the cells under a new root that takes
 * the caller's slot. The column count lives in m_iColumns, which grid building, cell lookup and
 * indexing share, so it must not change between those steps. Positions, bounds and misses go to
 * the debug log.
 */
#include "client/world/scene/QdStaticNodePartition.h"

#include "client/app/DebugFileLog.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/system/NiBound.h"

namespace {

NiNode* NewPartitionNode(const char* pcName) {
  auto* pkNode = new NiNode;
  pkNode->SetName(pcName);
  return pkNode;
}

}  // namespace

void QdStaticNodePartition::Partition(NiNode* pkParent, NiPointer<NiNode>& rspRoot) {
  if (!rspRoot) return;
  // The bound sizes the grid and the children's world positions pick their cells, so both are
  // brought up to date before either is read.
  rspRoot->RefreshModelBound();
  rspRoot->Update(0.0f, true);
  const NiBound kBound = rspRoot->GetWorldBound();
  const NiPoint3 kCenter = kBound.m_kCenter;
  DebugFileLog("[BOUND] CENTER:%f,%f,%f | RADIUS:%f\n", kCenter.x, kCenter.y, kCenter.z, kBound.m_fRadius);
  // Counted in floats first: a bound with no number or past the grid's
  // 16-bit child array leaves the root as it is.
  const float fColumns = kBound.m_fRadius * 2.0f / COLUMN_SPAN;
  if (!(fColumns >= 1.0f && fColumns < static_cast<float>(MAX_COLUMNS + 1))) return;
  // The fraction is dropped: a radius of 1100 gives 2200 / 400 = 5.5, so 5 columns, which
  // AssignChildren then makes 440 wide to span the whole bound.
  m_iColumns = static_cast<int32_t>(fColumns);
  NiPointer<NiNode> spGrid;
  CreateGrid(spGrid, "STATIC_CHILD_NODE");
  AssignChildren(spGrid, rspRoot, kBound);
  NiPointer<NiNode> spMerged;
  MergeCells(spMerged, spGrid, "STATIC_NODE_ROOT");
  // The old root, emptied, stays wherever it hangs; only the slot lets it go.
  if (pkParent) pkParent->AttachChild(spMerged, true);
  rspRoot = spMerged;
}

void QdStaticNodePartition::CreateGrid(NiPointer<NiNode>& rspGrid, const char* pcName) const {
  rspGrid = new NiNode;
  for (int32_t i = 0; i < m_iColumns * ROWS; ++i) rspGrid->AttachChild(NewPartitionNode(pcName));
}

void QdStaticNodePartition::AssignChildren(NiNode* pkGrid, NiNode* pkRoot, const NiBound& kBound) const {
  const float fRadius = kBound.m_fRadius;
  const float fWidth = fRadius * 2.0f / static_cast<float>(m_iColumns);
  const float fHeight = fRadius * 2.0f / static_cast<float>(ROWS);
  const float fOriginX = kBound.m_kCenter.x - fRadius;
  const float fOriginY = kBound.m_kCenter.y - fRadius;
  for (uint32_t i = 0; i < pkRoot->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkRoot->GetAt(i);
    if (!pkChild) continue;
    const NiPoint3 kPosition = pkChild->GetWorldTranslate();
    int32_t iColumn = 0, iRow = 0;
    FindCell(iColumn, iRow, kPosition, fWidth, fHeight, fOriginX, fOriginY);
    // FindCell leaves a column and row within the grid even when it returns false, so a child
    // outside every cell still gets one. Cells lie row by row: with 5 columns, row 2 and column 3
    // is cell 13.
    auto* pkCell = static_cast<NiNode*>(pkGrid->GetAt(static_cast<uint32_t>(m_iColumns * iRow + iColumn)));
    pkCell->AttachChild(pkChild);
    DebugFileLog("[%4d] ChildNode:%2d,%2d | Object:%.4f\n", static_cast<int>(i), iColumn, iRow, kPosition.x);
  }
}

bool QdStaticNodePartition::FindCell(int32_t& iColumn, int32_t& iRow, const NiPoint3& kPoint, float fCellWidth,
                                     float fCellHeight, float fOriginX, float fOriginY) const {
  iColumn = 0;
  iRow = 0;
  for (int32_t r = 0; r < ROWS; ++r) {
    if (kPoint.y < fOriginY + static_cast<float>(r) * fCellHeight ||
        kPoint.y > fOriginY + static_cast<float>(r + 1) * fCellHeight)
      continue;
    iRow = r;
    for (int32_t c = 0; c < m_iColumns; ++c) {
      if (kPoint.x >= fOriginX + static_cast<float>(c) * fCellWidth &&
          kPoint.x <= fOriginX + static_cast<float>(c + 1) * fCellWidth) {
        iColumn = c;
        return true;
      }
    }
  }
  DebugFileLog("========= ERROR =============== \n");
  iColumn = 0;
  return false;
}

void QdStaticNodePartition::MergeCells(NiPointer<NiNode>& rspRoot, NiNode* pkGrid, const char* pcName) const {
  rspRoot = NewPartitionNode(pcName);
  for (uint32_t i = 0; i < pkGrid->GetArrayCount(); ++i) {
    auto* pkCell = NiDynamicCast<NiNode>(pkGrid->GetAt(i));
    if (!pkCell) continue;
    // Read once before the loop, since a child attached to the new root leaves its cell and lowers
    // the count.
    const uint32_t uiChildren = pkCell->GetChildCount();
    if (uiChildren > 3) {
      rspRoot->AttachChild(pkCell);
    } else {
      for (uint32_t c = 0; c < uiChildren; ++c) rspRoot->AttachChild(pkCell->GetAt(c));
    }
  }
  // Only this local pointer holds the collecting node, so it goes at the end of the function,
  // along with the moved objects that nothing else references.
  NiPointer<NiNode> spPhysX = new NiNode;
  ReparentObjectsByName(rspRoot, "physx", spPhysX);
}

uint32_t QdStaticNodePartition::DumpChildBounds(NiNode* pkNode) {
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (!pkChild) continue;
    auto* pkChildNode = NiDynamicCast<NiNode>(pkChild);
    const NiBound& kBound = pkChild->GetWorldBound();
    DebugFileLog("[%3d-%3d] x:%.4f, y:%.4f, z:%.4f | r:%.4f\n", static_cast<int>(i),
                 pkChildNode ? static_cast<int>(pkChildNode->GetChildCount()) : 0, kBound.m_kCenter.x,
                 kBound.m_kCenter.y, kBound.m_kCenter.z, kBound.m_fRadius);
  }
  return pkNode->GetArrayCount();
}
