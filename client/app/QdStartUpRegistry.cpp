/*
 * Holds the fixed data of start-up, namely slot names, failure meanings and base actor files, and
 * runs the work filled into a slot. Run takes a slot's actions from the slot table and looks up
 * the slot's entry in the failure table to decide whether a false result is reported and whether
 * it ends the run. NeutralSlots pairs the slot numbers with the name table, so that table has to
 * follow the enum's order.
 */
#include "client/app/QdStartUpRegistry.h"

#include <iterator>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdError.h"

namespace {

// The slots by name, in their order.
const char* const kStartUpRegistrySlotNames[] = {
    "TEXTURE_SETUP", "PACKET_DISPATCH", "DRAW_WORKFLOW", "TEXT_FILTER", "OPENING_MOVIE", "RENDER_MANAGER", "FONTS", "STEP0_PREPARE",
    "DEFINITION_TABLES", "UI_SCENE", "UI_SECOND_STAGE", "UI_EXTRAS", "MESSENGER_CLIENT", "INPUT_OBSERVERS",
    "NETWORK", "PHYSICS", "SHADER_SYSTEM", "SHADER_DEPENDENT", "SHADER_USERS", "STEP5_TABLES", "EFFECTS_RUNTIME",
    "PARTICLES", "SET_EFFECTS", "STEP7_TABLES", "SOUND_TABLE", "WEAPON_SOUNDS", "BASE_ACTOR_9", "BASE_ACTOR_10",
    "BASE_ACTOR_11", "BASE_ACTOR_12", "BASE_ACTOR_13", "BASE_ACTOR_14", "BASE_ACTOR_15", "BASE_ACTOR_16",
    "SELECTION_STAGE", "SOUND_SYSTEM", "BGM_PREPARATION", "IME",
};
// Only the count is checked here, not the order. BASE_ACTOR_9 is 26 and BASE_ACTOR_16 is 33, so
// the eight base actor names must sit at indexes 26 to 33; a name moved elsewhere would compile
// and mislabel slots in NeutralSlots.
static_assert(std::size(kStartUpRegistrySlotNames) == QdStartUpRegistry::SLOT_COUNT, "every slot is named");

struct StartUpSlotFailure {
  QdStartUpRegistry::Slot eSlot;
  const char* pcText;
  QdStartUpRegistry::Failure eFailure;
};

// Slots without an entry count as FAILURE_IGNORED and have no text, so their failures pass
// silently. A null text with another meaning, as for SHADER_DEPENDENT, still ends the step but
// reports nothing.
constexpr StartUpSlotFailure kStartUpSlotFailures[] = {
    {QdStartUpRegistry::PACKET_DISPATCH, "Packet Dispatch Init Failed", QdStartUpRegistry::FAILURE_ENDS_START},
    {QdStartUpRegistry::RENDER_MANAGER, "RenderManager Init Failed", QdStartUpRegistry::FAILURE_ENDS_STEP},
    {QdStartUpRegistry::DEFINITION_TABLES, "Table Data Load Failed", QdStartUpRegistry::FAILURE_ENDS_START},
    {QdStartUpRegistry::UI_SCENE, "UI System Init Failed.", QdStartUpRegistry::FAILURE_ENDS_STEP},
    {QdStartUpRegistry::NETWORK, "Network Init Faild", QdStartUpRegistry::FAILURE_ENDS_STEP},
    {QdStartUpRegistry::PHYSICS, "PhysX Init Faild", QdStartUpRegistry::FAILURE_ENDS_STEP},
    {QdStartUpRegistry::SHADER_SYSTEM, "Shader Init Failed", QdStartUpRegistry::FAILURE_ENDS_STEP},
    {QdStartUpRegistry::SHADER_DEPENDENT, nullptr, QdStartUpRegistry::FAILURE_ENDS_STEP},
    {QdStartUpRegistry::PARTICLES, "Can't Load Particle Info", QdStartUpRegistry::FAILURE_IGNORED},
    {QdStartUpRegistry::SOUND_TABLE, "Sound Loading Faild", QdStartUpRegistry::FAILURE_IGNORED},
    {QdStartUpRegistry::WEAPON_SOUNDS, "Weapon Sound Load Failed", QdStartUpRegistry::FAILURE_IGNORED},
    {QdStartUpRegistry::SOUND_SYSTEM, "Sound System Init Faild", QdStartUpRegistry::FAILURE_IGNORED},
    {QdStartUpRegistry::IME, "XUI Ime Init Failed", QdStartUpRegistry::FAILURE_ENDS_STEP},
};

const StartUpSlotFailure* FindStartUpSlotFailure(QdStartUpRegistry::Slot eSlot) {
  for (const StartUpSlotFailure& kEntry : kStartUpSlotFailures) {
    if (kEntry.eSlot == eSlot) return &kEntry;
  }
  return nullptr;
}

constexpr const char* kBaseActorFiles[] = {
    "../Data/1_Cha/1_PC/1_Male/01_Fig/00_Base.kfm",   "../Data/1_Cha/1_PC/2_Female/01_Fig/00_Base.kfm",
    "../Data/1_Cha/1_PC/1_Male/02_Mag/00_Base.kfm",   "../Data/1_Cha/1_PC/2_Female/02_Mag/00_Base.kfm",
    "../Data/1_Cha/1_PC/1_Male/03_Arc/00_Base.kfm",   "../Data/1_Cha/1_PC/2_Female/03_Arc/00_Base.kfm",
    "../Data/1_Cha/1_PC/1_Male/04_Thi/00_Base.kfm",   "../Data/1_Cha/1_PC/2_Female/04_Thi/00_Base.kfm",
};
constexpr uint32_t kFirstBaseActorStep = 9;

}  // namespace

QdStartUpRegistry& QdStartUpRegistry::Instance() {
  static QdStartUpRegistry kRegistry;
  return kRegistry;
}

// An ignored failure does not stop the loop, so the slot's later actions still run; any other
// failure skips them. The false returned is the same for a failed step and a stopped start, so a
// caller that must tell them apart asks FailureOf.
bool QdStartUpRegistry::Run(Slot eSlot, const char* pcFunction) const {
  for (const Action& kAction : m_kSlots.Of(eSlot)) {
    if (kAction()) continue;
    if (const char* pcText = FailureText(eSlot)) QdError(pcFunction, "%s", pcText);
    if (FailureOf(eSlot) != FAILURE_IGNORED) return false;
  }
  return true;
}

const char* QdStartUpRegistry::FailureText(Slot eSlot) {
  const StartUpSlotFailure* pkEntry = FindStartUpSlotFailure(eSlot);
  return pkEntry ? pkEntry->pcText : nullptr;
}

QdStartUpRegistry::Failure QdStartUpRegistry::FailureOf(Slot eSlot) {
  const StartUpSlotFailure* pkEntry = FindStartUpSlotFailure(eSlot);
  return pkEntry ? pkEntry->eFailure : FAILURE_IGNORED;
}

// Step 9 gives index 0 and step 16 index 7; 8 and 17 give null. The lower bound must be tested
// before the subtraction, because the step is unsigned and 8 - 9 would wrap to a huge index.
const char* QdStartUpRegistry::BaseActorFile(uint32_t uiStep) {
  if (uiStep < kFirstBaseActorStep || uiStep >= kFirstBaseActorStep + std::size(kBaseActorFiles)) return nullptr;
  return kBaseActorFiles[uiStep - kFirstBaseActorStep];
}

std::vector<std::string> QdStartUpRegistry::NeutralSlots() const {
  std::vector<std::string> kNames;
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    if (!IsFilled(static_cast<Slot>(i))) kNames.emplace_back(kStartUpRegistrySlotNames[i]);
  }
  return kNames;
}

NEUTRAL_TABLE(QdStartUpRegistry, "StartUpSlots", [] { return QdStartUpRegistry::Instance().NeutralSlots(); });
