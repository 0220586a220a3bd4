// The pet page's bonus rows: the time left in days and hours or hours and
// minutes, the bonus from the pet's equipment and its own value.
#include "client/features/quest/PetBonusRows.h"

#include <gtest/gtest.h>

#include <string>

#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Checks the text for a pet's remaining bonus time, the sum of its bonus from equipment and its
// own ability, and the two rows that show it. The fixture swaps in its own text lookup and a
// registry that knows one pet, and PetBonusRows finds both through global pointers. The values are
// checked first; the same pet then fills a page built from this layout.
constexpr const char* kPageLayout = R"(<XUI><FORM ID="FRM_PET_BONUS_PAGE" W="200" H="100">
  <FORM ID="FRM_INFO" W="200" H="100">
    <FORM ID="FRM_INFO_R0" W="200" H="20"><FORM ID="SFRM_VALUE" W="50" H="20"/></FORM>
    <FORM ID="FRM_INFO_R1" W="200" H="20"><FORM ID="SFRM_VALUE" W="50" H="20"/></FORM>
  </FORM></FORM></XUI>)";

// Knows the pet alone.
class PetRegistry : public actiontest::PlayerRegistry {
 public:
  PetRegistry() { petPilot.unit = &pet; }
  // Any other GUID, the empty one included, gives null, which is how the test gets its case
  // without a pet. The method is const but has to return a pilot that can be changed, hence the
  // cast.
  IActionPilot* FindPilot(const Kt::GUID& guid) const override {
    return guid == pet.GetID() ? const_cast<actiontest::PlayerPilot*>(&petPilot) : nullptr;
  }
  FakeUnit pet{UT_PET, L"Rex"};
  actiontest::PlayerPilot petPilot;
};

class PetBonusRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [number, text] : {std::pair{120, L"Left"}, std::pair{174, L"d"}, std::pair{90004, L"h"},
                                std::pair{90003, L"m"}, std::pair{420121, L" more"}}) {
      texts.SetText(number, text);
    }
    // The lookup in place before is kept and put back in TearDown, because texts is destroyed with
    // the fixture.
    savedTexts = g_pkTT;
    g_pkTT = &texts;
    IPilotRegistry::SetCurrent(&registry);
  }
  void TearDown() override {
    IPilotRegistry::SetCurrent(nullptr);
    g_pkTT = savedTexts;
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }

  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
  PetRegistry registry;
};

TEST_F(PetBonusRowsTest, TheTimeLeftShowsTwoUnitsAtMost) {
  // Below a minute only the label and its space remain. 93900 seconds are one day, two hours and
  // five minutes, and the minutes are dropped because days and hours already fill both places.
  // 86700 are one day and five minutes: the hours are zero, and the minutes do not move up in
  // their place.
  const struct {
    int64_t seconds;
    const wchar_t* text;
  } cases[] = {{59, L"Left "},           {60, L"Left 1m"},         {7500, L"Left 2h 5m"},
               {3600, L"Left 1h"},       {93900, L"Left 1d 2h"},   {86400 + 300, L"Left 1d"},
               {2 * 86400, L"Left 2d"}};
  for (const auto& c : cases) EXPECT_EQ(PetBonusRows::BonusTimeText(c.seconds), c.text) << c.seconds;
}

// Equipment 250 of 7202 is 2.5, with the pet's own 10 of 4102: 12 shown.
TEST_F(PetBonusRowsTest, TheRowsShowTheBonusInPercentWithItsAbility) {
  registry.pet.GetInven()->SetAbil(7202, 250);
  registry.pet.SetAbil(4102, 10, false, false);
  EXPECT_FLOAT_EQ(PetBonusRows::GetPetBonusValue(registry.pet.GetID(), 4102), 12.5f);
  EXPECT_FLOAT_EQ(PetBonusRows::GetPetBonusValue(registry.pet.GetID(), 7202), 0.0f) << "not a bonus";
  EXPECT_FLOAT_EQ(PetBonusRows::GetPetBonusValue(Kt::GUID(), 4102), 0.0f) << "no pet";

  ASSERT_TRUE(xuitest::InitProgramManager());
  // The layout goes into the process-wide manager, so the static parses it once, however often the
  // test runs.
  static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kPageLayout);
  ASSERT_TRUE(s_bLoaded);
  XUI::CXUI_Wnd* page = XUI::CXUI_Manager::Instance().Call(L"FRM_PET_BONUS_PAGE", false, L"");
  ASSERT_NE(page, nullptr);
  XUI::CXUI_Wnd* info = page->GetControl(L"FRM_INFO");
  XUI::CXUI_Wnd* rows[] = {info->GetControl(L"FRM_INFO_R0"), info->GetControl(L"FRM_INFO_R1")};
  // Old text is put in first, so the empty text expected below shows that the call cleared the row
  // and did not just skip it.
  rows[0]->VSetText(L"old");
  PetBonusRows::FillPetBonusRows(registry.pet.GetID(), page);
  EXPECT_EQ(rows[0]->GetControl(L"SFRM_VALUE")->Text(), L"12% more");
  EXPECT_EQ(rows[1]->GetControl(L"SFRM_VALUE")->Text(), L"0%");
  EXPECT_EQ(rows[0]->Text(), L"") << "not a summoned pet's bonus time";
  for (int32_t n = 0; n < 2; ++n) {
    int32_t ability = 0;
    ASSERT_TRUE(rows[n]->GetControl(L"SFRM_VALUE")->CopyCustomDataTo(&ability, sizeof ability));
    // Row n belongs to ability 4102 + n, and its value form carries that number as custom data,
    // also where the bonus is 0%.
    EXPECT_EQ(ability, 4102 + n);
  }
}

}  // namespace
