/*
 * Finds the drop boxes near a point that the player's options let him pick up, and runs the
 * pick-up script of one box at a time. The search hands out pilot GUIDs and not pointers, so
 * PickUpDropBox looks its box up in the world and does nothing when it is no longer there.
 * InstallClientPickUp puts both functions into the actor services and the script caller into the
 * world-object seams.
 */
#include "client/app/QdClientPickUp.h"

#include <string>

#include "client/actor/ActorServices.h"
#include "client/actor/QdPilot.h"
#include "client/script/EtcConfigFlags.h"
#include "client/script/ScriptCall.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwDropBox.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "platform/physics/NxShape.h"

namespace {

// The groups mask of the boxes' picking volumes (group 4); the scan takes at
// most this many.
constexpr uint32_t kDropBoxGroups = 16;
constexpr uint32_t kMostBoxes = 100;
// Seconds after its drop at which a box of another player (one that is not
// opaque) may be asked for.
constexpr float kOthersBoxWait = 10.0f;

// The player's pick-up options: a box of a kind whose switch is off is left
// lying.
bool KindIsPickedUp(const QdDropBox& kBox) {
  // A box that counts as several kinds needs the switch of each; one that is none of the four
  // passes whatever the switches say.
  if (kBox.IsMoney() && !g_bAutoItemMoney) return false;
  if (kBox.IsItemTypeMask2() && !g_bAutoItemEquip) return false;
  if (kBox.IsItemTypeMask4() && !g_bAutoItemConsume) return false;
  return !kBox.IsOtherItem() || g_bAutoItemEtc;
}

bool MayBeAskedFor(const QdDropBox& kBox, float fNow) {
  // A box that is not opaque, dropped at 95.0, is refused at 100.0 (5.0 < 10.0) and passes this
  // test from 105.0 on; an opaque box skips the wait.
  if (!kBox.IsOpaque() && fNow - kBox.GetDropTime() < kOthersBoxWait) return false;
  // The pilot is tested here because DropBoxesAround reads its GUID without a test of its own.
  return kBox.GetBoxState() == QdDropBox::BOX_IDLE && KindIsPickedUp(kBox) && kBox.GetPilot() != nullptr;
}

bool CallObjectScript(const std::string& kFunction, QdIWorldObject* pkObject) {
  // The script gets a wrapper that fits the object's class; an object that is neither a box nor an
  // actor gives false with no script called.
  if (auto* pkBox = dynamic_cast<QdDropBox*>(pkObject)) return CallScriptBool(kFunction.c_str(), lwDropBox(pkBox));
  auto* pkActor = dynamic_cast<IActionActor*>(pkObject);
  return pkActor != nullptr && CallScriptBool(kFunction.c_str(), lwActor(pkActor));
}

}  // namespace

std::vector<Kt::GUID> DropBoxesAround(const NiPoint3& kPoint, float fRadius) {
  std::vector<Kt::GUID> kBoxes;
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return kBoxes;
  NxShape* apkShapes[kMostBoxes] = {};
  const NxSphere kSphere{NxVec3(kPoint.x, kPoint.y, kPoint.z), fRadius};
  const uint32_t uiCount =
      pkWorld->OverlapSphereShapes(kSphere, NX_DYNAMIC_SHAPES, kMostBoxes, apkShapes, nullptr, kDropBoxGroups);
  for (uint32_t i = 0; i < uiCount && i < kMostBoxes; ++i) {
    // The user data is an untyped pointer, so shapes of this group must hold a QdIWorldObject
    // there; null and other kinds of object drop out at the dynamic_cast.
    const auto* pkBox = dynamic_cast<const QdDropBox*>(static_cast<QdIWorldObject*>(apkShapes[i]->userData));
    if (pkBox != nullptr && MayBeAskedFor(*pkBox, pkWorld->GetAccumTime())) kBoxes.push_back(pkBox->GetPilot()->GetGuid());
  }
  return kBoxes;
}

void PickUpDropBox(const Kt::GUID& kBox, const Kt::GUID& kRequester) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  auto* pkDropBox = pkWorld != nullptr ? dynamic_cast<QdDropBox*>(pkWorld->FindObject(kBox)) : nullptr;
  if (pkDropBox == nullptr) return;
  // The requester is on the box only while the script runs; the empty GUID afterwards keeps it
  // from being taken for the requester of a later run.
  pkDropBox->SetRequesterGuid(kRequester);
  pkDropBox->CallPickupScript();
  pkDropBox->SetRequesterGuid(Kt::GUID());
}

void InstallClientPickUp() {
  ActorServices& kServices = ActorServices::Get();
  kServices.dropBoxesAround = DropBoxesAround;
  kServices.pickUpDropBox = PickUpDropBox;
  worldobject::Seams().callObjectScript = CallObjectScript;
}
