/*
 * Updates, culls and bounds a node through the one child its index selects, and lets the others
 * lag until they are needed. Each restricted downward pass advances m_uiUpdateStamp and gives the
 * active child's slot the new value; a slot whose stamp differs is stale. UpdateChildIfStale later
 * runs a full update on such a child with the saved time and controller setting. When the
 * restriction is off, the passes go to NiNode, and the code here leaves counter and stamps alone.
 */
#include "engine/scene/NiSwitchNode.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiFlagBits.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiSwitchNode, NiNode);

NiSwitchNode::NiSwitchNode() : NiNode(0), m_kChildStamps(1, 1) {}

// The sign test comes before the cast, which would turn -1 into slot 4294967295.
NiAVObject* NiSwitchNode::GetActiveChild() const { return m_iIndex < 0 ? nullptr : GetAt(static_cast<uint32_t>(m_iIndex)); }

void NiSwitchNode::SetUpdateOnlyActiveChild(bool bOnlyActive) {
  NiSetFlagBit(m_usSwitchFlags, UPDATE_ONLY_ACTIVE_CHILD_MASK, bOnlyActive);
}

uint32_t NiSwitchNode::GetChildUpdateStamp(uint32_t uiIndex) const {
  // A slot without a stamp reads as 0, which differs from a counter started at 1, so its child
  // counts as stale.
  return uiIndex < m_kChildStamps.GetSize() ? m_kChildStamps.GetAt(uiIndex) : 0;
}

void NiSwitchNode::SetChildUpdateStamp(uint32_t uiIndex, uint32_t uiStamp) { m_kChildStamps.SetAtGrow(uiIndex, uiStamp); }

// ---------------------------------------------------------------------------
// Children

void NiSwitchNode::AttachChild(NiAVObject* pkChild, bool bFirstAvailable) {
  NiNode::AttachChild(pkChild, bFirstAvailable);
  m_uiUpdateStamp = 1;
  m_kChildStamps.SetAtGrow(m_kChildStamps.GetSize(), 0);
}

void NiSwitchNode::ForgetSlot(uint32_t uiIndex) {
  m_uiUpdateStamp = 1;
  if (uiIndex >= m_kChildStamps.GetSize()) return;
  // Only the last stamp is removed; an inner one becomes 0 in place, so that the stamps after it
  // still match their slots.
  if (uiIndex + 1 == m_kChildStamps.GetSize()) {
    m_kChildStamps.RemoveAt(uiIndex);
  } else {
    m_kChildStamps.SetAt(uiIndex, 0);
  }
}

void NiSwitchNode::DropVanishedIndex() {
  // Must run after the base has emptied the slot; earlier, the child would still be found and the
  // index kept.
  if (m_iIndex >= 0 && !GetActiveChild()) m_iIndex = -1;
}

NiPointer<NiAVObject> NiSwitchNode::DetachChild(NiAVObject* pkChild) {
  m_uiUpdateStamp = 1;
  for (uint32_t i = 0; pkChild && i < GetArrayCount(); ++i) {
    if (GetAt(i) == pkChild) {
      // The slot is looked up before the base detaches the child, since afterwards no slot would
      // match.
      ForgetSlot(i);
      break;
    }
  }
  NiPointer<NiAVObject> spChild = NiNode::DetachChild(pkChild);
  DropVanishedIndex();
  return spChild;
}

NiPointer<NiAVObject> NiSwitchNode::DetachAt(uint32_t uiIndex) {
  ForgetSlot(uiIndex);
  NiPointer<NiAVObject> spChild = NiNode::DetachAt(uiIndex);
  DropVanishedIndex();
  return spChild;
}

NiPointer<NiAVObject> NiSwitchNode::SetAt(uint32_t uiIndex, NiAVObject* pkChild) {
  m_uiUpdateStamp = 1;
  // The limit keeps an out-of-range index from growing the stamp array; the 0 marks the new child
  // as never updated.
  if (uiIndex < ChildArray::MAX_CAPACITY) SetChildUpdateStamp(uiIndex, 0);
  return NiNode::SetAt(uiIndex, pkChild);
}

// ---------------------------------------------------------------------------
// Updates

void NiSwitchNode::UpdateChildIfStale(uint32_t uiIndex, NiAVObject& kChild) {
  // With the counter at 4 and the slot last stamped 2, the child is updated once and stamped 4;
  // another call before the next pass finds 4 and returns.
  if (GetChildUpdateStamp(uiIndex) == m_uiUpdateStamp) return;
  SetChildUpdateStamp(uiIndex, m_uiUpdateStamp);
  kChild.UpdateDown(m_fSavedTime, (m_usSwitchFlags & UPDATE_CONTROLLERS_MASK) != 0);
}

void NiSwitchNode::UpdateStaleChildren() {
  for (uint32_t i = 0; i < GetArrayCount(); ++i) {
    if (NiAVObject* pkChild = GetAt(i)) UpdateChildIfStale(i, *pkChild);
  }
}

void NiSwitchNode::FinishActiveChild(NiAVObject& kChild) {
  SetChildUpdateStamp(static_cast<uint32_t>(m_iIndex), m_uiUpdateStamp);
  m_kWorldBound = kChild.GetWorldBound();
}

void NiSwitchNode::UpdateDown(float fTime, bool bUpdateControllers) {
  // Kept for the children skipped now, so that a later catch-up uses this pass's time and
  // controller setting.
  m_fSavedTime = fTime;
  NiSetFlagBit(m_usSwitchFlags, UPDATE_CONTROLLERS_MASK, bUpdateControllers);
  if (GetUpdateOnlyActiveChild()) {
    UpdateActiveChildDown(fTime, bUpdateControllers);
  } else {
    NiNode::UpdateDown(fTime, bUpdateControllers);
  }
}

void NiSwitchNode::UpdateActiveChildDown(float fTime, bool bUpdateControllers) {
  ++m_uiUpdateStamp;
  if (bUpdateControllers) RunSelectiveControllers(fTime, true);
  // The node's transform comes after its controllers, which may change it, and before the child,
  // whose world transform builds on it. The child is looked up last, so an index changed by a
  // controller counts in this pass.
  ComputeWorldTransform();
  ComputeWorldTint();
  if (NiAVObject* pkChild = GetActiveChild()) {
    pkChild->UpdateDown(fTime, bUpdateControllers);
    FinishActiveChild(*pkChild);
  }
}

void NiSwitchNode::UpdateSelectedDown(float fTime) {
  m_fSavedTime = fTime;
  if (GetUpdateOnlyActiveChild()) {
    UpdateActiveChildSelected(fTime, Pass::SELECTIVE);
  } else {
    NiNode::UpdateSelectedDown(fTime);
  }
}

void NiSwitchNode::UpdateRigidDown(float fTime) {
  m_fSavedTime = fTime;
  if (GetUpdateOnlyActiveChild()) {
    UpdateActiveChildSelected(fTime, Pass::RIGID);
  } else {
    NiNode::UpdateRigidDown(fTime);
  }
}

// The selective pass sends a rigid child down the rigid pass; the rigid pass
// sends every selected child down it.
void NiSwitchNode::UpdateActiveChildSelected(float fTime, Pass ePass) {
  ++m_uiUpdateStamp;
  RunSelectiveControllers(fTime, (m_usFlags & SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0);
  ComputeWorldTransform();
  NiAVObject* pkChild = GetActiveChild();
  if (!pkChild) return;
  const uint16_t usChildFlags = pkChild->GetFlags();
  if (usChildFlags & SELECTIVE_UPDATE_MASK) {
    if (ePass == Pass::RIGID || (usChildFlags & SELECTIVE_RIGID_MASK)) {
      pkChild->UpdateRigidDown(fTime);
    } else {
      pkChild->UpdateSelectedDown(fTime);
    }
  }
  FinishActiveChild(*pkChild);
}

void NiSwitchNode::RunControllers(float fTime) {
  if (!GetUpdateOnlyActiveChild()) {
    NiNode::RunControllers(fTime);
    return;
  }
  if (m_iIndex < 0) return;
  RunSelectiveControllers(fTime, true);
  // Fetched after the node's own controllers, in case one of them changed the index.
  if (NiAVObject* pkChild = GetActiveChild()) pkChild->RunControllers(fTime);
}

void NiSwitchNode::ComputeWorldBound() {
  if (!GetUpdateOnlyActiveChild()) {
    NiNode::ComputeWorldBound();
    return;
  }
  NiAVObject* pkChild = GetActiveChild();
  if (pkChild) {
    m_kWorldBound = pkChild->GetWorldBound();
  } else {
    m_kWorldBound.m_fRadius = 0.0f;
  }
}

// Every child, active or not, so that the model bound covers them all.
void NiSwitchNode::RefreshModelBound() {
  for (uint32_t i = 0; i < GetArrayCount(); ++i) {
    NiAVObject* pkChild = GetAt(i);
    if (!pkChild) continue;
    // An inactive child may have missed passes, and its model bound could then rest on old world
    // data.
    UpdateChildIfStale(i, *pkChild);
    pkChild->RefreshModelBound();
  }
  NiTransform kInverse;
  m_kWorld.Invert(kInverse);
  m_kModelBound.Update(m_kWorldBound, kInverse);
}

void NiSwitchNode::CollectVisible(NiCullingProcess& kProcess) {
  NiAVObject* pkChild = GetActiveChild();
  if (!pkChild) return;
  UpdateChildIfStale(static_cast<uint32_t>(m_iIndex), *pkChild);
  pkChild->Cull(kProcess);
}

// ---------------------------------------------------------------------------
// Copies, streams, comparison and debug text

NiObject* NiSwitchNode::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiSwitchNode;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiSwitchNode::CopyMembers(NiSwitchNode* pkDest, NiCloneContext& kContext) {
  NiNode::CopyMembers(pkDest, kContext);
  pkDest->m_usSwitchFlags = m_usSwitchFlags;
  // Stamps, counter and saved time aren't copied here: they describe updates of this node's
  // children, not the clone's.
  pkDest->m_iIndex = m_iIndex;
}

// Files before 10.0.1.2 keep the switch flags in the high byte of the old
// object flags.
void NiSwitchNode::LoadFromStream(NiNIFStream& kStream) {
  NiNode::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= 0x0A000102) {
    kStream.ReadValue(m_usSwitchFlags);
  } else {
    // Old flags of 0x0300 give 0x0003, both switch flags set.
    m_usSwitchFlags = static_cast<uint16_t>(kStream.GetLegacyFlags() >> 8);
  }
  kStream.ReadValue(m_iIndex);
  // Set whatever the file says, so catch-ups run controllers until an UpdateDown decides
  // otherwise.
  m_usSwitchFlags |= UPDATE_CONTROLLERS_MASK;
}

void NiSwitchNode::SaveToStream(NiNIFStream& kStream) {
  NiNode::SaveToStream(kStream);
  kStream.WriteValue(m_usSwitchFlags);
  kStream.WriteValue(m_iIndex);
}

bool NiSwitchNode::IsEqual(const NiObject* pkOther) const {
  if (!NiNode::IsEqual(pkOther)) return false;
  const auto* pkSwitch = static_cast<const NiSwitchNode*>(pkOther);
  // The controller flag is left out, as each UpdateDown overwrites it; nodes that differ in it
  // alone are equal.
  return m_iIndex == pkSwitch->m_iIndex && GetUpdateOnlyActiveChild() == pkSwitch->GetUpdateOnlyActiveChild();
}

void NiSwitchNode::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiNode::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_iIndex", static_cast<int>(m_iIndex)));
  kLines.Add(NiMakeDebugString("m_bUpdateOnlyActive", GetUpdateOnlyActiveChild()));
}
