/*
 * Turns a skill list in XML into the program's skill definitions. LoadFightSkills checks the whole
 * file and yields plain FightSkill values; InstallFightSkills makes a skill row and an ability row
 * of each, adds the craft skills and swaps the finished manager into the singleton. FightSkillDef
 * looks skills up there, while FightSkillEffectMs searches a list kept beside it, because the rows
 * built here take the effect's number but not its time. Loading and installing both replace what
 * was there only once everything has succeeded.
 */
#include "tools/testserver/FightSkills.h"

#include <tinyxml.h>

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "rules/ClassBit.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"
#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

// Abilities of a skill definition: its attribute bits (physical) and its
// physical power.
constexpr int32_t kSkillAttributes = 2011;
constexpr int32_t kPhysicalSkill = 0x1000000;
// A skill whose blow flies to its target: a projectile, whose hits the
// caster's client reports.
constexpr int32_t kRangedSkill = 0x2;
constexpr int32_t kPhysicalPower = 7291;
// The action name's room in a skill row, in UTF-16 units with its end.
constexpr size_t kSkillActionUnits = 29;
// Must stay within 32767, since SkillRowOf narrows the range to int16_t.
constexpr int64_t kMaxSkillRange = 10000;
constexpr int64_t kMaxCoolTimeMs = 600000;
constexpr int64_t kMaxSkillPower = 1000000;
constexpr int64_t kMaxEffectMs = 600000;

// The skills installed last, for their effects' times.
std::vector<FightSkill>& InstalledSkills() {
  static std::vector<FightSkill> skills;
  return skills;
}

// EFFECT and EFFECT_TIME come together or not at all.
bool ReadSkillEffect(const ServerXmlElement& element, FightSkill& skill, std::string& error) {
  // With neither attribute the skill keeps its default zeros, which mean no effect. With just one
  // of them both are still read, so the missing one is met as an error.
  if (!element.Has("EFFECT") && !element.Has("EFFECT_TIME")) return true;
  int64_t effectNo = 0, effectMs = 0;
  if (!element.Number("EFFECT", 1, 0x7FFFFFFF, effectNo, error) ||
      !element.Number("EFFECT_TIME", 1, kMaxEffectMs, effectMs, error)) {
    return false;
  }
  skill.effectNo = static_cast<int32_t>(effectNo);
  skill.effectMs = static_cast<int32_t>(effectMs);
  return true;
}

bool ReadFightSkill(const ServerXmlElement& element, FightSkill& skill, std::string& error) {
  // The numbers are read as int64_t and checked against their limits, so the casts to int32_t
  // below lose nothing. The chain stops at the first failed check, and error then tells of that
  // one.
  int64_t no = 0, classNo = 0, range = 0, coolTime = 0, power = 0;
  int64_t ranged = 0;
  if (!element.OnlyAttributes({"NO", "ACTION", "CLASS", "RANGE", "COOL_TIME", "POWER", "EFFECT", "EFFECT_TIME", "RANGED"},
                              error) ||
      (element.Has("RANGED") && !element.Number("RANGED", 0, 1, ranged, error)) ||
      !element.Number("NO", 1, 0x7FFFFFFF, no, error) || !element.Text("ACTION", skill.action, error) ||
      !element.Number("CLASS", 0, 4, classNo, error) || !element.Number("RANGE", 1, kMaxSkillRange, range, error) ||
      !element.Number("COOL_TIME", 0, kMaxCoolTimeMs, coolTime, error) ||
      !element.Number("POWER", 0, kMaxSkillPower, power, error) || !ReadSkillEffect(element, skill, error)) {
    return false;
  }
  // SkillRowOf turns each character into a UTF-16 unit by copying its byte, which holds only for
  // ASCII. Bytes from 0x80 up fail whether char is signed or not, being either negative or above
  // the limit.
  const bool plain = std::all_of(skill.action.begin(), skill.action.end(), [](char c) { return c > ' ' && c < 0x7F; });
  if (skill.action.size() > kSkillActionUnits || !plain) {
    error = element.Fault("ACTION is not 1 to " + std::to_string(kSkillActionUnits) + " plain characters");
    return false;
  }
  skill.no = static_cast<int32_t>(no);
  skill.classNo = static_cast<int32_t>(classNo);
  skill.range = static_cast<int32_t>(range);
  skill.coolTimeMs = static_cast<int32_t>(coolTime);
  skill.power = static_cast<int32_t>(power);
  skill.ranged = ranged != 0;
  return true;
}

constexpr uint8_t kAttackSkill = 2;
// A manufacture skill is of the first type, as the client's table has it.
constexpr uint8_t kCraftSkill = 1;

tagTblDefSkill SkillRowOf(const FightSkill& skill, int32_t abilRow) {
  tagTblDefSkill row;
  row.m0 = skill.no;
  row.m4 = 1;  // level
  // A class's skills are attack skills, as the client's table has them: a
  // character's record lists a learned skill by its type.
  row.m77 = skill.classNo != 0 ? kAttackSkill : 0;
  // Each character fills the low byte of a little-endian unit: the first goes to byte 0, the
  // second to byte 2. The high bytes are left as the new row has them.
  for (size_t i = 0; i < skill.action.size(); ++i) row.m17[2 * i] = static_cast<uint8_t>(skill.action[i]);
  // The 64-bit class mask is stored as two halves, the low one first; a mask with only bit 33 set
  // would give 0 and 2.
  const uint64_t classes = ClassBit(skill.classNo);
  row.m78[0] = static_cast<int32_t>(classes & 0xFFFFFFFFu);
  row.m78[1] = static_cast<int32_t>(classes >> 32);
  row.m112 = static_cast<int16_t>(skill.range);
  row.m114[1] = skill.coolTimeMs;
  row.m130[0] = skill.effectNo;
  row.abilRows[0] = abilRow;
  return row;
}

}  // namespace

bool LoadFightSkills(const std::string& path, std::vector<FightSkill>& skills, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "SKILLS") {
    error = path + ": the root element is not SKILLS";
    return false;
  }
  // Collected apart, so a fault in a later element leaves the caller's list untouched. A root
  // without child elements is accepted and gives an empty list.
  std::vector<FightSkill> read;
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    const ServerXmlElement element(path, *node);
    if (std::string(node->Value()) != "SKILL") {
      error = element.Fault(std::string("unknown element ") + node->Value() + " in SKILLS");
      return false;
    }
    FightSkill skill;
    if (!ReadFightSkill(element, skill, error)) return false;
    // Numbers have to be unique because they key the rows in InstallFightSkills, where a second
    // skill would silently replace the first.
    if (std::any_of(read.begin(), read.end(), [&skill](const FightSkill& held) { return held.no == skill.no; })) {
      error = element.Fault("skill " + std::to_string(skill.no) + " is listed twice");
      return false;
    }
    read.push_back(skill);
  }
  skills = read;
  return true;
}

bool InstallFightSkills(const std::vector<FightSkill>& skills, const std::vector<int32_t>& craftSkills) {
  CSkillDefMgr::CONT_ROW rows;
  CSkillDefMgr::CONT_ABIL_ROW abils;
  // Ability rows are numbered from 1 in list order, and each skill row points to its own by that
  // number.
  int32_t abilRow = 0;
  for (const FightSkill& skill : skills) {
    ++abilRow;
    tagTblDefSkillAbil abil;
    abil.rowNo = abilRow;
    abil.abilType[0] = kSkillAttributes;
    // A projectile skill gets 0x1000002, a direct one 0x1000000.
    abil.abilValue[0] = kPhysicalSkill | (skill.ranged ? kRangedSkill : 0);
    abil.abilType[1] = kPhysicalPower;
    abil.abilValue[1] = skill.power;
    abils[tagTBL_KEY<int>(abilRow)] = abil;
    rows[tagTBL_KEY<int>(skill.no)] = SkillRowOf(skill, abilRow);
  }
  for (const int32_t craft : craftSkills) {
    tagTblDefSkill row;
    row.m0 = craft;
    row.m4 = 1;  // level
    row.m77 = kCraftSkill;
    rows.emplace(tagTBL_KEY<int>(craft), row);  // a fight skill of that number stays
  }
  // Built in a local manager first, so a refusal leaves both the current definitions and the
  // InstalledSkills list as they were; the two must change together.
  CSkillDefMgr built;
  if (!built.Build(rows, abils)) return false;
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Swap(built);
  InstalledSkills() = skills;
  return true;
}

const CSkillDef* FightSkillDef(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

// Craft skills are not in the searched list, so they give 0, just as an unknown number or a skill
// without an effect does.
int32_t FightSkillEffectMs(int32_t skillNo) {
  for (const FightSkill& skill : InstalledSkills()) {
    if (skill.no == skillNo) return skill.effectMs;
  }
  return 0;
}

}  // namespace testserver
