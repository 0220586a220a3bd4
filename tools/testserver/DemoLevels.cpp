/*
 * Loads the level rows of levels.xml and answers lookups in them. LoadDemoLevels checks each row
 * against those already read and hands over the list when all have passed. The two lookups scan
 * the whole list by class and compare the values themselves, so they do not depend on the order of
 * the file's rows.
 */
#include "tools/testserver/DemoLevels.h"

#include <tinyxml.h>

#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

// The largest int16_t, so the cast to DemoLevel's level field loses nothing.
constexpr int64_t kMaxLevel = 0x7FFF;
constexpr int64_t kMaxExperience = 0x7FFFFFFFFFFFLL;

// Among the class's levels read so far: the fault of a new one, or empty.
std::string OrderFault(const std::vector<DemoLevel>& levels, const DemoLevel& level) {
  // A character starts at level 1 with no experience, and any other level
  // is reached by gaining some.
  if ((level.level == 1) != (level.experience == 0)) {
    // Level 1 with 50 experience gets the first message, level 5 with 0 the second.
    return "level " + std::to_string(level.level) + (level.level == 1 ? " needs no experience" : " needs experience");
  }
  for (const DemoLevel& other : levels) {
    // Each class has its own thresholds, so level 3 may stand once for class 1 and once for class
    // 2.
    if (other.classNo != level.classNo) continue;
    if (other.level == level.level) return "level " + std::to_string(level.level) + " is given twice";
    if ((other.level < level.level) != (other.experience < level.experience)) {
      return "level " + std::to_string(level.level) + " does not need more experience than the levels below it";
    }
  }
  return "";
}

}  // namespace

bool LoadDemoLevels(const std::string& path, std::vector<DemoLevel>& levels, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "LEVELS") {
    error = path + ": the root element is not LEVELS";
    return false;
  }
  std::vector<DemoLevel> read;
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    const ServerXmlElement element(path, *node);
    if (std::string(node->Value()) != "LEVEL") {
      error = element.Fault(std::string("unknown element ") + node->Value() + " in LEVELS");
      return false;
    }
    int64_t classNo = 0, level = 0, experience = 0, hp = 0;
    // Number bounds each value before the casts below narrow it; a class outside 1 to 4 or a level
    // with 0 hit points is refused.
    if (!element.OnlyAttributes({"CLASS", "LEVEL", "EXPERIENCE", "HP"}, error) ||
        !element.Number("CLASS", 1, 4, classNo, error) || !element.Number("LEVEL", 1, kMaxLevel, level, error) ||
        !element.Number("EXPERIENCE", 0, kMaxExperience, experience, error) ||
        !element.Number("HP", 1, 0x7FFFFFFF, hp, error)) {
      return false;
    }
    const DemoLevel entry{static_cast<int32_t>(classNo), static_cast<int16_t>(level), experience,
                          static_cast<int32_t>(hp)};
    // Checked before the push, as a row already in the list would be found to repeat itself.
    const std::string fault = OrderFault(read, entry);
    if (!fault.empty()) {
      error = element.Fault(fault);
      return false;
    }
    read.push_back(entry);
  }
  // Reached when every row has passed; on a fault the caller's levels stay as they were.
  levels = read;
  return true;
}

// The pointer leads into the caller's vector and lasts until that vector is changed or destroyed.
const DemoLevel* LevelOf(const std::vector<DemoLevel>& levels, int32_t classNo, int16_t level) {
  for (const DemoLevel& row : levels) {
    if (row.classNo == classNo && row.level == level) return &row;
  }
  return nullptr;
}

// One gain may pass several levels. With level 3 at 300, level 4 at 700 and level 5 at 1500, a
// level 2 character with 800 experience gets the row of level 4.
const DemoLevel* LevelReached(const std::vector<DemoLevel>& levels, int32_t classNo, int16_t current,
                              int64_t experience) {
  const DemoLevel* reached = nullptr;
  for (const DemoLevel& level : levels) {
    // Experience equal to the threshold is enough, and the current level itself is passed over, so
    // calling again without new experience after the rise gives null.
    if (level.classNo != classNo || level.level <= current || level.experience > experience) continue;
    // Keeps the highest match, whatever the order of the rows.
    if (reached == nullptr || level.level > reached->level) reached = &level;
  }
  return reached;
}

}  // namespace testserver
