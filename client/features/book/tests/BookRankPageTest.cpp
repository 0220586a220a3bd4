// The book's rank page: the ranking answer read from its bytes and shown in
// the slots of the open page, through the program's dispatcher.
#include "client/features/book/QdBookRankPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/book/BookInstall.h"
#include "client/features/book/tests/BookInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace book {
namespace {

// Hands the rank page ranking answers written out as hex bytes and checks both the parsed lines
// and the texts in the page's slots. Body turns the hex into a packet whose type has already been
// read; ReadRanking makes the lines from it, and ShowRanking or HandlePacket puts them into the
// open page. Which line counts as the player's own depends on the GUID given to QdPilotMan, so the
// display tests set that first. Window manager, text lookup and reload hook are shared by the
// whole program and are put back after use.
constexpr const char* kBookLayout =
    "<XUI><FORM ID='FRM_BOOK5' W='400' H='400'><BUTTON ID='CBTN_TAB5' W='10' H='10'/>"
    "<FORM ID='FRM_PAGE5' W='400' H='380'><BUILD ID='BLD_RANK'/>"
    "<FORM ID='SFRM_RANK0' W='300' H='20'><FORM ID='SFRM_NAME' W='50' H='20'/>"
    "<FORM ID='SFRM_ACHIEVE_POINT' W='50' H='20'/><FORM ID='SFRM_GROW' W='10' H='20'/>"
    "<FORM ID='SFRM_ITEM' W='10' H='20'/><FORM ID='SFRM_QUEST' W='10' H='20'/>"
    "<FORM ID='SFRM_WORLD' W='10' H='20'/><FORM ID='SFRM_MISSION' W='10' H='20'/></FORM>"
    "<FORM ID='SFRM_RANK1' W='300' H='20'><FORM ID='SFRM_NAME' W='50' H='20'/></FORM>"
    "<FORM ID='SFRM_MY_RANK' W='300' H='20'><FORM ID='SFRM_NAME' W='50' H='20'/></FORM>"
    "</FORM></FORM></XUI>";

// Two lines: "Ann", rank 1, 500 points, category 1 → 4 and 5 → 2; then
// "Bo" (GUID ending 02), rank 101, 300 points, no categories.
const char* const kTwoLines =
    "02 00 00 00 "
    "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 "
    "03 00 00 00 41 00 6E 00 6E 00 01 00 00 00 F4 01 00 00 "
    "02 00 00 00 01 00 00 00 04 00 00 00 05 00 00 00 02 00 00 00 "
    "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 02 "
    "02 00 00 00 42 00 6F 00 65 00 00 00 2C 01 00 00 00 00 00 00";

// Copies the bytes in the order they have in the packet, 01 first and ucLast at the end, so the
// result equals a GUID read from kTwoLines. The copy takes its size from Kt::GUID, which must not
// exceed the 16 bytes prepared here.
Kt::GUID GuidEnding(uint8_t ucLast) {
  Kt::GUID kGuid;
  std::vector<uint8_t> kBytes(16, 0);
  kBytes[0] = 1;
  kBytes[15] = ucLast;
  std::memcpy(&kGuid, kBytes.data(), sizeof kGuid);
  return kGuid;
}

// Takes the two type bytes off again, so the stream stands at the line count, where ReadRanking
// and ShowRanking start to read.
Kt::Stream Body(const std::string& kHex, uint16_t usType = 16307) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kPacket(usType);
  kPacket.Push(kBytes.data(), kBytes.size());
  uint16_t usRead = 0;
  kPacket.Pop(usRead);
  return kPacket;
}

class BookRankPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The window manager outlives each test, so the static parses the layout once; a failed parse
    // is remembered and fails the later tests too.
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kBookLayout);
    ASSERT_TRUE(s_bLoaded);
    m_pkSavedTexts = g_pkTT;
    m_kTexts.SetText(2604, L"101+");
    g_pkTT = &m_kTexts;
  }
  // The lookup is a member of the fixture, so g_pkTT must stop pointing at it before the fixture
  // goes. CloseAll is followed by VDisplay, after which the book is no longer found among the
  // active windows.
  void TearDown() override {
    QdPilotMan::Get().ClearPlayer();
    g_pkTT = m_pkSavedTexts;
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // The page with "-" in the first slot's name, as no ranking writes it.
  XUI::CXUI_Wnd* OpenPage() {
    XUI::CXUI_Wnd* pkBook = XUI::CXUI_Manager::Instance().Activate(L"FRM_BOOK5", false, L"");
    // Null when the form did not open or has no page; the tests assert on the result before using
    // it.
    XUI::CXUI_Wnd* pkPage = pkBook != nullptr ? pkBook->GetControl(L"FRM_PAGE5") : nullptr;
    if (pkPage != nullptr) pkPage->GetControl(L"SFRM_RANK0")->GetControl(L"SFRM_NAME")->VSetText(L"-");
    return pkPage;
  }
  static std::wstring Text(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcSlot, const wchar_t* pwcChild = nullptr) {
    XUI::CXUI_Wnd* pkSlot = pkParent->GetControl(pwcSlot);
    if (pkSlot != nullptr && pwcChild != nullptr) pkSlot = pkSlot->GetControl(pwcChild);
    return pkSlot != nullptr ? pkSlot->Text() : L"<none>";
  }

  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
  BookInstallScope m_kInstall;
};

// Does nothing; only its address matters, as a hook that differs from the book's.
void OtherReload() {}

// The reload hook there before the book's comes back when its installation
// goes.
TEST_F(BookRankPageTest, TheBooksInstallationPutsBackTheReloadHookItFound) {
  // The hook is global, so the one found here is set again at the end, whatever it was.
  const InterfaceReloadHook pfnSaved = GetInterfaceReloadHook();
  SetInterfaceReloadHook(&OtherReload);
  {
    // Opened after OtherReload is set, because the hook in place at that moment is the one
    // expected back when the block ends.
    const BookInstallScope kBook;
    InstallBook();
    EXPECT_NE(GetInterfaceReloadHook(), &OtherReload);
  }
  EXPECT_EQ(GetInterfaceReloadHook(), &OtherReload);
  SetInterfaceReloadHook(pfnSaved);
}

// Numbers are little-endian: F4 01 00 00 is 500. A name is its length in characters and two bytes
// for each, and the category count is followed by pairs of category and value.
TEST_F(BookRankPageTest, TheLinesAreReadFromTheirBytes) {
  Kt::Stream kPacket = Body(kTwoLines);
  const QdBookRankPage::CONT_RANK kLines = QdBookRankPage::ReadRanking(kPacket);
  ASSERT_EQ(kLines.size(), 2u);
  const SBookRankInfo& kAnn = kLines.at(GuidEnding(1));
  EXPECT_EQ(kAnn.kName, L"Ann");
  EXPECT_EQ(kAnn.iRank, 1);
  EXPECT_EQ(kAnn.iPoints, 500);
  EXPECT_EQ(kAnn.kCategoryCounts, (std::map<int32_t, int32_t>{{1, 4}, {5, 2}}));
  EXPECT_EQ(kLines.at(GuidEnding(2)).iRank, 101);
}

TEST_F(BookRankPageTest, ACountBeyondTheBodyKeepsTheLinesRead) {
  std::string kHex = kTwoLines;
  // Changes the low byte of the count from 2 to 9; the body still ends after two lines.
  kHex.replace(0, 2, "09");
  Kt::Stream kPacket = Body(kHex);
  EXPECT_EQ(QdBookRankPage::ReadRanking(kPacket).size(), 2u);
  // A second line cut short is dropped.
  Kt::Stream kCut = Body(std::string(kTwoLines).substr(0, 3 * 58) + "01 00 00 00");
  EXPECT_EQ(QdBookRankPage::ReadRanking(kCut).size(), 1u);
  Kt::Stream kEmpty = Body("");
  EXPECT_TRUE(QdBookRankPage::ReadRanking(kEmpty).empty());
}

TEST_F(BookRankPageTest, TheAnswerThroughTheDispatcherFillsTheOpenPage) {
  // The dispatcher's table is made once per program.
  static const bool s_bDispatchReady = InitPacketDispatch();
  ASSERT_TRUE(s_bDispatchReady);
  InstallBook();
  // The player's GUID is kept though no pilot of it is registered.
  QdPilotMan::Get().SetPlayerPilot(GuidEnding(2));
  XUI::CXUI_Wnd* pkPage = OpenPage();
  ASSERT_NE(pkPage, nullptr);
  Kt::Stream kPacket = Body(kTwoLines);
  ASSERT_TRUE(HandlePacket(16307, kPacket));
  EXPECT_EQ(Text(pkPage, L"SFRM_RANK0"), L"1");
  EXPECT_EQ(Text(pkPage, L"SFRM_RANK0", L"SFRM_NAME"), L"Ann");
  EXPECT_EQ(Text(pkPage, L"SFRM_RANK0", L"SFRM_ACHIEVE_POINT"), L"500");
  std::wstring kCounts;
  // Category 1 belongs to the first of these five and category 5 to the last; the three that Ann's
  // line does not mention show 0.
  for (const wchar_t* pwcID : {L"SFRM_GROW", L"SFRM_ITEM", L"SFRM_QUEST", L"SFRM_WORLD", L"SFRM_MISSION"}) {
    kCounts += Text(pkPage, L"SFRM_RANK0", pwcID) + L" ";
  }
  EXPECT_EQ(kCounts, L"4 0 0 0 2 ");
  // Rank 101 has no slot of its own; the player's line shows it as text 2604.
  EXPECT_EQ(Text(pkPage, L"SFRM_MY_RANK"), L"101+");
  EXPECT_EQ(Text(pkPage, L"SFRM_MY_RANK", L"SFRM_NAME"), L"Bo");
  // No line has rank 2, so the second slot shows no name.
  EXPECT_EQ(Text(pkPage, L"SFRM_RANK1", L"SFRM_NAME"), L"");
}

TEST_F(BookRankPageTest, RankZeroFillsNoSlotButTheOwnLine) {
  // The player's GUID is kept though no pilot of it is registered.
  QdPilotMan::Get().SetPlayerPilot(GuidEnding(1));
  XUI::CXUI_Wnd* pkPage = OpenPage();
  ASSERT_NE(pkPage, nullptr);
  std::string kHex = kTwoLines;
  // Ann's rank 1 becomes 0.
  kHex.replace(kHex.find("01 00 00 00 F4 01"), 2, "00");
  Kt::Stream kPacket = Body(kHex);
  QdBookRankPage::ShowRanking(kPacket);
  EXPECT_EQ(Text(pkPage, L"SFRM_MY_RANK", L"SFRM_NAME"), L"Ann");
  EXPECT_EQ(Text(pkPage, L"SFRM_MY_RANK"), L"0");
  // The "-" from OpenPage is still there: rank 0 was neither put into the first slot nor did it
  // clear it. The own line shows it as a plain 0, not as text 2604.
  EXPECT_EQ(Text(pkPage, L"SFRM_RANK0", L"SFRM_NAME"), L"-");
}

TEST_F(BookRankPageTest, AClosedPageTakesNothingAndTheRequestIsSent) {
  XUI::CXUI_Wnd* pkPage = OpenPage();
  ASSERT_NE(pkPage, nullptr);
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  ASSERT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"FRM_BOOK5"), nullptr);
  Kt::Stream kPacket = Body(kTwoLines);
  QdBookRankPage::ShowRanking(kPacket);
  // Read through the pointer taken before closing: the answer left the page's old text alone.
  EXPECT_EQ(Text(pkPage, L"SFRM_RANK0", L"SFRM_NAME"), L"-");

  PacketCapture kCapture;
  QdBookRankPage::RequestRanking();
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  // The whole request is its type, low byte first: B1 3F is 0x3FB1, or 16305, with no body after
  // it.
  EXPECT_EQ(PacketCapture::Sent()[0], (std::vector<uint8_t>{0xB1, 0x3F}));
}

}  // namespace
}  // namespace book
