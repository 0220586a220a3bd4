// What the window scripts read of the loaded world and the player's actor.
#include <functional>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/net/HandlerNumbers.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/home/QdHome.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/QdHouse.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "rules/player/QdMyHome.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kHeldToolPart = 64;

// The slot is a function-local static, so it is constructed on first use and can be filled during
// static initialisation of another source file.
std::function<int32_t()>& PvPGameModeFn() {
  static std::function<int32_t()> s_fnMode;
  return s_fnMode;
}

// A point of the loaded world through its current camera.
UIScreenPoint ProjectWithWorldCamera(QdWorld& kWorld, const NiPoint3& kPoint, float& x, float& y) {
  const NiCamera* pkCamera = kWorld.GetCameraMan().GetCamera();
  // A missing camera and a failed projection are both reported as Hidden; the callers reserve
  // Missing for a target that cannot be found.
  if (pkCamera == nullptr || !pkCamera->ProjectWorldPoint(kPoint, x, y)) return UIScreenPoint::Hidden;
  return UIScreenPoint::Shown;
}

}  // namespace

int32_t QdClientUIScriptServices::GroundAttr() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // 0 stands for no loaded world.
  return pkWorld != nullptr ? pkWorld->GetAttr() : 0;
}

int32_t QdClientUIScriptServices::ShineStoneCount() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // -1 means no world is loaded, which keeps it apart from a loaded world with a count of 0.
  return pkWorld != nullptr ? static_cast<int32_t>(pkWorld->GetShineStoneCount()) : -1;
}

bool QdClientUIScriptServices::WorldHasMiniMapImage() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // False covers both no world and a world whose settings name no image.
  return pkWorld != nullptr && !pkWorld->GetFileSettings().GetMiniMapImage().empty();
}

// The height comes back through the reference, so a height of 0 can be told from having no world,
// which returns false.
bool QdClientUIScriptServices::CurrentMiniMapHeight(int32_t& iHeight) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  iHeight = pkWorld->GetFileSettings().GetMiniMapH();
  return true;
}

// A house interior takes the item through its home, which it must have; a
// house town through the player's house.
bool QdClientUIScriptServices::DropBagItemInHouse(const SItemPos& kPosition) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld != nullptr && pkWorld->IsGroundAttr(homeitems::kHouseGround)) {
    QdHome* pkHome = pkWorld->GetHome();
    // On house ground without a home object the request still goes to a static QdHome function,
    // which decides the result instead of the town path being tried.
    return pkHome != nullptr ? pkHome->DropBagItem(kPosition) : QdHome::DropBagItemWithoutHome(kPosition);
  }
  // Reached for every other ground, and also when no world is loaded.
  return QdHouse::UseBagItemInTown(kPosition);
}

// The return value says whether there is a home at all; bOwn says whose it is and is written only
// when the result is true.
bool QdClientUIScriptServices::CurrentHome(bool& bOwn) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  const QdHome* pkHome = pkWorld != nullptr ? pkWorld->GetHome() : nullptr;
  if (pkHome == nullptr) return false;
  bOwn = pkHome->IsMyHome();
  return true;
}

bool QdClientUIScriptServices::HomeHouseItem(int32_t& iItemNo) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  const QdHome* pkHome = pkWorld != nullptr ? pkWorld->GetHome() : nullptr;
  // The chain world, home, house data may break at any link, and each step passes null on, so the
  // single test below covers them all.
  const QdMyHome* pkHouse = pkHome != nullptr ? pkHome->GetMyHome() : nullptr;
  if (pkHouse == nullptr) return false;
  iItemNo = pkHouse->GetPartItem(homeitems::kHouseItemPosition);
  return true;
}

// Checks the unit type only and does not compare the actor with the local player's, so an actor of
// that type qualifies whoever controls it.
bool QdClientUIScriptServices::PlayerActorPosition(IActionActor* pkActor, NiPoint3& kPosition) {
  if (pkActor == nullptr || !pkActor->IsUnitType(UT_PLAYER)) return false;
  kPosition = pkActor->GetPos();
  return true;
}

bool QdClientUIScriptServices::PlayerActorPos(NiPoint3& kPosition) {
  // The cast also turns a missing player actor into null, so one test handles both cases here and
  // in the functions below.
  const auto* pkActor = dynamic_cast<const QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  if (pkActor == nullptr) return false;
  kPosition = pkActor->GetPos();
  return true;
}

bool QdClientUIScriptServices::WorldActorPos(const Kt::GUID& kGuid, NiPoint3& kPosition) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // The GUID may belong to a world object that is not an actor; the cast then gives null and the
  // caller gets false with kPosition unchanged.
  const auto* pkActor = pkWorld != nullptr ? dynamic_cast<const QdActor*>(pkWorld->FindObject(kGuid)) : nullptr;
  if (pkActor == nullptr) return false;
  kPosition = pkActor->GetPos();
  return true;
}

IActionActor* QdClientUIScriptServices::PlayerActionActor() {
  return dynamic_cast<IActionActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
}

// Returns the actor only while it has a current action, so a null result may mean either an idle
// player or no actor.
IActionActor* QdClientUIScriptServices::PlayerActorInAction() {
  IActionActor* pkActor = PlayerActionActor();
  return pkActor != nullptr && pkActor->GetAction() != nullptr ? pkActor : nullptr;
}

// The pet is reached through the player's actor; without a player, without a pet, or with a pet
// that does not implement IActionActor the result is null.
IActionActor* QdClientUIScriptServices::PlayerPetActor() {
  const auto* pkPlayer = dynamic_cast<const QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  return pkPlayer != nullptr ? dynamic_cast<IActionActor*>(pkPlayer->GetPetActor()) : nullptr;
}

// The actor keeps its trigger by address: only a trigger of the world in
// place counts.
QdTrigger* QdClientUIScriptServices::PlayerTrigger() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  const auto* pkActor = dynamic_cast<const QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  QdTrigger* pkTrigger = pkActor != nullptr ? pkActor->GetCurrentTrigger() : nullptr;
  // The world is asked about the address before it is handed out, since a trigger kept from an
  // earlier world must not reach the scripts. A null trigger gives null whichever way the test
  // goes.
  return pkWorld != nullptr && pkWorld->IsTrigger(pkTrigger) ? pkTrigger : nullptr;
}

// A tool is held as the weapon is: the model worn at the weapon's part.
int32_t QdClientUIScriptServices::PlayerHeldToolNo() {
  const auto* pkActor = dynamic_cast<const QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  const IActorItemModel* pkTool = pkActor != nullptr ? pkActor->GetPart(kHeldToolPart) : nullptr;
  // 0 is returned when no model is worn at that part or there is no player actor.
  return pkTool != nullptr ? pkTool->GetItemNo() : 0;
}

bool QdClientUIScriptServices::StartPlayerSkill(int32_t iSkillNo) {
  auto* pkActor = dynamic_cast<QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  // The skill table returns a base definition; only an entry that is a CSkillDef has the action
  // name used below.
  const auto* pkSkill = dynamic_cast<const CSkillDef*>(SkillDef(iSkillNo));
  if (pkActor == nullptr || pkSkill == nullptr) return false;
  // True means that a transition was reserved, not that the action has started to play. MB
  // converts the name to the narrow text the actor expects.
  return pkActor->ReserveTransitAction(MB(pkSkill->GetActionName()), 0) != nullptr;
}

// A world object alone is not enough: its scene root must exist too, the same condition
// MapNodeScreenPoint needs before it can search for a node.
bool QdClientUIScriptServices::HasMap() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->GetSceneRoot() != nullptr;
}

UIScreenPoint QdClientUIScriptServices::MapNodeScreenPoint(const std::string& kNode, float& x, float& y) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  const NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(kNode.c_str()) : nullptr;
  // A found node proves that the world pointer is valid, because the search began from it. That is
  // why pkWorld can be dereferenced on the next line without another test.
  if (pkNode == nullptr) return UIScreenPoint::Missing;
  return ProjectWithWorldCamera(*pkWorld, pkNode->GetWorldTranslate(), x, y);
}

UIScreenPoint QdClientUIScriptServices::OwnerScreenPoint(const Kt::GUID& kOwner, float& x, float& y) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kOwner);
  // A pilot may exist without an object in the world, and then there is no position to project and
  // the answer is Missing.
  const QdIWorldObject* pkObject = pkPilot != nullptr ? pkPilot->GetWorldObject() : nullptr;
  if (pkWorld == nullptr || pkObject == nullptr) return UIScreenPoint::Missing;
  return ProjectWithWorldCamera(*pkWorld, pkObject->GetWorldTranslate(), x, y);
}

UIScreenPoint QdClientUIScriptServices::MyActorNodeScreenPoint(const std::string& kNode, float& x, float& y) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return UIScreenPoint::Missing;
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  QdIWorldObject* pkActor = kPilots.GetPlayerActor();
  // On the character select map there may be no player actor yet, so the actor selected on the
  // stage stands in. On other maps a missing player actor leads to Missing.
  if (pkActor == nullptr && pkWorld->GetID() == kCharacterSelectMap) {
    pkActor = kPilots.FindActor(QdSelectStage::Instance().GetSelectedActor());
  }
  NiAVObject* pkRoot = pkActor != nullptr ? pkActor->GetNIFRoot() : nullptr;
  const NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(kNode.c_str()) : nullptr;
  if (pkNode == nullptr) return UIScreenPoint::Missing;
  NiCamera* pkCamera = pkWorld->GetCameraMan().GetCamera();
  // Tested here although ProjectWithWorldCamera tests again, because the two camera steps below
  // need a camera.
  if (pkCamera == nullptr) return UIScreenPoint::Hidden;
  QdWorld::AdjustCameraAspectRatio(pkCamera);
  // The aspect ratio is adjusted and the camera updated before projecting, so x and y are computed
  // from its current values. MapNodeScreenPoint and OwnerScreenPoint project without this step.
  pkCamera->Update(0.0f, true);
  return ProjectWithWorldCamera(*pkWorld, pkNode->GetWorldTranslate(), x, y);
}

// The big-map key toggles the progress map of a map that has one instead.
bool QdClientUIScriptServices::ShowProgressMap() { return QdProgressMap::Get().Toggle(1); }

// Events running, queued or waiting for their start block the player's
// requests.
bool QdClientUIScriptServices::EventScriptBlocking() {
  const QdIEventScriptSystem* pkEvents = QdIEventScriptSystem::Get();
  // With no event system there is nothing to block, so the answer is false.
  return pkEvents != nullptr && pkEvents->IsNowActivate();
}

void QdClientUIScriptServices::PopSavedQuestInfoAll() {
  // Asks the loaded world to refresh its NPC quest information; without a world the request is
  // lost.
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RefreshNpcQuestInfo();
}

// 0 is the answer when no contents object is set.
int32_t QdClientUIScriptServices::ContentGameType() { return g_pkContents != nullptr ? g_pkContents->GetType() : 0; }

// 0 is also the answer before a mode function is installed, so a caller cannot tell that from a
// function that returned 0.
int32_t QdClientUIScriptServices::PvPGameMode() { return PvPGameModeFn() ? PvPGameModeFn()() : 0; }

void QdClientUIScriptServices::InstallPvPGameMode(std::function<int32_t()> fnMode) {
  PvPGameModeFn() = std::move(fnMode);
}

// The check reports whether the slot holds a callable, so installing an empty function counts as
// not installed.
NEUTRAL_HOOK(QdClientUIScriptServices, InstallPvPGameMode, [] { return static_cast<bool>(PvPGameModeFn()); });
