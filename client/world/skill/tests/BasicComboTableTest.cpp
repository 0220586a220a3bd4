// The basic combo table: reading "ui/BasicComboData.xml", its errors, and
// the lookups the skill window uses.
#include <gtest/gtest.h>

#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/skill/QdBasicComboTable.h"
#include "testing/LogCapture.h"

namespace {

constexpr const char* kComboFile = "ui/BasicComboData.xml";

class BasicComboTableTest : public ::testing::Test {
 protected:
  // Replaces the served file and parses into the same table, so a second call in one test also
  // shows what a reading does to the earlier content.
  void Read(const std::string& weapons) {
    services.files[kComboFile] = "<BASIC_COMBO_DATA>" + weapons + "</BASIC_COMBO_DATA>";
    table.ParseXml_BasicCombo();
  }

  ClientServicesRecorder services;
  QdBasicComboTable table;
};

// Both combos need level 5, so a lookup by level is decided by the class alone: limit 8 sets bit
// 3, and 4611686018427387904 sets bit 62. Combo 11 has neither steps nor a star count.
const char* const kSwordCombos =
    R"(<WEAPON WEAPON_TYPE="1">)"
    R"(<COMBO ID="10" STAR_COUNT="2" COMBO_LEVEL="5" START_TYPE="DASH" CLASS_LIMIT="8">)"
    R"(<STEP STEP="1" SKILL_NO="1001" INPUT_KEY="3" IS_CHARGE="2" ADD_DIRECT="UP"/>)"
    R"(<STEP STEP="2" SKILL_NO="1002" INPUT_KEY="4" IS_CHARGE="1" ADD_DIRECT="SIDEWAYS"/></COMBO>)"
    R"(<COMBO ID="11" COMBO_LEVEL="5" START_TYPE="NORMAL" CLASS_LIMIT="4611686018427387904"/>)"
    R"(</WEAPON>)";

TEST_F(BasicComboTableTest, CombosAndStepsAreReadInFileOrder) {
  Read(kSwordCombos);
  EXPECT_EQ(table.GetComboCount(1), 2);
  EXPECT_EQ(table.GetStepCount(1, 10), 2);
  EXPECT_EQ(table.GetStartType(1, 10), 2);
  EXPECT_EQ(table.GetStartType(1, 11), 1);
  EXPECT_EQ(table.GetStarCount(1, 10), 2);
  // Bit 62 does not fit in 32 bits, so this fails if the limit is narrowed anywhere between the
  // file and the getter.
  EXPECT_EQ(table.GetComboClassLimit(1, 11), int64_t{1} << 62);
  EXPECT_EQ(table.GetStepSkillNo(1, 10, 2), 1002);
  EXPECT_EQ(table.GetStepInputKey(1, 10, 1), 3);
  // Charge only for 1; unknown directions are 0.
  EXPECT_FALSE(table.GetStepIsCharge(1, 10, 1));
  EXPECT_TRUE(table.GetStepIsCharge(1, 10, 2));
  EXPECT_EQ(table.GetStepAddDirect(1, 10, 1), 3);
  EXPECT_EQ(table.GetStepAddDirect(1, 10, 2), 0);
  EXPECT_FALSE(table.HasStep(1, 10, 3));
  EXPECT_FALSE(table.HasCombo(2, 10));
  // A getter for an unknown weapon type answers 0, so a caller that must tell this from a stored 0
  // asks HasStep or HasCombo first.
  EXPECT_EQ(table.GetStepSkillNo(2, 10, 1), 0);
  SBasicComboStep step;
  EXPECT_FALSE(table.FindStep(1, 12, 1, step));
  EXPECT_TRUE(services.xmlErrors.empty());
}

TEST_F(BasicComboTableTest, UsableCombosFollowLevelAndClass) {
  Read(kSwordCombos);
  struct Case {
    int32_t iLevel;
    int32_t iClass;
    bool bUsable;
  };
  // Limit 8 sets only bit 3, yet class 53 is usable as well as class 3, so IsComboUsable does not
  // take the class number straight as a bit. Level 4 is below the combo's 5, and class 0 is
  // refused at any level.
  for (const Case& c : {Case{5, 3, true}, Case{4, 3, false}, Case{9, 53, true}, Case{9, 2, false},
                        Case{9, 0, false}}) {
    EXPECT_EQ(table.IsComboUsable(1, 10, c.iLevel, c.iClass), c.bUsable) << c.iLevel << " " << c.iClass;
  }
  EXPECT_EQ(table.GetComboIDByLevel(1, 5, 3), 10);
  // Here the class is matched to its own bit: 62 finds the combo whose limit is bit 62, while
  // class 0 finds nothing and gives 0.
  EXPECT_EQ(table.GetComboIDByLevel(1, 5, 62), 11);
  EXPECT_EQ(table.GetComboIDByLevel(1, 5, 0), 0);
}

TEST_F(BasicComboTableTest, ErrorsEndTheReadingAndKeepWhatCameBefore) {
  struct Case {
    const char* pcSecond;
    const char* pcXmlError;
  };
  // The last case repeats combo 7. Its message shows level 0 and limit 0, the values of the second
  // element, which sets neither, and not the 3 and 6 read first.
  const Case cases[] = {
      {R"(<WEAPON ID="2" WEAPON_TYPE="2"><C ID="1"/></WEAPON>)",
       "QdSkillTree::ParseXml_BasicCombo: XmlParse: Incoreect Attr 'ID'"},
      {R"(<WEAPON WEAPON_TYPE=""><C ID="1"/></WEAPON>)",
       "QdSkillTree::ParseXml_BasicCombo: XmlParse: Incoreect Attr Value'WEAPON_TYPE'"},
      {R"(<WEAPON WEAPON_TYPE="2"><!-- none --></WEAPON>)",
       "QdSkillTree::ParseXml_BasicCombo: XmlParse: Error ComboData"},
      {R"(<WEAPON WEAPON_TYPE="2"><C ID="1" START_TYPE="JUMP"/></WEAPON>)",
       "QdSkillTree::ParseXml_BasicCombo: XmlParse: Error ComboData"},
      {R"(<WEAPON WEAPON_TYPE="2"><C ID="1"><S STEP="1" POWER="2"/></C></WEAPON>)",
       "QdSkillTree::ParseXml_BasicCombo: XmlParse: Error ComboData"},
      {R"(<WEAPON WEAPON_TYPE="2"><C ID="7" COMBO_LEVEL="3" CLASS_LIMIT="6"/><C ID="7"/></WEAPON>)",
       "QdSkillTree::ParseXml_ComboData: XmlParse: Already Input Data - ComboID[7] ComboLevel[0] ClassLimit[0]"},
  };
  for (const Case& c : cases) {
    // Three cases expect the same text, so a message left from the case before could let the next
    // one pass.
    services.xmlErrors.clear();
    // Each faulty weapon stands between a good one and a weapon of type 3. The missing type 3
    // shows that reading stops at the fault instead of skipping it.
    Read(std::string(kSwordCombos) + c.pcSecond + R"(<WEAPON WEAPON_TYPE="3"><C ID="1"/></WEAPON>)");
    EXPECT_TRUE(ClientServicesRecorder::Has(services.xmlErrors, c.pcXmlError)) << c.pcSecond;
    EXPECT_EQ(table.GetComboCount(1), 2) << c.pcSecond;
    // The faulty weapon is dropped whole: in the repeated-combo case even the first combo 7, which
    // was well formed, does not appear.
    EXPECT_EQ(table.GetComboCount(2), 0) << c.pcSecond;
    EXPECT_EQ(table.GetComboCount(3), 0) << c.pcSecond;
  }
}

TEST_F(BasicComboTableTest, ARepeatedWeaponTypeOrAnotherElementEndsTheReadingSilently) {
  for (const char* second : {R"(<WEAPON WEAPON_TYPE="1"><C ID="99"/></WEAPON>)", "<ARMOUR/>"}) {
    Read(std::string(kSwordCombos) + second + R"(<WEAPON WEAPON_TYPE="3"><C ID="1"/></WEAPON>)");
    EXPECT_TRUE(services.xmlErrors.empty()) << second;
    // The second block of type 1 is not merged into the first, so combo 99 is never added.
    EXPECT_FALSE(table.HasCombo(1, 99)) << second;
    EXPECT_EQ(table.GetComboCount(3), 0) << second;
  }
}

TEST_F(BasicComboTableTest, AMissingFileOrRootIsLoggedAndKeepsTheTable) {
  vtest::LogCapture logs({3});
  Read(kSwordCombos);
  // Two failing parses follow one good reading, first without the file and then with the wrong
  // root. The count of 2 at the end therefore covers both.
  services.files.erase(kComboFile);
  table.ParseXml_BasicCombo();
  EXPECT_TRUE(logs.Saw(L"[QdSkillTree::ParseXml_BasicCombo]-["));
  EXPECT_TRUE(logs.Saw(L"Can't open file: ui/BasicComboData.xml"));
  services.files[kComboFile] = "<COMBOS/>";
  table.ParseXml_BasicCombo();
  EXPECT_TRUE(logs.Saw(L"Error From ui/BasicComboData.xml : Not Found Tag : BASIC_COMBO_DATA"));
  EXPECT_EQ(table.GetComboCount(1), 2);
}

TEST(BasicComboStartType, NamesAndOthers) {
  EXPECT_EQ(QdBasicComboTable::ParseStartType("NORMAL"), 1);
  EXPECT_EQ(QdBasicComboTable::ParseStartType("DASH"), 2);
  // Names are matched by exact case; 0 stands for no known start type, and a null name gives it
  // too.
  EXPECT_EQ(QdBasicComboTable::ParseStartType("dash"), 0);
  EXPECT_EQ(QdBasicComboTable::ParseStartType(nullptr), 0);
}

}  // namespace
