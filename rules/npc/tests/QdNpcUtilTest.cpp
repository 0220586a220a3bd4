/*
 * Pins down the NPC menu tables: their sizes, the look-up by name, and how a list text becomes one
 * menu item per kind. Adding or removing table rows means changing the expected counts here.
 */
#include "rules/npc/QdNpcUtil.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using QdNpcUtil::SScriptMenu;

std::set<uint16_t> Kinds(const SScriptMenu& menu) {
  std::set<uint16_t> kinds;
  for (const auto& [kind, name] : menu.kMenuItems) kinds.insert(kind);
  return kinds;
}

TEST(QdNpcUtil, TablesHaveTheirRows) {
  EXPECT_EQ(QdNpcUtil::MenuItems().size(), 130u);  // without the collaboration rows
  EXPECT_EQ(QdNpcUtil::ScriptMenus().size(), 77u);
}

TEST(QdNpcUtil, MenusKeepOneItemPerKind) {
  // The lower-case name must find the menu too, as the look-up ignores case.
  const SScriptMenu* click = QdNpcUtil::FindScriptMenu(L"npc_click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->kMenuItems, (SScriptMenu::CONT_MENU_ITEM{{0, L"TALK"}, {1, L"QUEST"}}));

  const SScriptMenu* job = QdNpcUtil::FindScriptMenu(L"NPC_JOBSKILL");
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(Kinds(*job), (std::set<uint16_t>{0, 1, 2, 11, 14, 15, 27}));
  EXPECT_EQ(job->kMenuItems.at(0), L"TALK");
  EXPECT_EQ(job->kMenuItems.at(14), L"COLLECT_ANTIQUE");
  EXPECT_EQ(job->kMenuItems.at(11), L"RARITY_AMPLIFY");

  const SScriptMenu* guild = QdNpcUtil::FindScriptMenu(L"NPC_GUILD");
  ASSERT_NE(guild, nullptr);
  EXPECT_EQ(guild->kMenuItems.at(1), L"QUEST");
  EXPECT_TRUE(guild->HasMenuItem(13));
  EXPECT_FALSE(guild->HasMenuItem(2));

  const SScriptMenu* dungeon = QdNpcUtil::FindScriptMenu(L"NPC_ELEMENT_DUNGEON");
  ASSERT_NE(dungeon, nullptr);
  EXPECT_EQ(dungeon->kMenuItems.at(14), L"EXCHANGE_SOCKETCARD");  // found under kind 14 first
  EXPECT_EQ(QdNpcUtil::FindScriptMenu(L"NPC_NOBODY"), nullptr);
}

// Builds a menu directly, so the upper-casing is tested apart from the look-up.
TEST(QdNpcUtil, LowerCaseListsMatch) {
  const SScriptMenu menu(L"my_menu", L"quest/shop/talk");
  EXPECT_EQ(menu.kName, L"MY_MENU");
  EXPECT_EQ(menu.kItemList, L"QUEST/SHOP/TALK");
  EXPECT_EQ(Kinds(menu), (std::set<uint16_t>{0, 1, 2}));
}

TEST(QdNpcUtilDeathTest, UnknownItemNameStopsTheProgram) {
  // gtest runs the constructor in a child process, so the stop does not end the test run. QUEST is
  // a known name; the second one is what fails.
  EXPECT_DEATH(SScriptMenu(L"BAD", L"QUEST/NO_SUCH_ITEM"), "");
}

}  // namespace
