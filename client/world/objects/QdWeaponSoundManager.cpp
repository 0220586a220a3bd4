/*
 * Loads weapon sounds from XML into a hit table and a guard table and looks them up by a text key.
 * ParseXml and GetSoundID must build that key the same way, number first and action name directly
 * after it, or lookups miss.
 */
#include "client/world/objects/QdWeaponSoundManager.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/ClientServices.h"
#include "rules/skills/TextFunctions.h"

namespace {

// The number part of an entry's key: TYPE when it is 0 or more, else a
// positive WEAPON_NO, else nothing.
std::string WeaponKeyNumber(const TiXmlElement& entry) {
  // TYPE "0" gives "0", while TYPE "-1" with WEAPON_NO "12" gives "12". Zero is therefore a valid
  // type but not a valid weapon number.
  const int32_t type = SafeAtoi(entry.Attribute("TYPE"));
  if (type >= 0) return std::to_string(type);
  const int32_t weaponNo = SafeAtoi(entry.Attribute("WEAPON_NO"));
  return weaponNo > 0 ? std::to_string(weaponNo) : std::string();
}

}  // namespace

bool QdWeaponSoundManager::ParseXml(const std::string& fileName) {
  TiXmlDocument document;
  if (!client::LoadXmlFile(document, fileName)) {
    client::Error("QdWeaponSoundManager::ParseXml", "Parse Failed [%s]", fileName.c_str());
    return false;
  }
  const TiXmlElement* root = document.RootElement();
  for (const TiXmlElement* entry = root != nullptr ? root->FirstChildElement() : nullptr; entry != nullptr;
       entry = entry->NextSiblingElement()) {
    CONT_SOUND* table = nullptr;
    if (std::strcmp(entry->Value(), "HIT") == 0) {
      table = &m_kHitSounds;
    } else if (std::strcmp(entry->Value(), "GUARD") == 0) {
      table = &m_kGuardSounds;
    } else {
      continue;
    }
    const char* action = entry->Attribute("ACTION");
    const char* sound = entry->GetText();
    // For type 3 and action "Slash" the key is "3Slash". The first entry of a key wins; later
    // duplicates are dropped without a report.
    table->emplace(WeaponKeyNumber(*entry) + (action != nullptr ? action : ""), sound != nullptr ? sound : "");
  }
  return true;
}

bool QdWeaponSoundManager::Init() { return ParseXml("weapon_sound.xml"); }

void QdWeaponSoundManager::Clear() {
  m_kHitSounds.clear();
  m_kGuardSounds.clear();
}

bool QdWeaponSoundManager::Reload() {
  // Clearing must come first, because emplace would keep the old sounds. If the file then cannot
  // be read, both tables stay empty.
  Clear();
  return Init();
}

const std::string& QdWeaponSoundManager::GetSoundID(const SRequest& request) const {
  // Static, so the returned reference stays valid after the call. A reference to a found entry
  // lasts only until Clear or Reload.
  static const std::string kNone;
  const CONT_SOUND* table = nullptr;
  if (request.iKind == HIT) {
    table = &m_kHitSounds;
  } else if (request.iKind == GUARD) {
    table = &m_kGuardSounds;
  } else {
    return kNone;
  }
  const std::string key =
      std::to_string(request.iWeaponType) + (request.pcActionName != nullptr ? request.pcActionName : "");
  const auto found = table->find(key);
  return found != table->end() ? found->second : kNone;
}
