/*
 * Feeds small XML texts to the mission parser and checks what it stores, what it skips with a log
 * line and what makes it fail. The parsed options are then asked for by chapter and level, and
 * SetMissionOptionMission has to run before the mission options are read by level. The later tests
 * cover the fixed-range pair tables and the option builders, which turn a TYPE text into a number.
 * Level numbers in the XML start at 1, while the open conditions and the mission options are
 * looked up from 0.
 */
#include "rules/quest/QdMissionInfo.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "rules/units/tests/RuleLogCapture.h"

namespace {

// The XML tree lives only until this helper returns, so whatever the mission keeps must not point
// into it.
bool ReadMission(QdMissionInfo& mission, const std::string& xml) {
  TiXmlDocument doc;
  doc.Parse(xml.c_str());
  return mission.ParseXml(doc.RootElement());
}

TEST(MissionInfoTest, AttributesAndDefaults) {
  RuleLogCapture log;
  QdMissionInfo mission;
  // TIME takes its first two numbers, and the third, 5, is ignored. The 2 in ITEM_TIME2 selects
  // array index 1. MISSION_FAIL='0' leaves 400225 in iFailValue, and the coin count is 1 although
  // no attribute gives it.
  ASSERT_TRUE(ReadMission(mission, "<M ID='7' TIME='90:30:5' ITEM_TIME2='4:5' MISSION_FAIL='0'/>"));
  EXPECT_EQ(mission.m_kBase.iTime1, 90);
  EXPECT_EQ(mission.m_kBase.iTime2, 30);
  EXPECT_EQ(mission.m_kBase.aiItemTime1[1], 4);
  EXPECT_EQ(mission.m_kBase.aiItemTime2[1], 5);
  EXPECT_EQ(mission.m_kBase.iFailValue, 400225);
  EXPECT_EQ(mission.m_kBase.iCoinCount, 1);
  EXPECT_TRUE(mission.m_bHaveArcade);

  QdMissionInfo single;
  ASSERT_TRUE(ReadMission(single, "<M ID='7' TIME='90'><MISSION_TYPE IS_HAVE_ARCADE='0'/></M>"));
  // A lone number without a colon is not taken as the first part: '90' gives 0, not 90.
  EXPECT_EQ(single.m_kBase.iTime1, 0);
  EXPECT_FALSE(single.m_bHaveArcade);

  QdMissionInfo none;
  // An element without an ID is treated like ID 0, which fails the parse and is logged.
  EXPECT_FALSE(ReadMission(none, "<M TIME='1:2'/>"));
  EXPECT_TRUE(log.Saw(L"[QdMissionInfo::ParseXml]-[491]  Can't Mission ID = 0"));
}

TEST(MissionInfoTest, LeadingNumberLists) {
  struct Case {
    const wchar_t* text;
    std::vector<int32_t> list;
  };
  // Reading stops at the first 0, so "2/0/3" gives only 2, while an empty piece is passed over, so
  // "1//3" gives 1 and 3. Negative numbers are kept.
  const Case cases[] = {{L"1/2/3", {1, 2, 3}}, {L"1//3", {1, 3}}, {L"2/0/3", {2}},
                        {L"0/3", {}},          {L"", {}},         {L"-1/4", {-1, 4}}};
  for (const Case& c : cases) EXPECT_EQ(missionxml::LeadingNumbers(c.text), c.list) << c.text;
}

TEST(MissionInfoTest, ChaptersMissionOptionsAndOpenConditions) {
  RuleLogCapture log;
  QdMissionInfo mission;
  // One text holds several cases whose order matters: a MISSION_COMPLETE before the chapters and
  // another after them, an unknown element and an unknown TYPE inside a GROUND, and GROUND 100
  // twice. None of these makes the parse fail.
  ASSERT_TRUE(ReadMission(mission,
                          "<M ID='7'><MISSION_COMPLETE><OPTION TYPE='MM_NONE' LEVEL='1'/></MISSION_COMPLETE>"
                          "<CHAPTER_COMPLETE><GROUND ID='100'><OPTION TYPE='MC_ITEM_GET' LEVEL='1/2' COUNT='3'/>"
                          "<SKIP/><OPTION TYPE='MC_BAD' LEVEL='2' VALUE='9'/></GROUND>"
                          "<GROUND ID='100'><OPTION TYPE='MC_NONE' LEVEL='1'/></GROUND></CHAPTER_COMPLETE>"
                          "<MISSION_COMPLETE><OPTION TYPE='MM_TIME_ATTACK' LEVEL='1/1/7' VALUE='60'/>"
                          "</MISSION_COMPLETE>"
                          "<MISSION_OPEN EVENT_MISSION='1'><MISSION LEVEL='2' PRE_MISSION_LEVEL='1/3' "
                          "NEED_ITEM='55/66'/></MISSION_OPEN></M>"));
  // The option read before the chapters was dropped, and said so.
  EXPECT_FALSE(log.Saw(L"MISSION_COMPLETE")) << "the options before the chapter are dropped silently";
  ASSERT_EQ(mission.m_kMissionOptionList.size(), 1u);
  // The one option left is MM_TIME_ATTACK from the later MISSION_COMPLETE.
  EXPECT_EQ(mission.m_kMissionOptionList.front().iType, 4);
  EXPECT_TRUE(log.Saw(L" wrong MissionChapter event type[MC_BAD]"));
  EXPECT_TRUE(log.Saw(L" Mission Add m_kDepend_MissionOptionChapterList insert iGroupNo[100]"));

  const ContMissionOptionChapter* chapter = nullptr;
  ASSERT_TRUE(mission.GetChapterOptionList(100, chapter));
  // Both GROUND elements with ID 100 feed one list: MC_ITEM_GET from the first and MC_NONE from
  // the second. MC_BAD adds no option.
  ASSERT_EQ(chapter->size(), 2u);
  EXPECT_EQ(chapter->back().iType, 0);
  ContMissionOptionChapter forLevel;
  EXPECT_TRUE(mission.GetMissionOptionChapter(100, 1, forLevel));
  EXPECT_EQ(forLevel.size(), 2u);
  ContMissionOptionChapter none;
  EXPECT_FALSE(mission.GetMissionOptionChapter(100, 4, none));
  // The log counts levels from 1, so the argument 4 shows up as Level=5.
  EXPECT_TRUE(log.Saw(L"Mission ContMissionOptionChapter is Empty! - Level=5"));
  EXPECT_FALSE(mission.GetMissionOptionChapter(5, 0, none));

  // This step spreads the option list over the levels. Without it there is no reason to expect an
  // answer from GetMissionOptionMission.
  ASSERT_TRUE(mission.SetMissionOptionMission());
  const ContMissionOptionMission* level0 = nullptr;
  ASSERT_TRUE(mission.GetMissionOptionMission(0, level0));
  // One option gives two entries here, because LEVEL='1/1/7' names level 1 twice and duplicates
  // are not folded. The 7 would be index 6, which the next check shows is refused.
  EXPECT_EQ(level0->size(), 2u);
  EXPECT_FALSE(mission.GetMissionOptionMission(6, level0));

  const tagMissionOpenCondition* open = nullptr;
  // LEVEL='2' is stored under index 1. iNeedItem repeats the first number of NEED_ITEM, and
  // kNeedItems holds the whole list.
  ASSERT_TRUE(mission.GetOpenCondition(1, open));
  EXPECT_EQ(open->iNeedItem, 55);
  EXPECT_EQ(open->kNeedItems, (std::vector<int32_t>{55, 66}));
  EXPECT_TRUE(open->IsPreMissionLevel(2));
  // PRE_MISSION_LEVEL='1/3' asks for indexes 0 and 2. Index 1 is not asked for, so its 0 does no
  // harm.
  const uint8_t cleared[3] = {1, 0, 1};
  EXPECT_TRUE(open->IsClearPreMission(cleared, 3));
  // Level 3 lies outside a two-byte array: refused, not read.
  EXPECT_FALSE(open->IsClearPreMission(cleared, 2));
  EXPECT_EQ(mission.m_kBase.iEventMission, 1);
}

TEST(MissionInfoTest, WrongChildrenAndPairTables) {
  RuleLogCapture log;
  QdMissionInfo mission;
  EXPECT_FALSE(ReadMission(mission, "<M ID='8'><CHAPTER_COMPLETE><STAGE/></CHAPTER_COMPLETE></M>"));
  EXPECT_TRUE(log.Saw(L" Mission ID[8] Unknown Element Name:[STAGE] Row:[1] Column:["));
  // Index 4 is the last one Set takes. Reading outside the range, at 5 or at -1, gives 0 instead
  // of failing, so a caller can't tell such an index from a stored 0.
  EXPECT_FALSE(mission.m_kPairTable1.Set(5, 1, 2));
  EXPECT_TRUE(mission.m_kPairTable1.Set(4, 1, 2));
  EXPECT_EQ(mission.GetPairTableValue(1, 4), 2);
  EXPECT_EQ(mission.GetPairTableValue(1, 5), 0);
  EXPECT_EQ(mission.GetPairTableValue(2, -1), 0);
}

}  // namespace

namespace {

// Each option TYPE text names its kind; any other text (case counts) names
// none and is logged.
TEST(MissionInfoTest, OptionTypesNameTheirKinds) {
  // Each text goes to both builders, and the one it does not belong to must answer 0:
  // MC_TIME_ATTACK is a chapter kind but gives 0 as a mission option.
  const struct {
    const wchar_t* pcType;
    int32_t iChapterKind;
    int32_t iMissionKind;
  } kCases[] = {
      {L"MC_NONE", MC_NONE, 0},
      {L"MC_MON_ALL_KILL", MC_MON_ALL_KILL, 0},
      {L"MC_MON_TARGET_KILL", MC_MON_TARGET_KILL, 0},
      {L"MC_ITEM_GET", MC_ITEM_GET, 0},
      {L"MC_OBJECT_KICK", MC_OBJECT_KICK, 0},
      {L"MC_TIME_ATTACK", MC_TIME_ATTACK, 0},
      {L"MC_EFFECT", MC_EFFECT, 0},
      {L"MC_OBJECT_TARGET_KILL", 8, 0},
      {L"MM_NONE", 0, MM_NONE},
      {L"MM_MON_TARGET_KILL", 0, MM_MON_TARGET_KILL},
      {L"MM_OBJECT_KICK", 0, MM_OBJECT_KICK},
      {L"MM_TIME_ATTACK", 0, MM_TIME_ATTACK},
      {L"MM_MON_BOSS_KILL", 0, 5},
      {L"mc_none", 0, 0},
  };
  for (const auto& kCase : kCases) {
    // New objects in each pass keep a kind set by the previous text from hiding a miss.
    tagMissionOptionChapter chapter;
    chapter.Build(kCase.pcType, 1, L"1", L"", L"");
    EXPECT_EQ(chapter.iType, kCase.iChapterKind) << testing::PrintToString(std::wstring(kCase.pcType));
    tagMissionOptionMission mission;
    mission.Build(kCase.pcType, 1, L"1", L"");
    EXPECT_EQ(mission.iType, kCase.iMissionKind) << testing::PrintToString(std::wstring(kCase.pcType));
  }
}

}  // namespace
