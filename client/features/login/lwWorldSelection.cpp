#include "client/features/login/lwWorldSelection.h"

#include <cstdint>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdOption.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/SelectStageWorld.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

constexpr uint32_t kMaxCount = 0x7FFFFFFF;
constexpr size_t kReadyItemBytes = 89;
constexpr size_t kPremiumBytes = 36;  // service number, start and end time
constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilSlot = 283;
constexpr float kStandHeight = 25.0f;
constexpr int32_t kPlayerKind = 1;

// The account's premium service, set up for its number until its end
// time: the scripts hear the seconds left (0 without a service).
void RemindPremium(const std::vector<uint8_t>& kRecord) {
  Kt::Stream kFields;
  kFields.Push(kRecord.data(), kRecord.size());
  uint32_t uiServiceNo = 0;
  Kt::TimeStamp kStart;
  Kt::TimeStamp kEnd;
  kFields.Pop(uiServiceNo);
  kFields.Pop(kStart);
  kFields.Pop(kEnd);
  QdPremiumService kService;
  Kt::Stream kNoPlayerData;
  kService.Set(static_cast<int32_t>(uiServiceNo), kNoPlayerData);
  kService.SetEndDate(kEnd);
  CallScript("PremiumReminAlram", static_cast<float>(kService.GetRemainSec()));
}

// The option word, the premium service and the event pair.
void ReadAccountRecords(Kt::Stream& kPacket) {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  uint16_t usOption = 0;
  if (kPacket.Pop(usOption)) QdOption::Instance().SetLevelRank((usOption & 1) != 0);
  uint8_t byPremium = 0;
  std::vector<uint8_t> kPremium(kPremiumBytes, 0);
  if (kPacket.Pop(byPremium) && byPremium == 1 && !kPacket.Pop(kPremium.data(), kPremium.size())) {
    kPremium.assign(kPremiumBytes, 0);
  }
  kPilots.SetPremiumRecord(kPremium);
  RemindPremium(kPremium);
  uint8_t byEvent = 0;
  uint32_t auiEvent[2] = {0, 0};
  if (kPacket.Pop(byEvent) && byEvent == 1 && !kPacket.Pop(auiEvent)) auiEvent[0] = auiEvent[1] = 0;
  kPilots.SetJumpingEvent(static_cast<int32_t>(auiEvent[0]), static_cast<int32_t>(auiEvent[1]));
}

QdSelectStage::SReadyCharacter ReadyCharacterOf(const QdPlayer& kPlayer) {
  QdSelectStage::SReadyCharacter kCharacter;
  kCharacter.kGuid = kPlayer.GetID();
  kCharacter.sLevel = static_cast<int16_t>(kPlayer.GetAbil(kAbilLevel));
  kCharacter.iStoredSlot = kPlayer.GetAbil(kAbilSlot);
  kCharacter.byStateFlags = StageStateFlags(kPlayer);
  return kCharacter;
}

// The character's slot number on the stage, else among the waiting slots.
int32_t StageSlotNumberOf(const QdSelectStage& kStage, const Kt::GUID& kGuid) {
  const int32_t iSpawn = kStage.GetSpawnSlot(kGuid);
  if (iSpawn > 0) return iSpawn;
  for (int32_t iNumber = 1; iNumber <= QdSelectStage::kBaseSlots; ++iNumber) {
    if (kStage.GetWaitingActor(iNumber) == kGuid) return iNumber;
  }
  return -1;
}

// A character the stage holds, on the stage or waiting, stands on the spawn
// node of its slot number, wearing its items. A waiting character has no
// spawn slot; at the origin the world would move it to a spawn point the
// stage's map lacks, with an error, and it would stand in the middle of
// the stage before the character list, one waiting character on another.
void StandOnStage(QdWorld& kWorld, CUnit& kUnit, const std::vector<SReadyItem>& kItems) {
  QdSelectStage& kStage = QdSelectStage::Instance();
  const SpawnPosition kSlot = kStage.GetSpawnNodePos(StageSlotNumberOf(kStage, kUnit.GetID()));
  kUnit.SetPos(POINT3(kSlot[0], kSlot[1], kSlot[2]));
  auto* pkActor = dynamic_cast<QdActor*>(kWorld.AddUnit(&kUnit, nullptr, 0.0f));
  if (pkActor == nullptr) return;
  pkActor->FreeMove(true);
  pkActor->SetPosition(NiPoint3(kSlot[0], kSlot[1], kSlot[2] + kStandHeight));
  pkActor->SetObjectKind(kPlayerKind);
  WearReadyItems(kUnit, pkActor, kItems);
  pkActor->UpdateName(std::wstring());
}

}  // namespace

bool ReadReadyItems(Kt::Stream& kPacket, std::vector<SReadyItem>& kItems) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kReadyItemBytes, kMaxCount)) {
    NiLogger(8, "[lwWorld] Recv_AddReadyCharacter: the worn items do not fit the packet\n");
    return false;
  }
  kItems.reserve(kItems.size() + uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    SReadyItem kItem;
    uint8_t abyTimeStamp[16];
    if (!kPacket.Pop(kItem.kItem) || !kPacket.Pop(kItem.kOwner) || !kPacket.Pop(kItem.byKind) ||
        !kPacket.Pop(kItem.bySlot) || !kPacket.Pop(kItem.iItemNo) || !kPacket.Pop(kItem.usCount) ||
        !kPacket.Pop(kItem.kEnchant) || !kPacket.Pop(kItem.byState) || !kPacket.Pop(abyTimeStamp)) {
      NiLogger(8, "[lwWorld] Recv_AddReadyCharacter: a worn item cannot be read\n");
      return false;
    }
    kItems.push_back(kItem);
  }
  return true;
}

void WearReadyItems(CUnit& kOwner, QdActor* pkActor, const std::vector<SReadyItem>& kItems) {
  for (const SReadyItem& kReady : kItems) {
    if (kReady.kOwner != kOwner.GetID()) continue;
    QdBase_Item kItem;
    kItem.Guid(kReady.kItem);
    kItem.SetItemNo(kReady.iItemNo);
    kItem.SetCount(kReady.usCount);
    kItem.SetEnchantInfo(kReady.kEnchant);
    kItem.State(kReady.byState);
    if (kOwner.GetInven()->SetItemDirect(kItem, SItemPos(kReady.byKind, kReady.bySlot)) != Kt::S_OK) continue;
    if (pkActor != nullptr) pkActor->EquipItemByPos(kReady.byKind, kReady.bySlot, true);
  }
}

void RecvAddReadyCharacter(QdWorld& kWorld, Kt::Stream& kPacket) {
  // The character list comes on the selection stage: no ground is current.
  g_kNowGroundKey.Clear();
  UNIT_PTR_ARRAY kCharacters;
  kCharacters.ReadFromPacket(kPacket, false);
  std::vector<SReadyItem> kItems;
  if (ReadReadyItems(kPacket, kItems)) ReadAccountRecords(kPacket);
  std::vector<QdSelectStage::SReadyCharacter> kReady;
  for (const tagUNIT_PTR_HELPER& kEntry : kCharacters) {
    if (const auto* pkPlayer = dynamic_cast<const QdPlayer*>(kEntry.m_pkUnit)) kReady.push_back(ReadyCharacterOf(*pkPlayer));
  }
  QdSelectStage& kStage = QdSelectStage::Instance();
  kStage.FillFromCharacterList(kReady);
  for (auto kEntry = kCharacters.begin(); kEntry != kCharacters.end();) {
    CUnit* pkUnit = kEntry->m_pkUnit;
    const Kt::GUID kGuid = pkUnit != nullptr ? pkUnit->GetID() : Kt::GUID();
    if (pkUnit == nullptr || !kStage.HoldsCharacter(kGuid)) {
      ++kEntry;
      continue;
    }
    StandOnStage(kWorld, *pkUnit, kItems);
    // A pilot that took the unit keeps it, placed or not; a unit no pilot
    // took goes back with the list.
    const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
    if (pkPilot != nullptr && pkPilot->GetUnit() == pkUnit) {
      kEntry->m_bAutoRelease = false;
      kEntry = kCharacters.Detach(kEntry);
    } else {
      ++kEntry;
    }
  }
}

lwSelectStage World_SetSelectStage(lwWorld&, bool bKeep) { return lwSelectStage::Make(bKeep); }

void World_Recv_AddReadyCharacter(lwWorld& kWorld, lwPacket kPacket) {
  QdWorld* pkWorld = kWorld.World();
  if (pkWorld != nullptr && kPacket.GetPacket() != nullptr) RecvAddReadyCharacter(*pkWorld, *kPacket.GetPacket());
}

void RegisterWorldSelectionMethods(lua_State* L) {
  lua_tinker::AddRawMethod<lwWorld>(L, "SetSelectStage", &lua_tinker::FreeMethod<&World_SetSelectStage>::Call);
  lua_tinker::AddRawMethod<lwWorld>(L, "Recv_AddReadyCharacter",
                                    &lua_tinker::FreeMethod<&World_Recv_AddReadyCharacter>::Call);
}
