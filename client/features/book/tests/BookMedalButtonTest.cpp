// The medal page's take-item button: offered only for a completed
// achievement whose reward waits, placed at the mouse inside the book, and
// the request it sends.
#include "client/features/book/QdBookMedalButton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/tests/PacketCapture.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace book {
namespace {

// The medal pages stand apart from the book, laid out as the tooltip tests
// lay it out (the first layout of an id stays): the book is moved to
// (100, 50), the page lies at (10, 20).
constexpr const char* kMedalLayout =
    "<XUI><FORM ID='FRM_BOOK1' W='300' H='300'><CHECK_BUTTON ID='CBTN_TAB1' W='10' H='10'/></FORM>"
    "<FORM ID='FRM_MEDAL_PAGE_TEST' X='10' Y='20' W='400' H='300'>"
    "<FORM ID='LST_MEDAL' W='200' H='200'><FORM ID='SFRM_MEDAL' W='100' H='40'><ICON ID='IMG_ITEM' W='20' H='20'/>"
    "</FORM></FORM><BUTTON ID='BTN_BOOK_GET_ACHIEVE_ITEM' W='40' H='20'/></FORM>"
    "<FORM ID='FRM_MEDAL_BARE_TEST' W='400' H='300'><FORM ID='LST_MEDAL' W='200' H='200'><FORM ID='SFRM_MEDAL' W='100' "
    "H='40'><ICON ID='IMG_ITEM' W='20' H='20'/></FORM></FORM></FORM></XUI>";

// Achievements 7, 8 and 9 at save indexes 12, 13 and 14.
constexpr int32_t kWaiting = 7;
// SetUp completes 7 and 8 and marks the reward of 8 as taken; 9 is defined but never completed.
// Together they cover the states a click has to tell apart.
constexpr int32_t kTaken = 8;
constexpr int32_t kOpen = 9;

// Builds one definition row per achievement, with the number in m0[0] and the save index in m0[7].
// Keeping the two five apart means code that used the number as an index would look at 7, where
// nothing is completed, and not at 12.
DefTables AchievementRows() {
  DefTables kSlots;
  for (int32_t iNumber : {kWaiting, kTaken, kOpen}) {
    tagTblDefTable103 kDef;
    kDef.m0[0] = iNumber;
    kDef.m0[7] = iNumber + 5;
    tabletest::At<tablepos::kDefAchievements>(kSlots).emplace(tagTBL_KEY<int>(iNumber), kDef);
  }
  return kSlots;
}

class BookMedalButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kMedalLayout));
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), AchievementRows()));
    XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
    XUI::CXUI_Wnd* pkBook = kManager.Activate(L"FRM_BOOK1", false, L"");
    ASSERT_NE(pkBook, nullptr);
    // The book is moved off the origin so that its position counts in the button's placement; at
    // (0, 0) a forgotten subtraction would go unseen.
    pkBook->VSetLocation3(POINT3INT(100, 50, 0), true);
    for (const wchar_t* pwcPage : {L"FRM_MEDAL_PAGE_TEST", L"FRM_MEDAL_BARE_TEST"})
      ASSERT_NE(kManager.Activate(pwcPage, false, L""), nullptr);
    m_pkButton = kManager.FindActive(L"FRM_MEDAL_PAGE_TEST")->GetControl(L"BTN_BOOK_GET_ACHIEVE_ITEM");
    ASSERT_NE(m_pkButton, nullptr);
    // Hidden, without data and at the origin: whatever a test later finds on the button was put
    // there by its own click.
    m_pkButton->VVisible(false);
    m_pkButton->SetCustomDataVector({});
    m_pkButton->VSetLocation3(POINT3INT(), true);
    QdAchievements& kRecord = m_kPlayer.GetAchievements();
    // The player's record is addressed by save index, so the numbers are shifted by the same 5 as
    // in AchievementRows.
    for (int32_t iNumber : {kWaiting, kTaken}) kRecord.SetComplete(iNumber + 5);
    kRecord.SetRewardTaken(kTaken + 5, true);
    // The click reaches the player through the current registry, its pilot and the pilot's unit.
    // All three are members of the fixture, so TearDown must take the registry out again before
    // they are destroyed.
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    XUI::Globals().mousePos = POINT3INT(300, 200, 0);
    // The list of sent packets is shared between tests, and the counts below start from an empty
    // one.
    PacketCapture::Sent().clear();
  }
  void TearDown() override {
    XUI::Globals().mousePos = m_kSavedMouse;
    IPilotRegistry::SetCurrent(m_pkSavedRegistry);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }

  // The number is stored on the slot SFRM_MEDAL while the icon inside it is returned, since a
  // click arrives at the icon and has to look to the slot for its achievement.
  XUI::CXUI_Wnd* IconOf(const wchar_t* pwcPage, int32_t iNumber) {
    XUI::CXUI_Wnd* pkPage = XUI::CXUI_Manager::Instance().FindActive(pwcPage);
    XUI::CXUI_Wnd* pkSlot = pkPage->GetControl(L"LST_MEDAL")->GetControl(L"SFRM_MEDAL");
    pkSlot->SetCustomData(&iNumber, sizeof(iNumber));
    return pkSlot->GetControl(L"IMG_ITEM");
  }
  // Gives -1 when the window holds no number, which keeps an empty button distinct from one that
  // holds 0.
  static int32_t NumberOf(const XUI::CXUI_Wnd* pkWnd) {
    int32_t iNumber = 0;
    return pkWnd->CopyCustomDataTo(&iNumber, sizeof(iNumber)) ? iNumber : -1;
  }

  QdPlayer m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  // The registry and the mouse position are saved as members are constructed, before SetUp
  // replaces them.
  IPilotRegistry* m_pkSavedRegistry = IPilotRegistry::GetCurrent();
  POINT3INT m_kSavedMouse = XUI::Globals().mousePos;
  PacketCapture m_kCapture;
  XUI::CXUI_Wnd* m_pkButton = nullptr;
};

TEST_F(BookMedalButtonTest, OnlyAWaitingRewardOffersTheButtonAtTheMouse) {
  // The mouse at (300, 200) less the book's (100, 50) and the page's (10, 20).
  EXPECT_EQ(QdBookMedalButton::OnClickBookAchieveIcon(IconOf(L"FRM_MEDAL_PAGE_TEST", kWaiting)), kWaiting);
  EXPECT_TRUE(m_pkButton->VIsVisible());
  // 300 - 100 - 10 gives 190 and 200 - 50 - 20 gives 130.
  EXPECT_EQ(m_pkButton->Location(), POINT3INT(190, 130, 0));
  EXPECT_EQ(NumberOf(m_pkButton), kWaiting);

  // The successful click left the button shown and numbered 7. It is put back first, so that the
  // loop can tell that refused clicks neither show it nor give it a number.
  m_pkButton->VVisible(false);
  m_pkButton->SetCustomDataVector({});
  for (int32_t iNumber : {kTaken, kOpen, 5}) {  // taken, not completed, no definition
    EXPECT_EQ(QdBookMedalButton::OnClickBookAchieveIcon(IconOf(L"FRM_MEDAL_PAGE_TEST", iNumber)), 0) << iNumber;
    EXPECT_FALSE(m_pkButton->VIsVisible()) << iNumber;
    EXPECT_EQ(NumberOf(m_pkButton), -1) << iNumber;
  }
}

TEST_F(BookMedalButtonTest, WithoutAPlayerOrAButtonTheClickTellsAccordingly) {
  EXPECT_EQ(QdBookMedalButton::OnClickBookAchieveIcon(IconOf(L"FRM_MEDAL_BARE_TEST", kWaiting)), kWaiting)
      << "a page without the button still names the achievement";
  // The registry and its pilot stay in place and only the unit is gone, so the click must check
  // the unit too. Without a player the result is 0 even for an achievement whose reward waits.
  m_kPilot.unit = nullptr;
  EXPECT_EQ(QdBookMedalButton::OnClickBookAchieveIcon(IconOf(L"FRM_MEDAL_PAGE_TEST", kWaiting)), 0);
  EXPECT_FALSE(m_pkButton->VIsVisible());
  EXPECT_EQ(QdBookMedalButton::OnClickBookAchieveIcon(nullptr), 0);
}

TEST_F(BookMedalButtonTest, TheButtonAsksForItsAchievementsReward) {
  m_pkButton->VVisible(true);
  // Neither 0 nor a negative number names an achievement, so nothing is sent and the button stays
  // on screen.
  for (int32_t iNumber : {0, -3}) {
    m_pkButton->SetCustomData(&iNumber, sizeof(iNumber));
    QdBookMedalButton::OnClickBookAchieveGetItem(m_pkButton);
    EXPECT_TRUE(PacketCapture::Sent().empty()) << iNumber;
    EXPECT_TRUE(m_pkButton->VIsVisible()) << iNumber;
  }
  m_pkButton->SetCustomData(&kWaiting, sizeof(kWaiting));
  QdBookMedalButton::OnClickBookAchieveGetItem(m_pkButton);
  // The packet is six bytes, low byte first: 16301 is 0x3FAD and so AD 3F, then 7 as a four-byte
  // integer.
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  // 16301, then the achievement number.
  EXPECT_EQ(PacketCapture::Sent()[0], (std::vector<uint8_t>{0xAD, 0x3F, 0x07, 0x00, 0x00, 0x00}));
  // Sending also hides the button, whereas the refused numbers above left it visible.
  EXPECT_FALSE(m_pkButton->VIsVisible());
  QdBookMedalButton::OnClickBookAchieveGetItem(nullptr);
  EXPECT_EQ(PacketCapture::Sent().size(), 1u);
}

}  // namespace
}  // namespace book
