// The value rows' tooltips: none for a pet or the stat rows, the general
// lines of a plain value, the source lines with their signs and rates, and
// the success rate held between 0 and 100 per cent.
#include <gtest/gtest.h>

#include <string>

#include "client/features/charinfo/AbilValueTooltip.h"
#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/tests/CharInfoTestSupport.h"
#include "xui/base/CXUI_Wnd.h"

namespace charinfotest {
namespace {

class AbilValueTooltipTest : public CharInfoTest {
 protected:
  void SetUp() override {
    CharInfoTest::SetUp();
    const std::pair<int32_t, const wchar_t*> words[] = {
        {40011, L"<n>"},     {40012, L"<h>"},        {89999, L"<neg>"},   {1548, L"<c+>"},
        {1554, L"<c0>"},     {5992, L"Value"},       {3004, L"Desc"},     {5070, L"End"},
        {3010, L"Total"},    {5050, L"is"},          {1301, L"* "},       {791577, L"own #VAL#"},
        {791578, L"worn #VAL#"}, {791579, L"effects #VAL#"}, {791567, L"Block"}, {791573, L"BlockEnd"},
        {791557, L"max #MAX#"}, {791560, L"Hit"}, {791569, L"against #VAL#: #RATE#"}, {791563, L"Dodge"},
        {791570, L"against #VAL#: #RATE#"}, {791583, L"Parry"}};
    for (const auto& [number, word] : words) texts.SetText(number, word);
    page_ = Control(Open(L"CharInfo"), L"FRM_CHAR_INFO");
    page_->SetOwnerGuid(player.GetID());
  }

  // The tooltip of row L0 showing the ability for the unit.
  std::wstring Tooltip(uint16_t ability) {
    XUI::CXUI_Wnd* row = Control(page_, L"FRM_INFO_L0");
    charinfo::SetAbilRow(row, page_->OwnerGuid(), ability, nullptr);
    return charinfo::ViewPlusAbilValue(Control(row, L"FRM_VALUE"));
  }

  XUI::CXUI_Wnd* page_ = nullptr;
};

TEST_F(AbilValueTooltipTest, APetAndTheStatRowsHaveNone) {
  for (const uint16_t ability : {10, 13, 16, 19, 7041, 7051, 7061, 7071}) {
    EXPECT_EQ(Tooltip(ability), L"") << ability;
  }
  player.unitType = UT_PET;
  EXPECT_EQ(Tooltip(7043), L"");
  EXPECT_EQ(charinfo::ViewPlusAbilValue(nullptr), L"");
}

TEST_F(AbilValueTooltipTest, APlainValueShowsItsTotalValueAndClosing) {
  player.SetAbil(7041, 120);
  player.SetAbil(7043, 150);
  // The equipment's share under its description heading: none worn, 0.
  EXPECT_EQ(Tooltip(7043), L"<h>[Total]\n* Total is: 120\n<n>Value: 120\n\n<h>[Desc]<n>\n* Desc is: 0\n\n<h>End");
}

TEST_F(AbilValueTooltipTest, ANegativeSourceIsFramedAndRatesShowTenths) {
  player.SetAbil(7821, -30);
  player.SetAbil(7823, 0);
  const std::wstring text = Tooltip(7823);
  // The cap of the block rate, 99 per cent, then the unit's own share.
  EXPECT_NE(text.find(L"max 99.0%)\n"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"<h>\n[Block]\n<n><neg>own -0.3%<n>\n"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"worn 0.0%\neffects 0.0%\n"), std::wstring::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 12), L"\n<h>BlockEnd");
}

TEST_F(AbilValueTooltipTest, TheSuccessRateIsHeldBetweenNoneAndAll) {
  // A hit rating far above the level makes the hit rate exceed all.
  player.SetAbil(7311, 100000);
  player.SetAbil(7313, 100000);
  const std::wstring hit = Tooltip(7313);
  EXPECT_NE(hit.find(L"against 0: <c+>100.0%<c0>\n"), std::wstring::npos) << hit;
  // The dodge rate less that hit rate falls below none.
  const std::wstring dodge = Tooltip(7133);
  EXPECT_NE(dodge.find(L"against 100000: <c0>0.0%<c0>\n"), std::wstring::npos) << dodge;
}

}  // namespace
}  // namespace charinfotest
