/*
 * Checks the petition manager from both ends: outgoing requests are compared byte by byte with
 * what the fake network recorded, and incoming answers are fed in by hand and read back from the
 * window or from the Lua list of message boxes. A count either opens the window or shows a box,
 * and a later result depends on that window being open. The managers are singletons, so windows
 * are released after a test to keep them from reaching the next one.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "client/uiscript/QdPetitionMgr.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

// The petition window, the player "Ab" with member GUID 11...11, and a
// CommonMsgBox that keeps what it was asked to show.
class PetitionTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="SFRM_PETITIONDLG" W="200" H="100">
        <FORM ID="SFRM_COLOR4" W="100" H="20"><FORM ID="SFRM_REMAINDER_TEXT" W="50" H="20" FONT="Font_Text"/></FORM>
      </FORM>
    </XUI>)");
    RunScript("boxes = {} function CommonMsgBox(text, a, b) boxes[#boxes + 1] = text .. '|' .. a .. '|' .. b end");
    texts_.SetText(810039, L"Petition %d sent");
    texts_.SetText(810040, L"None left");
    texts_.SetText(810041, L"Petition failed");
    // Sixteen equal bytes make the expected packets independent of the order in which the GUID's
    // fields are written.
    script_.memberGuid = Kt::GUID(std::string("11111111-1111-1111-1111-111111111111"));
    script_.hasMemberRecord = true;
    player_.SetName(L"Ab");
  }
  void TearDown() override {
    Windows().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  XUI::CXUI_Wnd* Remainder() {
    XUI::CXUI_Wnd* window = Windows().FindActive(L"SFRM_PETITIONDLG");
    return window ? window->GetControl(L"SFRM_COLOR4")->GetControl(L"SFRM_REMAINDER_TEXT") : nullptr;
  }
  // Joins the recorded boxes with ';' and compares the whole list, so number and order count too;
  // an empty string means no box was shown. The list is pasted into a single-quoted Lua literal
  // and must not contain a single quote.
  bool Boxes(const std::string& list) { return Is("table.concat(boxes, ';') == '" + list + "'"); }

  QdPetitionMgr& petitions_ = QdPetitionMgr::Instance();
};

TEST_F(PetitionTest, PacketsCarryTheMemberNameTitleAndNote) {
  ASSERT_TRUE(petitions_.SendPetition(L"T", L""));
  ASSERT_TRUE(petitions_.RequestPetitionCount());
  ASSERT_EQ(script_.sent.size(), 2u);
  // Two leading bytes, 16 GUID bytes, then three strings, each a 32-bit little-endian character
  // count followed by two-byte characters without terminator: 2 + 16 + 8 + 6 + 4 = 36.
  std::vector<uint8_t> petition = {0xAD, 0xC5};
  petition.insert(petition.end(), 16, 0x11);
  const uint8_t rest[] = {0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x62, 0x00,  // "Ab"
                          0x01, 0x00, 0x00, 0x00, 0x54, 0x00,              // "T"
                          0x00, 0x00, 0x00, 0x00};                         // ""
  petition.insert(petition.end(), rest, rest + sizeof rest);
  EXPECT_EQ(petition.size(), 36u);
  EXPECT_EQ(script_.sent[0], petition);
  std::vector<uint8_t> count = {0xAF, 0xC5};
  count.insert(count.end(), 16, 0x11);
  EXPECT_EQ(script_.sent[1], count);

  script_.hasMemberRecord = false;
  EXPECT_FALSE(petitions_.SendPetition(L"T", L"n"));
  script_.hasMemberRecord = true;
  script_.player = nullptr;
  EXPECT_FALSE(petitions_.RequestPetitionCount());
  EXPECT_EQ(script_.sent.size(), 2u) << "nothing sent without a player";
}

// Both requests answer what the network did with them.
TEST_F(PetitionTest, ARefusedSendIsReportedAsAFailure) {
  script_.refuseSends = true;
  EXPECT_FALSE(petitions_.SendPetition(L"T", L"n"));
  EXPECT_FALSE(petitions_.RequestPetitionCount());
  EXPECT_TRUE(script_.sent.empty());
  script_.refuseSends = false;
  EXPECT_TRUE(petitions_.SendPetition(L"T", L"n"));
  EXPECT_TRUE(petitions_.RequestPetitionCount());
  EXPECT_EQ(script_.sent.size(), 2u);
}

TEST_F(PetitionTest, TheCountShowsWhatIsLeftOrThatNoneIs) {
  // The number shown is 6 less the used count: 2 gives 4 and -2 gives 8, while from 6 on nothing
  // is left. INT32_MIN gives 2147483654, beyond a signed 32-bit integer, so the subtraction needs
  // a wider type.
  const struct {
    int32_t used;
    const wchar_t* shown;  // null: no window, the box instead
  } cases[] = {{2, L"4"}, {0, L"6"}, {5, L"1"}, {6, nullptr}, {9, nullptr}, {-2, L"8"}, {INT32_MIN, L"2147483654"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.used);
    // Without the release, the window of an earlier case would still be found where a case expects
    // none.
    Windows().ReleaseAllControl();
    RunScript("boxes = {}");
    EXPECT_TRUE(petitions_.OnPetitionCount(c.used));
    if (c.shown) {
      ASSERT_NE(Remainder(), nullptr);
      EXPECT_EQ(Remainder()->Text(), c.shown);
      EXPECT_TRUE(Boxes(""));
    } else {
      EXPECT_EQ(Windows().FindActive(L"SFRM_PETITIONDLG"), nullptr);
      EXPECT_TRUE(Boxes("None left|1|0"));
    }
  }
}

TEST_F(PetitionTest, AnAnswerShowsOnlyWhileTheWindowIsOpen) {
  EXPECT_FALSE(petitions_.OnPetitionResult(3)) << "a late answer";
  EXPECT_TRUE(Boxes(""));
  ASSERT_TRUE(petitions_.OnPetitionCount(1));
  EXPECT_TRUE(petitions_.OnPetitionResult(3));
  // Two outcomes count as closed: the window is gone from the manager, or it is still found but
  // marked closed.
  EXPECT_TRUE(Windows().FindActive(L"SFRM_PETITIONDLG") == nullptr ||
              Windows().FindActive(L"SFRM_PETITIONDLG")->IsClosed());
  EXPECT_TRUE(Boxes("Petition 3 sent|1|0"));
  // Unlike a result, an error is shown although the window has just been closed.
  petitions_.OnPetitionError();
  EXPECT_TRUE(Boxes("Petition 3 sent|1|0;Petition failed|1|0"));
}

TEST_F(PetitionTest, AnAnswerTextThatDoesNotFitItsValueStaysLiteral) {
  // %s does not match the integer 3, so the text has to reach the box unformatted rather than have
  // the number read as a string pointer.
  texts_.SetText(810039, L"Sent to %s");
  ASSERT_TRUE(petitions_.OnPetitionCount(1));
  EXPECT_TRUE(petitions_.OnPetitionResult(3));
  EXPECT_TRUE(Boxes("Sent to %s|1|0"));
}

}  // namespace
