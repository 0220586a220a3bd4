// The book's item icons: the enchant presets of its tooltips, written out
// byte by byte, and the recommended icons emptied by the page's script.
#include "client/features/book/QdBookItemToolTip.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "client/features/book/BookInstall.h"
#include "client/features/book/tests/BookInstallScope.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/items/SEnchantInfo.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace book {
namespace {

// Copies the object's raw memory, so a comparison covers every bit of the block, including those
// that no named field reads. This needs SEnchantInfo to stay trivially copyable.
std::vector<uint8_t> Bytes(const SEnchantInfo& kEnchant) {
  std::vector<uint8_t> kBytes(sizeof kEnchant);
  std::memcpy(kBytes.data(), &kEnchant, sizeof kEnchant);
  return kBytes;
}

// The block's first 16 bytes as written; the other 16 stay zero.
vtest::Bytes Preset(const std::string& kHex) {
  // Padding to 32 lets a test write only the leading bytes: "09" becomes 9 followed by 31 zeros.
  // The comparisons also hold SEnchantInfo to a size of 32, since vectors of different length are
  // never equal.
  vtest::Bytes kBytes = vtest::HexBytes(kHex);
  kBytes.resize(32, 0);
  return kBytes;
}

// The position in the list is the kind, 0 to 6, so a new preset has to be added at the index that
// is its number.
TEST(BookItemToolTip, EachKindSetsItsPresetInTheFirstTwoWords) {
  const std::vector<std::string> kPresets = {
      "",
      "3A 00 60 E0",
      "54 00 40 A0 06 0E 00 00",
      "5A 00 20 00 05 6A 00 00 03 07 00 00",
      "64 00 20 00 05 8A 40 00 03 07 00 00",
      "00 04 02 00",
      "00 08 02 00",
  };
  for (size_t i = 0; i < kPresets.size(); ++i) {
    SEnchantInfo kEnchant;
    // No expected block contains an FF, so a preset that merely added its bits to the old content
    // would fail here.
    kEnchant.Set(SEnchantInfo::Field{1, 40, 8}, 0xFF);  // what a preset's zero halves overwrite
    ASSERT_TRUE(QdBookItemToolTip::SetEnchantPreset(static_cast<int32_t>(i), kEnchant)) << i;
    EXPECT_EQ(Bytes(kEnchant), Preset(kPresets[i])) << "kind " << i;
  }
  // 7 is the first number past the presets and -1 the last before them. The 9 set beforehand must
  // survive, since a refused kind may not clear the block.
  for (int32_t iKind : {7, -1}) {
    SEnchantInfo kEnchant;
    kEnchant.Set(SEnchantInfo::Field{0, 0, 8}, 9);
    EXPECT_FALSE(QdBookItemToolTip::SetEnchantPreset(iKind, kEnchant));
    EXPECT_EQ(Bytes(kEnchant), Preset("09")) << "untouched for kind " << iKind;
  }
}

TEST(BookItemToolTip, AKindWithoutPresetShowsNothing) {
  EXPECT_FALSE(QdBookItemToolTip::Show(nullptr, 7, POINT2(10, 10)));
  EXPECT_FALSE(QdBookItemToolTip::Show(nullptr, -2, POINT2(10, 10)));
}

// Slots 0 and 15 are the ends of the recommended range and 16 is the first beyond it. FRM_EQUIP3
// has no icon and the other numbers have no form, so the script function must pass over both kinds
// of gap.
constexpr const char* kItemPageLayout =
    "<XUI><FORM ID='FRM_BOOK_ITEMS' W='300' H='300'>"
    "<FORM ID='FRM_EQUIP0' W='30' H='30'><FORM ID='ICN_EQUIP' W='30' H='30'/></FORM>"
    "<FORM ID='FRM_EQUIP15' W='30' H='30'><FORM ID='ICN_EQUIP' W='30' H='30'/></FORM>"
    "<FORM ID='FRM_EQUIP16' W='30' H='30'><FORM ID='ICN_EQUIP' W='30' H='30'/></FORM>"
    "<FORM ID='FRM_EQUIP3' W='30' H='30'/></FORM>"
    "<FORM ID='FRM_BOOK1' W='300' H='300'><CHECK_BUTTON ID='CBTN_TAB1' W='10' H='10'/></FORM></XUI>";

class BookItemPageScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The static runs the parse once per process, as the manager is a singleton that outlives the
    // fixture. Its result is kept, so a failed parse fails every later test of this fixture as
    // well.
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kItemPageLayout);
    ASSERT_TRUE(s_bLoaded);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallBook();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    QdScripting::Terminate();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }

  // As a member it takes its copies before SetUp calls InstallBook, and puts them back after
  // TearDown has run.
  BookInstallScope m_kInstall;
};

TEST_F(BookItemPageScriptTest, SetClearBestItemEmptiesTheSixteenRecommendedIcons) {
  XUI::CXUI_Wnd* pkPage = XUI::CXUI_Manager::Instance().Activate(L"FRM_BOOK_ITEMS", false, L"");
  ASSERT_NE(pkPage, nullptr);
  const int32_t iItemNo = 20100;
  for (const wchar_t* pwcSlot : {L"FRM_EQUIP0", L"FRM_EQUIP15", L"FRM_EQUIP16"}) {
    pkPage->GetControl(pwcSlot)->GetControl(L"ICN_EQUIP")->SetCustomData(&iItemNo, sizeof iItemNo);
  }
  QdScripting::DoString("SetClearBestItem(GetUIWnd('FRM_BOOK_ITEMS'))", EScriptSource::Literal);
  EXPECT_EQ(pkPage->GetControl(L"FRM_EQUIP0")->GetControl(L"ICN_EQUIP")->GetCustomDataSize(), 0u);
  EXPECT_EQ(pkPage->GetControl(L"FRM_EQUIP15")->GetControl(L"ICN_EQUIP")->GetCustomDataSize(), 0u);
  EXPECT_EQ(pkPage->GetControl(L"FRM_EQUIP16")->GetControl(L"ICN_EQUIP")->GetCustomDataSize(), sizeof iItemNo)
      << "only the sixteen recommended slots";
}

TEST_F(BookItemPageScriptTest, TheDetailViewOpensTheMedalBookAtItsFirstTab) {
  // The stub takes the place of the tab handler and records the ID of the window it is given.
  // Setting clicked to an empty string first means a call that never comes reads as a mismatch,
  // not as nil.
  QdScripting::DoString("clicked = '' function UI_Click_Book_Tab(w) clicked = w:GetID():GetStr() end "
                        "OnCallDetailAchievementView()",
                        EScriptSource::Literal);
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindActive(L"FRM_BOOK1"), nullptr);
  // The lock is held for as long as the raw Lua stack is in use. The text is compared before the
  // pop, because Lua guarantees the pointer only while the value is on the stack.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_getglobal(kGuard.GetState(), "clicked");
  const char* pcClicked = lua_tostring(kGuard.GetState(), -1);
  EXPECT_STREQ(pcClicked, "CBTN_TAB1");
  lua_pop(kGuard.GetState(), 1);
}

}  // namespace
}  // namespace book
