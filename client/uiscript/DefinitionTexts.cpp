/*
 * Turns definition numbers, type codes and bit masks into display text, mostly by adding an offset
 * to a base text number and looking up the result. The Append functions add to the caller's
 * string, so a view is built by calling them in display order, while the Get functions with a text
 * parameter replace it only when a case matches. Items, monsters, maps, job skills and the player
 * are reached through UIScriptServices, and nothing is kept between calls.
 */
#include "client/uiscript/DefinitionTexts.h"

#include <set>
#include <tuple>

#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/ClassBit.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/TextFunctions.h"
#include "rules/tables/DefString.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"

namespace {

// Bits 1 to 36 and 51 to 63, which is exactly the two masks below joined. The masks are compared
// for equality, so one bit more or less no longer counts as the whole group.
constexpr uint64_t kEveryClassMask = 0xFFF8001FFFFFFFFEull;
constexpr uint64_t kPlayerClassMask = 0x0000001FFFFFFFFEull;
constexpr uint64_t kSecondClassMask = 0xFFF8000000000000ull;

// The cast has to come before the shift, since shifting a 32-bit value by 32 is undefined.
uint64_t JoinMask(uint32_t low, uint32_t high) { return static_cast<uint64_t>(high) << 32 | low; }

std::wstring DefString(int32_t number) {
  const std::wstring* text = nullptr;
  return GetDefString(number, text) ? *text : std::wstring();
}

}  // namespace

void AppendClassLimitText(uint32_t low, uint32_t high, std::wstring& text) {
  const uint64_t mask = JoinMask(low, high);
  text += L"ClassLimit : ";
  if (mask == kEveryClassMask) {
    text += TTW(30253) + L"\n";
    return;
  }
  // Only classes 1 to 36 are listed by name. "UnDefinition" is kept for a mask of zero, so a mask
  // holding none of these classes but some other bit ends the line without a name.
  for (int32_t classNo = 1; classNo <= 36; ++classNo) {
    if (mask & ClassBit(classNo)) text += TTW(30000 + classNo) + L" ";
  }
  if (mask == 0) text += L"UnDefinition";
  text += L"\n";
}

void AppendTargetTypeText(uint32_t flags, std::wstring& text) {
  const std::pair<uint32_t, std::wstring> labels[] = {
      {0x1, L"Me"},       {0x2, L"Enemy"},  {0x4, TTW(400105)}, {0x8, L"Position"},  {0x10, L"Hidden"},
      {0x20, L"Dead"},    {0x40, L"Allies"}, {0x80, TTW(450025)}, {0x100, TTW(400106)}};
  text += L"TargetType : ";
  // Names follow the table's order, and bits outside it add nothing: 0x21 gives "Me Dead ".
  for (const auto& label : labels) {
    if (flags & label.first) text += label.second + L" ";
  }
  if (flags == 0) text += L"UnDefinition";
  text += L"\n";
}

void AppendWeaponLimitText(uint32_t mask, std::wstring& text) {
  text += L"WeaponLimit : ";
  // Bit n takes text 2001 + n, so a mask of 0x5 names texts 2001 and 2003.
  for (int bit = 0; bit < 8; ++bit) {
    if (mask & (1u << bit)) text += TTW(2001 + bit) + L" ";
  }
  if (mask == 0) text += L"UnDefinition";
  text += L"\n";
}

void AppendValueLine(std::wstring& text, const std::wstring& label, int32_t value, bool skipZero) {
  if (skipZero && value == 0) return;
  text += label + L" : " + std::to_wstring(value) + L"\n";
}

void AppendEffectDefText(const CEffectDef& definition, std::wstring& text, bool skipZero) {
  text += L"ActionName : " + definition.m_kText + L"\n";
  const wchar_t* name = L"UnDefinition";
  switch (definition.m_sType) {
    case 1: name = L"BLESSED"; break;
    case 2: name = L"CURSED"; break;
    case 3: name = L"PASSIVE"; break;
    case 4: name = L"NORMAL"; break;
    case 5: name = L"PENALTY"; break;
    case 6: name = L"ITEM"; break;
    case 16: name = L"TEMP"; break;
    default: break;
  }
  // The raw number is always written too, so an unlisted type can still be told apart: 7 gives
  // "UnDefinition(7)".
  text += L"EffectType : " + std::wstring(name) + L"(" + std::to_wstring(definition.m_sType) + L")\n";
  AppendValueLine(text, L"Interval", definition.GetInterval(), skipZero);
  AppendValueLine(text, L"DurationTime", definition.GetDurationTime(), skipZero);
  AppendValueLine(text, L"Toggle", definition.m_byFlag, skipZero);
}

void AppendAbilListText(const CAbilObject& abilities, std::wstring& text, bool withNames) {
  SAbilIterator it;
  abilities.FirstAbil(&it);
  // FirstAbil must set up the iterator before the first NextAbil. A type without a name still gets
  // its line, with the number alone.
  while (abilities.NextAbil(&it)) {
    text += std::to_wstring(it.wType);
    const wchar_t* name = nullptr;
    if (withNames && GetAbilName(it.wType, name)) text += L"(" + std::wstring(name) + L")";
    text += L" : ";
    AppendAbilValueText(it.wType, it.iValue, text);
    text += L"\n";
  }
}

void AppendAbilValueText(uint16_t type, int32_t value, std::wstring& text) {
  // Type 2011 holds flags, so 0x3000000 reads "Physics Magic " and 0 adds nothing. Type 2018 gives
  // words for an odd value and the digit for exactly 2; other types print the plain number.
  if (type == 2011) {
    const std::pair<int32_t, const wchar_t*> labels[] = {{0x1, L"Maintenance"},
                                                         {0x2, L"Projectile "},
                                                         {0x1000000, L"Physics "},
                                                         {0x2000000, L"Magic "},
                                                         {0x8000000, L"Default Skill "}};
    for (const auto& label : labels) {
      if (value & label.first) text += label.second;
    }
  } else if (type == 2018) {
    if (value & 0x1) text += L"INSTANT CASTSHOT ";
    if (value == 2) text += std::to_wstring(value);
  } else {
    text += std::to_wstring(value);
  }
}

void AppendClassLimitName(uint32_t low, uint32_t high, std::wstring& text) {
  const uint64_t mask = JoinMask(low, high);
  if (mask == kSecondClassMask) {
    text += TTW(30255);
  } else if (mask == kEveryClassMask) {
    text += TTW(30253);
  } else if (mask == kPlayerClassMask) {
    text += TTW(30254);
  } else {
    // A mask that is none of the three groups is shown by one class only: classes 1 and 3 together
    // give just text 30001.
    AppendLowestClassName(mask, text);
  }
}

bool AppendLowestClassName(uint64_t mask, std::wstring& text) {
  for (int32_t classNo = 1; classNo <= 59; ++classNo) {
    if ((mask & ClassBit(classNo)) == 0) continue;
    text += TTW(30000 + classNo);
    return true;
  }
  return false;
}

std::wstring BuildValueText(int32_t mapNo) {
  if (mapNo >= 1 && mapNo <= 3) return TTW(112 + mapNo);
  // Starts as the map number because the lookup's result is not checked; this is the fallback when
  // no name number is set.
  int32_t nameNo = mapNo;
  UIScriptServices().MapNameNo(mapNo, nameNo);
  return DefString(nameNo);
}

bool GetItemKindText(int32_t itemNo, std::wstring& text) {
  const CAbilObject* definition = UIScriptServices().ItemDef(itemNo);
  if (definition == nullptr) return false;
  const std::pair<uint16_t, int32_t> kinds[] = {{30110, 792002}, {30120, 792003}, {30130, 792004},
                                                {30140, 792005}, {30150, 792006}, {30160, 792011}};
  // Table order decides when several kinds are set: an item with both 30120 and 30150 gets text
  // 792003.
  for (const auto& kind : kinds) {
    if (definition->GetAbil(kind.first) != 0) {
      text = TTW(kind.second);
      return true;
    }
  }
  return false;
}

void GetJobSkillKindText(int32_t skillNo, std::wstring& text) {
  int32_t type = 0;
  if (!UIScriptServices().JobSkillType(skillNo, type)) return;
  if (type == 1 || type == 2) text = TTW(799502);
  if (type == 11 || type == 12) text = TTW(799503);
  if (type == 21) text = TTW(799504);
}

bool GetJobSkillTypeText(int32_t, int32_t skillNo, std::wstring& text) {
  // Starting from 0 makes a lookup that sets no type end in false, with the text untouched.
  int32_t type = 0;
  UIScriptServices().JobSkillType(skillNo, type);
  if (type != 1 && type != 2) return false;
  text = TTW(type == 1 ? 799665 : 799666);
  return true;
}

void GetJobSkillSourceText(int32_t sourceNo, std::wstring& text) {
  const int32_t kind = UIScriptServices().JobSkillSourceKind(sourceNo);
  if (kind >= 1 && kind <= 6) text = TTW(799669 + kind);
}

void GetJobToolTypeText(int32_t itemNo, std::wstring& text) {
  const CAbilObject* definition = UIScriptServices().ItemDef(itemNo);
  // A missing definition counts as type 0, which lies in neither group below, so the text stays as
  // it was.
  const int32_t type = definition != nullptr ? definition->GetAbil(12000) : 0;
  if ((type >= 1 && type <= 4) || type == 10) text = TTW(799665);
  if ((type >= 11 && type <= 14) || type == 20) text = TTW(799666);
}

std::wstring GetDungeonModeText(uint32_t flags) {
  std::wstring text;
  if (flags & 0x3) text = TTW(20000);
  if (flags & 0x4) {
    // The slash appears only when both modes are present: 0x5 gives both names, 0x4 the second
    // alone.
    if (!text.empty()) text += L"/";
    text += TTW(20001);
  }
  return text;
}

void GetImportantMonsters(const UIDungeonTrigger& trigger, std::vector<int32_t>& monsters) {
  for (int i = 0; i < 5; ++i) {
    const int32_t number = AtoiString(trigger.Param("IMPORTANT_MONSTER_" + std::to_string(i)));
    // The first 0 ends the named list, so parameters after a gap are not read.
    if (number == 0) break;
    monsters.push_back(number);
  }
  QdUIScriptServices& services = UIScriptServices();
  // The set sorts by grade, then ability 1, then monster number, and drops repeats across the
  // map's sets. (3, 50, 900) therefore comes before (4, 10, 100).
  std::set<std::tuple<int32_t, int32_t, int32_t>> important;
  for (const std::vector<int32_t>& set : services.MapMonsterSets(trigger.MapNo())) {
    for (int32_t monster : std::set<int32_t>(set.begin(), set.end())) {
      const CAbilObject* definition = services.MonsterDef(monster);
      if (definition == nullptr) continue;
      const int32_t grade = definition->GetAbil(4007);
      if (grade == 3 || grade == 4) important.emplace(grade, definition->GetAbil(1), monster);
    }
  }
  for (const auto& entry : important) monsters.push_back(std::get<2>(entry));
  std::vector<int32_t> collapsed;
  for (int32_t monster : monsters) {
    // Only neighbouring repeats are merged, which keeps the named monsters first: 7, 7, 9, 7
    // becomes 7, 9, 7. Entries the caller already had in the vector go through this as well.
    if (collapsed.empty() || collapsed.back() != monster) collapsed.push_back(monster);
  }
  monsters.swap(collapsed);
}

int64_t GetPlayerExpAbil() {
  QdUIScriptServices& services = UIScriptServices();
  const CUnit* player = services.PlayerUnit();
  if (player == nullptr) return 0;
  const int32_t level = player->GetAbil(1), classNo = player->GetAbil(2);
  const int64_t experience = player->GetAbil64(567);
  // A negative value is raised to 0 only while both following levels have an experience entry
  // above zero; otherwise it is returned unchanged.
  if (services.ClassExperience(classNo, level + 1) > 0 && services.ClassExperience(classNo, level + 2) > 0) {
    return experience < 0 ? 0 : experience;
  }
  return experience;
}
