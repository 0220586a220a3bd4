/*
 * Answers the selection stage's questions about characters, nodes, items and the screen from the
 * client's world, and carries out its changes to the figures. Each call looks its object up again
 * by guid, so no pointer to an actor or pilot is kept between calls. When the world or the object
 * is missing, lookups report false, 0 or null and changes do nothing. The one thing stored here is
 * the base item table, which is rebuilt whenever it is asked for.
 */
#include "client/features/login/SelectStageWorld.h"

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/script/actor/lwPilotManMethods.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr uint8_t kRenameFlag = 0x4;
constexpr uint8_t kCombineFlag = 0x8;
constexpr uint32_t kNameCharacterKind = 1;
constexpr uint16_t kAbilElement = 5;
constexpr uint16_t kAbilItemCategory = 5002;
constexpr uint16_t kAbilItemGenderMask = 5005;
constexpr bool kEquipAsDefault = true;
constexpr int32_t kEquipLoadType = 2;
// The cash equipment first, then the equipment.
constexpr int32_t kPreviewInventories[] = {11, 7};
constexpr int32_t kHairLimit = 2;  // the hair part
constexpr float kProjectionTolerance = 0.00001f;
constexpr int32_t kPreviewedPositions[] = {20, 21, 22, 3, 24, 23, 6, 7, 27, 4};

// The world can hold objects of other kinds under a guid; the cast turns those into null, just
// like a missing world.
QdActor* ActorOf(const Kt::GUID& kGuid) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? dynamic_cast<QdActor*>(pkWorld->FindObject(kGuid)) : nullptr;
}

QdPilot* PilotOf(const Kt::GUID& kGuid) { return Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid); }

}  // namespace

// Passes on just the rename and combine bits. The windows test the same value 0x4 in byStateFlags,
// so the two must stay equal.
uint8_t StageStateFlags(const QdPlayer& kPlayer) {
  uint8_t byFlags = 0;
  if (kPlayer.HasFlagBits(kRenameFlag)) byFlags |= kRenameFlag;
  if (kPlayer.HasFlagBits(kCombineFlag)) byFlags |= kCombineFlag;
  return byFlags;
}

bool SelectStageWorld::HasWorld() const { return QdWorld::GetWorld() != nullptr; }

bool SelectStageWorld::FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const {
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
  if (pkPilot == nullptr) return false;
  // Clears what an earlier lookup left in kOut; when the pilot isn't found, kOut is left as it
  // was.
  kOut = SSelectCharacter();
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(pkPilot->GetUnit());
  // A pilot whose unit is no player still counts as found. Its state flags and play time keep
  // their defaults, so callers that need a player must check bPlayer too.
  kOut.bPlayer = pkPlayer != nullptr;
  kOut.kName = pkPilot->GetName();
  kOut.iLevel = pkPilot->GetAbil(1);
  kOut.iClass = pkPilot->GetAbil(2);
  kOut.iGender = pkPilot->GetAbil(3);
  kOut.iElement = pkPilot->GetAbil(5);
  // Needs iClass, so it has to come after the class is read.
  kOut.iBaseClass = pkPilot->GetBaseClassID(kOut.iClass);
  kOut.iClassCode = pkPilot->GetAbil(4009);
  kOut.iRecentMap = pkPilot->GetAbil(114);
  kOut.iRecordedMap = pkPilot->GetAbil(115);
  if (pkPlayer != nullptr) {
    kOut.byStateFlags = StageStateFlags(*pkPlayer);
    kOut.llPlayTime = pkPlayer->GetTotalPlayTime();
  }
  return true;
}

bool SelectStageWorld::FindNode(const std::string& kName, SpawnPosition& kOut) const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(NiFixedString(kName.c_str())) : nullptr;
  if (pkNode == nullptr) return false;
  // The world position is taken, not the one relative to the parent node, because actors are
  // placed in world coordinates.
  const NiPoint3& kAt = pkNode->GetWorldTranslate();
  kOut = {kAt.x, kAt.y, kAt.z};
  return true;
}

bool SelectStageWorld::PlaceActorOnFloor(const Kt::GUID& kGuid, const SpawnPosition& kAbove) {
  QdActor* pkActor = ActorOf(kGuid);
  if (pkActor == nullptr) return false;
  NiPoint3 kAt(kAbove[0], kAbove[1], kAbove[2]);
  NiPoint3 kFloor;
  // Without a floor at that place the actor is put at the given position itself.
  if (QdWorldServices::Get().FindFloor(kAt, kFloor)) kAt = kFloor;
  pkActor->SetPosition(kAt);
  return true;
}

bool SelectStageWorld::IsActor(const Kt::GUID& kGuid) const { return ActorOf(kGuid) != nullptr; }

void SelectStageWorld::RemoveObject(const Kt::GUID& kGuid) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveObject(kGuid, false);
}

void SelectStageWorld::Rename(const Kt::GUID& kGuid, const std::wstring& kName) {
  QdActor* pkActor = ActorOf(kGuid);
  // Both the actor and its pilot are needed: the pilot holds the name, the actor shows it.
  QdPilot* pkPilot = pkActor != nullptr ? PilotOf(kGuid) : nullptr;
  if (pkPilot == nullptr || pkPilot->GetUnit() == nullptr) return;
  pkPilot->SetName(kName);
  // Clearing the flag makes StageStateFlags stop reporting the rename, so the cards lose their
  // rename state when next filled. The actor's shown name is updated last, once the pilot has the
  // new one.
  if (auto* pkPlayer = dynamic_cast<QdPlayer*>(pkPilot->GetUnit())) pkPlayer->SetFlagBits(kRenameFlag, false);
  pkActor->UpdateName(std::wstring());
}

std::wstring SelectStageWorld::MapName(int32_t iMap) const { return BuildValueText(iMap); }

bool SelectStageWorld::IsNameFiltered(const std::wstring& kName) const {
  // The word filter works on a copy, so the character check below still sees the name as it was
  // typed. That check runs only when no word was found.
  std::wstring kChecked = kName;
  const bool bWord = QdCilentFilterString::Instance().Filter(
      kChecked, false, Kt::QdFilterString::kBadWords | Kt::QdFilterString::kBlockNickNames);
  return bWord || Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kNameCharacterKind, kName);
}

// A colour item colours the hair part.
void SelectStageWorld::ColorHair(const Kt::GUID& kActor, int32_t iItemNo) {
  if (QdActor* pkActor = ActorOf(kActor)) pkActor->SetItemColor(kHairLimit, iItemNo, kEquipAsDefault);
}

void SelectStageWorld::EquipItem(const Kt::GUID& kActor, int32_t iItemNo) {
  if (QdActor* pkActor = ActorOf(kActor)) pkActor->AddEquipItem(iItemNo, kEquipAsDefault, kEquipLoadType);
}

int32_t SelectStageWorld::WornItem(const Kt::GUID& kActor, uint32_t uiPositionBit) const {
  QdActor* pkActor = ActorOf(kActor);
  // The result is 0 both when there is no actor and when nothing is worn at the position.
  IActorItemModel* pkPart = pkActor != nullptr ? pkActor->GetPart(static_cast<int32_t>(uiPositionBit)) : nullptr;
  return pkPart != nullptr ? pkPart->GetItemNo() : 0;
}

// Each tried-on part comes off, with its effects: the position shows what
// the unit wears there, or its default part.
void SelectStageWorld::ClearTestParts(const Kt::GUID& kActor) {
  QdActor* pkActor = ActorOf(kActor);
  if (pkActor == nullptr) return;
  // Goes through all ten positions in both inventories, 20 calls in all, without asking first
  // whether something was tried on there.
  for (int32_t iInventory : kPreviewInventories) {
    for (int32_t iPosition : kPreviewedPositions) {
      pkActor->UnequipItem(iInventory, iPosition, 0, kEquipLoadType, false, true);
    }
  }
}

void SelectStageWorld::SetElement(const Kt::GUID& kActor, int32_t iElement) {
  if (QdPilot* pkPilot = PilotOf(kActor)) pkPilot->SetAbil(kAbilElement, iElement);
}

// A row of the table: a value the stage does not read, the default
// category, the sequence number, the set number, then the icon path.
const CONT_BASE_ITEM_ROW* SelectStageWorld::BaseItemTable() const {
  // The returned pointer is to this member, so the next call clears the rows an earlier caller may
  // still be reading. Finish with the table before asking for it again.
  m_kBaseItems.clear();
  for (const auto& [kKey, kRow] : Kt::TSingleton<CTableDataManager>::Instance().Table<35>()) {
    m_kBaseItems[kKey.key] = SBaseItemRow{kRow.f1[1], kRow.f1[2], kRow.f1[3], kRow.f5};
  }
  return &m_kBaseItems;
}

bool SelectStageWorld::ItemCategory(int32_t iItemNo, int32_t& iCategory, int32_t& iGenderMask) const {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  // Without a definition both outputs keep their values, so check the result before using them.
  if (pkDef == nullptr) return false;
  iCategory = pkDef->GetAbil(kAbilItemCategory);
  iGenderMask = pkDef->GetAbil(kAbilItemGenderMask);
  return true;
}

// Viewport fractions of the world camera, y counted from the bottom.
bool SelectStageWorld::ProjectToScreen(const SpawnPosition& kPosition, int32_t& iX, int32_t& iY) const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCameraMan().GetCamera() : nullptr;
  QdRenderer* pkRenderer = QdRenderer::Instance();
  float fX = 0.0f;
  float fY = 0.0f;
  // The screen position is written only when the projection succeeds; on false iX and iY are
  // unchanged.
  if (pkCamera == nullptr || pkRenderer == nullptr ||
      !pkCamera->ProjectWorldPoint(NiPoint3(kPosition[0], kPosition[1], kPosition[2]), fX, fY, kProjectionTolerance)) {
    return false;
  }
  iX = static_cast<int32_t>(static_cast<float>(pkRenderer->GetTargetWidth()) * fX);
  // Screen rows count from the top, so the fraction is turned over: at a height of 1080, a point a
  // quarter up from the bottom (0.25) lands on row 810. The fraction of a pixel is cut off.
  iY = static_cast<int32_t>(static_cast<float>(pkRenderer->GetTargetHeight()) * (1.0f - fY));
  return true;
}

bool SelectStageWorld::JumpingEvent(int32_t& iEventNo, int32_t& iClass) const {
  const QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // With no jumping event in use, neither the event number nor the class is written.
  if (!kPilots.GetUseJumpingEvent()) return false;
  iEventNo = kPilots.GetJumpingEventNo();
  iClass = lwPilotManMethods::SelectedJumpingClass();
  return true;
}

float SelectStageWorld::WorldTime() const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // Without a world the time reads 0, the same as in a world whose clock hasn't advanced.
  return pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
}
