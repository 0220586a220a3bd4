/*
 * Gathers the demo map's parts from the server's folder into one DemoMap. A file that is absent
 * leaves its part empty, while one that is present but does not load fails the whole call. The
 * parts are collected in a local map that replaces the caller's at the end, so a failure changes
 * nothing there.
 */
#include "tools/testserver/DemoMap.h"

#include <filesystem>

#include "base/text/TextConvert.h"
#include "tools/testserver/DemoNotice.h"
#include "tools/testserver/FightSkills.h"
#include "tools/testserver/SmallAreas.h"

namespace testserver {

namespace {

bool LoadMonster(const std::string& path, DemoMap& map, std::string& error) {
  // The optional needs a value before the loader can fill it. After a failure it stays filled, but
  // LoadDemoMap then drops the whole local map.
  map.monster.emplace();
  if (!LoadDemoMonster(path, *map.monster, error)) return false;
  // The attack is looked up while loading, so an unknown skill number stops the load with the
  // file's path in the message.
  if (FightSkillDef(map.monster->attack) == nullptr) {
    error = path + ": ATTACK " + std::to_string(map.monster->attack) + " is no skill of skills.xml";
    return false;
  }
  return true;
}

bool LoadWalker(const std::string& path, const std::vector<DemoAccount>& accounts, DemoMap& map,
                std::string& error) {
  map.walker.emplace();
  if (!LoadDemoWalker(path, *map.walker, error)) return false;
  // Both ids are folded before they are compared, so the walker's account matches whatever its
  // letter case.
  const std::wstring account = FoldCase(UTF8ToUNI(map.walker->account));
  for (const DemoAccount& known : accounts) {
    // An account that is unknown or has no characters is no error: walkerCharacter just stays
    // empty.
    if (FoldCase(known.id) == account && !known.characters.empty()) map.walkerCharacter = known.characters.front();
  }
  return true;
}

}  // namespace

bool LoadDemoMap(const std::string& folder, const std::vector<DemoAccount>& accounts, DemoMap& map,
                 std::string& error) {
  DemoMap read;
  const std::string monster = folder + "/monster.xml", levels = folder + "/levels.xml", walker = folder + "/walker.xml",
                    bag = folder + "/bag.xml";
  if (std::filesystem::exists(monster) && !LoadMonster(monster, read, error)) return false;
  if (std::filesystem::exists(levels) && !LoadDemoLevels(levels, read.levels, error)) return false;
  if (std::filesystem::exists(walker) && !LoadWalker(walker, accounts, read, error)) return false;
  const std::string inventory = folder + "/inventory.xml";
  // emplace gives the loader a fresh value to fill, so in a loaded map the optional has a value
  // exactly when the file was there.
  if (std::filesystem::exists(inventory) && !LoadDemoInventory(inventory, read.inventory.emplace(), error)) {
    return false;
  }
  if (std::filesystem::exists(bag) && !LoadDemoBag(bag, read.bag, error)) return false;
  const std::string result = folder + "/result.xml";
  if (std::filesystem::exists(result) && !LoadDemoResult(result, read.result.emplace(), error)) return false;
  const std::string notice = folder + "/notice.xml";
  if (std::filesystem::exists(notice) && !LoadDemoNotice(notice, read.notice.emplace(), error)) return false;
  // The closing slash is needed: the file name is appended directly here, and
  // DemoItemAmounts::Load expects it as well.
  const std::string tables = folder + "/../Table/";
  // TB.BIN alone decides whether the dump is read. Once it is there, each of the five loaders must
  // succeed, and the chain stops at the first that fails, leaving its reason in error.
  if (std::filesystem::exists(tables + "TB.BIN") &&
      (!read.itemAmounts.Load(tables, error) || !read.conversions.Load(tables, error) ||
       !read.socketCards.Load(tables, error) || !read.amplifyCosts.Load(tables, error) ||
       !SmallAreas::Load(tables, read.smallAreas, error))) {
    return false;
  }
  map = std::move(read);
  return true;
}

}  // namespace testserver
