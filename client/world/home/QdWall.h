#pragma once
// One surface of a house: the floor (type 0) or the wall (type 1). It owns
// a root node that its owner hangs in its scene and the pieces of furniture
// attached to it; which surface takes which furniture type is fixed here.
// The cell grid that pieces snap to is not built by this class yet: a piece
// stands on the position it is given, unsnapped.
#include <cstdint>
#include <list>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/home/QdFurniture.h"
#include "engine/scene/NiNode.h"

class QdWall {
 public:
  static constexpr int32_t TYPE_NONE = -1;
  static constexpr int32_t TYPE_FLOOR = 0;
  static constexpr int32_t TYPE_WALL = 1;

  QdWall() = default;
  ~QdWall() { Reset(); }
  QdWall(const QdWall&) = delete;
  QdWall& operator=(const QdWall&) = delete;

  // Type -1 changes nothing.
  void SetBox(int32_t iType, const NiPoint3& kCorner1, const NiPoint3& kCorner2);
  // Names the object "wallCell"; null is refused (logged).
  void SetCellObject(NiNode* pkCellObject, bool bAlsoDefault);
  void SetTileItemNo(int32_t iItemNo) { m_iTileItemNo = iItemNo; }
  int32_t GetTileItemNo() const { return m_iTileItemNo; }
  int32_t GetType() const { return m_iType; }
  bool IsFloor() const { return m_iType == TYPE_FLOOR; }
  bool IsWall() const { return m_iType == TYPE_WALL; }
  NiNode* GetRoot() const { return m_spRoot; }
  NiNode* GetCellObject() const { return m_spCellObject; }
  const NiPoint3& GetNormal() const { return m_kNormal; }
  // Makes the root the surface's pieces hang under.
  void MakeRoot();

  // Adds the piece (see the furniture types); false for a type the surface
  // does not take, without root or type.
  bool AttachFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns, const Kt::GUID& kGuid);
  // Sets a listed piece (not a decoration) at the point, a floor piece turned
  // by the quarter turns; false for another piece, without root or type.
  bool MoveFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns);
  // Hangs a decoration on the attach point of its host; false without host
  // on this surface or without that point.
  bool AttachToHostSlot(QdFurniture* pkFurniture);
  // A decoration leaves its host's point for the root; other pieces hold
  // no cells yet. True.
  bool ReleaseCells(QdFurniture* pkFurniture);
  // Some piece has a free attach point.
  bool HasDecoSlots() const;
  QdFurniture* FindFurnitureByGuid(const Kt::GUID& kGuid) const;
  // The pieces standing on the host, in list order; true when any.
  bool GetChildFurniture(const QdIWorldObject* pkHost, std::vector<QdFurniture*>& kOut) const;
  void RemoveFurnitureByGuid(const Kt::GUID& kGuid);
  void DetachAllFurniture();
  const std::list<NiPointer<QdFurniture>>& GetFurnitureList() const { return m_kFurnitureList; }
  void Reset();

  bool Update(float fAccumTime, float fFrameTime);

  // The attach point node "Deco_Dummy<number>" of a piece, or null.
  static NiNode* FindDecoSlot(const QdFurniture& kFurniture, int32_t iNumber);
  // The free attach points of a piece (no child hung yet), by number.
  static std::vector<int32_t> FreeDecoSlots(const QdFurniture& kFurniture);

 private:
  void removeFurniture(QdFurniture* pkFurniture);
  void RefreshRoot();

  NiPoint3 m_kCorner1 = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kCorner2 = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  int32_t m_iType = TYPE_NONE;
  NiPointer<NiNode> m_spCellObject;
  NiPointer<NiNode> m_spDefaultCellObject;
  int32_t m_iTileItemNo = 0;
  NiPointer<NiNode> m_spRoot;
  std::list<NiPointer<QdFurniture>> m_kFurnitureList;
};
