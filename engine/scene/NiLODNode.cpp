/*
 * Picks the child to show during culling by asking the attached LOD data, then lets the switch
 * node collect it. The same data object is refreshed after each world transform update, duplicated
 * for clones and streamed as a link.
 */
#include "engine/scene/NiLODNode.h"

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiLODNode, NiSwitchNode);

namespace {

constexpr uint32_t V10_1_0_12 = 0x0A01000C;

}  // namespace

// Shared by all LOD nodes; a negative value leaves the choice to the camera.
int32_t NiLODNode::ms_iForcedLevel = -1;

NiLODNode::NiLODNode() { SetIndex(0); }

void NiLODNode::CollectVisible(NiCullingProcess& kProcess) {
  if (m_bLODActive && m_spLODData) {
    // An empty slot falls back to the next lower index: with 3 chosen and slots 3 and 2 empty,
    // child 1 is shown. If none is filled the index ends at -1.
    int32_t iIndex = ms_iForcedLevel >= 0 ? m_spLODData->GetLODIndex(ms_iForcedLevel)
                                          : m_spLODData->GetLODLevel(kProcess.GetCamera(), this);
    while (iIndex >= 0 && !GetAt(static_cast<uint32_t>(iIndex))) --iIndex;
    SetIndex(iIndex);
  }
  NiSwitchNode::CollectVisible(kProcess);
}

void NiLODNode::ComputeWorldTransform() {
  // The base must run first, because the LOD data derive their values from the new world
  // transform.
  NiSwitchNode::ComputeWorldTransform();
  if (m_spLODData) m_spLODData->UpdateWorldData(this);
}

NiObject* NiLODNode::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiLODNode;
  CopyMembers(pkClone, kContext);
  // The data hold world-space values of one node, so a clone needs its own copy.
  if (m_spLODData) pkClone->m_spLODData = m_spLODData->Duplicate();
  return pkClone;
}

// Files before 10.1.0.12 hold range data inline instead of a link.
void NiLODNode::LoadFromStream(NiNIFStream& kStream) {
  NiSwitchNode::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= V10_1_0_12) {
    // Only consumes the link here; LinkFromStream resolves it, after the links of the base class.
    kStream.ReadLinkID();
    return;
  }
  NiPointer<NiRangeLODData> spRanges = new NiRangeLODData;
  spRanges->LoadRanges(kStream);
  m_spLODData = spRanges;
}

void NiLODNode::LinkFromStream(NiNIFStream& kStream) {
  NiSwitchNode::LinkFromStream(kStream);
  if (kStream.GetFileVersion() >= V10_1_0_12) m_spLODData = kStream.ResolveLinkIDAs<NiLODData>();
}

bool NiLODNode::RegisterForSave(NiNIFStream& kStream) {
  if (!NiSwitchNode::RegisterForSave(kStream)) return false;
  if (m_spLODData) m_spLODData->RegisterForSave(kStream);
  return true;
}

void NiLODNode::SaveToStream(NiNIFStream& kStream) {
  NiSwitchNode::SaveToStream(kStream);
  kStream.SaveLinkID(m_spLODData);
}

bool NiLODNode::IsEqual(const NiObject* pkOther) const {
  if (!NiSwitchNode::IsEqual(pkOther)) return false;
  const NiLODData* pkOtherData = static_cast<const NiLODNode*>(pkOther)->m_spLODData;
  if (!m_spLODData || !pkOtherData) return !m_spLODData && !pkOtherData;
  // The types are compared first because the base NiLODData::IsEqual answers true for any object.
  return m_spLODData->GetTypeRecord() == pkOtherData->GetTypeRecord() && m_spLODData->IsEqual(pkOtherData);
}

void NiLODNode::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSwitchNode::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_spLODData) {
    m_spLODData->AddDebugStrings(kLines);
  } else {
    kLines.Add(NiMakeDebugText(sizeof("NULL LOD Data"), "%s", "NULL LOD Data"));
  }
}
