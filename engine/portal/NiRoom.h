#pragma once
// A room: a node whose space is bounded by wall planes. Its children are the
// portals that lead out of it, then the objects that stand in it; it also
// lists the portals of other rooms that lead into it.
#include <cstdint>

#include "engine/portal/NiPortal.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiTArray.h"
#include "engine/system/NiTPointerList.h"

class NiRoomWall;

class NiRoom : public NiNode {
  NiDeclareTypeRecord

 public:
  using PortalList = NiTPointerList<NiPointer<NiPortal>>;
  using FixtureList = NiTPointerList<NiPointer<NiAVObject>>;
  using WallArray = NiTPrimitiveArray<NiRoomWall*>;

  NiRoom();
  ~NiRoom() override;

  // Entries already listed are left alone; each change rebuilds the children.
  void AttachInPortal(NiPortal* pkPortal);
  void AttachOutPortal(NiPortal* pkPortal);
  void AttachFixture(NiAVObject* pkFixture);
  // Null when the entry is not listed.
  NiPointer<NiPortal> DetachInPortal(NiPortal* pkPortal);
  NiPointer<NiPortal> DetachOutPortal(NiPortal* pkPortal);
  NiPointer<NiAVObject> DetachFixture(NiAVObject* pkFixture);

  const PortalList& GetInPortals() const { return m_kInPortals; }
  const PortalList& GetOutPortals() const { return m_kOutPortals; }
  const FixtureList& GetFixtures() const { return m_kFixtures; }
  WallArray& GetWalls() { return m_kWalls; }
  const WallArray& GetWalls() const { return m_kWalls; }

  // On or inside every wall's world plane; a room without walls holds every
  // point.
  bool ContainsPoint(const NiPoint3& kPoint) const;

  // Culls the out-portals and fixtures; while it runs, portals into this
  // room are closed and the room is not culled again on the same path.
  void CollectVisible(NiCullingProcess& kProcess) override;

  // The walls follow the room's world transform.
  void ComputeWorldTransform() override;
  // Bakes the change into the wall planes and the children. A change given
  // in the parent's space is refused while the scale is 0.
  void ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) override;

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  // Turns the wall nodes of old files into walls.
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  static NiObject* CreateObject() { return new NiRoom; }

 private:
  void RebuildChildren();

  NiTPointerList<NiPointer<NiObject>> m_kPendingOldWalls;
  WallArray m_kWalls;
  PortalList m_kInPortals;
  NiTPrimitiveArray<bool> m_kSavedInPortalActive;
  PortalList m_kOutPortals;
  FixtureList m_kFixtures;
  bool m_bInCollectVisible = false;
};
