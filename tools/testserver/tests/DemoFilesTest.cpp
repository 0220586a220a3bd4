// The test server's account, realm, monster, skill, level and walker files: what they give, and
// every fault refused with its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdPlayer.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/DemoMap.h"
#include "tools/testserver/DemoMonster.h"
#include "tools/testserver/DemoNotice.h"
#include "tools/testserver/DemoWalker.h"
#include "tools/testserver/DemoRealms.h"
#include "tools/testserver/FightSkills.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// The expected values mirror the shared constants kDemoAccountsXml and kDemoRealmsXml, so an edit
// to either text has to be matched here. Both are first written to a temporary folder because the
// loaders take a path. They report success as a bool and put the reason for a refusal in error,
// which the asserts print.
TEST(DemoFilesTest, AccountsAndRealmsAreReadWhole) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml", kDemoAccountsXml);
  vtest::WriteFile(folder / "realms.xml", kDemoRealmsXml);
  std::vector<testserver::DemoAccount> accounts;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoAccounts(folder / "accounts.xml", accounts, error)) << error;
  // Asserted and not just expected: the lines below index into the vector, and reading element 0
  // of an empty one is undefined behaviour. The same holds for the character count further down.
  ASSERT_EQ(accounts.size(), 3u);
  EXPECT_EQ(accounts[0].id, L"ab");
  EXPECT_EQ(accounts[0].password, L"x");
  EXPECT_TRUE(accounts[0].playable);
  ASSERT_EQ(accounts[0].characters.size(), 1u);
  const testserver::DemoCharacter& aldric = accounts[0].characters[0];
  EXPECT_EQ(aldric.name, L"Aldric");
  EXPECT_EQ(aldric.classNo, 1);
  EXPECT_EQ(aldric.gender, 1);
  EXPECT_EQ(aldric.element, 2);
  EXPECT_EQ(aldric.level, 3);
  EXPECT_EQ(aldric.slot, 2);
  // The GUID has to be set, because the tests further down create player units under the
  // character's GUID.
  EXPECT_FALSE(aldric.guid.IsNull());

  QdRealmManager realms;
  ASSERT_TRUE(testserver::LoadDemoRealms(folder / "realms.xml", realms, error)) << error;
  QdChannel channel;
  // GetChannel answers with a code, 0 for success, and fills its last argument, so the checks
  // below mean something only after this one holds. The arguments are the realm and then the
  // channel: channel 2 of realm 1 is not the prime one, which agrees with GetPrimeChannel giving 1
  // for that realm. Its 50 users lie within the 100 it has room for; the loader refuses a USERS
  // number above MAX_USERS.
  ASSERT_EQ(realms.GetChannel(1, 2, channel), 0);
  EXPECT_EQ(channel.GetName(), L"C2");
  EXPECT_EQ(channel.GetMaxUser(), 100);
  EXPECT_EQ(channel.GetCurrentUser(), 50);
  EXPECT_TRUE(channel.IsAlive());
  EXPECT_FALSE(channel.IsPrime());
  EXPECT_EQ(realms.GetPrimeChannel(1), 1);
  EXPECT_EQ(realms.GetRealmState(1), 1);
}

// The numbers come from kDemoMonsterXml and not from the demo's own monster.xml, which has tests
// of its own below. The demo's slime can therefore be retuned without touching this test.
TEST(DemoFilesTest, TheMonsterAndItsStepsAreReadWhole) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "monster.xml", kDemoMonsterXml);
  testserver::DemoMonster monster;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoMonster(folder / "monster.xml", monster, error)) << error;
  EXPECT_FALSE(monster.guid.IsNull());
  EXPECT_EQ(monster.classNo, 6000001);
  EXPECT_EQ(monster.level, 3);
  EXPECT_EQ(monster.experience, 30);
  EXPECT_EQ(monster.attack, 600000101);
  EXPECT_EQ(monster.attackMs, 1000u);
  EXPECT_EQ(monster.bodyMs, 50u);
  EXPECT_EQ(monster.respawnMs, 2000u);
  EXPECT_EQ(monster.dropItem, 20001);
  EXPECT_EQ(monster.hp, 300);
  EXPECT_EQ(monster.speed, 100);
  // Comparing floats exactly is sound here, since whole numbers of this size have an exact float
  // form. A coordinate with a fraction such as 0.1 would need EXPECT_FLOAT_EQ.
  EXPECT_EQ(monster.place.x, -100.0f);
  EXPECT_EQ(monster.place.y, 200.0f);
  EXPECT_EQ(monster.place.z, 26.0f);
  // One step for each packet number the loader accepts: 13112, 13117 and 63. A 13112 step carries
  // an action, a facing and a moving mark, while a 63 step has a place and no facing, so the
  // fields checked differ from step to step. The first step's time of 50 and the order of the
  // three also matter, as the loader refuses steps whose times run backwards.
  ASSERT_EQ(monster.steps.size(), 3u);
  const testserver::MonsterStep& run = monster.steps[0];
  EXPECT_EQ(run.atMs, 50u);
  EXPECT_EQ(run.packet, 13112);
  EXPECT_EQ(run.action, 100000201u);
  EXPECT_EQ(run.facing, 1);
  EXPECT_EQ(run.moving, 1);
  EXPECT_EQ(monster.steps[1].packet, 13117);
  EXPECT_EQ(monster.steps[1].facing, 2);
  EXPECT_EQ(monster.steps[1].place.x, -300.0f);
  EXPECT_EQ(monster.steps[2].packet, 63);
  EXPECT_EQ(monster.steps[2].place.y, 350.0f);
}

// The demo's fighting skills, each a row of the skill table with the same
// action, so that the client plays what the server answers.
TEST(DemoFilesTest, TheDemoSkillsAreRowsOfTheSkillTable) {
  // This half reads the repository's own demo files, so editing skills.xml, skill.txt or
  // skill_abil.txt can fail the test without any change to the code. That is its purpose: the
  // server's list and the client's table have to be changed together.
  std::vector<testserver::FightSkill> skills;
  std::string error;
  ASSERT_TRUE(testserver::LoadFightSkills(vtest::RepoPath("demo/server/skills.xml"), skills, error)) << error;
  ASSERT_FALSE(skills.empty());
  const std::string table = vtest::ReadFile(vtest::RepoPath("demo/tables/skill.txt"));
  for (const testserver::FightSkill& skill : skills) {
    SCOPED_TRACE(skill.no);
    // The line break in front ties the number to the start of a row, so it can't match inside a
    // longer number or in another column. The closing quote ties the end of the action in the same
    // way: a_bolt would not match a row with a_bolt2. A row on the very first line of the table
    // would not be found, as no line break comes before it.
    const std::string row = "\n" + std::to_string(skill.no) + " 1 \"" + skill.action + "\"";
    EXPECT_NE(table.find(row), std::string::npos);
  }
  // The thrown dagger's blow flies on both sides: the server strikes it on
  // its projectile's report, the client's projectile finds its hit.
  const auto dagger = std::find_if(skills.begin(), skills.end(),
                                   [](const testserver::FightSkill& skill) { return skill.no == 101000401; });
  // Guards the dereference below: find_if gives end() when no skill has the number, and end() must
  // not be read. The iterator points into skills, so it must not be used after the second load
  // further down, which fills the same vector again.
  ASSERT_NE(dagger, skills.end());
  EXPECT_TRUE(dagger->ranged);
  // The dagger is already known to be ranged, so a count of exactly 1 means that no other demo
  // skill is. Adding a second ranged skill to the demo means changing this number.
  EXPECT_EQ(std::count_if(skills.begin(), skills.end(), [](const testserver::FightSkill& skill) { return skill.ranged; }),
            1);
  const std::string abils = vtest::ReadFile(vtest::RepoPath("demo/tables/skill_abil.txt"));
  // Both searches compare the rows character by character, runs of spaces included, so realigning
  // the columns of either table breaks them. The number 1014 joins the two: it stands in the
  // dagger's skill row and begins the ability row looked up next.
  EXPECT_NE(table.find("\n101000401 1 \"a_fighter_dagger\"    2 2 2 300 1200 1014 "), std::string::npos);
  EXPECT_NE(abils.find("\n1014 2011 0x1000002 7291 20 1007 1 "), std::string::npos);
  vtest::TempDir folder;
  vtest::WriteFile(folder / "skills.xml", kDemoSkillsXml);
  // The vector still holds the demo's skills at this point and was checked not to be empty. The
  // count of 5 below therefore also shows that a load replaces what was there: a loader that
  // appended would leave more than the file's own five.
  ASSERT_TRUE(testserver::LoadFightSkills(folder / "skills.xml", skills, error)) << error;
  ASSERT_EQ(skills.size(), 5u);
  EXPECT_FALSE(skills[0].ranged);
  // Class 0 is a valid value here, not a missing one: the loader takes 0 to 4 for a skill, 1 to 4
  // being the classes a character can have.
  EXPECT_EQ(skills[2].classNo, 0) << "a monster's skill";
  EXPECT_EQ(skills[4].range, 250);
  // An effect number of 0 stands for a skill without an effect. A skill that names one must give
  // its time as well, between 1 and 600000, so effectMs has a meaning only beside an effectNo that
  // is not 0, as with skills[3] below.
  EXPECT_EQ(skills[1].effectNo, 0) << "no effect";
  EXPECT_EQ(skills[3].effectNo, 10001);
  EXPECT_EQ(skills[3].effectMs, 40);
  EXPECT_EQ(skills[1].no, 102000101);
  EXPECT_EQ(skills[1].action, "a_magician_bolt");
  EXPECT_EQ(skills[1].classNo, 2);
  EXPECT_EQ(skills[1].range, 300);
  EXPECT_EQ(skills[1].coolTimeMs, 1200);
  EXPECT_EQ(skills[1].power, 18);
}

// The demo slime's drop is an item of the demo's item table with a name,
// so that the client names the box and the item it gets.
TEST(DemoFilesTest, TheDemoMonstersDropIsANamedItemOfTheItemTable) {
  testserver::DemoMonster monster;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoMonster(vtest::RepoPath("demo/server/monster.xml"), monster, error)) << error;
  const std::string item = std::to_string(monster.dropItem);
  const std::string items = vtest::ReadFile(vtest::RepoPath("demo/tables/item.txt"));
  std::smatch row;
  // The pattern finds the row that starts with the item's number and captures the number in the
  // next column, which is the ID of the item's text in DefString_Item.xml. The match keeps
  // iterators into items and no copy, so items has to be a named string that outlives row; a
  // temporary would leave row[1] dangling.
  ASSERT_TRUE(std::regex_search(items, row, std::regex("\\n" + item + " +([0-9]+)"))) << item;
  const std::string names = vtest::ReadFile(vtest::RepoPath("demo/xml/DefString/DefString_Item.xml"));
  // This is a plain text search and not an XML parse, so it depends on ID coming before Text with
  // one space between them. The quotes around the ID make it match whole: ID 12 does not match
  // 120.
  EXPECT_NE(names.find("<TEXT ID=\"" + row[1].str() + "\" Text=\""), std::string::npos);
}

// The demo character's starting bag holds named items of the item table,
// the weapon and the stone of the plus upgrade past the slots the slime's
// drop takes.
TEST(DemoFilesTest, TheDemoBagHoldsNamedItemsOfTheItemTable) {
  std::vector<testserver::DemoBagItem> bag;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoBag(vtest::RepoPath("demo/server/bag.xml"), bag, error)) << error;
  // Each group of checks is preceded by an assert for the highest index it uses: 5 items for
  // bag[4], 7 for bag[6], 10 for bag[9], 12 for bag[11] and 15 for bag[14]. The asserts ask for at
  // least that many, so new items can be added at the end of bag.xml. An item put in the middle
  // shifts the indexes and breaks the checks after it.
  ASSERT_GE(bag.size(), 5u);
  // A position is the inventory kind followed by the slot, the KIND and SLOT of the bag file. The
  // loader accepts kinds 1 to 4 and refuses two items at one position. The slots start at 10,
  // which leaves the lower ones free for what the player picks up.
  EXPECT_EQ(bag[0].pos, SItemPos(1, 10));
  EXPECT_EQ(bag[1].pos, SItemPos(3, 11));
  // The enchant shift's +5 and +0 blades and its scroll.
  EXPECT_EQ(bag[2].pos, SItemPos(1, 12));
  EXPECT_EQ(bag[2].plus, 5u);
  EXPECT_EQ(bag[3].pos, SItemPos(1, 13));
  EXPECT_EQ(bag[3].plus, 0u);
  EXPECT_EQ(bag[4].pos, SItemPos(3, 13));
  // The special unlock's sealed blade and its unlock charm.
  ASSERT_GE(bag.size(), 7u);
  EXPECT_EQ(bag[5].pos, SItemPos(1, 14));
  EXPECT_TRUE(bag[5].sealed);
  EXPECT_EQ(bag[6].pos, SItemPos(3, 14));
  // An item expected without the mark, as a contrast to bag[5]: a loader that marked every item as
  // sealed would pass the check above and fail here. The zero checks on bag[4].option,
  // bag[10].expMax and bag[0].rarity do the same for their fields.
  EXPECT_FALSE(bag[4].sealed);
  // The lucky changer's blade with its first soul option, and the clover.
  ASSERT_GE(bag.size(), 10u);
  EXPECT_EQ(bag[8].pos, SItemPos(1, 15));
  EXPECT_EQ(bag[8].option, 5u);
  EXPECT_EQ(bag[8].optionGrade, 1u);
  EXPECT_EQ(bag[9].pos, SItemPos(2, 15));
  EXPECT_EQ(bag[4].option, 0u);
  // The experience card, 400 of 1000 filled.
  ASSERT_GE(bag.size(), 12u);
  EXPECT_EQ(bag[11].pos, SItemPos(2, 16));
  // The loader holds EXP to the item's own EXP_MAX, so 400 of 1000 is accepted, while 11 of 10 is
  // refused in the table of broken files. An expMax of 0, as on bag[10], is what an item that is
  // not a card has.
  EXPECT_EQ(bag[11].exp, 400);
  EXPECT_EQ(bag[11].expMax, 1000);
  EXPECT_EQ(bag[10].expMax, 0);
  // The soul transfer's blade with its rarity and soul option.
  ASSERT_GE(bag.size(), 15u);
  EXPECT_EQ(bag[14].pos, SItemPos(1, 17));
  EXPECT_EQ(bag[14].rarity, 150u);
  EXPECT_EQ(bag[14].option, 5u);
  EXPECT_EQ(bag[0].rarity, 0u);
  const std::string items = vtest::ReadFile(vtest::RepoPath("demo/tables/item.txt"));
  const std::string names = vtest::ReadFile(vtest::RepoPath("demo/xml/DefString/DefString_Item.xml"));
  for (const testserver::DemoBagItem& item : bag) {
    std::smatch row;
    // An assert, because row[1] on the next line has no number to give without a match. It ends
    // the whole test at the first item missing from the table, whereas a missing name is only
    // recorded and the loop goes on to the next item. The item number is printed in both cases.
    ASSERT_TRUE(std::regex_search(items, row, std::regex("\\n" + std::to_string(item.itemNo) + " +([0-9]+)"))) << item.itemNo;
    EXPECT_NE(names.find("<TEXT ID=\"" + row[1].str() + "\" Text=\""), std::string::npos) << item.itemNo;
  }
}

// The demo slime moves only as the fight moves it, so that the client's
// slime stands where the server strikes it: no scripted steps; it runs
// after a player who hit it from past the bite's reach, not so far that it
// crosses the meadow.
TEST(DemoFilesTest, TheDemoSlimeMovesOnlyAfterThePlayerWhoHitIt) {
  testserver::DemoMonster monster;
  std::vector<testserver::FightSkill> skills;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoMonster(vtest::RepoPath("demo/server/monster.xml"), monster, error)) << error;
  ASSERT_TRUE(testserver::LoadFightSkills(vtest::RepoPath("demo/server/skills.xml"), skills, error)) << error;
  EXPECT_TRUE(monster.steps.empty());
  // The monster names its blow by skill number, and the reach of that blow is in the skill list,
  // so the two files have to be loaded and joined here. An attack number without a skill gives
  // end(), which the assert below stops before bite is read.
  const auto bite = std::find_if(skills.begin(), skills.end(),
                                 [&monster](const testserver::FightSkill& skill) { return skill.no == monster.attack; });
  ASSERT_NE(bite, skills.end());
  // The two limits work together: the range must be above the bite's reach and at most 300. A bite
  // with a reach of 300 or more therefore can't pass with any aggroRange, and lengthening the bite
  // in skills.xml may mean raising aggroRange in monster.xml too.
  EXPECT_GT(monster.aggroRange, bite->range);
  EXPECT_LE(monster.aggroRange, 300);
}

// The demo's levels are the thresholds of its class table (the exp column
// of class.txt) with the maximum HP of each level's ability row
// (class_abil.txt) and of its row's base (the hp column), level 1 where
// every class starts among them, so that the client's levels are the
// server's; the row's move speed is the one the server gives every demo
// character.
TEST(DemoFilesTest, TheDemoLevelsAreTheClassTablesThresholds) {
  std::vector<testserver::DemoLevel> levels;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoLevels(vtest::RepoPath("demo/server/levels.xml"), levels, error)) << error;
  // An exact count, so a row added to levels.xml has to be reflected here. Four of the eight are
  // the level 1 rows that the loop over the classes asks for below.
  ASSERT_EQ(levels.size(), 8u);
  const std::string classes = vtest::ReadFile(vtest::RepoPath("demo/tables/class.txt"));
  const std::string rows = vtest::ReadFile(vtest::RepoPath("demo/tables/class_abil.txt"));
  for (const testserver::DemoLevel& level : levels) {
    SCOPED_TRACE(std::to_string(level.classNo) + " " + std::to_string(level.level));
    std::smatch row;
    // The class, level and experience are written into the pattern, and the three columns after
    // them are captured: hit points, move speed and the number of the ability row. For class 2 at
    // level 1, which needs 0 experience and has 80 hit points, it looks for a line of some number
    // followed by 2 1 0, and row[1] must then be 80. A threshold that differs between the two
    // files shows up as no match at all.
    const std::regex classRow("\\n[0-9]+ " + std::to_string(level.classNo) + " " + std::to_string(level.level) + " " +
                              std::to_string(level.experience) + " +([0-9]+) +([0-9]+) +([0-9]+)");
    ASSERT_TRUE(std::regex_search(classes, row, classRow));
    // The columns are compared as text, so the table must write its numbers plainly: 080 would not
    // equal 80.
    EXPECT_EQ(row[1].str(), std::to_string(level.hp));
    EXPECT_EQ(row[2].str(), std::to_string(testserver::kDemoMoveSpeed));
    // The third captured column leads to class_abil.txt, where a row with that number and ability
    // 7001 must give the same hit points. The space at the end of the pattern closes the number;
    // without it 80 would also match a row with 800.
    EXPECT_TRUE(std::regex_search(rows, std::regex("\\n" + row[3].str() + " +7001 +" + std::to_string(level.hp) + " ")));
  }
  for (int32_t classNo = 1; classNo <= 4; ++classNo) {
    EXPECT_NE(testserver::LevelOf(levels, classNo, 1), nullptr) << classNo;
  }
  const testserver::DemoLevel* first = testserver::LevelOf(levels, 2, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->hp, 80);
  // LevelOf gives a null pointer for a class and level the list has no row for, so callers have to
  // check before they read it.
  EXPECT_EQ(testserver::LevelOf(levels, 2, 3), nullptr);
  // The arguments are the class, the level held now and the experience. At level 1 an experience
  // of 49 is not enough for class 1 to go up, while 60 is and gives the row of level 2. Null
  // covers two cases: too little experience, and, as the last check shows with 1000 at level 2, no
  // higher level in the list.
  EXPECT_EQ(testserver::LevelReached(levels, 1, 1, 49), nullptr);
  const testserver::DemoLevel* second = testserver::LevelReached(levels, 1, 1, 60);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->level, 2);
  EXPECT_EQ(second->hp, 140);
  EXPECT_EQ(testserver::LevelReached(levels, 1, 2, 1000), nullptr) << "no level past the table's";
}

// The characters of one guild name share the guild's GUID, whatever the
// accounts and the case; a character of no guild has the null GUID.
TEST(DemoFilesTest, CharactersOfOneGuildShareItsGuid) {
  vtest::TempDir folder;
  // A and C name the same guild in different case and from different accounts, B names another
  // guild, and D has no GUILD attribute. Together they cover the ways in which two characters can
  // share a guild GUID or must not.
  vtest::WriteFile(folder / "accounts.xml",
                   "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n"
                   "<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" GUILD=\"Vale\"/>\n"
                   "<CHARACTER NAME=\"B\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"2\" GUILD=\"Hill\"/>\n"
                   "</ACCOUNT>\n<ACCOUNT ID=\"c\" PASSWORD=\"d\">\n"
                   "<CHARACTER NAME=\"C\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" GUILD=\"VALE\"/>\n"
                   "<CHARACTER NAME=\"D\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"2\"/>\n"
                   "</ACCOUNT>\n</ACCOUNTS>\n");
  std::vector<testserver::DemoAccount> accounts;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoAccounts(folder / "accounts.xml", accounts, error)) << error;
  ASSERT_EQ(accounts.size(), 2u);
  // References into the loaded vectors, valid as long as accounts is neither loaded again nor
  // changed.
  const auto& a = accounts[0].characters[0];
  const auto& b = accounts[0].characters[1];
  const auto& c = accounts[1].characters[0];
  const auto& d = accounts[1].characters[1];
  EXPECT_EQ(a.guild, L"Vale");
  EXPECT_FALSE(a.guildGuid.IsNull());
  EXPECT_EQ(a.guildGuid, c.guildGuid);
  EXPECT_FALSE(b.guildGuid.IsNull());
  // Without this check a loader that gave one fixed GUID to every guild would pass.
  EXPECT_NE(a.guildGuid, b.guildGuid);
  EXPECT_TRUE(d.guild.empty());
  EXPECT_TRUE(d.guildGuid.IsNull());
}

// A character's weapon is worn: the player unit holds it in the worn items
// at the weapon's position (7, 6), and so does the record the client reads,
// which lists its learned skill and manufacture skill too; a character
// without them wears nothing there and has learned nothing.
TEST(DemoFilesTest, ACharactersWeaponAndSkillAreInItsPlayerRecord) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml",
                   "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n"
                   "<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" WEAPON=\"30001\"\n"
                   " SKILL=\"101000101\" CRAFT=\"11901\"/>\n"
                   "<CHARACTER NAME=\"B\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"2\"/>\n"
                   "</ACCOUNT>\n</ACCOUNTS>\n");
  std::vector<testserver::DemoAccount> accounts;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoAccounts(folder / "accounts.xml", accounts, error)) << error;
  ASSERT_EQ(accounts[0].characters.size(), 2u);
  // A weapon or craft that is left out reads as 0. The loader refuses an explicit 0 for WEAPON,
  // SKILL and CRAFT, so 0 can't be mistaken for something the file asked for.
  EXPECT_EQ(accounts[0].characters[0].weapon, 30001);
  EXPECT_EQ(accounts[0].characters[1].weapon, 0);
  EXPECT_EQ(accounts[0].characters[0].craft, 11901);
  EXPECT_EQ(accounts[0].characters[1].craft, 0);
  // The factory is a singleton shared by the whole process, so a unit left in it would outlive
  // this test. Each pass of the loop therefore releases the unit it created, and ReleaseFlush
  // follows once the loop is done.
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  // Pairs of a character's index and the weapon it is expected to wear, 0 for none. The first pair
  // spells out its type because the compiler can't deduce one from nested braces alone; the second
  // converts to it.
  for (const auto& [index, worn] : {std::pair<size_t, int32_t>{0, 30001}, {1, 0}}) {
    const testserver::DemoCharacter& character = accounts[0].characters[index];
    Kt::Stream record;
    // The level list is left empty, since nothing read back in this test depends on hit points.
    // The record is written by the server's code and read below by the player's own
    // ReadFromPacket, so a field written in one order and read in another would show up here.
    ASSERT_TRUE(testserver::WriteCharacter(character, {}, record));
    // CreateUnit hands back a more general unit type. The dynamic_cast gives null if the factory
    // made something other than a player, and the assert stops the test before the pointer is
    // used.
    auto* read = dynamic_cast<QdPlayer*>(factory.CreateUnit(UT_PLAYER, character.guid));
    ASSERT_NE(read, nullptr);
    read->ReadFromPacket(record);
    QdBase_Item item;
    // GetItem answers 0 when the position holds an item. For an empty position the item is not
    // looked at, and the number compared is 0, which is what worn holds for the second character.
    const bool held = read->GetInven()->GetItem(SItemPos(7, 6), item) == 0;
    EXPECT_EQ(held ? item.ItemNo() : 0, worn) << index;
    // The expected weapon doubles as the sign of having learned the skills: in the XML above the
    // character with WEAPON is also the one with SKILL and CRAFT. A character with a weapon but no
    // skill would need an expected value of its own.
    EXPECT_EQ(read->GetMySkill().IsExist(101000101, false), worn != 0) << index;
    EXPECT_EQ(read->GetMySkill().IsExist(11901, false), worn != 0) << index;
    factory.ReleaseUnit(read);
  }
  factory.ReleaseFlush();
}

// A character's stat points are abilities 10, 13, 16 and 19 of the record
// the client reads, and the shared rules derive from them what the
// character window shows, alike in the client's reading of the record and
// in the server's own unit: 3 strength, 2 intelligence, 5 constitution and
// 2 dexterity at level 1 give 5 x 25 x 1.01 = 126.25, so 126 hit points,
// full; 2 x 25 x 1.01 = 50 mana; an attack of 3 x 1.5 + 5 / 6 = 5.33, so 5;
// a defence of 3 x 0.8 + 5 x 0.4 + 2 x 0.2 = 4.8, so 4. At level 2 the
// constitution gives 5 x 25 x 1.02 = 127.5, so 127. Without constitution
// the level's row of the levels gives the hit points.
TEST(DemoFilesTest, ACharactersStatPointsAreInItsRecordAndGiveItsMaxima) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml",
                   "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n"
                   "<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" STR=\"3\" INT=\"2\"\n"
                   " CON=\"5\" DEX=\"2\"/>\n"
                   "<CHARACTER NAME=\"B\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"2\" STR=\"4\"/>\n"
                   "</ACCOUNT>\n</ACCOUNTS>\n");
  std::vector<testserver::DemoAccount> accounts;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoAccounts(folder / "accounts.xml", accounts, error)) << error;
  ASSERT_EQ(accounts[0].characters.size(), 2u);
  const testserver::DemoCharacter& strong = accounts[0].characters[0];
  const testserver::DemoCharacter& frail = accounts[0].characters[1];
  // The values of a level are given by position: class, level, experience needed, hit points.
  // Level 1 thus has 120 hit points and level 2, reached at 50 experience, has 140. Changing the
  // order of the members of DemoLevel would change what these rows mean.
  const std::vector<testserver::DemoLevel> levels = {{1, 1, 0, 120}, {1, 2, 50, 140}};
  // The character with constitution gets its hit points from the points alone, not the larger of
  // the two sources: at level 2 it has 127 although the row would give 140. The other has strength
  // but no constitution and falls back to 120 and 140. The last argument sets the level to reckon
  // with; left out, the character's own level 1 is used.
  EXPECT_EQ(testserver::FullHitPoints(strong, levels), 126);
  EXPECT_EQ(testserver::FullHitPoints(strong, levels, 2), 127);
  EXPECT_EQ(testserver::FullHitPoints(frail, levels), 120);
  EXPECT_EQ(testserver::FullHitPoints(frail, levels, 2), 140);

  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  QdPlayer* own = testserver::MakePlayerUnit(strong, levels, POINT3());
  ASSERT_NE(own, nullptr);
  // Ability 7003 and ability 101 are both expected at 126, as the character starts with its hit
  // points full. The server's own unit is checked before the record, so a failure here points to
  // the rules or to MakePlayerUnit and not to the writing or reading of the packet.
  EXPECT_EQ(own->GetAbil(7003), 126) << "the server's unit";
  EXPECT_EQ(own->GetAbil(101), 126);
  // Released before the client's reading creates another unit for the same GUID in the same
  // factory, so the two don't stand in it side by side.
  factory.ReleaseUnit(own);
  Kt::Stream record;
  ASSERT_TRUE(testserver::WriteCharacter(strong, levels, record));
  auto* read = dynamic_cast<QdPlayer*>(factory.CreateUnit(UT_PLAYER, strong.guid));
  ASSERT_NE(read, nullptr);
  read->ReadFromPacket(record);
  // The first four pairs are the points as the file gives them. The others are derived: 7003 and
  // 101 the hit points, 7023 the mana, 7223 the attack and 7093 the defence. The fractions are cut
  // off and not rounded, which is why 4.8 gives a defence of 4.
  const std::pair<uint16_t, int32_t> expected[] = {{10, 3},   {13, 2},   {16, 5},  {19, 2},  {7003, 126},
                                                   {101, 126}, {7023, 50}, {7223, 5}, {7093, 4}};
  for (const auto& [ability, value] : expected) EXPECT_EQ(read->GetAbil(ability), value) << ability;
  // The bar starts with the herb gathering (kind 180) at the first page's
  // last position, nothing else.
  QdQuickInventory::SlotInfo entry;
  // Positions count from 0, so 7 is the eighth.
  ASSERT_EQ(read->GetQuickSlot().GetSlot(7, entry), Kt::S_OK);
  // Copied out: the entry is packed.
  const uint8_t kind = entry.byKind;
  const int32_t number = entry.iNumber;
  EXPECT_EQ(kind, 180);
  EXPECT_EQ(number, 700000101);
  // An empty position is no error: GetSlot still answers S_OK and the entry itself says that it is
  // empty. The same entry variable is used again, so GetSlot also has to overwrite the herb
  // gathering left in it from position 7.
  ASSERT_EQ(read->GetQuickSlot().GetSlot(0, entry), Kt::S_OK);
  EXPECT_TRUE(entry.IsEmpty());
  factory.ReleaseUnit(read);
  factory.ReleaseFlush();
}

// The demo's second player is the first character of an account of the
// demo's accounts, and walks a loop of walks and stops, with a greeting.
TEST(DemoFilesTest, TheDemoWalkerIsACharacterOfTheDemoAccounts) {
  std::vector<testserver::DemoAccount> accounts;
  testserver::DemoMap map;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoAccounts(vtest::RepoPath("demo/server/accounts.xml"), accounts, error)) << error;
  // LoadDemoMap takes a folder and not a file. The folder holds nothing but a copy of walker.xml,
  // so the load also shows that the walker can be read without any other file beside it.
  vtest::TempDir folder;
  vtest::WriteFile(folder / "walker.xml", vtest::ReadFile(vtest::RepoPath("demo/server/walker.xml")));
  ASSERT_TRUE(testserver::LoadDemoMap(folder.Path(), accounts, map, error)) << error;
  // The walker and its character are checked before they are dereferenced below. They are separate
  // because they come from different sources: the walker from its file, the character from the
  // accounts passed in.
  ASSERT_TRUE(map.walker);
  ASSERT_TRUE(map.walkerCharacter);
  EXPECT_EQ(map.walkerCharacter->name, L"Mirelle");
  // The steps are kept in the order of the file, with lines to say standing between walks and
  // stops. Facing is 1 or 2, the two values the loader accepts, and the loop uses both: the walker
  // sets out with 2 and turns to 1 at steps[3].
  ASSERT_EQ(map.walker->steps.size(), 7u);
  EXPECT_EQ(map.walker->steps[0].kind, testserver::WalkerStepKind::Walk);
  EXPECT_EQ(map.walker->steps[0].facing, 2);
  EXPECT_EQ(map.walker->steps[1].kind, testserver::WalkerStepKind::Say);
  EXPECT_EQ(map.walker->steps[1].text, L"Good hunting on the meadow!");
  EXPECT_EQ(map.walker->steps[2].kind, testserver::WalkerStepKind::Stop);
  EXPECT_EQ(map.walker->steps[3].facing, 1);
  EXPECT_EQ(map.walker->steps[4].text, L"The slimes keep to the grass by the pond.");
  EXPECT_EQ(map.walker->steps[6].text, L"Meadow herbs, twenty copper a piece!");
  // Her shop: five herbs at 20 copper, under a title the client's input box could give.
  ASSERT_TRUE(map.walker->shop);
  EXPECT_EQ(map.walker->shop->title, L"Meadow herbs");
  EXPECT_EQ(map.walker->shop->itemNo, 30801);
  EXPECT_EQ(map.walker->shop->count, 5);
  EXPECT_EQ(map.walker->shop->price, 20);
  // An account without characters has nobody to walk.
  vtest::WriteFile(folder / "walker.xml", "<WALKER ACCOUNT=\"nobody\" X=\"0\" Y=\"0\" Z=\"0\"><STOP MS=\"100\"/></WALKER>\n");
  // Having nobody to walk is not a refusal: the load succeeds and the walker is there without a
  // character. The same map is loaded a second time, so the last check also shows that the
  // character found by the first load does not stay behind.
  ASSERT_TRUE(testserver::LoadDemoMap(folder.Path(), accounts, map, error)) << error;
  ASSERT_TRUE(map.walker);
  EXPECT_FALSE(map.walkerCharacter);
}

// Selects the loader for a row in the table of broken files. A new value needs its own branch in
// the chain of conditions in that test, as a value without one ends up at the monster loader, the
// last alternative.
enum class ServerFile { Accounts, Realms, Monster, Skills, Levels, Walker, Bag, Notice };

// One row of the table below. The error begins with a colon because it follows the path directly:
// a line number between colons where the fault has a line, or a colon and a space where it
// concerns the whole file, such as a wrong root element.
struct BrokenFile {
  const char* what;
  ServerFile file;
  // A string and not a literal pointer, since some rows build their text when the test runs, such
  // as a line of 101 letters.
  std::string text;
  const char* error;  // what the error ends with, after the file name
};

// A character waiting after the realm combine carries its mark as the
// state flags of its record: 4 for a new name, 8 to be combined as it is.
TEST(DemoFilesTest, AWaitingCharacterCarriesItsMark) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "accounts.xml",
                   "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n"
                   "<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\"/>\n"
                   "<CHARACTER NAME=\"B\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"2\" WAITING=\"RENAME\"/>\n"
                   "<CHARACTER NAME=\"C\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"3\" WAITING=\"COMBINE\"/>\n"
                   "</ACCOUNT>\n</ACCOUNTS>\n");
  std::vector<testserver::DemoAccount> accounts;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoAccounts(folder / "accounts.xml", accounts, error)) << error;
  ASSERT_EQ(accounts.size(), 1u);
  ASSERT_EQ(accounts[0].characters.size(), 3u);
  // The flags expected in file order: none for the character without WAITING, 4 for RENAME and 8
  // for COMBINE. The two are separate bits, and each unit is asked for both below, so a mark that
  // set the other bit as well would be caught.
  const uint8_t flags[] = {0, 4, 8};
  for (size_t i = 0; i < 3; ++i) {
    const testserver::DemoCharacter& character = accounts[0].characters[i];
    EXPECT_EQ(character.stateFlags, flags[i]) << i;
    QdPlayer* player = testserver::MakePlayerUnit(character, {}, POINT3());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->HasFlagBits(4), flags[i] == 4) << i;
    EXPECT_EQ(player->HasFlagBits(8), flags[i] == 8) << i;
    QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
    // Released in each pass, so that no unit of one character is still in the shared factory when
    // the next is made.
    factory.ReleaseUnit(player);
    factory.ReleaseFlush();
  }
}

// Every row holds one fault in a text that is otherwise complete, so that fault is the one
// reported. A new required attribute for MONSTER, SKILL or another element has to be added to the
// rows that use it, or they will fail for want of it with a different message.
TEST(DemoFilesTest, ABrokenFileIsRefusedWithItsLine) {
  const std::vector<BrokenFile> cases = {
      {"an XML error", ServerFile::Accounts, "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n</ACCOUNTS>\n", ":3: "},
      {"another root", ServerFile::Accounts, "<USERS/>\n", ": the root element is not ACCOUNTS"},
      {"a double hyphen in a comment", ServerFile::Accounts,
       "<ACCOUNTS>\n<!-- log in with\n  --no-account -->\n</ACCOUNTS>\n", ":2: \"--\" within a comment"},
      {"a comment ending in a hyphen", ServerFile::Accounts, "<!-- the accounts --->\n<ACCOUNTS/>\n",
       ":1: \"--\" within a comment"},
      {"a second root", ServerFile::Accounts, "<ACCOUNTS/>\n\n<ACCOUNTS/>\n", ":3: a second top-level element ACCOUNTS"},
      {"an unknown element", ServerFile::Accounts, "<ACCOUNTS>\n\n<USER/>\n</ACCOUNTS>\n", ":3: unknown element USER in ACCOUNTS"},
      {"an unknown attribute", ServerFile::Accounts, "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\" MAIL=\"c\"/>\n</ACCOUNTS>\n",
       ":2: unknown attribute MAIL of ACCOUNT"},
      {"no password", ServerFile::Accounts, "<ACCOUNTS>\n<ACCOUNT ID=\"a\"/>\n</ACCOUNTS>\n", ":2: ACCOUNT needs PASSWORD"},
      {"a played account without a password", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PLAYABLE=\"1\"/>\n</ACCOUNTS>\n", ":2: ACCOUNT needs PASSWORD"},
      {"a playable mark of 2", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PLAYABLE=\"2\"/>\n</ACCOUNTS>\n", ":2: PLAYABLE \"2\" is not a number from 0 to 1"},
      {"an account twice", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\"/>\n<ACCOUNT ID=\"A\" PASSWORD=\"c\"/>\n</ACCOUNTS>\n",
       ":3: account A is listed twice"},
      {"a name of twelve", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"ABCDEFGHIJKL\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: character name \"ABCDEFGHIJKL\" is not 1 to 11 printable characters"},
      {"a guild name of twelve", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" GUILD=\"ABCDEFGHIJKL\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: guild name \"ABCDEFGHIJKL\" is not 1 to 11 printable characters"},
      {"a waiting mark not known", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" WAITING=\"rename\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: WAITING is RENAME or COMBINE, not \"rename\""},
      {"a bad number", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"x1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: CLASS \"x1\" is not a number from 0 to 255"},
      {"a weapon of item 0", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" WEAPON=\"0\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: WEAPON \"0\" is not a number from 1 to 2147483647"},
      {"a learned skill 0", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" SKILL=\"0\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: SKILL \"0\" is not a number from 1 to 2147483647"},
      {"a learned manufacture skill 0", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" CRAFT=\"0\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: CRAFT \"0\" is not a number from 1 to 2147483647"},
      {"a thousand points of strength", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" STR=\"1000\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: STR \"1000\" is not a number from 0 to 999"},
      {"negative dexterity", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\" DEX=\"-1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: DEX \"-1\" is not a number from 0 to 999"},
      {"element 6", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"6\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: class, gender or element out of range (classes 1-4, genders 1-2, elements 1-5)"},
      {"slot 9", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n<CHARACTER NAME=\"A\" CLASS=\"1\" GENDER=\"1\" "
       "ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"9\"/>\n</ACCOUNT>\n</ACCOUNTS>\n",
       ":3: SLOT \"9\" is not a number from 1 to 8"},
      {"a name twice", ServerFile::Accounts,
       "<ACCOUNTS>\n<ACCOUNT ID=\"a\" PASSWORD=\"b\">\n"
       "<CHARACTER NAME=\"Ann\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n"
       "<ACCOUNT ID=\"c\" PASSWORD=\"d\">\n"
       "<CHARACTER NAME=\"ANN\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n"
       "</ACCOUNTS>\n",
       ":6: character name ANN is used twice"},
      {"a realm twice", ServerFile::Realms,
       "<REALMS>\n<REALM NO=\"1\" NAME=\"a\" STATE=\"1\"/>\n<REALM NO=\"1\" NAME=\"b\" STATE=\"1\"/>\n</REALMS>\n",
       ":3: realm 1 is listed twice"},
      {"a channel twice", ServerFile::Realms,
       "<REALMS>\n<REALM NO=\"1\" NAME=\"a\" STATE=\"1\">\n<CHANNEL NO=\"1\" NAME=\"c\" MAX_USERS=\"10\" "
       "USERS=\"1\"/>\n"
       "<CHANNEL NO=\"1\" NAME=\"d\" MAX_USERS=\"10\" USERS=\"1\"/>\n</REALM>\n</REALMS>\n",
       ":4: channel 1 is listed twice"},
      {"more users than room", ServerFile::Realms,
       "<REALMS>\n<REALM NO=\"1\" NAME=\"a\" STATE=\"1\">\n<CHANNEL NO=\"1\" NAME=\"c\" MAX_USERS=\"10\" "
       "USERS=\"11\"/>\n"
       "</REALM>\n</REALMS>\n",
       ":3: USERS \"11\" is not a number from 0 to 10"},
      {"realm 0", ServerFile::Realms, "<REALMS>\n<REALM NO=\"0\" NAME=\"a\" STATE=\"1\"/>\n</REALMS>\n",
       ":2: NO \"0\" is not a number from 1 to 32767"},
      {"another monster root", ServerFile::Monster, "<MONSTERS/>\n", ": the root element is not MONSTER"},
      {"an unknown step element", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\">\n<MOVE/>\n</MONSTER>\n",
       ":2: unknown element MOVE in MONSTER"},
      {"an unknown packet", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\">\n"
       "<STEP AT=\"0\" PACKET=\"13116\" X=\"0\" Y=\"0\" Z=\"0\"/>\n</MONSTER>\n",
       ":2: PACKET 13116 is not 13112, 13117 or 63"},
      {"an action without its number", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\">\n"
       "<STEP AT=\"0\" PACKET=\"13112\" FACING=\"1\" MOVING=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n</MONSTER>\n",
       ":2: STEP needs ACTION"},
      {"a facing for a position change", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\">\n"
       "<STEP AT=\"0\" PACKET=\"63\" FACING=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n</MONSTER>\n",
       ":2: unknown attribute FACING of STEP"},
      {"steps out of time order", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\">\n"
       "<STEP AT=\"100\" PACKET=\"63\" X=\"0\" Y=\"0\" Z=\"0\"/>\n"
       "<STEP AT=\"50\" PACKET=\"63\" X=\"0\" Y=\"0\" Z=\"0\"/>\n</MONSTER>\n",
       ":3: the steps are not in time order"},
      {"a monster without its level", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n", ":1: MONSTER needs LEVEL"},
      {"level 0", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"0\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n",
       ":1: LEVEL \"0\" is not a number from 1 to 32767"},
      {"another skills root", ServerFile::Skills, "<SKILL/>\n", ": the root element is not SKILLS"},
      {"a skill twice", ServerFile::Skills,
       "<SKILLS>\n<SKILL NO=\"5\" ACTION=\"a\" CLASS=\"1\" RANGE=\"1\" COOL_TIME=\"0\" POWER=\"0\"/>\n"
       "<SKILL NO=\"5\" ACTION=\"b\" CLASS=\"1\" RANGE=\"1\" COOL_TIME=\"0\" POWER=\"0\"/>\n</SKILLS>\n",
       ":3: skill 5 is listed twice"},
      {"an attack every 99 ms", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"99\" EXPERIENCE=\"0\" "
       "BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n",
       ":1: ATTACK_MS \"99\" is not a number from 100 to 3600000"},
      {"class 5", ServerFile::Skills,
       "<SKILLS>\n<SKILL NO=\"5\" ACTION=\"a\" CLASS=\"5\" RANGE=\"1\" COOL_TIME=\"0\" POWER=\"0\"/>\n</SKILLS>\n",
       ":2: CLASS \"5\" is not a number from 0 to 4"},
      {"an action too long", ServerFile::Skills,
       "<SKILLS>\n<SKILL NO=\"5\" ACTION=\"a_thirty_characters_long_name0\" CLASS=\"1\" RANGE=\"1\" "
       "COOL_TIME=\"0\" POWER=\"0\"/>\n</SKILLS>\n",
       ":2: ACTION is not 1 to 29 plain characters"},
      {"a skill without its range", ServerFile::Skills,
       "<SKILLS>\n<SKILL NO=\"5\" ACTION=\"a\" CLASS=\"1\" COOL_TIME=\"0\" POWER=\"0\"/>\n</SKILLS>\n",
       ":2: SKILL needs RANGE"},
      {"an effect without its time", ServerFile::Skills,
       "<SKILLS>\n<SKILL NO=\"5\" ACTION=\"a\" CLASS=\"1\" RANGE=\"1\" COOL_TIME=\"0\" POWER=\"0\" "
       "EFFECT=\"7\"/>\n</SKILLS>\n",
       ":2: SKILL needs EFFECT_TIME"},
      {"an effect of no time", ServerFile::Skills,
       "<SKILLS>\n<SKILL NO=\"5\" ACTION=\"a\" CLASS=\"1\" RANGE=\"1\" COOL_TIME=\"0\" POWER=\"0\" "
       "EFFECT=\"7\" EFFECT_TIME=\"0\"/>\n</SKILLS>\n",
       ":2: EFFECT_TIME \"0\" is not a number from 1 to 600000"},
      {"a blow that flies twice", ServerFile::Skills,
       "<SKILLS>\n<SKILL NO=\"5\" ACTION=\"a\" CLASS=\"1\" RANGE=\"1\" COOL_TIME=\"0\" POWER=\"0\" "
       "RANGED=\"2\"/>\n</SKILLS>\n",
       ":2: RANGED \"2\" is not a number from 0 to 1"},
      {"a monster back before its body goes", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" "
       "BODY_MS=\"500\" RESPAWN_MS=\"500\" DROP_ITEM=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n",
       ":1: RESPAWN_MS 500 is not past BODY_MS 500"},
      {"a drop of no item", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" "
       "BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"0\" X=\"0\" Y=\"0\" Z=\"0\"/>\n",
       ":1: DROP_ITEM \"0\" is not a number from 1 to 2147483647"},
      {"another levels root", ServerFile::Levels, "<LEVEL/>\n", ": the root element is not LEVELS"},
      {"a level twice", ServerFile::Levels,
       "<LEVELS>\n<LEVEL CLASS=\"1\" LEVEL=\"2\" EXPERIENCE=\"5\" HP=\"1\"/>\n"
       "<LEVEL CLASS=\"1\" LEVEL=\"2\" EXPERIENCE=\"9\" HP=\"1\"/>\n</LEVELS>\n",
       ":3: level 2 is given twice"},
      {"a level needing less than the one below", ServerFile::Levels,
       "<LEVELS>\n<LEVEL CLASS=\"1\" LEVEL=\"3\" EXPERIENCE=\"5\" HP=\"1\"/>\n"
       "<LEVEL CLASS=\"1\" LEVEL=\"2\" EXPERIENCE=\"9\" HP=\"1\"/>\n</LEVELS>\n",
       ":3: level 2 does not need more experience than the levels below it"},
      {"level 1 needing experience", ServerFile::Levels,
       "<LEVELS>\n<LEVEL CLASS=\"1\" LEVEL=\"1\" EXPERIENCE=\"5\" HP=\"1\"/>\n</LEVELS>\n", ":2: level 1 needs no experience"},
      {"a level above 1 needing none", ServerFile::Levels,
       "<LEVELS>\n<LEVEL CLASS=\"1\" LEVEL=\"2\" EXPERIENCE=\"0\" HP=\"1\"/>\n</LEVELS>\n", ":2: level 2 needs experience"},
      {"level 0", ServerFile::Levels, "<LEVELS>\n<LEVEL CLASS=\"1\" LEVEL=\"0\" EXPERIENCE=\"0\" HP=\"1\"/>\n</LEVELS>\n",
       ":2: LEVEL \"0\" is not a number from 1 to 32767"},
      {"an empty loop", ServerFile::Walker, "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\"/>\n",
       ":1: the walker has no WALK or STOP"},
      {"a walk up", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<WALK FACING=\"4\" MS=\"100\"/>\n</WALKER>\n",
       ":2: FACING \"4\" is not a number from 1 to 2"},
      {"a stop that faces", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<STOP FACING=\"1\" MS=\"100\"/>\n</WALKER>\n",
       ":2: unknown attribute FACING of STOP"},
      {"a shop title of sixteen", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<STOP MS=\"100\"/>\n"
       "<SHOP TITLE=\"Sixteen letters!\" ITEM=\"1\" COUNT=\"1\" PRICE=\"1\"/>\n</WALKER>\n",
       ":3: TITLE is longer than 15 characters"},
      {"a shop of 1000 pieces", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<STOP MS=\"100\"/>\n"
       "<SHOP TITLE=\"Herbs\" ITEM=\"1\" COUNT=\"1000\" PRICE=\"1\"/>\n</WALKER>\n",
       ":3: COUNT \"1000\" is not a number from 1 to 999"},
      {"a second shop", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<STOP MS=\"100\"/>\n"
       "<SHOP TITLE=\"A\" ITEM=\"1\" COUNT=\"1\" PRICE=\"1\"/>\n<SHOP TITLE=\"B\" ITEM=\"1\" COUNT=\"1\" PRICE=\"1\"/>\n"
       "</WALKER>\n",
       ":4: a second SHOP in WALKER"},
      {"a loop of lines only", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<SAY TEXT=\"hi\"/>\n</WALKER>\n",
       ":1: the walker has no WALK or STOP"},
      {"a line with nothing to say", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<STOP MS=\"100\"/>\n<SAY TEXT=\"\"/>\n</WALKER>\n",
       ":3: SAY needs TEXT"},
      {"a line said for a time", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<SAY TEXT=\"hi\" MS=\"100\"/>\n<STOP MS=\"100\"/>\n</WALKER>\n",
       ":2: unknown attribute MS of SAY"},
      {"a line of 101 characters", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<STOP MS=\"100\"/>\n<SAY TEXT=\"" + std::string(101, 'a') +
           "\"/>\n</WALKER>\n",
       ":3: TEXT is longer than 100 characters"},
      {"a step of 99 ms", ServerFile::Walker,
       "<WALKER ACCOUNT=\"a\" X=\"0\" Y=\"0\" Z=\"0\">\n<STOP MS=\"99\"/>\n</WALKER>\n",
       ":2: MS \"99\" is not a number from 100 to 60000"},
      {"a place too far", ServerFile::Monster,
       "<MONSTER CLASS=\"1\" LEVEL=\"1\" HP=\"1\" SPEED=\"1\" ATTACK=\"1\" ATTACK_MS=\"100\" EXPERIENCE=\"0\" BODY_MS=\"0\" RESPAWN_MS=\"1\" DROP_ITEM=\"1\" X=\"100001\" Y=\"0\" Z=\"0\"/>\n",
       ":1: X \"100001\" is not a number from -100000 to 100000"},
      {"the worn equipment", ServerFile::Bag, "<BAG>\n<ITEM NO=\"1\" KIND=\"7\" SLOT=\"0\" COUNT=\"1\"/>\n</BAG>\n",
       ":2: KIND \"7\" is not a number from 1 to 4"},
      {"two items in one slot", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"3\" SLOT=\"4\" COUNT=\"1\"/>\n<ITEM NO=\"2\" KIND=\"3\" SLOT=\"4\" COUNT=\"1\"/>\n</BAG>\n",
       ":3: two items lie in inventory 3 slot 4"},
      {"a plus level past the record", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" PLUS=\"32\"/>\n</BAG>\n",
       ":2: PLUS \"32\" is not a number from 0 to 31"},
      {"a seal mark neither 0 nor 1", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" SEALED=\"2\"/>\n</BAG>\n",
       ":2: SEALED \"2\" is not a number from 0 to 1"},
      {"a binding mark neither 0 nor 1", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" BOUND=\"2\"/>\n</BAG>\n",
       ":2: BOUND \"2\" is not a number from 0 to 1"},
      {"a scroll's seal neither 0 nor 1", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" SEAL_MARK=\"2\"/>\n</BAG>\n",
       ":2: SEAL_MARK \"2\" is not a number from 0 to 1"},
      {"a socket state past failed", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" SOCKET2=\"3\"/>\n</BAG>\n",
       ":2: SOCKET2 \"3\" is not a number from 0 to 2"},
      {"a card past its twelve bits", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" SOCKET1=\"1\" CARD1=\"4096\"/>\n</BAG>\n",
       ":2: CARD1 \"4096\" is not a number from 0 to 4095"},
      {"a card in a failed socket", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" SOCKET3=\"2\" CARD3=\"1\"/>\n</BAG>\n",
       ":2: CARD3 needs an open SOCKET3"},
      {"a soul option grade past its four bits", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" OPTION=\"5\" GRADE=\"16\"/>\n</BAG>\n",
       ":2: GRADE \"16\" is not a number from 0 to 15"},
      {"a card holding more than its maximum", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"2\" SLOT=\"4\" COUNT=\"1\" EXP=\"11\" EXP_MAX=\"10\"/>\n</BAG>\n",
       ":2: EXP \"11\" is not a number from 0 to 10"},
      {"a rarity past its ten bits", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"1\" SLOT=\"4\" COUNT=\"1\" RARITY=\"1024\"/>\n</BAG>\n",
       ":2: RARITY \"1024\" is not a number from 0 to 1023"},
      {"a pet level past its 16 bits", ServerFile::Bag,
       "<BAG>\n<ITEM NO=\"1\" KIND=\"2\" SLOT=\"4\" COUNT=\"1\" PET_CLASS=\"910\" PET_LEVEL=\"32768\"/>\n</BAG>\n",
       ":2: PET_LEVEL \"32768\" is not a number from 1 to 32767"},
      {"a notice without its text", ServerFile::Notice, "<NOTICE TEXT=\"\"/>\n", ":1: NOTICE needs TEXT"},
      {"a notice longer than a line", ServerFile::Notice, "<NOTICE TEXT=\"" + std::string(201, 'a') + "\"/>\n",
       ":1: TEXT is longer than 200 characters"},
      {"another notice root", ServerFile::Notice, "<NOTICES/>\n", ": the root element is not NOTICE"},
  };
  for (const BrokenFile& broken : cases) {
    SCOPED_TRACE(broken.what);
    // A new folder and new output variables for each row, so nothing read for one case can affect
    // the next. The variables are all declared although a row fills at most one of them, because
    // the loaders differ in the type they fill.
    vtest::TempDir folder;
    const std::string path = folder / "file.xml";
    vtest::WriteFile(path, broken.text);
    std::string error;
    std::vector<testserver::DemoAccount> accounts;
    QdRealmManager realms;
    testserver::DemoMonster monster;
    std::vector<testserver::FightSkill> skills;
    std::vector<testserver::DemoLevel> levels;
    testserver::DemoWalker walker;
    std::vector<testserver::DemoBagItem> bag;
    std::wstring notice;
    // A conditional expression evaluates just the branch it picks, so one loader runs per row.
    const bool read = broken.file == ServerFile::Accounts ? testserver::LoadDemoAccounts(path, accounts, error)
                      : broken.file == ServerFile::Realms ? testserver::LoadDemoRealms(path, realms, error)
                      : broken.file == ServerFile::Skills ? testserver::LoadFightSkills(path, skills, error)
                      : broken.file == ServerFile::Levels ? testserver::LoadDemoLevels(path, levels, error)
                      : broken.file == ServerFile::Walker ? testserver::LoadDemoWalker(path, walker, error)
                      : broken.file == ServerFile::Bag    ? testserver::LoadDemoBag(path, bag, error)
                      : broken.file == ServerFile::Notice ? testserver::LoadDemoNotice(path, notice, error)
                                                          : testserver::LoadDemoMonster(path, monster, error);
    // Expectations and not asserts from here on, so that one failing row doesn't hide the results
    // of those after it. SCOPED_TRACE adds the row's name to each failure.
    EXPECT_FALSE(read);
    // With a start position of 0, rfind can match only at the very beginning, so this asks whether
    // the error starts with the path, without searching the rest of the text.
    EXPECT_EQ(error.rfind(path, 0), 0u) << error;
    // The search begins behind the path, so colons or digits in the folder's name can't be taken
    // for the line number. If the error is shorter than the path, find gives npos and the check
    // fails without an exception. The text may be followed by more: the row with the XML error
    // asks just for :3: and leaves the parser's wording open.
    EXPECT_NE(error.find(broken.error, path.size()), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace roadtest
