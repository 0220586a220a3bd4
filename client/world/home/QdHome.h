#pragma once
// The interior of the house the player stands in. A house map's world owns
// one, made when the map's script asks for it; the house unit that says
// whose house it is arrives later with the map's units. The interior owns
// its two surfaces (the wall first, then the floor), its two tile objects
// and its roots; each placed piece belongs to the surface holding it. The
// owner arranges pieces in arrange mode; removals go to the map server one
// request at a time.
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT3INT.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/home/QdWall.h"
#include "engine/scene/NiNode.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

class NiCamera;
class NiCullingProcess;
class NiRenderer;
class QdActor;
class QdBase_Item;
class QdInput;
class QdIWorldObject;
class QdMyHome;
class QdWorld;
namespace Kt {
class Stream;
}

// One removal waiting to be sent: the house and the item's place in the
// house's furniture bag.
struct SHomeRemoveRequest {
  Kt::GUID kHomeGuid;
  SItemPos kItemPos;
};

class QdHome {
 public:
  explicit QdHome(QdWorld* pkWorld);
  ~QdHome();
  QdHome(const QdHome&) = delete;
  QdHome& operator=(const QdHome&) = delete;

  // Makes the scene root and the wall root under it, switches anti-aliasing
  // on when the options have it off, and empties the removal queues.
  void Initialize();
  // Drops the held piece, every piece, the surfaces, the roots and the tiles,
  // and gives anti-aliasing back as the options had it; the world forgets
  // the interior after this.
  void Terminate();

  QdWorld* GetWorld() const { return m_pkWorld; }
  NiNode* GetRoot() const { return m_spRoot; }
  NiNode* GetWallRoot() const { return m_spWallRoot; }

  // The house unit is not owned.
  void SetMyHome(QdMyHome* pkMyHome) { m_pkMyHome = pkMyHome; }
  QdMyHome* GetMyHome() const { return m_pkMyHome; }
  // Tiles, room, surfaces and every piece of the house's bag with a
  // placement record; false without house unit, its pilot or its bag.
  bool BuildFromMyHome();
  // The tiles and room size of the house's exterior record.
  void ApplyHouseLook();
  int32_t GetSideJobGrade() const { return m_iHouseGrade; }
  // True when the house has an owner and it is the local player.
  bool IsMyHome() const;
  // The null GUID without house unit.
  Kt::GUID GetOwnerGuid() const;
  Kt::GUID GetHomeGuid() const;

  // Among the pieces in the house's furniture bag, one of the post box or
  // the safe box kind; false without house unit.
  bool IsHavePostbox() const;
  bool IsHaveSafebox() const;

  // Changes only in the local player's own house.
  void SetArrangeMode(bool bArrange);
  bool IsArrangeMode() const { return m_bArrangeMode; }
  void SetRoomSize(int32_t iX, int32_t iY, int32_t iZ) { m_kRoomSize = POINT3INT(iX, iY, iZ); }
  const POINT3INT& GetRoomSize() const { return m_kRoomSize; }
  // The house stands at the origin.
  NiPoint3 GetCenterPos() const { return NiPoint3(0.0f, 0.0f, 0.0f); }

  // Surfaces and tiles.
  // The surface that takes a furniture type: 0 floor, 1 wall, -1 none.
  static int32_t GetWallTypetoFurniture(int32_t iFurnitureType);
  QdWall* GetWall(int32_t iWallType) const;
  // Builds the surfaces, then puts the wall root at the point, turned by
  // eighth turns about the up axis.
  void AddWall(const NiPoint3& kPos, int32_t iEighthTurns);
  void RemoveWall();
  // Keeps the item's object as floor or wall tile; false for 0, without
  // world or when the object cannot be made.
  bool SetWallTile(int32_t iItemNo);
  QdFurniture* GetFloorTile() const { return m_spFloorTile; }
  QdFurniture* GetWallTile() const { return m_spWallTile; }

  // Pieces on the client only.
  // Makes a piece of the item and hangs it on its surface; null on any
  // failure. A decoration whose host is missing goes to the wait list.
  QdFurniture* AddFurniture(int32_t iItemNo, const NiPoint3& kPos, int32_t iQuarterTurns, const Kt::GUID& kItemGuid,
                            bool bPlace, const Kt::GUID& kParentGuid, int32_t iAttachIndex);
  QdIWorldObject* FindFurniture(const Kt::GUID& kGuid) const;
  void RemoveFurnitureByGuid(const Kt::GUID& kGuid, int32_t iItemNo);
  void RemoveAllFurnitureOnlyClient();
  // The floor has a piece with a free attach point.
  bool HasDecoFurniture() const;

  // Arranging.
  QdFurniture* GetArrangingFurniture() const { return m_pkArrangingFurniture; }
  // The world object becomes the held piece, put in the world before the
  // camera; the piece held before leaves the world.
  void SetArrangingFurniture(QdIWorldObject* pkObject);
  QdIWorldObject* GetMovingFurniture() const { return m_pkMovingFurniture; }
  void SetMovingFurniture(QdIWorldObject* pkObject) { m_pkMovingFurniture = pkObject; }
  // The chosen piece's item is in the house's bag and has not expired.
  bool CanMoveFurniture() const;
  // Holds the chosen piece; false when one is held or none is chosen.
  bool StartMovingFurniture();
  bool PickUpFurniture(QdFurniture* pkFurniture);
  // Puts a held piece back, or drops a new one; the edit window closes.
  void CancelArrange();
  void ClearArrangingFurniture();
  // Removes the chosen piece and, first, the decorations on it.
  void RemoveFurniture();
  // Asks the server to take every piece out of the house.
  void RemoveAllFurniture();
  // 17233 for the piece's item in the house's bag; false when not found.
  bool SendRemoveFurniture(const QdIWorldObject* pkFurniture);
  // Sends the next waiting removal; true when the queue is empty.
  bool SendNextRemove();
  // The map server's answers to the house requests (17232, 17234, 17270,
  // 17272): a refusal shows its message; the edit window closes.
  void ProcessPacket(uint16_t usType, Kt::Stream& kPacket);
  // True only for 0; the known refusals show their message.
  static bool CheckResult(int32_t iResult);
  // An item arrived in the house's bag: its piece settles where its
  // placement record says and is dropped; the buff display follows.
  void AddFurnitureFromItem(const Kt::GUID& kItemGuid);
  bool PlaceArrangingFurniture();
  void DropArrangingFurniture();
  const std::list<QdIWorldObject*>& GetWaitList() const { return m_kWaitList; }
  const std::deque<SHomeRemoveRequest>& GetRemoveQueue() const { return m_kRemoveQueue; }

  // Edit mode: key 2003 opens the furniture menu on the piece under the
  // mouse (or turns the held piece), 2001 asks the server to place or move
  // the held piece, 1001 gives up. True while arrange mode takes input.
  bool ProcessInput(QdInput* pkInput);
  // The placed piece under the mouse becomes the chosen one; NPC pieces
  // never, and with the flag only in one's own house.
  bool SelectFurnitureUnderMouse(bool bOnlyMyHouse);
  // The floor's piece along the ray, then the wall's.
  QdFurniture* PickFurniture(const NiPoint3& kOrigin, const NiPoint3& kDir) const;
  // The cell of the surface under the mouse, snapped.
  bool PickWallPos(const QdWall* pkWall, NiPoint3& kPos) const;
  // Holds a new piece of a bag item.
  bool BeginArrangeNewFurniture(int32_t iItemNo, const Kt::GUID& kItemGuid);
  // The held piece stands on the cell under the mouse, tinted by whether
  // it fits; false when no cell is under the mouse.
  bool FollowMouse();
  // Asks for the held piece where it stands, when it fits there.
  void RequestArrange();
  // 17231 (an item of the player's bag) and 17269 (an item of the house's).
  bool SendPlaceFurniture(const QdFurniture* pkFurniture, const Kt::GUID& kParentGuid, uint8_t byAttachIndex);
  bool SendMoveFurniture(const QdFurniture* pkFurniture, const Kt::GUID& kParentGuid, uint8_t byAttachIndex);
  // 17271: a wall tile, floor tile or house item of the player's bag.
  bool SendApplyInteriorItem(const SItemPos& kItemPos);
  // An item of the player's bag dropped on the interior: a house part is
  // applied, a piece is held for placing, or the refusal is shown. False
  // when the house has nothing to do with it (no house unit, no such item).
  bool DropBagItem(const SItemPos& kItemPos);
  // The same on an interior whose world has no home: an item the interior
  // takes is refused as not the player's house. False when the bag has no
  // such item.
  static bool DropBagItemWithoutHome(const SItemPos& kItemPos);
  // The message that refuses a house part (the same item already applied, or a house item narrower or
  // shallower than the present one) for the house's exterior record, or 0.
  static int32_t HousePartRefusal(const QdMyHome& kHouse, int32_t iItemNo, int32_t iPosition);

  // The pieces that stand for the house's NPCs (by the NPC's pilot).
  bool RemoveNpcFurniture(const Kt::GUID& kPilotGuid);
  bool MoveNpcFurniture(const Kt::GUID& kPilotGuid);
  bool HasNpcFurniture(const Kt::GUID& kPilotGuid) const;
  void HideNpcFurnitureActor(int32_t iItemNo) { ShowNpcFurnitureActor(iItemNo, true, NiPoint3(0.0f, 0.0f, 0.0f)); }

  void ResetWallCells();
  // The actor stands at the wall's entrance piece, 35 units up.
  void PlacePlayerAtEntrance(QdActor* pkActor) const;
  // Houses of grade 2 to 4 move the minimap camera from where the first
  // house of the run found it.
  void OffsetMinimapCamera(int32_t iGrade) const;

  // Per frame.
  void Update(float fAccumTime, float fFrameTime);
  void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, NiCullingProcess* pkCuller);

 private:
  bool HasFurnitureOfKind(int32_t iKind) const;
  // False when the item has no placement or its piece cannot be made.
  bool PlaceFromItem(const QdBase_Item& kItem);
  void BuildWalls();
  void RelightRoot();
  void RefreshBuffDisplay();
  void ApplyHousePart(const SItemPos& kItemPos, int32_t iItemNo, int32_t iPosition);
  bool IsNpcFurniture(int32_t iItemNo) const;
  void ShowNpcFurnitureActor(int32_t iItemNo, bool bHide, const NiPoint3& kPos);
  void SetNpcFurnitureActorColor(int32_t iItemNo, const NiColor& kColor);
  QdActor* FindNpcFurnitureActor(int32_t iItemNo) const;
  void SendRemove(const SItemPos& kPos) const;
  bool SendArrangement(uint16_t usType, const QdFurniture* pkFurniture, const Kt::GUID& kParentGuid,
                       uint8_t byAttachIndex) const;
  // The ray through the mouse from the world's camera.
  bool MouseRay(NiPoint3& kOrigin, NiPoint3& kDir) const;
  // The items of the house's bag that stand for the pilot's NPC class, in
  // slot order; none without pilot, house unit or bag.
  struct SNpcPieceItem {
    QdBase_Item kItem;
    SItemPos kPos;
  };
  std::vector<SNpcPieceItem> NpcFurnitureItems(const Kt::GUID& kPilotGuid) const;

  QdWorld* m_pkWorld = nullptr;
  NiPointer<NiNode> m_spRoot;
  NiPointer<NiNode> m_spWallRoot;
  bool m_bArrangeMode = false;
  POINT3INT m_kRoomSize;
  QdFurniture* m_pkArrangingFurniture = nullptr;
  // The wall, then the floor.
  std::vector<std::unique_ptr<QdWall>> m_kWallList;
  QdMyHome* m_pkMyHome = nullptr;
  QdIWorldObject* m_pkMovingFurniture = nullptr;
  NiPointer<QdFurniture> m_spFloorTile;
  NiPointer<QdFurniture> m_spWallTile;
  int32_t m_iHouseGrade = 0;
  // Pieces waiting for their removal request, and requests waiting to go.
  std::list<QdIWorldObject*> m_kWaitList;
  std::deque<SHomeRemoveRequest> m_kRemoveQueue;
  // False while anti-aliasing is on only for the interior.
  bool m_bAntiAliasKept = true;
};
