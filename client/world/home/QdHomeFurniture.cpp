/*
 * Keeps the house's wall and floor surfaces and the pieces on them. A piece's type decides its
 * surface; AddFurniture creates the piece from its definition, attaches it there and, if it is to
 * be placed at once, takes cells or a host slot for it. m_kWallList owns the surfaces, while the
 * waiting list and the moving and held pointers merely refer to pieces, so a removal clears those
 * before the piece goes. NPC pieces are shown by an actor that is found by class number.
 */
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiCamera.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"

namespace {

constexpr int32_t kFurniturePhysicsGroup = 13;
// A quarter of pi in radians, so eight steps make a full circle and the 4 passed by
// BuildFromMyHome is a half turn.
constexpr float kEighthOfATurn = 0.785398f;
constexpr float kNpcActorZ = 25.0f;
constexpr float kEntranceLift = 35.0f;
const NiPoint3 kDefaultRoomSize(200.0f, 200.0f, 160.0f);

const CItemDef* HomeItemDef(int32_t iItemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
}

}  // namespace

// Maps a furniture type to the surface that carries it, for example 4 to the wall and 6 to the
// floor. Types 3, 5 and 10 raise an assertion; they and unknown types give TYPE_NONE, for which
// GetWall returns null.
int32_t QdHome::GetWallTypetoFurniture(int32_t iFurnitureType) {
  switch (iFurnitureType) {
    case 1:
    case 2:
    case 6:
      return QdWall::TYPE_FLOOR;
    case 4:
      return QdWall::TYPE_WALL;
    case 3:
    case 5:
    case 10:
      client::AssertLine("QdHome::GetWallTypetoFurniture", __LINE__, "0");
      return QdWall::TYPE_NONE;
    default:
      return QdWall::TYPE_NONE;
  }
}

// The pointer belongs to m_kWallList and ends with RemoveWall, so it must not be kept across a
// rebuild. Null stands both for a type without a surface and for a surface that is not built yet.
QdWall* QdHome::GetWall(int32_t iWallType) const {
  if (iWallType != QdWall::TYPE_FLOOR && iWallType != QdWall::TYPE_WALL) return nullptr;
  for (const std::unique_ptr<QdWall>& spWall : m_kWallList) {
    if (spWall->GetType() == iWallType) return spWall.get();
  }
  return nullptr;
}

// The root is moved and turned even when BuildWalls returns early for want of a tile or a mesh.
void QdHome::AddWall(const NiPoint3& kPos, int32_t iEighthTurns) {
  BuildWalls();
  if (m_spWallRoot == nullptr) return;
  m_spWallRoot->SetTranslate(kPos);
  m_spWallRoot->SetRotate(homeitems::TurnAboutUp(static_cast<float>(iEighthTurns) * kEighthOfATurn));
  m_spWallRoot->Update(0.0f);
}

void QdHome::BuildWalls() {
  if (m_spFloorTile == nullptr || m_spWallTile == nullptr || m_spWallRoot == nullptr) return;
  // Both meshes are fetched before RemoveWall runs, so a missing one leaves the old room standing.
  NiPointer<NiNode> spWallCell = QdNifMan::Instance().GetNif(m_spWallTile->GetMeshPath());
  NiPointer<NiNode> spFloorCell = QdNifMan::Instance().GetNif(m_spFloorTile->GetMeshPath());
  if (spWallCell == nullptr || spFloorCell == nullptr) return;
  // A second build replaces the surfaces (and their pieces); it never adds a
  // second wall or floor.
  RemoveWall();
  // One zero measure is enough to replace all three: 300 by 0 becomes 200 by 200 by 160.
  if (m_kRoomSize.x == 0 || m_kRoomSize.y == 0) {
    m_kRoomSize = POINT3INT(static_cast<int32_t>(kDefaultRoomSize.x), static_cast<int32_t>(kDefaultRoomSize.y),
                            static_cast<int32_t>(kDefaultRoomSize.z));
  }
  const NiPoint3 kSize(static_cast<float>(m_kRoomSize.x), static_cast<float>(m_kRoomSize.y),
                       static_cast<float>(m_kRoomSize.z));
  // The wall's box reaches the room's height and the floor's is flat: a room of 200 by 200 by 160
  // gives the corners (200, 200, 160) and (200, 200, 0). The raw cell pointers stay valid because
  // spWallCell and spFloorCell hold the meshes during the loop.
  const struct {
    int32_t iType;
    NiPoint3 kCorner;
    NiNode* pkCell;
    const QdFurniture* pkTile;
  } kSurfaces[] = {{QdWall::TYPE_WALL, kSize, spWallCell, m_spWallTile},
                   {QdWall::TYPE_FLOOR, NiPoint3(kSize.x, kSize.y, 0.0f), spFloorCell, m_spFloorTile}};
  for (const auto& kSurface : kSurfaces) {
    auto spWall = std::make_unique<QdWall>();
    spWall->SetBox(kSurface.iType, kSurface.kCorner, NiPoint3(0.0f, 0.0f, 0.0f));
    spWall->SetCellObject(kSurface.pkCell, true);
    spWall->SetTileItemNo(kSurface.pkTile->GetItemNo());
    spWall->SetWorld(m_pkWorld);
    // A surface whose cells fail to build is still kept in the list, but it is not attached to the
    // scene.
    if (spWall->BuildWallCells()) m_spWallRoot->AttachChild(spWall->GetRoot(), true);
    m_kWallList.push_back(std::move(spWall));
  }
  RelightRoot();
  m_spWallRoot->UpdateProperties();
  m_spWallRoot->UpdateEffects();
  m_spWallRoot->Update(0.0f);
}

void QdHome::RemoveWall() {
  // The pieces go first, which also drops the pointers to them before the surfaces are reset and
  // destroyed.
  RemoveAllFurnitureOnlyClient();
  for (std::unique_ptr<QdWall>& spWall : m_kWallList) spWall->Reset();
  m_kWallList.clear();
}

// Keeps the tile for the next BuildWalls; surfaces that already stand do not change. An item that
// is neither a floor nor a wall tile is deleted again, and the result is still true.
bool QdHome::SetWallTile(int32_t iItemNo) {
  if (iItemNo == 0 || m_pkWorld == nullptr) return false;
  QdFurniture* pkTile = QdFurniture::GetFurnitureFromDef(iItemNo);
  if (pkTile == nullptr) {
    client::Error("QdHome::SetWallTile", "[QdHome] AddFurniture, can't create %d Item\n", iItemNo);
    return false;
  }
  NiPointer<QdFurniture>* pspKept = nullptr;
  if (pkTile->GetFurnitureType() == QdFurniture::TYPE_FLOOR_TILE) pspKept = &m_spFloorTile;
  if (pkTile->GetFurnitureType() == QdFurniture::TYPE_WALL_TILE) pspKept = &m_spWallTile;
  if (pspKept == nullptr) {
    QdFurniture::DeleteWorldObject(pkTile);
    return true;
  }
  QdFurniture::DeleteWorldObject(*pspKept);
  *pspKept = pkTile;
  return true;
}

// Until AttachFurniture succeeds the new piece belongs to this method, which deletes it on
// failure; after that it stays with the surface. Null therefore does not prove that nothing was
// added: a decoration that found no host slot remains attached and waits for its removal. With
// bPlace false neither cells nor a slot are taken.
QdFurniture* QdHome::AddFurniture(int32_t iItemNo, const NiPoint3& kPos, int32_t iQuarterTurns,
                                  const Kt::GUID& kItemGuid, bool bPlace, const Kt::GUID& kParentGuid,
                                  int32_t iAttachIndex) {
  QdFurniture* pkPiece = QdFurniture::GetFurnitureFromDef(iItemNo);
  if (pkPiece == nullptr) {
    client::Error("QdHome::AddFurniture", "[QdHome] AddFurniture, can't create %d Item\n", iItemNo);
    return nullptr;
  }
  // While a piece is held no other can be added, so a caller has to drop or clear the held one
  // first.
  QdWall* pkWall = m_pkWorld != nullptr && m_pkArrangingFurniture == nullptr
                       ? GetWall(GetWallTypetoFurniture(pkPiece->GetFurnitureType()))
                       : nullptr;
  if (pkWall == nullptr) {
    QdFurniture::DeleteWorldObject(pkPiece);
    return nullptr;
  }
  pkPiece->InitPhysX(m_pkWorld->GetPhysXScene(), kFurniturePhysicsGroup);
  if (!pkWall->AttachFurniture(pkPiece, kPos, iQuarterTurns, kItemGuid)) {
    QdFurniture::DeleteWorldObject(pkPiece);
    return nullptr;
  }
  // The piece keeps its turns for the edit mode and its attach point.
  pkPiece->SetRotate(iQuarterTurns);
  if (pkPiece->GetFurnitureType() == QdFurniture::TYPE_DECO) {
    pkPiece->SetParentFurniture(FindFurniture(kParentGuid));
    pkPiece->SetAttachIndex(iAttachIndex);
    if (bPlace) {
      if (!pkWall->AttachToHostSlot(pkPiece)) {
        // It stays on its surface until the server takes it out.
        m_kWaitList.push_back(pkPiece);
        return nullptr;
      }
    } else {
      pkWall->GetRoot()->AttachChild(pkPiece, true);
    }
  } else if (bPlace) {
    pkWall->OccupyCells(pkPiece);
    if (IsNpcFurniture(iItemNo)) {
      ShowNpcFurnitureActor(iItemNo, false, kPos);
      pkPiece->SetHide(true);
    }
  }
  if (HomeServices::Get().attachLights) HomeServices::Get().attachLights(*pkPiece);
  pkPiece->UpdateEffects();
  UpdateGeometryFlagsRecursive(pkPiece, false);
  return pkPiece;
}

QdIWorldObject* QdHome::FindFurniture(const Kt::GUID& kGuid) const {
  for (const std::unique_ptr<QdWall>& spWall : m_kWallList) {
    if (QdFurniture* pkPiece = spWall->FindFurnitureByGuid(kGuid)) return pkPiece;
  }
  return nullptr;
}

void QdHome::RemoveFurnitureByGuid(const Kt::GUID& kGuid, int32_t iItemNo) {
  // The actor is hidden by iItemNo alone, whether or not a piece with this GUID is found.
  if (IsNpcFurniture(iItemNo)) ShowNpcFurnitureActor(iItemNo, true, NiPoint3(0.0f, 0.0f, 0.0f));
  // Nothing keeps pointing at a piece that goes.
  QdIWorldObject* pkGoing = FindFurniture(kGuid);
  if (pkGoing != nullptr) {
    m_kWaitList.remove(pkGoing);
    if (m_pkMovingFurniture == pkGoing) m_pkMovingFurniture = nullptr;
    if (m_pkArrangingFurniture == pkGoing) m_pkArrangingFurniture = nullptr;
  }
  // Comes after the pointers are cleared, since pkGoing may no longer exist once its surface has
  // let it go.
  for (const std::unique_ptr<QdWall>& spWall : m_kWallList) spWall->RemoveFurnitureByGuid(kGuid);
  // The decoration buffs follow what the house still holds.
  RefreshBuffDisplay();
}

// Works on the scene alone: no request is sent. m_kRemoveQueue is left as it is, and
// RemoveAllFurniture relies on that, because it fills the queue before it calls this.
void QdHome::RemoveAllFurnitureOnlyClient() {
  m_kWaitList.clear();
  m_pkMovingFurniture = nullptr;
  m_pkArrangingFurniture = nullptr;
  for (const std::unique_ptr<QdWall>& spWall : m_kWallList) spWall->DetachAllFurniture();
}

// Answers by the floor's decoration slots, not by counting decorations; without a floor the result
// is false.
bool QdHome::HasDecoFurniture() const {
  const QdWall* pkFloor = GetWall(QdWall::TYPE_FLOOR);
  return pkFloor != nullptr && pkFloor->HasDecoSlots();
}

void QdHome::RelightRoot() {
  if (m_pkWorld == nullptr || m_spRoot == nullptr) return;
  if (HomeServices::Get().attachLights) HomeServices::Get().attachLights(*m_spRoot);
  m_spRoot->UpdateEffects();
  UpdateGeometryFlagsRecursive(m_spRoot, false);
}

bool QdHome::IsNpcFurniture(int32_t iItemNo) const {
  return homeitems::IsNpcFurniture(HomeItemDef(iItemNo));
}

// Goes from the item number to its definition, from there to the class number and then to the
// actor. A missing definition or an absent actor gives null, which callers test for.
QdActor* QdHome::FindNpcFurnitureActor(int32_t iItemNo) const {
  const CItemDef* pkDef = HomeItemDef(iItemNo);
  if (pkDef == nullptr) return nullptr;
  return dynamic_cast<QdActor*>(
      Kt::TSingleton<QdPilotMan>::Instance().FindActorByClassNo(pkDef->GetAbil(homeitems::kAbilNpcClass)));
}

void QdHome::SetNpcFurnitureActorColor(int32_t iItemNo, const NiColor& kColor) {
  if (QdActor* pkActor = FindNpcFurnitureActor(iItemNo)) pkActor->SetColor(kColor);
}

// Showing an actor also moves it, at a fixed height: the position (120, 80, 3) becomes (120, 80,
// 25). Hiding ignores kPos, so callers pass zeros.
void QdHome::ShowNpcFurnitureActor(int32_t iItemNo, bool bHide, const NiPoint3& kPos) {
  QdActor* pkActor = FindNpcFurnitureActor(iItemNo);
  if (pkActor == nullptr) return;
  if (!bHide) {
    pkActor->SetFreeMoveFlag(true);
    pkActor->SetWorldTranslate(NiPoint3(kPos.x, kPos.y, kNpcActorZ));
  }
  pkActor->SetHide(bHide);
}

void QdHome::ResetWallCells() {
  for (const std::unique_ptr<QdWall>& spWall : m_kWallList) spWall->ClearOccupancy();
}

void QdHome::Update(float fAccumTime, float fFrameTime) {
  // The held piece is moved first, so that the surfaces are updated with its new place in the same
  // frame.
  if (m_bArrangeMode) FollowMouse();
  for (const std::unique_ptr<QdWall>& spWall : m_kWallList) spWall->Update(fAccumTime, fFrameTime);
}

void QdHome::Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, NiCullingProcess* pkCuller) {
  for (const std::unique_ptr<QdWall>& spWall : m_kWallList) spWall->Draw(pkRenderer, pkCamera, pkCuller);
}

// The actor is put 35 units above the door's position, so a door at height 10 gives 45. Without a
// wall surface or a door the actor stays where it is.
void QdHome::PlacePlayerAtEntrance(QdActor* pkActor) const {
  const QdWall* pkWall = GetWall(QdWall::TYPE_WALL);
  const QdFurniture* pkDoor = pkWall != nullptr ? pkWall->GetDoor() : nullptr;
  if (pkActor == nullptr || pkDoor == nullptr) return;
  pkActor->SetPosition(pkDoor->GetWorldTranslate() + NiPoint3(0.0f, 0.0f, kEntranceLift));
}

// Grade 2 shifts the camera by -40 on x and y, grade 3 by -80 and grade 4 by -160. Other grades
// leave it as it stands, including an offset from an earlier house.
void QdHome::OffsetMinimapCamera(int32_t iGrade) const {
  if (m_pkWorld == nullptr || iGrade < 2 || iGrade > 4 || !HomeServices::Get().minimapCamera) return;
  NiCamera* pkCamera = HomeServices::Get().minimapCamera();
  if (pkCamera == nullptr) return;
  // Every house moves the camera from where the first one found it.
  static const NiPoint3 s_kBase = pkCamera->GetTranslate();
  const float fOffset = iGrade == 2 ? -40.0f : (iGrade == 3 ? -80.0f : -160.0f);
  pkCamera->SetTranslate(s_kBase + NiPoint3(fOffset, fOffset, 0.0f));
  pkCamera->Update(0.0f);
}
