/*
 * Picks what to draw for the camera's position and keeps the children equal to the shell followed
 * by the rooms. CollectVisible looks for the camera's room, trying the last one first, and starts
 * the group's own culling process there; the portals carry the walk on into other rooms. The room
 * found is remembered both as the next hint and as the fallback when there is no shell.
 */
#include "engine/portal/NiRoomGroup.h"

#include "engine/portal/NiPortalLists.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiRoomGroup, NiNode);

namespace {

constexpr uint32_t VERSION_ROOMS_FROM_TAIL = 0x04010008;  // 4.1.0.8

}  // namespace

NiRoomGroup::~NiRoomGroup() = default;

void NiRoomGroup::RebuildChildren() {
  NiPortalLists::DetachAllChildren(*this);
  if (m_spShell) AttachChild(m_spShell);
  NiPortalLists::AppendChildren(*this, m_kRooms);
}

void NiRoomGroup::AttachRoom(NiRoom* pkRoom) {
  // Adding at the head makes the newest room the first one searched: after attaching A, then B,
  // FindRoom tests B before A.
  if (NiPortalLists::Attach(m_kRooms, pkRoom, true)) RebuildChildren();
}

NiPointer<NiRoom> NiRoomGroup::DetachRoom(NiRoom* pkRoom) {
  NiPointer<NiRoom> spRoom = NiPortalLists::Detach(m_kRooms, pkRoom);
  if (spRoom) RebuildChildren();
  return spRoom;
}

void NiRoomGroup::SetShell(NiAVObject* pkShell) {
  m_spShell = pkShell;
  RebuildChildren();
}

NiPointer<NiAVObject> NiRoomGroup::DetachShell() {
  // Holds the shell while the member and the child slot give up their references, so the caller
  // receives it alive.
  NiPointer<NiAVObject> spShell = m_spShell;
  m_spShell = nullptr;
  RebuildChildren();
  return spShell;
}

NiPointer<NiRoom> NiRoomGroup::FindRoom(const NiPoint3& kPoint) const {
  for (NiTListIterator kPos = m_kRooms.GetHeadPos(); kPos; kPos = m_kRooms.GetNextPos(kPos)) {
    NiRoom* pkRoom = m_kRooms.Get(kPos);
    if (pkRoom && pkRoom->ContainsPoint(kPoint)) return pkRoom;
  }
  return nullptr;
}

NiPointer<NiRoom> NiRoomGroup::FindRoom(const NiPoint3& kPoint, NiRoom* pkHint) const {
  // While the camera stays in one room this saves the search. Where rooms overlap, the hint wins
  // over the list order.
  if (pkHint && pkHint->ContainsPoint(kPoint)) return pkHint;
  return FindRoom(kPoint);
}

void NiRoomGroup::CollectVisible(NiCullingProcess& kProcess) {
  const NiCamera* pkCamera = kProcess.GetCamera();
  if (!pkCamera) return;
  NiPointer<NiRoom> spRoom = FindRoom(pkCamera->GetWorldTranslate(), m_spLastRoom);
  if (spRoom) {
    m_spLastRoom = spRoom;
    // Processing the room as a scene of its own starts a new walk, while the geometries still land
    // in the caller's visible array.
    m_kCuller.Process(pkCamera, spRoom, kProcess.GetVisibleSet());
  } else if (m_spShell) {
    m_spLastRoom = nullptr;
    m_spShell->Cull(kProcess);
  } else if (m_spLastRoom) {
    m_spLastRoom->Cull(kProcess);
  }
}

void NiRoomGroup::LoadFromStream(NiNIFStream& kStream) {
  NiNode::LoadFromStream(kStream);
  kStream.ReadLinkID();
  kStream.ReadMultipleLinkIDs();
}

void NiRoomGroup::LinkFromStream(NiNIFStream& kStream) {
  NiNode::LinkFromStream(kStream);
  m_spShell = kStream.ResolveLinkIDAs<NiAVObject>();
  // The shell is drawn in the group's place: the group itself would hold
  // itself and draw itself without end.
  if (m_spShell == this) {
    m_spShell = nullptr;
    kStream.SetDamaged("Room group whose shell is the group itself.");
  }
  // SaveToStream writes the rooms tail first, so adding each at the head restores the order: A, B,
  // C is saved as C, B, A and grows back as C, then B, C, then A, B, C. Older files are read head
  // first.
  NiPortalLists::Link(kStream, m_kRooms, kStream.GetFileVersion() >= VERSION_ROOMS_FROM_TAIL);
}

bool NiRoomGroup::RegisterForSave(NiNIFStream& kStream) {
  if (!NiNode::RegisterForSave(kStream)) return false;
  if (m_spShell) m_spShell->RegisterForSave(kStream);
  NiPortalLists::Register(kStream, m_kRooms);
  return true;
}

void NiRoomGroup::SaveToStream(NiNIFStream& kStream) {
  NiNode::SaveToStream(kStream);
  kStream.SaveLinkID(m_spShell);
  NiPortalLists::Save(kStream, m_kRooms, true);
}

bool NiRoomGroup::IsEqual(const NiObject* pkOther) const {
  if (!NiNode::IsEqual(pkOther)) return false;
  auto* pkGroup = static_cast<const NiRoomGroup*>(pkOther);
  // If either shell is null, the two match only when both are. The last room is left out of the
  // comparison, being a trace of past culling.
  if (!m_spShell || !pkGroup->m_spShell ? m_spShell != pkGroup->m_spShell : !m_spShell->IsEqual(pkGroup->m_spShell)) {
    return false;
  }
  return NiPortalLists::Equal(m_kRooms, pkGroup->m_kRooms);
}
