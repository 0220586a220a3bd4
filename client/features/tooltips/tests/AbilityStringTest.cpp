#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/AbilityString.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// Every ability used here is named "Power"; the player is at level 20 and
// of class 64, which has no class bit. Lines are tooltip lines: with the
// name, ended by a line break, coloured, with the marker.
class AbilityStringTest : public ::testing::Test {
 protected:
  AbilityStringTest() : texts_({40063, 89999, 40011, 48, 9, 90003, 90002, 30064, 50201, 40062, 5001}) {
    DefTables tables;
    for (int32_t type : {7002, 7012, 7001, 2012, 2025, 2024, 5005, 7152, 3930, 30021, 201, 7011}) {
      tabletest::At<9>(tables)[tagTBL_KEY<int>(type)].value[1] = 600;
    }
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    player_.SetAbil(1, 20, false, false);
    player_.SetAbil(2, 64, false, false);
    player_.SetAbil(3, 2, false, false);
    services_.player = &player_;
    SetUIScriptServices(&services_);
    def_.SetAbil(563, 45);
  }
  ~AbilityStringTest() override {
    SetUIScriptServices(nullptr);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  std::wstring Line(uint16_t type, int32_t value, bool bracket = false) {
    std::wstring out;
    MakeAbilString(item_, &def_, type, value, out, nullptr, nullptr, bracket, true, 0, true, true, false);
    return out;
  }

  TooltipTestTexts texts_;
  FakeUnit player_;
  TooltipTestPlayer services_;
  CItemDef def_;
  QdBase_Item item_;
};

// Script services that find one companion pilot by its GUID.
class CompanionServices : public TooltipTestPlayer {
 public:
  bool FindPilot(const Kt::GUID& guid, CUnit*& unit) override {
    unit = guid == companionGuid ? companion : nullptr;
    return unit != nullptr;
  }
  Kt::GUID companionGuid;
  CUnit* companion = nullptr;
};

// A companion's item (5005 bit 0x4 or 0x8) measures the level and gender
// against the unit the player's inventory names as owner; without that
// owner, or for another item, against the player.
TEST_F(AbilityStringTest, ACompanionsItemIsMeasuredAgainstTheCompanion) {
  FakeUnit companion;
  companion.SetAbil(1, 35, false, false);
  companion.SetAbil(3, 1, false, false);
  CompanionServices services;
  services.player = &player_;
  services.companion = &companion;
  services.companionGuid = Kt::GUID::Create();
  SetUIScriptServices(&services);
  texts_.Set(50201, L"tt50201");
  const std::wstring kMet = L"Power:   30 - 45tt40011\n";
  const std::wstring kFailed = L"Power:   tt8999930 - 45tt40011\n";
  EXPECT_EQ(Line(2025, 30), kFailed) << "no owner named";
  player_.GetInven()->SetOwnerGuid(services.companionGuid);
  EXPECT_EQ(Line(2025, 30), kFailed) << "not a companion's item";
  def_.SetAbil5005(0x4);
  EXPECT_EQ(Line(2025, 30), kMet) << "the companion is level 35";
  EXPECT_EQ(Line(5005, 1), L"Power:   tt50201\n") << "the companion's gender";
  player_.GetInven()->SetOwnerGuid(Kt::GUID::Create());
  EXPECT_EQ(Line(2025, 30), kFailed) << "no pilot of that GUID";
  player_.GetInven()->SetOwnerGuid(Kt::GUID());
  def_.SetAbil5005(0);
  SetUIScriptServices(&services_);
}

TEST_F(AbilityStringTest, FormsOfTheTooltipLines) {
  const struct {
    uint16_t type;
    int32_t value;
    const wchar_t* line;
  } cases[] = {
      {7002, 1550, L"tt40063Power +15.5%\n"},
      {7002, -1550, L"tt40063Power tt89999-15.5%tt40011\n"},
      {7012, 300, L"tt40063Power tt89999-3.0%tt40011\n"},  // shown negated
      {7001, -20, L"tt40063Power tt89999-20tt40011\n"},
      {7001, 20, L"tt40063Power +20tt40011\n"},
      {2012, 1234, L"tt48:   1.234tt9\n"},
      {2012, 1230, L"tt48:   1.23tt9\n"},
      {2012, 2000, L"tt48:   2.0tt9\n"},
      {2012, 90000, L"tt48:   1tt90003 30tt90002\n"},  // the duration ends the line
      {2012, 0, L""},
      {2025, 30, L"Power:   tt8999930 - 45tt40011\n"},  // level 20 is below 30
      {5005, 3, L"\n"},                                 // no gender 3, the ending stays
      {5005, 1, L"Power:   tt89999tt50201tt40011\n"},    // the player is of gender 2
      {7152, 5, L""},
      {3930, 1250, L"Power +1.3%\n"},
      {30021, 1250, L"Power: 12.5%\n"},
      {2024, 64, L"Power:   tt89999tt30064tt40011\n"},  // class 64 has no bit
      {7003, 5, L""},                                   // no name, no line
  };
  for (const auto& c : cases) EXPECT_EQ(Line(c.type, c.value), c.line) << c.type << " " << c.value;
}

TEST_F(AbilityStringTest, BracketsAndAMissingPlayer) {
  EXPECT_EQ(Line(7002, 1550, true), L"[ tt40063Power +15.5%] ");
  EXPECT_EQ(Line(7152, 5, true), L"[ ");
  std::wstring bare;
  MakeAbilString(item_, &def_, 7002, 250, bare, nullptr, nullptr, false, false, 0, false, false, true);
  EXPECT_EQ(bare, L" +2.5% ") << "no name, no marker, no colour, a blank at the end";
  services_.player = nullptr;
  EXPECT_EQ(Line(7002, 1550, true), L"[ ");
  EXPECT_EQ(Line(7002, 1550), L"");
}

// The stored value's extremes: a turned sign and a text number made from
// the value stay defined; a text number beyond the table's names no text.
TEST_F(AbilityStringTest, ExtremeValuesStayDefined) {
  const struct {
    uint16_t type;
    int32_t value;
    const wchar_t* line;
  } cases[] = {
      {7012, INT32_MIN, L"tt40063Power +21474836.5%\n"},
      {7011, INT32_MIN, L"Power +2147483.648tt90002\n"},
      {7012, INT32_MAX, L"tt40063Power tt89999-21474836.5%tt40011\n"},
      {201, INT32_MAX, L"Power:   \n"},
      {201, INT32_MIN, L"Power:   \n"},
      {2024, INT32_MAX, L"Power:   tt89999tt40011\n"},
      {5005, INT32_MIN, L"\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(c.type, c.value), c.line) << c.type << " " << c.value;
}

}  // namespace
