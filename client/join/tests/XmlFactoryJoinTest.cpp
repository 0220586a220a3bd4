// The program's installation gives the XML object factory a row for every
// top element the client reads, and each row makes or hands out its object.
#include <gtest/gtest.h>

#include "client/app/QdIXmlObject.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdTextTable.h"

namespace {

TEST(XmlFactoryJoinTest, EveryTopElementOfTheClientHasItsRow) {
  JoinClientParts();
  const QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
  for (const char* pcElement :
       {"WORLD", "UI", "ACTOR", "INPUT", "REMOTEINPUT", "WORLDMAP", "RESOURCE_ICON", "ACTION", "STATUS_EFFECT",
        "ENTITY", "TEXT_TABLE", "QUEST_TEXT_TABLE", "MAP_TEXT_TABLE", "ERROR", "TRIGGER", "STONE",
        "WORLD_ACTION_SETTING", "PROJECTILE", "PILOT", "ITEM", "DROPBOX", "PUPPET", "FURNITURE", "BAD_WORD",
        "IGNORE_WORD", "GOOD_WORD", "BLOCK_NICK_NAME", "LINE_COMMAND", "CHAT_COMMAND", "CONFIG", "KEYSET_TABLE",
        "QUEST", "BALLOON_FORM", "REALM_QUEST_EVENT", "IMPORTANCE_QUEST", "CUSTOM_QUEST_MARKER", "STITCH_IMAGE",
        "LEGEND_ITEM_MAKE_HELP", "SUPER_GROUND_ENTER_SETTING", "IXTORVAK_GROUND_ENTER_SETTING", "TEXT_DIALOG"})
    EXPECT_TRUE(kFactory.Has(pcElement)) << pcElement;
}

// The rows of objects the caller owns make a new one each time.
TEST(XmlFactoryJoinTest, TheNewRowsMakeTheirObjects) {
  JoinClientParts();
  const QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
  for (const char* pcElement : {"STATUS_EFFECT", "STONE", "WORLD_ACTION_SETTING", "PROJECTILE", "ITEM"}) {
    bool bNew = false;
    QdIXmlObject* pkObject = kFactory.Create(pcElement, nullptr, bNew);
    ASSERT_NE(pkObject, nullptr) << pcElement;
    EXPECT_TRUE(bNew) << pcElement;
    delete pkObject;
  }
  bool bNew = true;
  EXPECT_EQ(kFactory.Create("QUEST", nullptr, bNew), kFactory.Create("REALM_QUEST_EVENT", nullptr, bNew))
      << "every quest document reaches the one quest manager";
  EXPECT_FALSE(bNew);
}

// The map and quest text documents go into the program's table, except on
// a thread filling a table of its own (the loader's, which the main thread
// merges): the loader never writes the table the main thread reads.
TEST(XmlFactoryJoinTest, TheMapAndQuestTextRowsFillTheLoadersOwnTable) {
  JoinClientParts();
  const QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
  QdTextTable kProgram;
  QdTextLookup* pkKept = g_pkTT;
  g_pkTT = &kProgram;
  for (const char* pcElement : {"MAP_TEXT_TABLE", "QUEST_TEXT_TABLE"}) {
    bool bNew = true;
    EXPECT_EQ(kFactory.Create(pcElement, nullptr, bNew), &kProgram) << pcElement;
    EXPECT_FALSE(bNew) << pcElement;
    QdTextTable kLoaded;
    {
      ScopedTextTableToFill kScope(kLoaded);
      EXPECT_EQ(kFactory.Create(pcElement, nullptr, bNew), &kLoaded) << pcElement;
      EXPECT_FALSE(bNew) << pcElement;
    }
    EXPECT_EQ(kFactory.Create(pcElement, nullptr, bNew), &kProgram) << pcElement << ": the scope is over";
  }
  g_pkTT = pkKept;
}

}  // namespace
