/*
 * Builds and drives the character and pet previews, finding both sides afresh on each call: the
 * view's model by name in the model container, the live source actor by GUID in the pilot
 * registry. A view needs CreateModel first and AddCopy second; the later steps (zoom, fit,
 * rotation, equipment, colour) look up what they need and do nothing or answer false when it is
 * gone. The class keeps no pointers between calls, so a figure or source that disappears is simply
 * not found next time.
 */
#include "client/features/login/QdActorViewScene.h"

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiAVObject.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint16_t kAbilClassCode = 4009;
constexpr uint16_t kAbilEquipLimit = 5002;
constexpr uint8_t kEquipInventory = 7;
constexpr uint8_t kCashInventory = 11;

QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

// Null both for an unknown GUID and for an actor that is not a QdActor, so callers need a single
// check.
QdActor* LiveActor(const Kt::GUID& kGuid) { return dynamic_cast<QdActor*>(Pilots().FindActor(kGuid)); }

// The single equip-limit bit's number; -1 without exactly one bit.
int32_t PositionOfLimit(int32_t iLimit) {
  const auto uiLimit = static_cast<uint32_t>(iLimit);
  // Clearing the lowest set bit leaves zero only for a single bit: 8 & 7 is 0 and goes on to
  // position 3, while 12 & 11 is 8 and is refused. The unsigned copy keeps this and the shift well
  // defined for bit 31. Refusing 0 also keeps the loop below from running forever.
  if (uiLimit == 0 || (uiLimit & (uiLimit - 1)) != 0) return -1;
  int32_t iPosition = 0;
  while ((uiLimit >> iPosition) != 1u) ++iPosition;
  return iPosition;
}

}  // namespace

QdActorViewScene& QdActorViewScene::Instance() { return Kt::TSingleton<QdActorViewScene>::Instance(); }

QdUIModel* QdActorViewScene::Model(const std::string& kModel) {
  return QdUIModelContainer::Instance().FindUIModel(kModel);
}

// Player and pet slots are separate, so one figure name serves both and bPet must match the value
// given to AddCopy. A missing model, an empty slot and a figure of another type all come back as
// null.
QdActor* QdActorViewScene::Copy(const std::string& kModel, bool bPet) {
  QdUIModel* pkModel = Model(kModel);
  if (pkModel == nullptr) return nullptr;
  IActor* pkCopy = bPet ? pkModel->GetPetActor(kFigureName) : pkModel->GetPlayerActor(kFigureName);
  return dynamic_cast<QdActor*>(pkCopy);
}

// A model kept from an earlier opening only takes the update switch and
// answers false.
bool QdActorViewScene::CreateModel(const std::string& kModel, XUI::CXUI_Wnd* pkWnd, bool bFlag) {
  if (pkWnd == nullptr) return false;
  // Read before InitRenderModel, because afterwards the model would exist either way and a new one
  // could not be told from a kept one.
  const bool bExisted = HasModel(kModel);
  const POINT2 kSize(pkWnd->Width(), pkWnd->Height());
  return QdUIModelContainer::Instance().InitRenderModel(kModel, kSize, true, bFlag) && !bExisted;
}

bool QdActorViewScene::HasModel(const std::string& kModel) const { return Model(kModel) != nullptr; }

// On failure kOut stays untouched; on success it is reset first, so nothing from an earlier actor
// survives. An actor without a pilot still succeeds, with the default class code.
bool QdActorViewScene::FindActor(const Kt::GUID& kActor, SActorViewSource& kOut) const {
  QdActor* pkActor = LiveActor(kActor);
  if (pkActor == nullptr) return false;
  kOut = SActorViewSource();
  kOut.bPet = dynamic_cast<QdActorPet*>(pkActor) != nullptr;
  // No piece fills a pet's own UI scale and second UI value: they stay 0,
  // so the preview frames a pet by its defaults.
  if (const QdPilot* pkPilot = pkActor->GetQdPilot()) kOut.iClassCode = pkPilot->GetAbil(kAbilClassCode);
  return true;
}

bool QdActorViewScene::AddCopy(const std::string& kModel, const Kt::GUID& kSource, bool bPet) {
  QdUIModel* pkModel = Model(kModel);
  QdActor* pkSource = LiveActor(kSource);
  if (pkModel == nullptr || pkSource == nullptr) return false;
  const bool bAdded = bPet ? pkModel->AddPetActor(kFigureName, pkSource, true, false)
                           : pkModel->AddPlayerActor(kFigureName, pkSource, true, false);
  // Success also requires that the new figure can be found again the way the later calls look for
  // it.
  return bAdded && Copy(kModel, bPet) != nullptr;
}

bool QdActorViewScene::HasCopy(const std::string& kModel, bool bPet) const { return Copy(kModel, bPet) != nullptr; }

void QdActorViewScene::RemoveCopy(const std::string& kModel, bool bPet) {
  QdUIModel* pkModel = Model(kModel);
  if (pkModel == nullptr) return;
  if (bPet) {
    pkModel->DelPetActor(kFigureName);
  } else {
    pkModel->DelPlayerActor(kFigureName);
  }
}

void QdActorViewScene::SetZoomLimits(const std::string& kModel, float fMinimum, float fMaximum) {
  if (QdUIModel* pkModel = Model(kModel)) pkModel->SetOrthoZoomMinMax(fMinimum, fMaximum);
}

void QdActorViewScene::SetZoom(const std::string& kModel, float fZoom, int32_t iX, int32_t iY) {
  if (HasModel(kModel)) lwUIWnd().UpdateOrthoZoom(kModel.c_str(), fZoom, iX, iY);
}

// bPetNode does two jobs: it picks the pet slot and asks to frame the "Bip01" node. A pet whose
// model lacks that node is framed by its whole root, as a character is. Nothing happens until the
// figure has a loaded root.
void QdActorViewScene::Fit(const std::string& kModel, const SActorViewFit& kFit, bool bPetNode, float fFactor) {
  QdUIModel* pkModel = Model(kModel);
  QdActor* pkCopy = Copy(kModel, bPetNode);
  NiAVObject* pkRoot = pkCopy != nullptr ? pkCopy->GetNIFRoot() : nullptr;
  if (pkModel == nullptr || pkRoot == nullptr) return;
  NiAVObject* pkNode = bPetNode ? pkRoot->FindByName("Bip01") : nullptr;
  const QdUIModel::FitSettings kSettings{kFit.fHorizontal, kFit.fVertical, kFit.fSizeOffset,
                                         static_cast<uint8_t>(kFit.iMode)};
  pkModel->FitCamera(pkNode != nullptr ? pkNode : pkRoot, kSettings, fFactor);
}

void QdActorViewScene::Rotate(const std::string& kModel, bool bPet, float fAngle) {
  if (QdActor* pkCopy = Copy(kModel, bPet)) pkCopy->IncRotate(fAngle);
}

void QdActorViewScene::Draw(const std::string& kModel, XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  // The window's total location is used rather than its own one, since the model is drawn by the
  // renderer directly and not as a child of the window.
  const POINT3INT kAt = pkWnd->TotalLocation();
  QdUIModelContainer::Instance().RenderModel(kModel, QdRenderer::Instance(), POINT2(kAt.x, kAt.y));
}

void QdActorViewScene::AddToDrawList(const std::string& kModel) { QdUIModelContainer::Instance().AddToDrawList(kModel); }

void QdActorViewScene::PlayAction(const std::string& kModel, const std::string& kAction) {
  if (QdActor* pkCopy = Copy(kModel, false)) pkCopy->ReserveTransitAction(kAction, 0);
}

// Works on the character slot alone; both the figure and the live source must be present,
// otherwise the figure keeps what it wears.
bool QdActorViewScene::CopyEquipment(const std::string& kModel, const Kt::GUID& kSource) {
  QdActor* pkCopy = Copy(kModel, false);
  QdActor* pkSource = LiveActor(kSource);
  if (pkCopy == nullptr || pkSource == nullptr) return false;
  pkCopy->CopyEquipItem(pkSource);
  return true;
}

bool QdActorViewScene::CopyPetAppearance(const std::string& kModel, const Kt::GUID& kPet) {
  auto* pkCopy = dynamic_cast<QdActorPet*>(Copy(kModel, true));
  QdActor* pkSource = LiveActor(kPet);
  // Both ends have to be pets: a GUID that leads to a character is refused before any item is
  // copied.
  if (pkCopy == nullptr || dynamic_cast<QdActorPet*>(pkSource) == nullptr) return false;
  pkCopy->EquipPetItems(pkSource);
  return true;
}

Kt::GUID QdActorViewScene::PlayerActor() const {
  auto* pkActor = dynamic_cast<QdActor*>(Pilots().GetPlayerActor());
  return pkActor != nullptr ? pkActor->GetPilotGuid() : Kt::GUID();
}

Kt::GUID QdActorViewScene::PetOfPlayer(const Kt::GUID& kPlayerPilot) const {
  // A null GUID stands for the local player, whose unit comes straight from the registry. Any
  // other GUID goes through its pilot, and an unknown pilot leaves the unit null, which ends in a
  // null pet GUID.
  const QdPilot* pkPilot = kPlayerPilot.IsNull() ? nullptr : Pilots().FindPilot(kPlayerPilot);
  CUnit* pkUnit = kPlayerPilot.IsNull() ? Pilots().GetPlayerUnit() : pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  // The pet is the item in the player's pet slot; the inventory's own GUID
  // is the player's.
  Kt::GUID kPet;
  // The type test comes before the inventory is touched, so other units never reach the pet slot
  // lookup.
  if (pkUnit == nullptr || pkUnit->UnitType() != UT_PLAYER || pkUnit->GetInven()->GetPetSlotGuid(kPet) != Kt::S_OK) {
    return Kt::GUID();
  }
  return kPet;
}

// The colour lives on the pilot, not on the figure: the value is written to the copy's own pilot
// first and the texture refreshed after it, so the refresh works from the new colour.
void QdActorViewScene::SyncPetColour(const std::string& kModel, const Kt::GUID& kPet) {
  auto* pkCopy = dynamic_cast<QdActorPet*>(Copy(kModel, true));
  QdPilot* pkCopyPilot = pkCopy != nullptr ? pkCopy->GetQdPilot() : nullptr;
  const QdPilot* pkPetPilot = Pilots().FindPilot(kPet);
  if (pkCopyPilot == nullptr || pkPetPilot == nullptr) return;
  pkCopyPilot->SetAbil(QdActorPet::kAbilColor, pkPetPilot->GetAbil(QdActorPet::kAbilColor));
  pkCopy->RefreshColorTexture();
}

// Mode 0 puts the item on the figure; mode 1 takes the preview back by restoring the slot. Any
// other mode changes nothing, yet still answers true, as does mode 1 when the slot is left alone.
// False means only that the figure or the item definition is missing.
bool QdActorViewScene::PreviewEquip(const std::string& kModel, int32_t iItemNo, int32_t iMode) {
  QdActor* pkCopy = Copy(kModel, false);
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  if (pkCopy == nullptr || pkDef == nullptr) return false;
  if (iMode == 0) {
    pkCopy->AddEquipItem(iItemNo, true, QdActor::LOAD_BY_POSITION);
  } else if (iMode == 1) {
    const int32_t iLimit = pkDef->GetAbil(kAbilEquipLimit);
    const int32_t iPosition = PositionOfLimit(iLimit);
    // IsPartAttached takes the limit bit itself while EquipItemByPos takes its position: a limit
    // of 8 is tested as 8 and restored at position 3. Items that name no slot or several slots
    // give -1 and are left as they are.
    if (iPosition >= 0 && pkCopy->IsPartAttached(iLimit)) {
      // What the character really wears there: its cash item over its equipment.
      for (const uint8_t byInventory : {kCashInventory, kEquipInventory}) {
        pkCopy->EquipItemByPos(byInventory, iPosition, true);
      }
    }
  }
  return true;
}

bool QdActorViewScene::PreviewItemColor(const std::string& kModel, int32_t iKind, int32_t iItemNo) {
  QdActor* pkCopy = Copy(kModel, false);
  if (pkCopy == nullptr) return false;
  pkCopy->SetItemColor(iKind, iItemNo, false);
  return true;
}

void QdActorViewScene::EquipAllItems(const std::string& kModel) {
  if (QdActor* pkCopy = Copy(kModel, false)) pkCopy->EquipAllItem();
}
