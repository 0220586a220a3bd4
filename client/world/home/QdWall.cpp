#include "client/world/home/QdWall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/world/home/HomeItems.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"

namespace {

constexpr const char* kCellName = "wallCell";
constexpr float kWallQuarterTurn = 1.5707964f;
constexpr float kEighthTurn = 0.785398f;

// The surface that takes a furniture type: 0 floor, 1 wall, -1 none.
int32_t SurfaceOf(int32_t iType) {
  switch (iType) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 10:
      return QdWall::TYPE_FLOOR;
    case 3:
    case 4:
      return QdWall::TYPE_WALL;
    default:
      return QdWall::TYPE_NONE;
  }
}

bool IsNpcFurniture(const QdFurniture& kFurniture) { return homeitems::IsNpcFurniture(kFurniture.GetItemDef()); }

using homeitems::TurnAboutUp;

}  // namespace

void QdWall::SetBox(int32_t iType, const NiPoint3& kCorner1, const NiPoint3& kCorner2) {
  if (iType == TYPE_NONE) return;
  m_iType = iType;
  m_kCorner1 = kCorner1;
  m_kCorner2 = kCorner2;
  const NiPoint3 kZero(0.0f, 0.0f, 0.0f);
  if (kCorner1 == kZero && kCorner2 == kZero) return;
  if (m_iType == TYPE_FLOOR) {
    m_kNormal = NiPoint3(0.0f, 0.0f, 1.0f);
    return;
  }
  // A wall faces along the axis of its thinnest side.
  const NiPoint3 kSize(std::fabs(kCorner2.x - kCorner1.x), std::fabs(kCorner2.y - kCorner1.y),
                       std::fabs(kCorner2.z - kCorner1.z));
  if (kSize.x <= kSize.y && kSize.x <= kSize.z) {
    m_kNormal = NiPoint3(1.0f, 0.0f, 0.0f);
  } else if (kSize.y <= kSize.z) {
    m_kNormal = NiPoint3(0.0f, 1.0f, 0.0f);
  } else {
    m_kNormal = NiPoint3(0.0f, 0.0f, 1.0f);
  }
}

void QdWall::SetCellObject(NiNode* pkCellObject, bool bAlsoDefault) {
  if (pkCellObject == nullptr) {
    client::AssertLine("QdWall::SetCellObject", __LINE__, "spCellObject");
    return;
  }
  m_spCellObject = pkCellObject;
  if (bAlsoDefault) m_spDefaultCellObject = pkCellObject;
  m_spCellObject->SetName(kCellName);
}

void QdWall::MakeRoot() {
  if (m_spRoot == nullptr) m_spRoot = new NiNode;
}

bool QdWall::AttachFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns,
                             const Kt::GUID& kGuid) {
  if (pkFurniture == nullptr || m_spRoot == nullptr || m_iType == TYPE_NONE) return false;
  const int32_t iType = pkFurniture->GetFurnitureType();
  const int32_t iSurface = SurfaceOf(iType);
  if (iSurface == TYPE_NONE) {
    NiLogger(8, "[QdWall] AttachFurniture, %d furniture has invalid type(%d)\n", pkFurniture->GetItemNo(), iType);
    return false;
  }
  if (iSurface != m_iType) return false;
  if (iType == QdFurniture::TYPE_DECO) {
    m_kFurnitureList.push_back(pkFurniture);
    pkFurniture->SetGuid(kGuid);
    return true;
  }
  if (iType == QdFurniture::TYPE_WALL_TILE || iType == QdFurniture::TYPE_FLOOR_TILE) {
    // A tile's mesh becomes the surface's cell object.
    if (pkFurniture->GetMeshRoot() == nullptr) return false;
    m_kFurnitureList.push_back(pkFurniture);
    SetCellObject(pkFurniture->GetMeshRoot(), false);
    return true;
  }
  m_kFurnitureList.push_back(pkFurniture);
  pkFurniture->NiAVObject::SetRotate(TurnAboutUp(kEighthTurn));
  m_spRoot->AttachChild(pkFurniture, true);
  MoveFurniture(pkFurniture, kPoint, iQuarterTurns);
  pkFurniture->SetGuid(kGuid);
  return true;
}

bool QdWall::MoveFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns) {
  if (pkFurniture == nullptr || m_spRoot == nullptr || m_iType == TYPE_NONE ||
      pkFurniture->GetFurnitureType() == QdFurniture::TYPE_DECO) {
    return false;
  }
  const bool bListed = std::any_of(m_kFurnitureList.begin(), m_kFurnitureList.end(),
                                   [&](const NiPointer<QdFurniture>& spPiece) { return spPiece == pkFurniture; });
  if (!bListed) return false;
  NiTransform kWorld = pkFurniture->GetWorldTransform();
  if (pkFurniture->GetFurnitureType() == QdFurniture::TYPE_FLOOR) {
    const float fTurn = IsNpcFurniture(*pkFurniture) ? -kEighthTurn : static_cast<float>(iQuarterTurns) * kWallQuarterTurn;
    kWorld.m_Rotate = homeitems::UpOnto(m_kNormal.SqrLength() > 0.0f ? m_kNormal : NiPoint3(0.0f, 0.0f, 1.0f)) * TurnAboutUp(fTurn);
  }
  kWorld.m_Translate = kPoint;
  pkFurniture->SetWorldTransform(kWorld);
  if (m_kNormal.SqrLength() > 0.0f) pkFurniture->SetNormal(m_kNormal);
  RefreshRoot();
  return true;
}

bool QdWall::AttachToHostSlot(QdFurniture* pkFurniture) {
  if (pkFurniture == nullptr || pkFurniture->GetParentFurniture() == nullptr) return false;
  QdFurniture* pkHost = FindFurnitureByGuid(pkFurniture->GetParentFurniture()->GetGuid());
  NiNode* pkSlot = pkHost != nullptr ? FindDecoSlot(*pkHost, pkFurniture->GetAttachIndex()) : nullptr;
  if (pkSlot == nullptr) return false;
  NiPointer<QdFurniture> spKeep = pkFurniture;
  homeitems::DetachFromParent(pkFurniture);
  pkFurniture->SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
  pkFurniture->NiAVObject::SetRotate(TurnAboutUp(static_cast<float>(pkFurniture->GetRotate()) * kWallQuarterTurn));
  pkSlot->AttachChild(pkFurniture, true);
  RefreshRoot();
  return true;
}

bool QdWall::ReleaseCells(QdFurniture* pkFurniture) {
  if (pkFurniture != nullptr && pkFurniture->GetFurnitureType() == QdFurniture::TYPE_DECO &&
      pkFurniture->GetParentFurniture() != nullptr && pkFurniture->GetParent() != nullptr) {
    NiPointer<QdFurniture> spKeep = pkFurniture;
    homeitems::DetachFromParent(pkFurniture);
    pkFurniture->SetParentFurniture(nullptr);
    if (m_spRoot != nullptr) m_spRoot->AttachChild(pkFurniture, true);
  }
  return true;
}

bool QdWall::HasDecoSlots() const {
  return std::any_of(m_kFurnitureList.begin(), m_kFurnitureList.end(),
                     [](const NiPointer<QdFurniture>& spPiece) { return !FreeDecoSlots(*spPiece).empty(); });
}

QdFurniture* QdWall::FindFurnitureByGuid(const Kt::GUID& kGuid) const {
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) {
    if (spPiece->GetGuid() == kGuid) return spPiece;
  }
  return nullptr;
}

bool QdWall::GetChildFurniture(const QdIWorldObject* pkHost, std::vector<QdFurniture*>& kOut) const {
  bool bAny = false;
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) {
    if (pkHost == nullptr || spPiece->GetParentFurniture() != pkHost) continue;
    kOut.push_back(spPiece);
    bAny = true;
  }
  return bAny;
}

void QdWall::RemoveFurnitureByGuid(const Kt::GUID& kGuid) {
  const auto kFound = std::find_if(m_kFurnitureList.begin(), m_kFurnitureList.end(),
                                   [&](const NiPointer<QdFurniture>& spPiece) { return spPiece->GetGuid() == kGuid; });
  if (kFound == m_kFurnitureList.end()) return;
  NiPointer<QdFurniture> spPiece = *kFound;
  const int32_t iType = spPiece->GetFurnitureType();
  if (iType < 1 || iType > QdFurniture::TYPE_LAST || iType == 8 || iType == 9) {
    NiLogger(8, "[QdWall] removeFurniture, %d furniture has invalid type(%d)\n", spPiece->GetItemNo(), iType);
    return;
  }
  m_kFurnitureList.erase(kFound);
  removeFurniture(spPiece);
}

void QdWall::removeFurniture(QdFurniture* pkFurniture) {
  const int32_t iType = pkFurniture->GetFurnitureType();
  if (iType == QdFurniture::TYPE_WALL_TILE || iType == QdFurniture::TYPE_FLOOR_TILE) {
    if (m_spDefaultCellObject != nullptr) SetCellObject(m_spDefaultCellObject, false);
    QdFurniture::DeleteWorldObject(pkFurniture);
    return;
  }
  ReleaseCells(pkFurniture);
  if (pkFurniture->GetParent() != nullptr) {
    homeitems::DetachFromParent(pkFurniture);
    pkFurniture->SetParentFurniture(nullptr);
  }
  // The decorations on it stay on the surface, off their host.
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) {
    if (spPiece->GetParentFurniture() != pkFurniture) continue;
    ReleaseCells(spPiece);
    spPiece->SetParentFurniture(nullptr);
  }
  QdFurniture::DeleteWorldObject(pkFurniture);
}

void QdWall::DetachAllFurniture() {
  std::list<NiPointer<QdFurniture>> kPieces;
  kPieces.swap(m_kFurnitureList);
  // Each piece goes when the last reference here drops.
  for (NiPointer<QdFurniture>& spPiece : kPieces) {
    homeitems::DetachFromParent(spPiece);
    QdFurniture::DeleteWorldObject(spPiece);
  }
}

void QdWall::Reset() {
  m_kCorner1 = m_kCorner2 = m_kNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  m_spCellObject = nullptr;
  m_spDefaultCellObject = nullptr;
  DetachAllFurniture();
  homeitems::DetachFromParent(m_spRoot);
  m_spRoot = nullptr;
}

bool QdWall::Update(float fAccumTime, float fFrameTime) {
  if (m_spRoot != nullptr) m_spRoot->Update(fAccumTime);
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) spPiece->Update(fAccumTime, fFrameTime);
  return true;
}

NiNode* QdWall::FindDecoSlot(const QdFurniture& kFurniture, int32_t iNumber) {
  NiNode* pkMesh = kFurniture.GetMeshRoot();
  if (pkMesh == nullptr) return nullptr;
  const std::string kName = "Deco_Dummy" + std::to_string(iNumber);
  return NiDynamicCast<NiNode>(pkMesh->FindByName(NiFixedString(kName.c_str())));
}

std::vector<int32_t> QdWall::FreeDecoSlots(const QdFurniture& kFurniture) {
  std::vector<int32_t> kFree;
  for (int32_t iNumber = 1;; ++iNumber) {
    NiAVObject* pkObject = kFurniture.GetMeshRoot() != nullptr
                               ? kFurniture.GetMeshRoot()->FindByName(NiFixedString(("Deco_Dummy" + std::to_string(iNumber)).c_str()))
                               : nullptr;
    if (pkObject == nullptr) break;
    NiNode* pkSlot = NiDynamicCast<NiNode>(pkObject);
    if (pkSlot != nullptr && pkSlot->GetChildCount() == 0) kFree.push_back(iNumber);
  }
  return kFree;
}

void QdWall::RefreshRoot() {
  if (m_spRoot == nullptr) return;
  m_spRoot->UpdateProperties();
  m_spRoot->UpdateEffects();
  m_spRoot->Update(0.0f);
}
