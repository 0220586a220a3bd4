#pragma once
// Pet class definitions by class and level. Filled by the hub's build from
// the pet class tables.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "rules/defs/QdClassPetDef.h"
#include "rules/units/RuleLog.h"

class QdClassPetDefMgr {
 public:
  using Key = std::pair<int32_t, int16_t>;  // class, level

  void Clear() { m_kDef.clear(); }
  void Insert(int32_t petClass, int16_t level, const QdClassPetDef& def) { m_kDef[Key(petClass, level)] = def; }

  // Copies the definition; false, logged, for a key without one.
  bool GetDef(int32_t petClass, int16_t level, QdClassPetDef& out) const {
    const auto found = m_kDef.find(Key(petClass, level));
    if (found == m_kDef.end()) {
      rulelog::VerifyInfo(4, "QdClassPetDefMgr::GetDef", __LINE__,
                          L"Not Found Class<" + std::to_wstring(petClass) + L"> Level<" + std::to_wstring(level) + L">");
      return false;
    }
    out = found->second;
    return true;
  }

 private:
  std::map<Key, QdClassPetDef> m_kDef;
};
