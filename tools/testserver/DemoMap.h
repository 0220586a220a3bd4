#pragma once
// What stands on the demo map beside the player, from the server's folder:
// the monster of monster.xml, the levels of levels.xml, the second
// player of walker.xml with its character, the character's starting bag of
// bag.xml, the system inventory and catalogue of inventory.xml and the
// boss result of result.xml and the system notice of notice.xml, each when
// the folder has the file, and the items' maximum amounts, conversions,
// socket cards, amplify costs and small areas from the table dump the client loads,
// beside the folder in the run folder (../Table/), when it is there.
#include <optional>
#include <string>
#include <vector>

#include "rules/world/QdSmallAreaInfo.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoAmplifyCosts.h"
#include "tools/testserver/DemoInventoryFile.h"
#include "tools/testserver/DemoConversions.h"
#include "tools/testserver/DemoSocketCards.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/DemoBag.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/DemoMonster.h"
#include "tools/testserver/DemoResultFile.h"
#include "tools/testserver/DemoWalker.h"

namespace testserver {

struct DemoMap {
  std::optional<DemoMonster> monster;
  std::vector<DemoLevel> levels;
  std::optional<DemoWalker> walker;
  // The first character of the walker's account; none when the account has
  // none (nobody walks then).
  std::optional<DemoCharacter> walkerCharacter;
  std::optional<DemoInventoryFile> inventory;
  std::vector<DemoBagItem> bag;
  std::optional<DemoResultFile> result;
  std::optional<std::wstring> notice;
  DemoItemAmounts itemAmounts;
  DemoConversions conversions;
  DemoSocketCards socketCards;
  DemoAmplifyCosts amplifyCosts;
  // The map's small-area grid; none (no areas) without the dump.
  QdSmallAreaInfo smallAreas;
};

// False with the error when a file is broken or the monster strikes with no
// skill the program defines.
bool LoadDemoMap(const std::string& folder, const std::vector<DemoAccount>& accounts, DemoMap& map,
                 std::string& error);

}  // namespace testserver
