/*
 * Parses small DIALOG documents and checks the pages and choices they give, along with the errors
 * reported on the way. ParseQuestDialog turns the text into a root element for tagQuestDialog, and
 * a QuestErrorHook made beforehand catches the messages. Some mistakes are only reported, while
 * others make the parse fail.
 */
#include "rules/quest/tagQuestDialog.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include "rules/quest/tests/QuestErrorHook.h"

namespace {

bool ParseQuestDialog(tagQuestDialog& dialog, const char* xml) {
  TiXmlDocument doc;
  doc.Parse(xml);
  QdQuestInfoVerifyUtil::SQuestInfoError error("q.xml", 1);
  return dialog.Parse(doc.RootElement(), error);
}

TEST(QuestDialogTest, PagesSelectsAndKinds) {
  QuestErrorHook hook;
  tagQuestDialog dialog;
  // Empty parts between slashes are dropped, so 1.5//2/3 still gives three numbers, with 1.5 as x
  // and 3 as z.
  ASSERT_TRUE(ParseQuestDialog(dialog,
                               "<DIALOG ID='4' TYPE='PROLOG'><BODY TEXT='10' FACE='f' CAM_POS='1.5//2/3'/>"
                               "<BODY/><SELECT ID='2' TEXT='11' TYPE='ACCEPT'/><SELECT ID='3' TEXT='12'/></DIALOG>"));
  EXPECT_EQ(dialog.iType, 2);
  EXPECT_EQ(dialog.iDialogID, 4);
  ASSERT_EQ(dialog.kTextList.size(), 2u);
  EXPECT_EQ(dialog.kTextList.front().kFace, L"f");
  EXPECT_FLOAT_EQ(dialog.kTextList.front().kCamPos.x, 1.5f);
  EXPECT_FLOAT_EQ(dialog.kTextList.front().kCamPos.z, 3.0f);
  EXPECT_EQ(dialog.kTextList.back().iTextNo, 0);
  ASSERT_EQ(dialog.kSelectList.size(), 2u);
  EXPECT_EQ(dialog.kSelectList.front().iType, tagQuestSelect::kAccept);
  EXPECT_EQ(dialog.kSelectList.back().iType, tagQuestSelect::kNormal);
  EXPECT_TRUE(hook.messages().empty());
}

TEST(QuestDialogTest, WrongParts) {
  QuestErrorHook hook;
  tagQuestDialog lower;
  // Two camera parts are too few, so the position stays at 0, but the parse still succeeds.
  EXPECT_TRUE(ParseQuestDialog(lower, "<DIALOG ID='5' TYPE='complete'><BODY CAM_POS='1/2'/></DIALOG>"));
  EXPECT_EQ(lower.iType, 1);
  EXPECT_TRUE(hook.Saw(L"wrong DIALOG TYPE[complete], DialogID[5]"));
  EXPECT_TRUE(hook.Saw(L"wrong CAMERA POS X/Y/Z [1/2], DialogID[5] TextNo[0]"));
  EXPECT_FLOAT_EQ(lower.kTextList.front().kCamPos.x, 0.0f);

  tagQuestDialog wrong;
  // Element names are matched by case, so body ends the parse: the SELECT before it is kept and
  // the BODY after it isn't read.
  EXPECT_FALSE(ParseQuestDialog(wrong, "<DIALOG ID='6'><SELECT ID='1'/><body/><BODY/></DIALOG>"));
  EXPECT_EQ(wrong.kSelectList.size(), 1u);
  EXPECT_TRUE(wrong.kTextList.empty());
  EXPECT_TRUE(hook.Saw(L"wrong xml Element[body]"));
}

TEST(QuestDialogTest, LocalReadsTheFirstElementOnly) {
  tagQuestDialog dialog;
  ASSERT_TRUE(ParseQuestDialog(dialog,
                               "<DIALOG ID='7'><LOCAL><ANY N='DEFAULT'><SELECT ID='1'/><BODY TEXT='3'/></ANY></LOCAL>"
                               "</DIALOG>"));
  EXPECT_EQ(dialog.kSelectList.size(), 1u);
  EXPECT_TRUE(dialog.kTextList.empty());
}

}  // namespace
