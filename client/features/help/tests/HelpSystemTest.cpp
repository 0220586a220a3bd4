// Help objects shown on their conditions: counts, level limits, the option
// that switches showing off, case-free values, the next and previous walk,
// objects of ID 0 and the book's pages.
#include <list>

#include "client/features/help/tests/HelpFixture.h"

namespace {

const char kConditionObjects[] =
    "<HELP>"
    "<HELP_OBJECT ID='5' Condition='OpenUI' Value='frm_inven' Max_Activating_Count='2' Title='11' "
    "Related_UI='FRM_INVEN' Ex_Preview_ImgPath='a.dds' Ex_Type='3'/>"
    "<HELP_OBJECT ID='7' Condition='LevelUp' Value='11' MaxLevelLimit='10' Bogus='1'/>"
    "<NOTE ID='8' Condition='OpenUI' Value='frm_inven'/>"
    "<HELP_OBJECT ID='0' Condition='Trigger' Value='3'/>"
    "<HELP_OBJECT ID='9' Condition='OpenUI' Value='frm_inven'/>"
    "</HELP>";

using HelpSystemTest = HelpFixture;

}  // namespace

TEST_F(HelpSystemTest, TheDocumentFillsTheListAndTheConditions) {
  Load(kConditionObjects);
  EXPECT_EQ(ListedIDs(), (std::vector<int32_t>{5, 7, 9})) << "ID 0 and other elements stay out";
  const QdHelpObject* pkFive = Help().GetHelpObject(5, false);
  EXPECT_EQ(pkFive->m_iTitle, 11);
  EXPECT_EQ(pkFive->m_kRelatedUI, "FRM_INVEN");
  EXPECT_EQ(pkFive->m_kExPreviewImgPath, "a.dds");
  EXPECT_EQ(pkFive->m_iExType, 3);
  EXPECT_EQ(Help().GetHelpObject(0, false)->m_iID, 0) << "an empty object, never null";
  EXPECT_EQ(Help().GetHelpObject(5, true)->m_iID, 0) << "not in the book";
  EXPECT_EQ(Help().GetObjectIdByCondition("OpenUI", "FRM_INVEN"), 5);
  EXPECT_EQ(Help().GetObjectIdByCondition("OpenUI", "frm_other"), 0);
  EXPECT_EQ(Help().GetObjectIdByCondition("Nothing", ""), 0);
}

// One happening activates every match; the last stays current. Object 5
// shows twice and then no more.
TEST_F(HelpSystemTest, MatchesCountAndLimitedObjectsStop) {
  Load(kConditionObjects);
  for (int i = 0; i < 3; ++i) Help().ActivateByConditionString("OpenUI", "FRM_INVEN");
  EXPECT_EQ(m_kShown, (std::vector<int32_t>{5, 9, 5, 9, 9}));
  EXPECT_EQ(Help().GetActivatedObject()->m_iID, 9);
  EXPECT_EQ(Help().GetHelpObject(5, false)->m_iActivatingCount, 2);

  Help().GetHelpObject(9, false)->m_byDoNotActivateAgain = 1;
  Help().ActivateByConditionString("OpenUI", "frm_inven");
  Help().ActivateByConditionString("Unknown", "frm_inven");
  EXPECT_EQ(m_kShown.size(), 5u) << "switched off, and a condition without objects";

  // ID 0: shown through its condition, but not walked to.
  Help().ActivateByConditionInt("Trigger", 3);
  ASSERT_NE(Help().GetActivatedObject(), nullptr);
  EXPECT_EQ(Help().GetActivatedObject()->m_iID, 0);
  Help().ActivateNextObject();
  EXPECT_EQ(Help().GetActivatedObject()->m_iID, 0);
  EXPECT_EQ(m_kShown.size(), 6u);
}

TEST_F(HelpSystemTest, TheLevelLimitAndTheOptionHoldTheShowingBack) {
  Load(kConditionObjects);
  BecomePlayer(11);
  Help().ActivateByConditionInt("LevelUp", 11);
  EXPECT_EQ(Help().GetHelpObject(7, false)->m_iActivatingCount, 1);
  EXPECT_EQ(Help().GetActivatedObject(), nullptr);
  EXPECT_TRUE(m_kShown.empty());
  BecomePlayer(10);
  Help().ActivateByConditionInt("LevelUp", 11);
  EXPECT_EQ(m_kShown, std::vector<int32_t>{7});

  QdOption::Instance().SetValue("ETC", "OFF_HELP", 1, nullptr);
  Help().ActivateByConditionString("OpenUI", "frm_inven");
  EXPECT_EQ(Help().GetActivatedObject()->m_iID, 9);
  EXPECT_EQ(Help().GetHelpObject(5, false)->m_iActivatingCount, 1);
  EXPECT_EQ(m_kShown, std::vector<int32_t>{7}) << "counted and current, not shown";
}

// The walk wraps both ways and does not count.
TEST_F(HelpSystemTest, NextAndPreviousWrapAroundTheList) {
  Load(kConditionObjects);
  Help().ActivateNextObject();
  EXPECT_TRUE(m_kShown.empty()) << "no current object";
  Help().ActivateByConditionString("OpenUI", "frm_inven");
  m_kShown.clear();
  Help().ActivateNextObject();
  Help().ActivateNextObject();
  Help().ActivatePrevObject();
  Help().ActivatePrevObject();
  Help().ActivatePrevObject();
  EXPECT_EQ(m_kShown, (std::vector<int32_t>{5, 7, 5, 9, 7}));
  EXPECT_EQ(Help().GetHelpObject(7, false)->m_iActivatingCount, 0);
}

// Twelve entries: the second page holds the last two; entries of ID 0
// are not in the book.
TEST_F(HelpSystemTest, TheBookReadsPageByPage) {
  std::string kBook = "<BOOK><HELP_OBJECT ID='0'/>";
  for (int i = 1; i <= 12; ++i) kBook += "<HELP_OBJECT ID='" + std::to_string(100 + i) + "'/>";
  TiXmlDocument kDocument;
  kDocument.Parse((kBook + "</BOOK>").c_str());
  Help().Initialize(nullptr, &kDocument);
  EXPECT_TRUE(Help().GetObjects().empty());
  EXPECT_EQ(Help().GetPageControl().GetMaxPage(), 2);
  std::list<QdHelpObject*> kPage;
  Help().GetHelpBookPage(kPage);
  ASSERT_EQ(kPage.size(), 10u);
  EXPECT_EQ(kPage.front()->m_iID, 101);
  Help().GetPageControl().SetPage(1);
  Help().GetHelpBookPage(kPage);
  ASSERT_EQ(kPage.size(), 2u);
  EXPECT_EQ(kPage.front()->m_iID, 111);
  EXPECT_EQ(kPage.back()->m_iID, 112);
  EXPECT_EQ(Help().GetHelpObject(112, true)->m_iID, 112);
}
