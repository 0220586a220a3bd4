/*
 * Turns the set bits of a skill's weapon mask into a comma-separated line of names.
 */
#include "client/features/tooltips/SkillWeaponKinds.h"

#include <cstdint>

#include "client/script/InterfaceText.h"
#include "rules/skills/CSkillDef.h"

void AppendWeaponKinds(const CSkillDef& def, std::wstring& out) {
  constexpr int kWeaponKinds = 12;
  const uint32_t mask = static_cast<uint32_t>(def.WeaponLimit);
  if (mask == 0) return;
  out += TTW(40132) + L" : ";
  bool first = true;
  // A mask of 0x5 has bits 0 and 2 set, giving texts 2001 and 2003.
  for (int kind = 0; kind < kWeaponKinds; ++kind) {
    if ((mask & (1u << kind)) == 0) continue;
    if (!first) out += L", ";
    out += TTW(2001 + kind);
    first = false;
  }
  out += L"\n";
}
