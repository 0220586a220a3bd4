/*
 * Keeps lists of reset functions by slot and runs them one slot or one range at a time. The enum
 * value indexes the function lists, the name table and the flags that limit the empty-slot message
 * to one, so all three must follow the same order. NeutralSlots reports the slots still without a
 * function.
 */
#include "client/app/QdResetRegistry.h"

#include <iterator>

#include "base/util/NeutralRegistry.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int kResetRegistryLogChannel = 10;

const char* const kResetRegistrySlotNames[] = {
    "SCRIPTED_EVENTS", "PERSON_CHAT", "MONSTER_KILL_COUNTER", "BALLOON_EMOTICONS", "CHARACTER_CARD", "PARTY",
    "EXPEDITION", "STATUS_EFFECTS", "RESULT_SCREENS", "DEFENCE_MODE", "WORKER_QUEUES", "SCRIPT_FILE_CACHE",
    "CONTENT_MODE", "PET_INVENTORIES", "CHAT", "GUILD", "COUPLE", "CHAT_WINDOW", "QUEST_MANAGER",
    "EVENT_QUEST_WINDOWS", "SYSTEM_INVENTORY", "ITEM_WINDOW_DATA", "SCENES", "LOCAL_PLAYER", "JOB_SKILL_GATHER",
    "HELP_PLAYER", "BATTLE_SQUARE", "CHAIN_ATTACK", "DISPATCH_RECORD", "LOGIN_SCENE", "FIRE_LOVE",
    "INVENTORY_UTILITIES", "REALM_LIST",
};
// Checks the number of names, not their order; a slot inserted in the enum needs its name at the
// same position.
static_assert(std::size(kResetRegistrySlotNames) == QdResetRegistry::SLOT_COUNT, "every slot is named");

}  // namespace

QdResetRegistry& QdResetRegistry::Instance() {
  static QdResetRegistry kRegistry;
  return kRegistry;
}

const char* QdResetRegistry::NameOf(Slot eSlot) {
  return eSlot >= 0 && eSlot < SLOT_COUNT ? kResetRegistrySlotNames[eSlot] : "";
}

std::vector<std::string> QdResetRegistry::NeutralSlots() const {
  std::vector<std::string> kNames;
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    if (!IsFilled(static_cast<Slot>(i))) kNames.emplace_back(kResetRegistrySlotNames[i]);
  }
  return kNames;
}

void QdResetRegistry::Run(Slot eSlot) {
  if (eSlot < 0 || eSlot >= SLOT_COUNT) return;
  if (!m_kSlots.IsFilled(eSlot)) {
    if (!m_abEmptyLogged[eSlot]) NiLogger(kResetRegistryLogChannel, "[QdResetRegistry] %s resets nothing\n", NameOf(eSlot));
    m_abEmptyLogged[eSlot] = true;
    return;
  }
  // Walks the stored list itself, so a reset must not add to or clear the slot being run.
  for (const Reset& kReset : m_kSlots.Of(eSlot)) kReset();
}

// Both ends are included, and a first slot behind the last runs nothing.
void QdResetRegistry::RunRange(Slot eFirst, Slot eLast) {
  for (int32_t i = eFirst; i <= eLast; ++i) Run(static_cast<Slot>(i));
}

// Also forgets which empty slots were logged, so each can be reported again.
void QdResetRegistry::Clear() {
  m_kSlots.Clear();
  m_abEmptyLogged.fill(false);
}

NEUTRAL_TABLE(QdResetRegistry, "ResetSlots", [] { return QdResetRegistry::Instance().NeutralSlots(); });
