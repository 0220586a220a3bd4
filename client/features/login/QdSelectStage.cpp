/*
 * Keeps two maps from slot index to character key, one for characters standing on spawn nodes and
 * one for those that wait for a decision, along with the current selection. FillFromCharacterList
 * empties and rebuilds both maps, and the placing, selecting and removing methods then work on the
 * result. Slot numbers count from 1, while map keys and the selected slot count from 0, so the
 * code converts between them at each crossing. Scene work goes through the world binding, which
 * can be null and is tested before use, and window updates go through script calls.
 */
#include "client/features/login/QdSelectStage.h"

#include <cwchar>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/login/LoginPackets.h"
#include "client/script/QdBaseItemSet.h"
#include "client/script/ScriptCall.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int kStageAssertChannel = 16;
constexpr wchar_t kSpawnNodePattern[] = L"char_root_select_#IDX#";
constexpr int32_t kCreateNewRaceLevel = 19;
// State flags of a character that waits for a decision after a realm combine.
constexpr uint8_t kWaitingStateBits = 0x4 | 0x8;

// Number 1 reads key 0. A missing key and a key whose own GUID is null both give a null GUID, so a
// caller cannot tell an empty slot from one held without a character.
Kt::GUID SlotGuid(const QdSelectStage::CONT_SLOT& kSlots, int32_t iSlotNumber) {
  const auto kFound = kSlots.find(iSlotNumber - 1);
  return kFound == kSlots.end() ? Kt::GUID() : kFound->second.kGuid;
}

std::string SpawnNodeName(int32_t iSlotNumber) {
  wchar_t acNumber[16] = {};
  // Padded to at least two digits: slot 3 becomes "03" and the node name "char_root_select_03".
  std::swprintf(acNumber, 16, L"%02d", iSlotNumber);
  std::wstring kName = kSpawnNodePattern;
  const std::wstring kMark = L"#IDX#";
  for (size_t uiAt = kName.find(kMark); uiAt != std::wstring::npos; uiAt = kName.find(kMark, uiAt)) {
    kName.replace(uiAt, kMark.size(), acNumber);
  }
  return MB(kName);
}

bool IsNewRaceClass(int32_t iBaseClass) { return iBaseClass == 51 || iBaseClass == 52; }

}  // namespace

QdSelectStage& QdSelectStage::Instance() { return Kt::TSingleton<QdSelectStage>::Instance(); }

QdSelectStage::QdSelectStage() = default;

QdSelectStage::~QdSelectStage() { Release(); }

// Fails without a world binding, so a true result also proves that m_pkWorld is set. Several
// creation methods rely on this and use the pointer without a test of their own.
bool QdSelectStage::FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const {
  return m_pkWorld && m_pkWorld->FindCharacter(kGuid, kOut);
}

int32_t QdSelectStage::NewActorClass() const {
  SSelectCharacter kCharacter;
  return FindCharacter(m_kNewActor, kCharacter) ? kCharacter.iClass : 0;
}

void QdSelectStage::Clear() {
  m_kSpawnSlots.clear();
  m_kWaitingSlots.clear();
  m_kNewActor.Clear();
  m_kSelectedGuid.Clear();
}

void QdSelectStage::Release() {
  m_kBaseItemSets.clear();
  Clear();
}

void QdSelectStage::SetNewActor(const Kt::GUID& kActor) {
  if (kActor.IsNull()) NiLogger(kStageAssertChannel, "[ASSERT](%s-%d) pkActor\n", "QdSelectStage::SetNewActor", __LINE__);
  m_kNewActor = kActor;
}

bool QdSelectStage::AddSlot(const SSelectCharKey& kKey, bool bWaiting) {
  CONT_SLOT& kSlots = bWaiting ? m_kWaitingSlots : m_kSpawnSlots;
  // The map key is taken from the key's own iSlot, so the two agree. emplace does not overwrite:
  // the character already at the index stays and the new one is refused.
  return kSlots.emplace(kKey.iSlot, kKey).second;
}

bool QdSelectStage::IsWaitingSlot(const Kt::GUID& kGuid) const {
  for (const auto& [iSlot, kKey] : m_kWaitingSlots) {
    if (kKey.kGuid == kGuid) return true;
  }
  return false;
}

int32_t QdSelectStage::GetSpawnSlot(const Kt::GUID& kGuid) const {
  for (const auto& [iSlot, kKey] : m_kSpawnSlots) {
    if (kKey.kGuid == kGuid) return iSlot + 1;
  }
  return -1;
}

Kt::GUID QdSelectStage::GetSpawnActor(int32_t iSlotNumber) const { return SlotGuid(m_kSpawnSlots, iSlotNumber); }

Kt::GUID QdSelectStage::GetWaitingActor(int32_t iSlotNumber) const { return SlotGuid(m_kWaitingSlots, iSlotNumber); }

int32_t QdSelectStage::GetPlayedCharacterCount() const {
  int32_t iCount = 0;
  for (const auto& [iSlot, kKey] : m_kSpawnSlots) {
    SSelectCharacter kCharacter;
    if (FindCharacter(kKey.kGuid, kCharacter) && kCharacter.bPlayer &&
        (kCharacter.iRecentMap != 0 || kCharacter.iRecordedMap != 0)) {
      ++iCount;
    }
  }
  return iCount;
}

// Walks up from index 0 to the first gap: keys 0, 1 and 3 give number 3. There is no upper bound,
// so keys 0 to 7 give 9, which is past kBaseSlots.
int32_t QdSelectStage::FirstFreeSlotNumber(const CONT_SLOT& kSlots) {
  int32_t iNumber = 1;
  while (kSlots.count(iNumber - 1) != 0) ++iNumber;
  return iNumber;
}

SpawnPosition QdSelectStage::GetSpawnNodePos(int32_t iSlotNumber) const {
  SpawnPosition kPosition = {0.0f, 0.0f, 0.0f};
  if (!m_pkWorld || !m_pkWorld->HasWorld() || !m_pkWorld->FindNode(SpawnNodeName(iSlotNumber), kPosition)) {
    return {0.0f, 0.0f, 0.0f};
  }
  return kPosition;
}

bool QdSelectStage::PlaceSpawnActor(const Kt::GUID& kGuid) {
  if (!m_pkWorld || !m_pkWorld->HasWorld() || !m_pkWorld->IsActor(kGuid)) return false;
  // The key must be in the spawn slots before this call, because both the script argument and the
  // node name come from its slot number.
  const int32_t iSlotNumber = GetSpawnSlot(kGuid);
  if (iSlotNumber == -1) return false;
  CallScript("DrawSpawnCharacter", iSlotNumber);
  m_pkWorld->PlaceActorOnFloor(kGuid, GetSpawnNodePos(iSlotNumber));
  return true;
}

void QdSelectStage::SetSelectedActor(int32_t iSlotIndex) {
  m_iSelectedSlot = iSlotIndex;
  // The index and the GUID are both updated before the script runs, so a handler that asks for the
  // selection gets the new one.
  UpdateSelectedGuid();
  CallScript("OnSelectUI");
}

void QdSelectStage::UpdateSelectedGuid() {
  const auto kFound = m_kSpawnSlots.find(m_iSelectedSlot);
  // Only an occupied slot changes the GUID; for an index without a key the earlier one stays.
  if (kFound != m_kSpawnSlots.end()) m_kSelectedGuid = kFound->second.kGuid;
}

bool QdSelectStage::SelectFirstSlot() {
  // The map is ordered by key, so begin() is the lowest occupied index: keys 2 and 5 select 2. An
  // empty map selects index 0.
  m_iSelectedSlot = m_kSpawnSlots.empty() ? 0 : m_kSpawnSlots.begin()->first;
  SetSelectedActor(m_iSelectedSlot);
  return true;
}

void QdSelectStage::RemoveSpawnSlot(const Kt::GUID& kGuid) {
  for (auto kIt = m_kSpawnSlots.begin(); kIt != m_kSpawnSlots.end(); ++kIt) {
    if (kIt->second.kGuid == kGuid) {
      m_kSpawnSlots.erase(kIt);
      UpdateSelectedGuid();
      // The erased iterator is invalid, so the loop must end here and not step on.
      return;
    }
  }
}

void QdSelectStage::ResetSpawnSlot() {
  // Without a loaded world the keys stay too, unlike in ClearSlots, which empties the maps either
  // way.
  if (!m_pkWorld || !m_pkWorld->HasWorld()) return;
  for (const auto& [iSlot, kKey] : m_kSpawnSlots) m_pkWorld->RemoveObject(kKey.kGuid);
  m_kSpawnSlots.clear();
}

bool QdSelectStage::RemoveWaitingSlot(const Kt::GUID& kGuid) {
  for (auto kIt = m_kWaitingSlots.begin(); kIt != m_kWaitingSlots.end(); ++kIt) {
    if (kIt->second.kGuid == kGuid) {
      m_kWaitingSlots.erase(kIt);
      OnCallDeleteWait();
      return true;
    }
  }
  return false;
}

bool QdSelectStage::MoveWaitingSlotToSpawn(const Kt::GUID& kGuid) {
  for (auto kIt = m_kWaitingSlots.begin(); kIt != m_kWaitingSlots.end(); ++kIt) {
    if (kIt->second.kGuid != kGuid) continue;
    const int32_t iSlotNumber = FirstFreeSlotNumber(m_kSpawnSlots);
    SSelectCharKey kKey = kIt->second;
    // The copy must carry the index it is filed under, not its old waiting index.
    kKey.iSlot = iSlotNumber - 1;
    if (!m_kSpawnSlots.emplace(kKey.iSlot, kKey).second) break;
    // Placing comes after the emplace because PlaceSpawnActor finds the slot through the spawn
    // map.
    PlaceSpawnActor(kGuid);
    g_kNetwork.SendToSwitchServer(MakeCharacterSlotPacket(kGuid, iSlotNumber));
    // Erased after the last use of kGuid, which may be a reference into this very entry.
    m_kWaitingSlots.erase(kIt);
    break;
  }
  OnCallDeleteWait();
  UpdateSelectedGuid();
  return false;
}

void QdSelectStage::ClearSlots() {
  if (m_pkWorld && m_pkWorld->HasWorld()) {
    for (const CONT_SLOT* pkSlots : {&m_kSpawnSlots, &m_kWaitingSlots}) {
      for (const auto& [iSlot, kKey] : *pkSlots) m_pkWorld->RemoveObject(kKey.kGuid);
    }
  }
  m_kSpawnSlots.clear();
  m_kWaitingSlots.clear();
}

bool QdSelectStage::HoldsCharacter(const Kt::GUID& kGuid) const {
  return GetSpawnSlot(kGuid) != -1 || IsWaitingSlot(kGuid);
}

void QdSelectStage::FillFromCharacterList(const std::vector<SReadyCharacter>& kCharacters) {
  ClearSlots();
  const auto KeyAt = [](const SReadyCharacter& kCharacter, int32_t iSlotNumber) {
    SSelectCharKey kKey;
    kKey.kGuid = kCharacter.kGuid;
    kKey.kBirthDate = kCharacter.kBirthDate;
    kKey.sLevel = kCharacter.sLevel;
    kKey.iSlot = iSlotNumber - 1;
    return kKey;
  };
  const auto IsWaiting = [](const SReadyCharacter& kCharacter) {
    return (kCharacter.byStateFlags & kWaitingStateBits) != 0;
  };
  // First every character at its stored slot, then the rest at the first
  // slot number of their map without a character.
  std::vector<const SReadyCharacter*> kLeft;
  for (const SReadyCharacter& kCharacter : kCharacters) {
    const bool bStored = kCharacter.iStoredSlot >= 1 && kCharacter.iStoredSlot <= kBaseSlots;
    // AddSlot is tried only for a number in range. If two spawn characters both store slot 3, the
    // first in the list keeps it and the second goes to kLeft; a waiting and a spawn character can
    // both hold 3, since their maps are separate.
    if (!bStored || !AddSlot(KeyAt(kCharacter, kCharacter.iStoredSlot), IsWaiting(kCharacter))) {
      kLeft.push_back(&kCharacter);
    }
  }
  for (const SReadyCharacter* pkCharacter : kLeft) {
    // A GUID that already has a key, for example from a repeated list entry, gets no second slot
    // here.
    if (HoldsCharacter(pkCharacter->kGuid)) continue;
    const bool bWaiting = IsWaiting(*pkCharacter);
    int32_t iSlotNumber = 1;
    while (!(bWaiting ? GetWaitingActor(iSlotNumber) : GetSpawnActor(iSlotNumber)).IsNull()) ++iSlotNumber;
    if (AddSlot(KeyAt(*pkCharacter, iSlotNumber), bWaiting)) continue;
    // A key without a character holds that slot: the server hears the
    // number and the slot is selected.
    g_kNetwork.SendToSwitchServer(MakeCharacterSlotPacket(pkCharacter->kGuid, iSlotNumber));
    SetSelectedActor(iSlotNumber - 1);
  }
  // The selected index is kept when a character stands there; adding 1 turns it into the number
  // GetSpawnActor takes.
  if (GetSpawnActor(m_iSelectedSlot + 1).IsNull()) SelectFirstSlot();
}

bool QdSelectStage::IsCreateNewRace() const {
  for (const auto& [iSlot, kKey] : m_kSpawnSlots) {
    SSelectCharacter kCharacter;
    if (!FindCharacter(kKey.kGuid, kCharacter)) continue;
    // The level comes from the slot key and the class from the world's record. Level 20 is the
    // first that qualifies, while classes 51 and 52 do so at any level. A character the world does
    // not know was skipped above, whatever its level.
    if (kKey.sLevel > kCreateNewRaceLevel || IsNewRaceClass(kCharacter.iBaseClass)) return true;
  }
  return false;
}

