#pragma once
// The skill options of the current character, loaded from and saved to
// "SkillOption.Dat" in the character's own folder (raw little-endian: a
// version, the skill count, per skill its number and option count, per
// option its type and data). One program-wide instance; main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "base/text/GUID.h"
#include "client/world/skill/QdSkillOptionData.h"

class QdAction;

class QdSkillOptionMan {
 public:
  static constexpr const char* FILE_NAME = "SkillOption.Dat";

  static QdSkillOptionMan& Instance();

  void Create();
  void Release();
  QdSkillOption* GetOption(uint32_t skillNo, uint32_t type);
  QdSkillOption* FindOption(uint32_t skillNo, uint32_t type) const;
  // Empties the options first, so a character without a file has none.
  // Only whole options are kept.
  bool Load(const Kt::GUID& owner);
  // Writes a temporary file and puts it in place: a failed write leaves the
  // previous file whole.
  bool Save(const Kt::GUID& owner);

  // The scripts' "GetSkillOption" and "SetSkillOption" on the command key;
  // setting saves the local player's file at once.
  static int32_t GetSkillOption(int32_t skillNo);
  static void SetSkillOption(int32_t skillNo, int32_t value);

  // The pilot's command key for the skill of an action: the option of the
  // skill's key number for skills shown in the tree (ability 2079) of type 2
  // or 4; 1 for every other skill and without an option.
  static uint8_t GetCommandKeyOfAction(const QdAction* action);

  // The character's own folder, made when missing, ending in a separator;
  // empty when it cannot be made. The application sets it.
  static std::function<std::string(const Kt::GUID& owner)>& UserDataFolder();

 private:
  std::string FilePath(const Kt::GUID& owner) const;
  bool WriteOptions(FILE* file) const;

  NiPointer<QdSkillOptionData> m_spData;
};
