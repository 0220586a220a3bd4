/*
 * Brackets the base class's culling pass: the length of the visible set is noted before the
 * subtree is collected, and whatever was appended gets its sort bit set or cleared by the mode.
 * The mode is the node's only state; cloning, streaming and comparison each run the NiNode step
 * first and then handle that one value.
 */
#include "engine/scene/NiSortAdjustNode.h"

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiVisibleArray.h"

NiImplementTypeRecord(NiSortAdjustNode, NiNode);

namespace {

// Older files name an accumulator after the mode; it is no longer used.
constexpr uint32_t VERSION_NO_ACCUMULATOR = 0x14000004;  // 20.0.0.4

}  // namespace

void NiSortAdjustNode::CollectVisible(NiCullingProcess& kProcess) {
  NiVisibleArray* pkVisible = kProcess.GetVisibleSet();
  uint32_t uiFirst = pkVisible ? pkVisible->GetCount() : 0;
  NiNode::CollectVisible(kProcess);
  if (!pkVisible) return;
  // With 5 objects in the set before the subtree and 8 after, indices 5 to 7 are rewritten;
  // objects collected earlier keep their bits.
  for (uint32_t i = uiFirst; i < pkVisible->GetCount(); ++i) {
    NiGeometry& kGeometry = pkVisible->GetAt(i);
    uint16_t usFlags = kGeometry.GetFlags();
    kGeometry.SetFlags(m_iSortingMode == MARK ? (usFlags | SORT_ADJUSTED_MASK) : (usFlags & ~SORT_ADJUSTED_MASK));
  }
}

NiObject* NiSortAdjustNode::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiSortAdjustNode;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiSortAdjustNode::CopyMembers(NiSortAdjustNode* pkDest, NiCloneContext& kContext) {
  NiNode::CopyMembers(pkDest, kContext);
  pkDest->m_iSortingMode = m_iSortingMode;
}

// Modes past the known ones load as UNMARK; negative ones are kept.
void NiSortAdjustNode::LoadFromStream(NiNIFStream& kStream) {
  NiNode::LoadFromStream(kStream);
  kStream.ReadValue(m_iSortingMode);
  if (m_iSortingMode > MARK) m_iSortingMode = UNMARK;
  // The ID must be consumed to keep the stream in place, and LinkFromStream resolves it under the
  // same version test.
  if (kStream.GetFileVersion() < VERSION_NO_ACCUMULATOR) kStream.ReadLinkID();
}

void NiSortAdjustNode::LinkFromStream(NiNIFStream& kStream) {
  NiNode::LinkFromStream(kStream);
  if (kStream.GetFileVersion() < VERSION_NO_ACCUMULATOR) kStream.ResolveLinkID();
}

void NiSortAdjustNode::SaveToStream(NiNIFStream& kStream) {
  NiNode::SaveToStream(kStream);
  kStream.WriteValue(m_iSortingMode);
}

bool NiSortAdjustNode::IsEqual(const NiObject* pkOther) const {
  return NiNode::IsEqual(pkOther) && m_iSortingMode == static_cast<const NiSortAdjustNode*>(pkOther)->m_iSortingMode;
}
