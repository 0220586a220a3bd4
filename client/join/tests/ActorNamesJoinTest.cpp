// The program's installation gives the actors' name plates the chat's font
// switch table: an achievement title whose number the table maps is drawn
// as that picture character.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "client/actor/ActorNameServices.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/join/ClientJoin.h"

namespace {

TEST(ActorNamesJoinTest, AnAchievementTitleIsThePictureItsNumberMapsTo) {
  JoinClientParts();
  const auto& fnGlyph = ActorNameServices::Get().titleGlyph;
  ASSERT_TRUE(fnGlyph);
  // Title 917 maps to 65601: the character is its low 16 bits, 65.
  TiXmlDocument kDocument;
  kDocument.Parse("<FONT_SWITCH_TABLE><ATTR KEY=\"917\" TRANS_KEY=\"65601\"/></FONT_SWITCH_TABLE>");
  ASSERT_TRUE(QdFontSwitchTable::Instance().ExplorerNode(kDocument.FirstChild(), false));
  uint16_t usGlyph = 0;
  ASSERT_TRUE(fnGlyph(917, usGlyph));
  EXPECT_EQ(usGlyph, 65);
  EXPECT_FALSE(fnGlyph(918, usGlyph)) << "a title the table does not map is drawn as text";
}

}  // namespace
