#pragma once
// The rooms of a part of the scene, and its shell: what is drawn while the
// camera is in none of them. Its children are the shell, then the rooms.
#include "engine/portal/NiPortalCullingProcess.h"
#include "engine/portal/NiRoom.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiTPointerList.h"

class NiRoomGroup : public NiNode {
  NiDeclareTypeRecord

 public:
  using RoomList = NiTPointerList<NiPointer<NiRoom>>;

  NiRoomGroup() = default;
  ~NiRoomGroup() override;

  // Adds at the head; a room already listed is left alone.
  void AttachRoom(NiRoom* pkRoom);
  NiPointer<NiRoom> DetachRoom(NiRoom* pkRoom);
  void SetShell(NiAVObject* pkShell);
  NiPointer<NiAVObject> DetachShell();
  NiAVObject* GetShell() const { return m_spShell; }
  const RoomList& GetRooms() const { return m_kRooms; }
  NiRoom* GetLastRoom() const { return m_spLastRoom; }

  // The first room, head first, that holds the point; the hint first.
  NiPointer<NiRoom> FindRoom(const NiPoint3& kPoint) const;
  NiPointer<NiRoom> FindRoom(const NiPoint3& kPoint, NiRoom* pkHint) const;

  // Culls room by room through the portals from the camera's room, with the
  // group's own process; outside every room, the shell (or the last room).
  void CollectVisible(NiCullingProcess& kProcess) override;

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  static NiObject* CreateObject() { return new NiRoomGroup; }

 protected:
  NiPointer<NiAVObject> m_spShell;
  RoomList m_kRooms;
  NiPointer<NiRoom> m_spLastRoom;
  NiPortalCullingProcess m_kCuller;

 private:
  void RebuildChildren();
};
