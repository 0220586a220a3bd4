#pragma once
// Texts made from game definitions for windows: the debug views of skills
// and effects, the names of maps, item kinds, job skills and dungeon modes,
// a dungeon's important monsters and one experience value of the player.
// They only read definitions; a missing one leaves the text as it was.
#include <cstdint>
#include <string>
#include <vector>

class CAbilObject;
class CEffectDef;

// A dungeon entrance trigger of the world, as these texts read it.
class UIDungeonTrigger {
 public:
  virtual ~UIDungeonTrigger() = default;
  // The parameter's text; empty when it has none.
  virtual std::string Param(const std::string& name) const = 0;
  virtual int32_t MapNo() const = 0;
};

void AppendClassLimitText(uint32_t low, uint32_t high, std::wstring& text);
void AppendTargetTypeText(uint32_t flags, std::wstring& text);
void AppendWeaponLimitText(uint32_t mask, std::wstring& text);
// "label : value\n"; nothing at all for 0 with skipZero.
void AppendValueLine(std::wstring& text, const std::wstring& label, int32_t value, bool skipZero);
void AppendEffectDefText(const CEffectDef& definition, std::wstring& text, bool skipZero);
void AppendAbilListText(const CAbilObject& abilities, std::wstring& text, bool withNames);
void AppendAbilValueText(uint16_t type, int32_t value, std::wstring& text);
// One name for the whole class mask.
void AppendClassLimitName(uint32_t low, uint32_t high, std::wstring& text);

// The name of a map.
std::wstring BuildValueText(int32_t mapNo);
bool GetItemKindText(int32_t itemNo, std::wstring& text);
void GetJobSkillKindText(int32_t skillNo, std::wstring& text);
bool GetJobSkillTypeText(int32_t ignored, int32_t skillNo, std::wstring& text);
void GetJobSkillSourceText(int32_t sourceNo, std::wstring& text);
void GetJobToolTypeText(int32_t itemNo, std::wstring& text);
std::wstring GetDungeonModeText(uint32_t flags);
void GetImportantMonsters(const UIDungeonTrigger& trigger, std::vector<int32_t>& monsters);
int64_t GetPlayerExpAbil();
