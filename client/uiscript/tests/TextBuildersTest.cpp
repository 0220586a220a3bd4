/*
 * Calls the C++ text builders and window helpers directly and compares their exact output, down to
 * trailing spaces and line breaks. The fixture supplies what they look up: texts_ for numbered
 * texts, script_ for maps, skills, monsters and names, and player_ for abilities. An expected
 * string such as T30001 stands for text number 30001. Many builders append to or overwrite a
 * string passed by reference, so several tests start from a filled string to show whether it is
 * kept, extended or replaced.
 */
#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/UITextBuilders.h"
#include "client/uiscript/UIWindowPoints.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Globals.h"

namespace {

using uiscripttest::UIScriptTest;

class TextBuildersTest : public UIScriptTest {};

// The builders take the 64-bit mask as two halves, low half first: 0xFFF8001FFFFFFFFE is passed as
// 0xFFFFFFFE and 0xFFF8001F.
std::wstring AppendedWith(void (*append)(uint32_t, uint32_t, std::wstring&), uint64_t mask) {
  std::wstring text;
  append(static_cast<uint32_t>(mask), static_cast<uint32_t>(mask >> 32), text);
  return text;
}

TEST_F(TextBuildersTest, LimitAndTargetLines) {
  EXPECT_EQ(AppendedWith(&AppendClassLimitText, 0x1), L"ClassLimit : \n") << "bit 0 is no class";
  EXPECT_EQ(AppendedWith(&AppendClassLimitText, 0), L"ClassLimit : UnDefinition\n");
  // Bits 1 and 2 are set, and bit n names text 30000 + n. The full mask on the next line is
  // replaced by one text instead of a list.
  EXPECT_EQ(AppendedWith(&AppendClassLimitText, 0x6), L"ClassLimit : T30001 T30002 \n");
  EXPECT_EQ(AppendedWith(&AppendClassLimitText, 0xFFF8001FFFFFFFFEull), L"ClassLimit : T30253\n");
  std::wstring target;
  AppendTargetTypeText(0x3, target);
  // 0x84 has bits 2 and 7 set. The same string is passed three times, which shows that each call
  // adds a line and keeps the earlier ones.
  AppendTargetTypeText(0x84, target);
  AppendTargetTypeText(0, target);
  EXPECT_EQ(target, L"TargetType : Me Enemy \nTargetType : T400105 T450025 \nTargetType : UnDefinition\n");
  std::wstring weapon;
  // Weapon bits start at text 2001, so bits 0 and 2 of 0x5 give 2001 and 2003.
  AppendWeaponLimitText(0x5, weapon);
  EXPECT_EQ(weapon, L"WeaponLimit : T2001 T2003 \n");
  std::wstring lines;
  AppendValueLine(lines, L"Range", 0, true);
  // With the last argument false a zero value writes no line at all, so Range appears only once in
  // the result.
  AppendValueLine(lines, L"Range", 0, false);
  AppendValueLine(lines, L"Level", -4, true);
  EXPECT_EQ(lines, L"Range : 0\nLevel : -4\n");
}

TEST_F(TextBuildersTest, ClassNamesOfWholeMasks) {
  // The second mask is the first and third joined, yet it has a text of its own. 0x28 has bits 3
  // and 5 set but yields only the lower one, T30003, unlike the limit line, which lists every
  // class.
  const std::pair<uint64_t, const wchar_t*> cases[] = {{0xFFF8000000000000ull, L"T30255"},
                                                       {0xFFF8001FFFFFFFFEull, L"T30253"},
                                                       {0x0000001FFFFFFFFEull, L"T30254"},
                                                       {0x28, L"T30003"},
                                                       {0x1, L""}};
  for (const auto& c : cases) EXPECT_EQ(AppendedWith(&AppendClassLimitName, c.first), c.second) << c.first;
}

TEST_F(TextBuildersTest, AbilityValuesAndEffectDefinitions) {
  // For ability 2018 an odd value gives the words, while 2 is printed as a number. For 2011 the
  // value 0x3000001 has bits 0, 24 and 25 set and gives several words in a row. 2079 has no words
  // and prints its number.
  const std::tuple<uint16_t, int32_t, const wchar_t*> cases[] = {
      {2018, 1, L"INSTANT CASTSHOT "}, {2018, 2, L"2"},         {2018, 3, L"INSTANT CASTSHOT "},
      {2011, 0x3000001, L"MaintenancePhysics Magic "},           {2079, -7, L"-7"}};
  for (const auto& c : cases) {
    std::wstring text;
    AppendAbilValueText(std::get<0>(c), std::get<1>(c), text);
    EXPECT_EQ(text, std::get<2>(c)) << std::get<0>(c) << " " << std::get<1>(c);
  }
  CEffectDef effect;
  effect.m_kText = L"a_burn";
  effect.m_sType = 16;
  effect.m_sInterval = 500;
  effect.SetAbil(2018, 1);
  std::wstring text;
  // The definition's own lines come first and the ability list is added behind them, so swapping
  // these two calls would change the expected text.
  AppendEffectDefText(effect, text, true);
  AppendAbilListText(effect, text, true);
  EXPECT_EQ(text, L"ActionName : a_burn\nEffectType : TEMP(16)\nInterval : 500\n2018 : INSTANT CASTSHOT \n");
}

TEST_F(TextBuildersTest, NamesOfMapsItemsJobSkillsAndDungeonModes) {
  TiXmlDocument strings;
  strings.Parse(R"(<TEXT ID="5004" Text="Forest"/><TEXT ID="777" Text="Raw number"/>)");
  // Only the first node is passed, yet text 777 is found below, so the sibling nodes are read as
  // well.
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  // Map 4 leads to string 5004, Forest. Map 5 leads to 5005, which has no string, and map 3 has a
  // row only to show that its fixed text wins over it.
  script_.mapNames[4] = 5004;
  script_.mapNames[5] = 5005;
  script_.mapNames[3] = 5004;
  // Maps 1 to 3 are named by texts whatever their rows; a map without a row
  // is read as a string number; a name without a string is empty.
  const struct {
    int32_t mapNo;
    const wchar_t* name;
  } maps[] = {{1, L"T113"}, {2, L"T114"}, {3, L"T115"}, {4, L"Forest"}, {5, L""}, {777, L"Raw number"}, {778, L""}};
  for (const auto& map : maps) EXPECT_EQ(BuildValueText(map.mapNo), map.name) << map.mapNo;

  CAbilObject sword, tool;
  sword.SetAbil(30130, 1);
  tool.SetAbil(12000, 13);
  script_.itemDefs = {{100, &sword}, {200, &tool}};
  // Item 200 lacks ability 30130 and item 300 has no definition; both calls return false and must
  // leave the string as it was.
  std::wstring kind = L"kept";
  EXPECT_FALSE(GetItemKindText(200, kind));
  EXPECT_FALSE(GetItemKindText(300, kind));
  EXPECT_EQ(kind, L"kept");
  EXPECT_TRUE(GetItemKindText(100, kind));
  EXPECT_EQ(kind, L"T792004");
  GetJobToolTypeText(200, kind);
  EXPECT_EQ(kind, L"T799666");

  // Skill 1 has type 12 and skill 2 has type 2, while sources 8 and 9 have kinds 3 and 7. T799666
  // comes out for tool type 13, skill type 2 and source kind 7 alike.
  script_.jobSkillTypes = {{1, 12}, {2, 2}};
  script_.sourceKinds = {{8, 3}, {9, 7}};
  std::wstring job = L"kept";
  GetJobSkillKindText(1, job);
  EXPECT_EQ(job, L"T799503");
  EXPECT_FALSE(GetJobSkillTypeText(0, 1, job));
  EXPECT_TRUE(GetJobSkillTypeText(0, 2, job));
  EXPECT_EQ(job, L"T799666");
  GetJobSkillSourceText(9, job);
  EXPECT_EQ(job, L"T799666");
  GetJobSkillSourceText(8, job);
  EXPECT_EQ(job, L"T799672");

  // Bits 0 and 2 give one name each, joined by a slash only when both are set. Bit 3 has no name,
  // so 0x8 gives an empty text.
  EXPECT_EQ(GetDungeonModeText(0x5), L"T20000/T20001");
  EXPECT_EQ(GetDungeonModeText(0x4), L"T20001");
  EXPECT_EQ(GetDungeonModeText(0x8), L"");
}

// A dungeon trigger with its parameters.
class ParamTrigger : public UIDungeonTrigger {
 public:
  std::string Param(const std::string& name) const override {
    const auto found = params.find(name);
    // An unknown name gives an empty string, so a test lists only the parameters it needs.
    return found != params.end() ? found->second : std::string();
  }
  int32_t MapNo() const override { return 9; }
  std::map<std::string, std::string> params;
};

TEST_F(TextBuildersTest, ImportantMonstersComeFirstByParameterThenByGrade) {
  ParamTrigger trigger;
  // The value 0 names no monster, and 102 has no definition; neither reaches the result.
  trigger.params = {{"IMPORTANT_MONSTER_0", "101"}, {"IMPORTANT_MONSTER_1", "0"}, {"IMPORTANT_MONSTER_2", "102"}};
  CAbilObject boss, elite, plain, last;
  // Ability 4007 is the grade, the first sort key, and ability 1 is the second. Monster 9, with
  // grade 1, is left out.
  boss.SetAbil(4007, 4);
  boss.SetAbil(1, 30);
  elite.SetAbil(4007, 3);
  elite.SetAbil(1, 50);
  plain.SetAbil(4007, 1);
  last.SetAbil(4007, 3);
  last.SetAbil(1, 20);
  script_.monsterDefs = {{7, &boss}, {8, &elite}, {9, &plain}, {101, &last}};
  // Monster 7 stands in two sets but may appear only once in the result.
  script_.monsterSets = {{8, 7, 9}, {7}, {101}};
  std::vector<int32_t> monsters;
  GetImportantMonsters(trigger, monsters);
  // 101 by parameter, then (3, 20, 101), (3, 50, 8), (4, 30, 7): the two
  // neighbouring 101s fold into one.
  EXPECT_EQ(monsters, (std::vector<int32_t>{101, 8, 7}));
}

TEST_F(TextBuildersTest, ThePlayersRecoveryExperience) {
  EXPECT_EQ(GetPlayerExpAbil(), 0);
  // The qualified call runs CAbilObject's own setter, whatever a derived class declares under the
  // same name.
  player_.CAbilObject::SetAbil(1, 10);
  player_.CAbilObject::SetAbil(2, 7);
  player_.CAbilObject::SetAbil64(567, -50);
  EXPECT_EQ(GetPlayerExpAbil(), -50);
  // With rows for 7 at 11 and 12 in place, the same player, who has 10 and 7 in abilities 1 and 2,
  // no longer gives -50 but 0.
  script_.classExperience = {{{7, 11}, 100}, {{7, 12}, 200}};
  EXPECT_EQ(GetPlayerExpAbil(), 0);
  script_.player = nullptr;
  EXPECT_EQ(GetPlayerExpAbil(), 0);
}

TEST_F(TextBuildersTest, SkillDebugTextLeavesOutZeroNumbersOnly) {
  CSkillDef skill;
  skill.ActionName = L"a_slash";
  skill.Type = 2;
  // The class limit stays unset, yet its line is still written, as UnDefinition. The zero rule
  // covers the plain numbers, of which only SkillRange and EffectID are set here.
  skill.WeaponLimit = 0x1;
  skill.TargetType = 0x2;
  skill.SkillRange = 40;
  skill.EffectID = 900;
  std::wstring text;
  MakeSkillDebugText(skill, text, true);
  EXPECT_EQ(text, L"ActionName : a_slash\nT53 : T50\nClassLimit : UnDefinition\nWeaponLimit : T2001 \n"
                  L"TargetType : Enemy \nSkillRange : 40\nEffectID : 900\n");
}

TEST_F(TextBuildersTest, WeaponNamesAndDurations) {
  std::wstring weapon;
  EXPECT_FALSE(GetWeaponTypeName(9, weapon));
  EXPECT_FALSE(GetWeaponTypeName(10, weapon));
  EXPECT_TRUE(GetWeaponTypeName(12, weapon));
  EXPECT_EQ(weapon, L"T2012");
  // 90061 is 86400 + 3600 + 60 + 1, so each unit appears once. Units that come to zero are left
  // out, as with 3600, which gives only the hour. Zero and negative times must empty the old text.
  const std::pair<int32_t, const wchar_t*> times[] = {{0, L""},
                                                      {-5, L""},
                                                      {59, L"59T177 "},
                                                      {3600, L"1T175 "},
                                                      {90061, L"1T174 1T175 1T176 1T177 "}};
  for (const auto& t : times) {
    std::wstring text = L"old";
    MakeTimeText(t.first, text);
    EXPECT_EQ(text, t.second) << t.first;
  }
}

TEST_F(TextBuildersTest, JobSkillExperienceNoticesWholeTenThousands) {
  TiXmlDocument strings;
  strings.Parse(R"(<TEXT ID="60001" Text="Mining"/>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  script_.jobSkillTypes = {{60001, 21}};
  script_.jobSkills = {{60001, 15000}};
  // Going from 15000 to 25000 passes 18000 and 21000, but the second entry carries false and is
  // not announced; 26000 lies beyond the new value. This leaves the entry with index 1.
  script_.unlocks = {{18000, true, 1}, {21000, false, 2}, {26000, true, 3}};
  EXPECT_TRUE(NotifyJobSkillExp(&player_, 60001, 25000));
  // The count is the difference of whole ten-thousands: 25000 holds two and 15000 holds one, hence
  // +1.
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T799504/Mining +1|0|1"});
  ASSERT_EQ(script_.unlockNotices.size(), 1u);
  ASSERT_EQ(script_.unlockNotices[0].size(), 1u);
  EXPECT_EQ(script_.unlockNotices[0][0].saveIndex, 1);
  // From 10000 to 17999 the total stays within the same ten-thousand and stops one short of the
  // unlock at 18000.
  script_.jobSkills = {{60001, 10000}};
  EXPECT_FALSE(NotifyJobSkillExp(&player_, 60001, 17999)) << "no unlock reached";
  EXPECT_EQ(script_.warnings.size(), 1u) << "no whole ten-thousand gained";
  // Starting from 0, the call still returns true, as unlocks are reached, but it adds no warning
  // although three ten-thousands were gained.
  script_.jobSkills = {{60001, 0}};
  EXPECT_TRUE(NotifyJobSkillExp(&player_, 60001, 30000));
  EXPECT_EQ(script_.warnings.size(), 1u) << "never for the first experience";
  EXPECT_FALSE(NotifyJobSkillExp(&player_, 5, 30000));
}

// The one key-name rule both the native name and the script global use.
TEST_F(TextBuildersTest, KeyNameTextBounds) {
  texts_.SetText(420001, L"One");
  texts_.SetText(INT32_MAX, L"Last");
  texts_.SetText(419995, L"Below");
  // The text number is 420000 plus the key. The largest key that fits is 2147063647, which reaches
  // INT32_MAX; one more would overflow and has to give an empty name. Key 0 has no name either,
  // while -5 reads text 419995.
  const std::pair<int32_t, std::wstring> cases[] = {
      {0, L""}, {1, L"One"}, {2147063647, L"Last"}, {2147063648, L""}, {INT32_MAX, L""}, {-5, L"Below"}};
  for (const auto& [key, name] : cases) EXPECT_EQ(KeyNameText(key), name) << key;
}

TEST_F(TextBuildersTest, KeyNamesAreTextsFromFourTwentyThousand) {
  texts_.SetText(420005, L"Five");
  texts_.SetText(419995, L"Below");
  // A key past the text numbers' range has no name (and no overflow).
  const std::pair<int32_t, std::string> cases[] = {
      {0, ""}, {5, "Five"}, {-5, "Below"}, {INT32_MAX - 419999, ""}, {INT32_MAX, ""}};
  for (const auto& [key, name] : cases) EXPECT_EQ(GetKeyDisplayName(key), name) << key;
}

TEST_F(TextBuildersTest, NamesFitTheirWindow) {
  LoadLayout(R"(<XUI><FORM ID="FRM_NAME" W="14" H="20" FONT="Font_Text"/><FORM ID="FRM_WIDE" W="300" H="20" FONT="Font_Text"/></XUI>)");
  XUI::CXUI_Wnd* narrow = Open(L"FRM_NAME");
  XUI::CXUI_Wnd* wide = Open(L"FRM_WIDE");
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"WWW", L"W..."}, {L"WW", L"WW..."}, {L"WWWWW", L"W..."}};
  for (const auto& c : cases) {
    std::wstring text = c.first;
    // The caller's string is shortened along with the window's text, so both are checked.
    FitNameToWnd(narrow, text, 0, 0);
    EXPECT_EQ(text, c.second);
    EXPECT_EQ(narrow->Text(), c.second);
  }
  std::wstring kept = L"Hero";
  // The margin of 15 exceeds the window's width of 14, so no room is left for a name.
  FitNameToWnd(narrow, kept, 0, 15);
  EXPECT_EQ(kept, L"Hero") << "a margin wider than the window writes nothing";
  // With this switch on, the class number 5 is added in brackets behind the name.
  script_.visibleClassNo = true;
  FitNameToWnd(wide, kept, 5, 0);
  EXPECT_EQ(wide->Text(), L"Hero(5)");
}

TEST_F(TextBuildersTest, LayoutPointsNamesAndGrades) {
  // The shift is the distance from 1024 x 768: 1280 - 1024 and 1024 - 768 are both 256, so 10
  // becomes 266. A true flag keeps its axis in place, as the x of the second point shows.
  XUI::Globals().screenSize = POINT2(1280, 1024);
  POINT2 point(10, 10);
  ShiftByResolution(point, false, false);
  EXPECT_EQ(point.x, 266);
  EXPECT_EQ(point.y, 266);
  POINT2 kept(10, 10);
  ShiftByResolution(kept, true, false);
  EXPECT_EQ(kept.x, 10);
  EXPECT_EQ(kept.y, 266);
  XUI::Globals().screenSize = POINT2(1024, 768);
  POINT2 centred;
  // At 1024 x 768 the point comes out unchanged. The result is both returned and written to the
  // first argument, so one coordinate is read from each.
  EXPECT_EQ(CenterRelativePoint(centred, POINT2(30, 40)).x, 30);
  EXPECT_EQ(centred.y, 40);
  EXPECT_EQ(PointDistance(POINT3INT(0, 0, 0), POINT3INT(3, 4, 0)), 5);
  // Each axis differs by 2^32 - 1, more than an int32 holds, so the distance has to stop at
  // INT32_MAX instead of wrapping.
  EXPECT_EQ(PointDistance(POINT3INT(INT32_MIN, INT32_MIN, INT32_MIN), POINT3INT(INT32_MAX, INT32_MAX, INT32_MAX)),
            INT32_MAX);
  // The grade falls as the ratio rises: 9 of 100 gives 2, 19 gives 1 and 20 gives 0. A zero
  // maximum must not be divided by: 0 of 0 counts as empty with grade 3, and 5 of 0 as grade 0.
  const std::tuple<int32_t, int32_t, int32_t> grades[] = {{9, 100, 2}, {19, 100, 1}, {20, 100, 0}, {0, 100, 3}, {0, 0, 3},
                                                          {5, 0, 0}};
  for (const auto& g : grades) {
    EXPECT_EQ(GetRatioGrade(std::get<0>(g), std::get<1>(g)), std::get<2>(g)) << std::get<0>(g) << "/" << std::get<1>(g);
  }
  int32_t guildKind = 0;
  // The two conversions undo each other with an offset of 20: 3 becomes 23 and 23 becomes 3 again.
  ToGuildInvKind(3, guildKind);
  EXPECT_EQ(guildKind, 23);
  uint8_t view = 23;
  FromGuildInvKind(view);
  EXPECT_EQ(view, 3);
  Kt::GUID someone;
  someone.Generate();
  // The fresh GUID is known only to the party list, so the pilot lookup has to fail where the
  // party lookup succeeds.
  script_.partyNames[someone] = L"Friend";
  std::wstring name = L"none";
  EXPECT_FALSE(GetPilotNameByGuid(someone, name));
  EXPECT_TRUE(GetPartyMemberName(someone, name));
  EXPECT_EQ(name, L"Friend");
}

TEST_F(TextBuildersTest, RefreshersReachTheirActiveWindows) {
  LoadLayout(R"(<XUI>
    <FORM ID="CharInfo" W="10" H="10"><FORM ID="Charactor" W="5" H="5"/></FORM>
    <FORM ID="SFRM_INV_SAFE" W="10" H="10"/>
  </XUI>)");
  // The layouts are loaded but no window is open yet, so neither refresher may record anything.
  RefreshCharInfoUI();
  RefreshInvSafeUI();
  EXPECT_TRUE(script_.calls.empty());
  Open(L"CharInfo");
  // The safe's view number travels in the window's custom data: the 5 set here comes back in
  // SetUpSafeView 5.
  lwUIWnd(Open(L"SFRM_INV_SAFE")).SetCustomDataAsInt(5);
  RefreshCharInfoUI();
  RefreshInvSafeUI();
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetCharInfoToUI CHARACTOR", "SetCharAbilInfo", "SetUpSafeView 5"}));
}

}  // namespace
