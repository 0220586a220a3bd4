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
class IActionActor;

// A dungeon entrance trigger of the world, as these texts read it.
// One quest a dungeon asks for, of a definition the actor's class may take.
struct UIDungeonQuest {
  bool met = false;
  int32_t questNo = 0;
  uint32_t kinds = 0;
  int32_t level = 0;
  std::wstring title;
};

struct UIDungeonItem {
  bool met = false;
  int32_t itemNo = 0;
  int32_t count = 0;
  int32_t kind = 0;
  bool kindFlag = false;
};

// What a dungeon asks of the player at its portal: level, quest and item
// groups (any group met is enough), and its map row's fields.
struct UIDungeonEntry {
  bool levelMet = false;
  int32_t minLevel = 0;
  int32_t maxLevel = 0;
  std::vector<std::vector<UIDungeonQuest>> questGroups;
  std::vector<std::vector<UIDungeonItem>> itemGroups;
  int32_t rowLevel = 0;
  int32_t rowParty = 0;
  int32_t descriptionNo = 0;
};

class UIDungeonTrigger {
 public:
  virtual ~UIDungeonTrigger() = default;
  // The parameter's text; empty when it has none.
  virtual std::string Param(const std::string& name) const = 0;
  virtual int32_t MapNo() const = 0;
  virtual std::wstring ID() const { return std::wstring(); }
  // The entry conditions for the actor's player; false without the actor,
  // its unit or the map's row.
  virtual bool EntryConditions(IActionActor* /*actor*/, UIDungeonEntry& /*entry*/) const { return false; }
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
// Appends the name of the mask's lowest class among 1 to 59; false without one.
bool AppendLowestClassName(uint64_t mask, std::wstring& text);

// The name shown for a map: texts 113 to 115 for maps 1 to 3, else the
// string of its definition's name number, or of the map number itself when
// it has no definition; empty when there is no such string.
std::wstring BuildValueText(int32_t mapNo);
bool GetItemKindText(int32_t itemNo, std::wstring& text);
void GetJobSkillKindText(int32_t skillNo, std::wstring& text);
bool GetJobSkillTypeText(int32_t ignored, int32_t skillNo, std::wstring& text);
void GetJobSkillSourceText(int32_t sourceNo, std::wstring& text);
void GetJobToolTypeText(int32_t itemNo, std::wstring& text);
std::wstring GetDungeonModeText(uint32_t flags);
void GetImportantMonsters(const UIDungeonTrigger& trigger, std::vector<int32_t>& monsters);
int64_t GetPlayerExpAbil();
