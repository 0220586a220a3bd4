#pragma once
// The sound of a hit or a guard by weapon and action, from
// "weapon_sound.xml": two tables keyed by the decimal text of a number
// followed by an action name. One program-wide instance (Kt::TSingleton);
// the main thread reads and reloads it.
#include <cstdint>
#include <map>
#include <string>

class QdWeaponSoundManager {
 public:
  enum EKind : int32_t { HIT = 1, GUARD = 2 };

  struct SRequest {
    int32_t iKind = HIT;
    int32_t iWeaponType = 0;
    const char* pcActionName = nullptr;
    // Carried for the caller; the lookup does not use it.
    int32_t iWeaponNo = 0;
  };

  // Adds the entries of one table file; false, the tables unchanged, when
  // it cannot be read.
  bool ParseXml(const std::string& fileName);
  bool Init();
  void Clear();
  bool Reload();

  // The sound id, or a shared empty text.
  const std::string& GetSoundID(const SRequest& request) const;

 private:
  using CONT_SOUND = std::map<std::string, std::string>;

  CONT_SOUND m_kHitSounds;
  CONT_SOUND m_kGuardSounds;
};
