/*
 * Holds the current character's skill options and moves them between memory and the character's
 * file. Create must come first: until then look-ups answer null, and Load and Save answer false.
 * Load rebuilds each option from its type's prototype, and Save writes the same layout back
 * through a temporary file. The static script calls work on the one instance and fall back to a
 * command key of 1.
 */
#include "client/world/skill/QdSkillOptionMan.h"

#include <cstdio>
#include <memory>

#include "base/util/NeutralRegistry.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/skill/QdSkillOptionCommandKey.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/skills/CSkillDef.h"

namespace {

struct SkillOptionFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using SkillOptionFile = std::unique_ptr<FILE, SkillOptionFileCloser>;

// Copies the value's raw bytes, so the width of T is the width in the file. Load and WriteOptions
// must use the same types in the same order.
template <typename T>
bool ReadSkillOptionValue(FILE* file, T& value) {
  return std::fread(&value, sizeof(value), 1, file) == 1;
}

template <typename T>
bool WriteSkillOptionValue(FILE* file, T value) {
  return std::fwrite(&value, sizeof(value), 1, file) == 1;
}

}  // namespace

QdSkillOptionMan& QdSkillOptionMan::Instance() {
  static QdSkillOptionMan instance;
  return instance;
}

std::function<std::string(const Kt::GUID&)>& QdSkillOptionMan::UserDataFolder() {
  static std::function<std::string(const Kt::GUID&)> folder;
  return folder;
}

// Starts with an empty set; options held before are let go.
void QdSkillOptionMan::Create() { m_spData = new QdSkillOptionData; }

void QdSkillOptionMan::Release() { m_spData = nullptr; }

QdSkillOption* QdSkillOptionMan::GetOption(uint32_t skillNo, uint32_t type) {
  return m_spData != nullptr ? m_spData->GetOption(skillNo, type) : nullptr;
}

QdSkillOption* QdSkillOptionMan::FindOption(uint32_t skillNo, uint32_t type) const {
  return m_spData != nullptr ? m_spData->FindOption(skillNo, type) : nullptr;
}

// An empty path means that no folder function is set or that it gave no folder; Load and Save then
// answer false. No separator is added here.
std::string QdSkillOptionMan::FilePath(const Kt::GUID& owner) const {
  const std::string folder = UserDataFolder() ? UserDataFolder()(owner) : std::string();
  return folder.empty() ? folder : folder + FILE_NAME;
}

// True means the file could be opened, not that it was complete. A file that ends early stops the
// reading, and the options taken so far stay.
bool QdSkillOptionMan::Load(const Kt::GUID& owner) {
  if (m_spData == nullptr) return false;
  m_spData->ClearOptions();
  const std::string path = FilePath(owner);
  if (path.empty()) return false;
  const SkillOptionFile file(std::fopen(path.c_str(), "rb"));
  if (file == nullptr) return false;
  uint16_t version = 0;
  uint16_t skills = 0;
  if (!ReadSkillOptionValue(file.get(), version) || !ReadSkillOptionValue(file.get(), skills)) return true;
  for (uint16_t i = 0; i < skills; ++i) {
    uint32_t skillNo = 0;
    uint16_t options = 0;
    if (!ReadSkillOptionValue(file.get(), skillNo) || !ReadSkillOptionValue(file.get(), options)) return true;
    for (uint16_t j = 0; j < options; ++j) {
      uint32_t type = 0;
      if (!ReadSkillOptionValue(file.get(), type)) return true;
      // Only the option's kind knows the length of its data.
      const QdSkillOption* prototype = m_spData->GetPrototype(type);
      // An unknown type ends the whole load, since the start of the next option cannot be found
      // without knowing this one's length.
      if (prototype == nullptr) return true;
      // The counted pointer frees the clone when its data cannot be read; only a fully read option
      // reaches the set.
      NiPointer<QdSkillOption> option = prototype->Clone();
      if (!option->ReadFromFile(file.get())) return true;
      m_spData->SetOption(skillNo, option);
    }
  }
  return true;
}

// The caller has checked that the data exists. The counts are 16 bits wide, so a larger set is
// refused rather than cut. One skill with a command key takes 15 bytes: 2 for the version, 2 for
// the skill count, 4 for the number, 2 for the option count, 4 for the type and 1 for the key.
bool QdSkillOptionMan::WriteOptions(FILE* file) const {
  const QdSkillOptionData::CONT_SKILL_OPTION& skills = m_spData->GetSkillOptions();
  if (skills.size() > UINT16_MAX) return false;
  if (!WriteSkillOptionValue<uint16_t>(file, 0) || !WriteSkillOptionValue(file, static_cast<uint16_t>(skills.size()))) {
    return false;
  }
  for (const auto& [skillNo, options] : skills) {
    if (options.size() > UINT16_MAX || !WriteSkillOptionValue(file, skillNo) ||
        !WriteSkillOptionValue(file, static_cast<uint16_t>(options.size()))) {
      return false;
    }
    for (const auto& [type, option] : options) {
      if (!WriteSkillOptionValue(file, option->GetType()) || !option->WriteToFile(file)) return false;
    }
  }
  return true;
}

bool QdSkillOptionMan::Save(const Kt::GUID& owner) {
  if (m_spData == nullptr) return false;
  const std::string path = FilePath(owner);
  if (path.empty()) return false;
  const std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WriteOptions(file);
  // The order matters: fclose comes first so that the file is closed on every path and buffered
  // data that fails to reach the disk is noticed. The rename runs only after a complete write.
  if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

// Asking for a skill without an option adds one with key 1, which the next Save then writes.
// Without data the answer is 1 and nothing is added.
int32_t QdSkillOptionMan::GetSkillOption(int32_t skillNo) {
  QdSkillOptionMan& man = Instance();
  const uint32_t key = static_cast<uint32_t>(skillNo);
  auto* option = NiDynamicCast<QdSkillOptionCommandKey>(man.FindOption(key, QdSkillOptionCommandKey::TYPE));
  if (option == nullptr) {
    option = NiDynamicCast<QdSkillOptionCommandKey>(man.GetOption(key, QdSkillOptionCommandKey::TYPE));
    if (option == nullptr) return 1;
    option->SetCommandKey(1);
  }
  return option->GetCommandKey();
}

void QdSkillOptionMan::SetSkillOption(int32_t skillNo, int32_t value) {
  QdSkillOptionMan& man = Instance();
  auto* option = NiDynamicCast<QdSkillOptionCommandKey>(
      man.GetOption(static_cast<uint32_t>(skillNo), QdSkillOptionCommandKey::TYPE));
  if (option == nullptr) return;
  // Only the low byte is kept: 257 is stored as 1.
  option->SetCommandKey(static_cast<uint8_t>(value));
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  Kt::GUID player;
  // Without a local player the new key stays in memory only.
  if (registry != nullptr && registry->GetPlayerPilotGuid(player)) man.Save(player);
}

// Looks up with FindOption, so asking about an action never adds an option.
uint8_t QdSkillOptionMan::GetCommandKeyOfAction(const QdAction* action) {
  const CSkillDef* def = action != nullptr ? ActionSkillDef(action->GetActionNo()) : nullptr;
  if (def == nullptr || def->GetAbil(2079) == 0 || (def->GetType() != 2 && def->GetType() != 4)) return 1;
  const auto key = static_cast<uint32_t>(g_kSkillTree.GetKeySkillNoOfAction(action));
  const auto* option =
      NiDynamicCast<QdSkillOptionCommandKey>(Instance().FindOption(key, QdSkillOptionCommandKey::TYPE));
  return option != nullptr ? option->GetCommandKey() : 1;
}

NEUTRAL_HOOK(QdSkillOptionMan, UserDataFolder, [] { return static_cast<bool>(QdSkillOptionMan::UserDataFolder()); });
