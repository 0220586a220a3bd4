/*
 * Manages an effect's on/off state and its two node lists, and carries them through cloning,
 * streaming and comparison. Affected nodes are a two-way link: attaching or detaching here also
 * calls the node, under one lock shared by all effects. The unaffected list is one-sided and takes
 * no lock. Loading reads link ids first and turns them into nodes in the later link step; of the
 * two lists, the unaffected one is saved.
 */
#include "engine/scene/NiDynamicEffect.h"

#include <atomic>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiSprintf.h"

NiImplementTypeRecord(NiDynamicEffect, NiAVObject);

namespace {

constexpr uint32_t VERSION_SWITCH = 0x0A010066;            // 10.1.0.102
constexpr uint32_t VERSION_UNAFFECTED_NODES = 0x0A00010E;  // 10.0.1.14
constexpr uint32_t VERSION_NO_OLD_LIST = 0x04010000;       // 4.1.0.0

// The last index given out; the first effect gets 2.
std::atomic<int32_t> g_iLastIndex{1};

// Whether two node lists are as long and have entries at the same places.
bool SameShape(const NiDynamicEffect::NodeList& kA, const NiDynamicEffect::NodeList& kB) {
  // Equal sizes let the loop follow the second list without testing its position, as both end
  // together.
  if (kA.GetSize() != kB.GetSize()) return false;
  NiTListIterator kPosB = kB.GetHeadPos();
  for (NiTListIterator kPosA = kA.GetHeadPos(); kPosA; kPosA = kA.GetNextPos(kPosA)) {
    // Compares null against non-null, not which node is held, so lists of different nodes can
    // still match.
    if ((kA.Get(kPosA) == nullptr) != (kB.Get(kPosB) == nullptr)) return false;
    kPosB = kB.GetNextPos(kPosB);
  }
  return true;
}

}  // namespace

// The atomic increment lets threads create effects at once without drawing the same index.
NiDynamicEffect::NiDynamicEffect(EffectType eType) : m_ucEffectType(eType), m_iIndex(++g_iLastIndex) {}

NiDynamicEffect::~NiDynamicEffect() {
  // These nodes were handed this effect when attached, so they are told to let go before it is
  // destroyed.
  DetachAllAffectedNodes();
  DetachAllUnaffectedNodes();
}

// Recursive, so a node called under the lock can call back into these methods on the same thread
// without deadlock.
std::recursive_mutex& NiDynamicEffect::LinkLock() {
  static std::recursive_mutex s_kLock;
  return s_kLock;
}

void NiDynamicEffect::AttachAffectedNode(NiNode* pkNode) {
  std::lock_guard<std::recursive_mutex> kGuard(LinkLock());
  if (!pkNode || m_kAffectedNodes.FindPos(pkNode)) return;
  // Listed before the node is called, so a nested attach of the same node finds the entry and
  // returns.
  m_kAffectedNodes.AddHead(pkNode);
  pkNode->AttachEffect(this);
}

void NiDynamicEffect::DetachAffectedNode(NiNode* pkNode) {
  std::lock_guard<std::recursive_mutex> kGuard(LinkLock());
  // The entry goes first, so a nested detach of the same node finds nothing left to remove.
  if (m_kAffectedNodes.Remove(pkNode)) pkNode->DetachEffect(this);
}

void NiDynamicEffect::DetachAllAffectedNodes() {
  // Each pass takes the head off before telling its node, so no saved position can go stale if the
  // call changes the list.
  std::lock_guard<std::recursive_mutex> kGuard(LinkLock());
  while (!m_kAffectedNodes.IsEmpty()) m_kAffectedNodes.RemovePos(m_kAffectedNodes.GetHeadPos())->DetachEffect(this);
}

void NiDynamicEffect::AttachUnaffectedNode(NiNode* pkNode) {
  if (pkNode && !m_kUnaffectedNodes.FindPos(pkNode)) m_kUnaffectedNodes.AddHead(pkNode);
}

void NiDynamicEffect::DetachUnaffectedNode(NiNode* pkNode) { m_kUnaffectedNodes.Remove(pkNode); }

void NiDynamicEffect::DetachAllUnaffectedNodes() { m_kUnaffectedNodes.RemoveAll(); }

bool NiDynamicEffect::IsUnaffectedNode(const NiNode* pkNode) const {
  return m_kUnaffectedNodes.FindPos(const_cast<NiNode*>(pkNode)) != nullptr;
}

void NiDynamicEffect::CopyMembers(NiDynamicEffect* pkDest, NiCloneContext& kContext) {
  NiAVObject::CopyMembers(pkDest, kContext);
  // Neither node list is copied here, so the effect's attachments are not passed to the clone.
  pkDest->m_bOn = m_bOn;
  pkDest->m_uiPushCount = m_uiPushCount;
  pkDest->m_uiRevID = m_uiRevID;
}

void NiDynamicEffect::LoadFromStream(NiNIFStream& kStream) {
  NiAVObject::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_SWITCH) {
    uint8_t ucOn = 1;
    kStream.ReadValue(ucOn);
    m_bOn = ucOn != 0;
  }
  // The old entries are read and dropped, which moves the stream on to the fields that follow.
  if (uiVersion < VERSION_NO_OLD_LIST) {
    uint32_t uiOldCount = 0;
    kStream.ReadValue(uiOldCount);
    if (kStream.CheckArraySize(uiOldCount, 4)) {
      for (uint32_t i = 0; i < uiOldCount; ++i) {
        uint32_t uiSkipped;
        kStream.ReadValue(uiSkipped);
      }
    }
  }
  if (uiVersion >= VERSION_UNAFFECTED_NODES) kStream.ReadMultipleLinkIDs();
}

void NiDynamicEffect::LinkFromStream(NiNIFStream& kStream) {
  NiAVObject::LinkFromStream(kStream);
  // Matches the version test in LoadFromStream: older files had no ids read there, so none may be
  // taken here.
  if (kStream.GetFileVersion() < VERSION_UNAFFECTED_NODES) return;
  uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  for (uint32_t i = 0; i < uiCount; ++i) {
    // Ids that resolve to no node are skipped. Adding at the head reverses the file's order: C, B,
    // A becomes A, B, C.
    if (NiNode* pkNode = kStream.ResolveLinkIDAs<NiNode>()) m_kUnaffectedNodes.AddHead(pkNode);
  }
}

void NiDynamicEffect::SaveToStream(NiNIFStream& kStream) {
  NiAVObject::SaveToStream(kStream);
  kStream.WriteValue(static_cast<uint8_t>(m_bOn ? 1 : 0));
  kStream.WriteValue(m_kUnaffectedNodes.GetSize());
  // Back to front, so that loading (which adds at the front) keeps the order.
  for (NiTListIterator kPos = m_kUnaffectedNodes.GetTailPos(); kPos; kPos = m_kUnaffectedNodes.GetPrevPos(kPos)) {
    kStream.SaveLinkID(m_kUnaffectedNodes.Get(kPos));
  }
}

bool NiDynamicEffect::IsEqual(const NiObject* pkOther) const {
  if (!NiAVObject::IsEqual(pkOther)) return false;
  const auto* pkEffect = static_cast<const NiDynamicEffect*>(pkOther);
  return SameShape(m_kAffectedNodes, pkEffect->m_kAffectedNodes) &&
         SameShape(m_kUnaffectedNodes, pkEffect->m_kUnaffectedNodes);
}

void NiDynamicEffect::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiAVObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_kAffectedNodes.IsEmpty()) return;
  char acName[32];
  int iNumber = 0;
  for (NiTListIterator kPos = m_kAffectedNodes.GetHeadPos(); kPos; kPos = m_kAffectedNodes.GetNextPos(kPos)) {
    NiSprintf(acName, sizeof(acName), "affected node[%d]", iNumber++);
    kLines.Add(NiMakeDebugString(acName, static_cast<const void*>(m_kAffectedNodes.Get(kPos))));
  }
  for (NiTListIterator kPos = m_kUnaffectedNodes.GetHeadPos(); kPos; kPos = m_kUnaffectedNodes.GetNextPos(kPos)) {
    NiSprintf(acName, sizeof(acName), "unaffected node[%d]", iNumber++);
    kLines.Add(NiMakeDebugString(acName, static_cast<const void*>(m_kUnaffectedNodes.Get(kPos))));
  }
}
