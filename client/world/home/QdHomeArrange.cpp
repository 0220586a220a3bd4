/*
 * Runs arrange mode and the removal of furniture. A chosen piece sits in m_pkMovingFurniture and,
 * once picked up, also in m_pkArrangingFurniture; picking it up frees its cells, and a cancel
 * either removes it or settles it again through AddFurnitureFromItem. Removals are requests:
 * pieces waiting in m_kWaitList and bag positions waiting in m_kRemoveQueue are sent by
 * SendNextRemove, which a successful remove answer calls again.
 */
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/HomeRequests.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiCamera.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

constexpr int32_t kArrangingObjectGroup = 6;
constexpr float kArrangingDistance = 400.0f;
const NiColor kHeldTint(2.0f, 2.0f, 2.0f);

void CloseEditWindow() {
  const HomeServices& kServices = HomeServices::Get();
  if (kServices.closeWindow) kServices.closeWindow(homeitems::kEditWindow);
}

void TextTableBox(int32_t iTextNo) {
  const HomeServices& kServices = HomeServices::Get();
  if (kServices.textTableBox) kServices.textTableBox(iTextNo);
}


}  // namespace

// One instance is made on the first call and shared from then on. Its hooks may be unset, which is
// why they are tested before they are called.
HomeServices& HomeServices::Get() {
  static HomeServices s_kServices;
  return s_kServices;
}

void QdHome::SetArrangeMode(bool bArrange) {
  if (IsMyHome()) m_bArrangeMode = bArrange;
}

bool QdHome::CanMoveFurniture() const {
  if (m_pkMovingFurniture == nullptr || m_pkMyHome == nullptr || m_pkMyHome->GetInven() == nullptr) return false;
  QdBase_Item kItem;
  if (m_pkMyHome->GetInven()->GetItemByGuid(m_pkMovingFurniture->GetGuid(), kItem, false) != 0) return false;
  // Zero still counts as usable; a negative time left means the piece has expired and may not be
  // moved.
  return kItem.GetUseTimeLeft() >= 0;
}

bool QdHome::StartMovingFurniture() {
  auto* pkChosen = dynamic_cast<QdFurniture*>(m_pkMovingFurniture);
  // PickUpFurniture stands last because it releases the piece's cells; when an earlier test fails
  // they stay as they were. In the player's own house it also needs arrange mode to be on already,
  // so a caller sets the mode first.
  if (m_pkArrangingFurniture != nullptr || pkChosen == nullptr || !PickUpFurniture(pkChosen)) return false;
  m_pkArrangingFurniture = pkChosen;
  QdFurniture::SetObjectColor(pkChosen, kHeldTint);
  m_bArrangeMode = true;
  return true;
}

bool QdHome::PickUpFurniture(QdFurniture* pkFurniture) {
  if (pkFurniture == nullptr || (!m_bArrangeMode && IsMyHome())) return false;
  QdWall* pkWall = GetWall(GetWallTypetoFurniture(pkFurniture->GetFurnitureType()));
  return pkWall != nullptr && pkWall->ReleaseCells(pkFurniture);
}

void QdHome::CancelArrange() {
  if (m_pkArrangingFurniture != nullptr) {
    // A piece from the bag goes; a placed one goes back where its item says.
    QdBase_Item kItem;
    const QdInventory* pkBag = m_pkMyHome != nullptr ? m_pkMyHome->GetInven() : nullptr;
    if (pkBag == nullptr || pkBag->GetItemByGuid(m_pkArrangingFurniture->GetGuid(), kItem, false) != 0) {
      ClearArrangingFurniture();
    } else {
      // This GUID is the held piece's own, so the piece is not picked up a second time but put
      // back and dropped.
      AddFurnitureFromItem(m_pkArrangingFurniture->GetGuid());
    }
  }
  m_pkMovingFurniture = nullptr;
  CloseEditWindow();
}

void QdHome::ClearArrangingFurniture() {
  if (m_pkArrangingFurniture != nullptr) RemoveFurnitureByGuid(m_pkArrangingFurniture->GetGuid(), 0);
  // RemoveFurnitureByGuid clears this pointer when it finds the piece on a surface; this line
  // covers a piece that is on none.
  m_pkArrangingFurniture = nullptr;
}

void QdHome::RemoveFurniture() {
  if (m_pkMovingFurniture == nullptr) return;
  m_kWaitList.clear();
  bool bDecorationSent = false;
  auto* pkChosen = dynamic_cast<QdFurniture*>(m_pkMovingFurniture);
  QdWall* pkFloor = GetWall(QdWall::TYPE_FLOOR);
  if (pkChosen != nullptr && pkChosen->GetFurnitureType() == QdFurniture::TYPE_FLOOR && pkFloor != nullptr) {
    std::vector<QdFurniture*> kDecorations;
    // With decorations A, B and C on the chosen piece, A is requested at once, while B, C and then
    // the piece itself wait for successful answers. GetChildFurniture has to return true only with
    // a filled list, since front() needs an entry.
    if (pkFloor->GetChildFurniture(pkChosen, kDecorations)) {
      SendRemoveFurniture(kDecorations.front());
      bDecorationSent = true;
      m_kWaitList.insert(m_kWaitList.end(), kDecorations.begin() + 1, kDecorations.end());
    }
  }
  // The piece itself goes after the decorations on it.
  if (bDecorationSent) {
    m_kWaitList.push_back(m_pkMovingFurniture);
  } else {
    SendRemoveFurniture(m_pkMovingFurniture);
  }
}

void QdHome::RemoveAllFurniture() {
  if (m_pkMyHome == nullptr || !IsMyHome()) return;
  if (m_pkMyHome->GetAbil(homeitems::kAbilSaleState) != 0) {
    TextTableBox(homeitems::kSaleStateText);
    return;
  }
  const QdInventory* pkBag = m_pkMyHome->GetInven();
  const int32_t iSlots = pkBag != nullptr ? pkBag->GetMaxIDX(homeitems::kFurnitureBag) : 0;
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    QdBase_Item kItem;
    const SItemPos kPos(homeitems::kFurnitureBag, static_cast<uint8_t>(iSlot));
    if (pkBag->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) continue;
    // The queue keeps the house's ID and the bag position instead of the piece, so it stays usable
    // after RemoveAllFurnitureOnlyClient has taken the pieces off. That call clears m_kWaitList
    // but not this queue.
    m_kRemoveQueue.push_back(SHomeRemoveRequest{m_pkMyHome->GetID(), kPos});
  }
  if (!m_kRemoveQueue.empty()) RemoveAllFurnitureOnlyClient();
  SendNextRemove();
}

bool QdHome::SendRemoveFurniture(const QdIWorldObject* pkFurniture) {
  if (pkFurniture == nullptr || m_pkMyHome == nullptr || !IsMyHome() || m_pkMyHome->GetInven() == nullptr) return false;
  QdBase_Item kItem;
  SItemPos kPos;
  // The bag position is looked up when the request goes out, not when the piece was queued, so an
  // item that has changed slots meanwhile is still found.
  if (m_pkMyHome->GetInven()->GetItemByGuid(pkFurniture->GetGuid(), kItem, kPos, false) != 0) return false;
  SendRemove(kPos);
  return true;
}

void QdHome::SendRemove(const SItemPos& kPos) const { homerequests::SendRemove(GetHomeGuid(), kPos); }

// Sends at most one waiting piece and one queued position per call. The result speaks for
// m_kRemoveQueue alone: true when it was empty, even if a waiting piece was requested just before.
bool QdHome::SendNextRemove() {
  if (!m_kWaitList.empty()) {
    QdIWorldObject* pkNext = m_kWaitList.front();
    m_kWaitList.pop_front();
    if (pkNext != nullptr) SendRemoveFurniture(pkNext);
  }
  if (m_kRemoveQueue.empty()) return true;
  // Copied, because pop_front destroys the entry before the request is sent.
  const SHomeRemoveRequest kRequest = m_kRemoveQueue.front();
  m_kRemoveQueue.pop_front();
  homerequests::SendRemove(kRequest.kHomeGuid, kRequest.kItemPos);
  return false;
}

void QdHome::SetArrangingFurniture(QdIWorldObject* pkObject) {
  if (m_pkWorld == nullptr) return;
  if (m_pkArrangingFurniture != nullptr) m_pkWorld->RemoveObject(m_pkArrangingFurniture->GetGuid(), false);
  NiPoint3 kOrigin(0.0f, 0.0f, 0.0f), kDir(0.0f, 0.0f, 0.0f);
  // With no camera the ray keeps the zeros set above and the object is put at (0, 0, 0). Otherwise
  // it goes 400 units along the ray: origin (0, 0, 500) and direction (0, 0, -1) give (0, 0, 100).
  MouseRay(kOrigin, kDir);
  // An object that is not furniture is still added to the world below, but then nothing is held.
  m_pkArrangingFurniture = dynamic_cast<QdFurniture*>(pkObject);
  if (pkObject == nullptr) return;
  QdWorld::SAddObjectInfo kInfo;
  kInfo.kGuid = pkObject->GetGuid();
  kInfo.pkObject = pkObject;
  NiPoint3 kPos = kOrigin + kDir * kArrangingDistance;
  kInfo.pkPosition = &kPos;
  kInfo.iGroup = kArrangingObjectGroup;
  m_pkWorld->AddObject(kInfo);
}
