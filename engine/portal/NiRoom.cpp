/*
 * Keeps a room's children in step with its lists and its wall planes in step with its transform.
 * Attaching or detaching an entry changes one list, then rebuilds the children from the
 * out-portals and fixtures. ComputeWorldTransform derives the world planes that ContainsPoint
 * tests, so it has to run after a wall or the transform changes. CollectVisible hands the culling
 * walk to the out-portals and fixtures while the in-portals are shut. Loading goes through
 * LoadFromStream, LinkFromStream and PostLink, and the link lists keep one order throughout:
 * in-portals, out-portals, fixtures.
 */
#include "engine/portal/NiRoom.h"

#include "engine/portal/NiOldWall.h"
#include "engine/portal/NiPortalLists.h"
#include "engine/portal/NiRoomWall.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"

NiImplementTypeRecord(NiRoom, NiNode);

namespace {

constexpr uint32_t VERSION_WALL_PLANES = 0x05000007;  // 5.0.0.7
constexpr uint32_t MAX_WALLS = 0xFFFF;
constexpr uint32_t MAX_IN_PORTALS = 0xFFFF;

}  // namespace

NiRoom::NiRoom() : m_kWalls(0, 1), m_kSavedInPortalActive(1, 1) {}

// The array holds plain pointers and the room owns the walls behind them; an empty slot is null,
// which delete accepts.
NiRoom::~NiRoom() {
  for (uint32_t i = 0; i < m_kWalls.GetSize(); ++i) delete m_kWalls.GetAt(i);
}

// The lists keep their own references, so detaching the children does not destroy a listed object.
// In-portals are left out because they are children of the rooms they lead out of.
void NiRoom::RebuildChildren() {
  NiPortalLists::DetachAllChildren(*this);
  NiPortalLists::AppendChildren(*this, m_kOutPortals);
  NiPortalLists::AppendChildren(*this, m_kFixtures);
}

// The list stays within what the visibility step can keep states for.
void NiRoom::AttachInPortal(NiPortal* pkPortal) {
  if (m_kInPortals.GetSize() >= MAX_IN_PORTALS) return;
  if (NiPortalLists::Attach(m_kInPortals, pkPortal)) RebuildChildren();
}

void NiRoom::AttachOutPortal(NiPortal* pkPortal) {
  if (NiPortalLists::Attach(m_kOutPortals, pkPortal)) RebuildChildren();
}

void NiRoom::AttachFixture(NiAVObject* pkFixture) {
  if (NiPortalLists::Attach(m_kFixtures, pkFixture)) RebuildChildren();
}

NiPointer<NiPortal> NiRoom::DetachInPortal(NiPortal* pkPortal) {
  // This reference keeps the portal alive after the list has let go of it and while the rebuild
  // drops it as a child.
  NiPointer<NiPortal> spPortal = NiPortalLists::Detach(m_kInPortals, pkPortal);
  if (spPortal) RebuildChildren();
  return spPortal;
}

NiPointer<NiPortal> NiRoom::DetachOutPortal(NiPortal* pkPortal) {
  NiPointer<NiPortal> spPortal = NiPortalLists::Detach(m_kOutPortals, pkPortal);
  if (spPortal) RebuildChildren();
  return spPortal;
}

NiPointer<NiAVObject> NiRoom::DetachFixture(NiAVObject* pkFixture) {
  NiPointer<NiAVObject> spFixture = NiPortalLists::Detach(m_kFixtures, pkFixture);
  if (spFixture) RebuildChildren();
  return spFixture;
}

// A negative distance lies behind a wall. With walls (1,0,0), -5 and (-1,0,0), -5, the point x = 0
// is 5 from both and inside; x = 6 gives 11 and -1 and is outside.
bool NiRoom::ContainsPoint(const NiPoint3& kPoint) const {
  for (uint32_t i = 0; i < m_kWalls.GetSize(); ++i) {
    const NiRoomWall* pkWall = m_kWalls.GetAt(i);
    if (pkWall && pkWall->m_kWorldPlane.Distance(kPoint) < 0.0f) return false;
  }
  return true;
}

void NiRoom::CollectVisible(NiCullingProcess& kProcess) {
  // A portal path that leads back here ends at once. A nested run would save the in-portals as
  // already closed and reuse the slots that the outer run still needs.
  if (m_bInCollectVisible) return;
  m_bInCollectVisible = true;
  uint32_t uiIndex = 0;
  for (NiTListIterator kPos = m_kInPortals.GetHeadPos(); kPos; kPos = m_kInPortals.GetNextPos(kPos)) {
    NiPortal* pkPortal = m_kInPortals.Get(kPos);
    if (!pkPortal) continue;
    // The index counts only non-null entries, and the restoring loop skips the same ones, so each
    // state returns to its own portal.
    m_kSavedInPortalActive.SetAtGrow(uiIndex++, pkPortal->GetActive());
    pkPortal->SetActive(false);
  }
  for (NiTListIterator kPos = m_kOutPortals.GetHeadPos(); kPos; kPos = m_kOutPortals.GetNextPos(kPos)) {
    if (m_kOutPortals.Get(kPos)) m_kOutPortals.Get(kPos)->Cull(kProcess);
  }
  for (NiTListIterator kPos = m_kFixtures.GetHeadPos(); kPos; kPos = m_kFixtures.GetNextPos(kPos)) {
    if (m_kFixtures.Get(kPos)) m_kFixtures.Get(kPos)->Cull(kProcess);
  }
  // Last saved first: a portal listed twice gets the state saved at its
  // first entry, the one it had before this step closed it.
  for (NiTListIterator kPos = m_kInPortals.GetTailPos(); kPos; kPos = m_kInPortals.GetPrevPos(kPos)) {
    if (NiPortal* pkPortal = m_kInPortals.Get(kPos)) pkPortal->SetActive(m_kSavedInPortalActive.GetAt(--uiIndex));
  }
  m_bInCollectVisible = false;
}

void NiRoom::ComputeWorldTransform() {
  NiNode::ComputeWorldTransform();
  const NiTransform& kWorld = GetWorldTransform();
  for (uint32_t i = 0; i < m_kWalls.GetSize(); ++i) {
    NiRoomWall* pkWall = m_kWalls.GetAt(i);
    if (!pkWall) continue;
    // The translation shifts the constant along the turned normal and the scale stretches it.
    // Unturned, with normal (1,0,0), constant -5, translation (10,0,0) and scale 2, the result is
    // 10 + 2 * -5 = 0: the wall at x = -5 in the room stands at x = 0 in the world.
    NiPoint3 kNormal = kWorld.m_Rotate * pkWall->m_kModelPlane.m_kNormal;
    pkWall->m_kWorldPlane =
        NiPlane(kNormal, kNormal.Dot(kWorld.m_Translate) + kWorld.m_fScale * pkWall->m_kModelPlane.m_fConstant);
  }
}

void NiRoom::ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) {
  NiMatrix3 kLocalRotate = kRotate;
  NiPoint3 kLocalTranslate = kTranslate;
  if (bIntoLocalFrame) {
    if (GetLocalTransform().m_fScale == 0.0f) return;
    ChangeIntoLocalFrame(kRotate, kTranslate, kLocalRotate, kLocalTranslate);
  }
  // Normals go through the inverse transpose, so they stay perpendicular to their walls even when
  // the matrix is not a pure rotation; for a pure rotation it equals the matrix itself.
  NiMatrix3 kNormalMap = kLocalRotate.Inverse().Transpose();
  for (uint32_t i = 0; i < m_kWalls.GetSize(); ++i) {
    NiRoomWall* pkWall = m_kWalls.GetAt(i);
    if (!pkWall) continue;
    NiPlane& kPlane = pkWall->m_kModelPlane;
    // The normal has to change first, since the constant's shift is measured along the new normal.
    kPlane.m_kNormal = kNormalMap * kPlane.m_kNormal;
    kPlane.m_fConstant += kPlane.m_kNormal.Dot(kLocalTranslate);
  }
  // The change is in the room's own space by now, so false keeps the base from converting it a
  // second time.
  NiNode::ApplyTransformChange(kLocalRotate, kLocalTranslate, false);
}

void NiRoom::LoadFromStream(NiNIFStream& kStream) {
  NiNode::LoadFromStream(kStream);
  if (kStream.GetFileVersion() < VERSION_WALL_PLANES) {
    kStream.ReadMultipleLinkIDs();
  } else {
    uint32_t uiWalls = 0;
    kStream.ReadValue(uiWalls);
    if (uiWalls > MAX_WALLS) {
      kStream.SetDamaged("NiRoom: more walls than a room holds.");
    } else if (kStream.CheckArraySize(uiWalls, 4 * sizeof(float))) {
      m_kWalls.SetAllocatedSize(uiWalls);
      for (uint32_t i = 0; i < uiWalls; ++i) {
        auto* pkWall = new NiRoomWall;
        NiLoadPlane(kStream, pkWall->m_kModelPlane);
        m_kWalls.SetAt(i, pkWall);
      }
    }
  }
  // The visibility step keeps each in-portal's state in a 16-bit array.
  if (kStream.ReadMultipleLinkIDs() > MAX_IN_PORTALS) kStream.SetDamaged("NiRoom: more in-portals than a room holds.");
  for (int i = 0; i < 2; ++i) kStream.ReadMultipleLinkIDs();
}

void NiRoom::LinkFromStream(NiNIFStream& kStream) {
  NiNode::LinkFromStream(kStream);
  // The version test must match the one in LoadFromStream: the old walls take up a link list of
  // their own, and skipping it would shift the three lists that follow.
  if (kStream.GetFileVersion() < VERSION_WALL_PLANES) NiPortalLists::Link(kStream, m_kPendingOldWalls);
  NiPortalLists::Link(kStream, m_kInPortals);
  NiPortalLists::Link(kStream, m_kOutPortals);
  NiPortalLists::Link(kStream, m_kFixtures);
}

void NiRoom::PostLink(NiNIFStream& kStream) {
  NiNode::PostLink(kStream);
  // Each old wall's plane is moved by that node's local transform into the room's space, with the
  // same formula as in ComputeWorldTransform. Null entries and objects of other types are dropped.
  while (!m_kPendingOldWalls.IsEmpty()) {
    NiPointer<NiObject> spEntry = m_kPendingOldWalls.RemovePos(m_kPendingOldWalls.GetHeadPos());
    auto* pkOld = NiDynamicCast<NiOldWall>(static_cast<NiObject*>(spEntry));
    if (!pkOld) continue;
    const NiTransform& kLocal = pkOld->GetLocalTransform();
    auto* pkWall = new NiRoomWall;
    NiPoint3 kNormal = kLocal.m_Rotate * pkOld->GetPlane().m_kNormal;
    pkWall->m_kModelPlane = NiPlane(kNormal, kNormal.Dot(kLocal.m_Translate) + kLocal.m_fScale * pkOld->GetPlane().m_fConstant);
    // A negative result means the array did not take the wall, so it is still ours to delete.
    if (m_kWalls.SetAtGrow(m_kWalls.GetSize(), pkWall) < 0) delete pkWall;
  }
}

bool NiRoom::RegisterForSave(NiNIFStream& kStream) {
  if (!NiNode::RegisterForSave(kStream)) return false;
  // In-portals are not children of this room, so the base call does not reach them through it.
  NiPortalLists::Register(kStream, m_kInPortals);
  NiPortalLists::Register(kStream, m_kOutPortals);
  NiPortalLists::Register(kStream, m_kFixtures);
  return true;
}

void NiRoom::SaveToStream(NiNIFStream& kStream) {
  NiNode::SaveToStream(kStream);
  // Counts the filled slots only, to agree with the loop below, which skips empty ones. World
  // planes are not written, as they can be computed again.
  kStream.WriteValue(static_cast<uint32_t>(m_kWalls.GetEffectiveSize()));
  for (uint32_t i = 0; i < m_kWalls.GetSize(); ++i) {
    if (m_kWalls.GetAt(i)) NiSavePlane(kStream, m_kWalls.GetAt(i)->m_kModelPlane);
  }
  NiPortalLists::Save(kStream, m_kInPortals);
  NiPortalLists::Save(kStream, m_kOutPortals);
  NiPortalLists::Save(kStream, m_kFixtures);
}

bool NiRoom::IsEqual(const NiObject* pkOther) const {
  if (!NiNode::IsEqual(pkOther)) return false;
  auto* pkRoom = static_cast<const NiRoom*>(pkOther);
  if (pkRoom->m_kWalls.GetSize() != m_kWalls.GetSize()) return false;
  for (uint32_t i = 0; i < m_kWalls.GetSize(); ++i) {
    const NiRoomWall* pkA = m_kWalls.GetAt(i);
    const NiRoomWall* pkB = pkRoom->m_kWalls.GetAt(i);
    // Two empty slots match, an empty and a filled one do not. Only model planes count; world
    // planes merely follow from them and the transform.
    if (!pkA || !pkB ? pkA != pkB : pkA->m_kModelPlane != pkB->m_kModelPlane) return false;
  }
  return NiPortalLists::Equal(m_kInPortals, pkRoom->m_kInPortals) &&
         NiPortalLists::Equal(m_kOutPortals, pkRoom->m_kOutPortals) &&
         NiPortalLists::Equal(m_kFixtures, pkRoom->m_kFixtures);
}
