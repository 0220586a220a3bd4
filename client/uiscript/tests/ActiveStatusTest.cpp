/*
 * Tests how free stat points are handed out, sent to the server and reset by items. Script calls
 * collect pending points in the QdActiveStatus singleton, which shows them in the window that
 * Call_AS opens; sending packs them into one packet and reloads the totals from the player. Server
 * answers and reset items go straight to the singleton. Results are read from the recorded
 * packets, warnings and chat lines of script_, so a test has to start from the player values that
 * SetUp gives.
 */
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/uiscript/QdActiveStatus.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class ActiveStatusTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    std::string elements;
    for (int i = 0; i < 4; ++i) {
      elements += "<FORM ID=\"FRM_ELEM" + std::to_string(i) +
                  "\" W=\"50\" H=\"20\"><FORM ID=\"SFRM_BNS\" W=\"10\" H=\"10\"/>"
                  "<FORM ID=\"SFRM_ACC_BNS\" W=\"10\" H=\"10\"/></FORM>";
    }
    LoadLayout(
        "<XUI><FORM ID=\"SFRM_ACTIVE_STATUS\" W=\"200\" H=\"200\">" + elements +
        "<FORM ID=\"FRM_REMAIN_STAT_VALUE\" W=\"10\" H=\"10\"/></FORM>"
        "<FORM ID=\"SFRM_ACTIVE_MSG_BOX\" W=\"100\" H=\"50\"><FORM ID=\"SFR_SDW\" W=\"100\" H=\"20\"/></FORM>"
        "<MSG_BOX ID=\"OK_CANCEL_BOX\" W=\"100\" H=\"50\"><FORM ID=\"FRM_MESSAGE\" W=\"100\" H=\"20\"/>"
        "<BUTTON ID=\"BTN_OK\" W=\"10\" H=\"10\"/><BUTTON ID=\"BTN_CANCEL\" W=\"10\" H=\"10\"/></MSG_BOX></XUI>");
    player_.SetAbil(1, 10, false, false);
    player_.SetAbil(2, 3, false, false);
    // Value 21 holds the free points, 3 here. Type 1 has 5 points already (value 10) against a
    // class maximum of 7 (value 11), so it can take two more. The types 2 to 4 follow in steps of
    // three, and their maxima 14, 17 and 20 are set to 100 to stay out of the way.
    player_.SetAbil(21, 3, false, false);
    player_.SetAbil(10, 5, false, false);
    script_.classAbils[11] = 7;
    for (uint16_t maximum : {14, 17, 20}) script_.classAbils[maximum] = 100;
    texts_.SetText(790649, L"No %s");
    texts_.SetText(790650, L"Use %s?");
    texts_.SetText(790651, L"no points");
    texts_.SetText(790652, L"at maximum");
    texts_.SetText(790653, L"stats raised");
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    script_.player = nullptr;
    // The singleton is shared between tests, so it is initialised again once the player pointer is
    // gone and before the base fixture is torn down.
    QdActiveStatus::Instance().InitUIData();
    UIScriptTest::TearDown();
  }
  // Looks the window up again on each call, so Call_AS must have opened it first. Elements count
  // from 0 and types from 1: type 1 is shown in FRM_ELEM0.
  std::wstring Shown(int32_t element, const wchar_t* id) {
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTIVE_STATUS");
    return window->GetControl(L"FRM_ELEM" + std::to_wstring(element))->GetControl(id)->Text();
  }
};

TEST_F(ActiveStatusTest, PointsAreSpentUpToTheClassMaximumAndTheRemainingPoints) {
  RunScript("Call_AS()");
  EXPECT_EQ(Shown(0, L"SFRM_ACC_BNS"), L"5");
  RunScript("ModifyStat_AS(1, false)");
  EXPECT_TRUE(script_.warnings.empty()) << "nothing pending to take back, nothing said";
  // Two of the three free points go to type 1: 5 + 2 = 7 reaches its maximum exactly.
  RunScript("ModifyStat_AS(1, true) ModifyStat_AS(1, true)");
  EXPECT_TRUE(Is("GetAddtionlaStatus_AS(1) == 2 and IsModifiedStatusInUI_AS()"));
  EXPECT_EQ(Shown(0, L"SFRM_BNS"), L"2");
  EXPECT_EQ(Shown(0, L"SFRM_ACC_BNS"), L"7") << "the maximum itself is accepted";
  // One free point is left, yet type 1 is full, so the maximum is what the warning names.
  RunScript("ModifyStat_AS(1, true)");
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"at maximum|1|0"}));
  // Type 2 takes the last free point. Its second request is far below 100 and fails for lack of
  // points instead.
  RunScript("ModifyStat_AS(2, true) ModifyStat_AS(2, true)");
  EXPECT_EQ(script_.warnings.back(), L"no points|1|0");
  EXPECT_TRUE(
      Is("GetAddtionlaStatus_AS(2) == 1 and GetAddtionlaStatus_AS(5) == 0 and GetAddtionlaStatus_AS(nil) == 0"));
  // Types outside 1 to 4 and nil arguments are ignored without touching the points.
  RunScript("ModifyStat_AS(5, true) ModifyStat_AS(0, false) ModifyStat_AS(nil, nil)");
  EXPECT_EQ(QdActiveStatus::Instance().Remaining(), 0);
}

// Pending 1, 2, 3 and 4 for the types 1 to 4 of ten free points.
TEST_F(ActiveStatusTest, SentPointsListTypeFourBeforeThree) {
  // Set before Call_AS, which reads the free points; 1 + 2 + 3 + 4 uses up all ten.
  player_.SetAbil(21, 10, false, false);
  RunScript("Call_AS()");
  RunScript("ModifyStat_AS(1, true) for t = 2, 4 do for n = 1, t do ModifyStat_AS(t, true) end end");
  EXPECT_TRUE(Is("SendModifyAddStatus_AS() == true and not IsModifiedStatusInUI_AS()"));
  ASSERT_EQ(script_.sent.size(), 1u);
  // After the two id bytes comes the count 4, then pairs of a 16-bit value number and a 32-bit
  // amount, all little-endian: 10 gets 1, 13 gets 2, 19 gets 4 and 16 gets 3. The server sees type
  // 4 (19) ahead of type 3 (16), so sorting the pairs would change the packet.
  EXPECT_EQ(
      script_.sent[0],
      vtest::HexBytes("63 C3 04 00 00 00 0A 00 01 00 00 00 0D 00 02 00 00 00 13 00 04 00 00 00 10 00 03 00 00 00"));
  EXPECT_EQ(QdActiveStatus::Instance().Remaining(), 10) << "reloaded from the player";
}

TEST_F(ActiveStatusTest, ServerAnswers) {
  // The body is a 32-bit little-endian result: "25 40 00 80" reads as 0x80004025. Zero reports
  // success in the chat, three codes give a warning, and the neighbours 0x80004024 and 0x8000402A
  // are left unhandled, as is a body of two bytes, too short for a result.
  const struct {
    const char* body;
    bool handled;
    const wchar_t* warning;
    const wchar_t* chat;
  } cases[] = {{"00 00 00 00", true, nullptr, L"stats raised|14"},
               {"25 40 00 80", true, L"no points|1|0", nullptr},
               {"26 40 00 80", true, L"at maximum|1|0", nullptr},
               {"29 40 00 80", true, L"at maximum|1|0", nullptr},
               {"24 40 00 80", false, nullptr, nullptr},
               {"2A 40 00 80", false, nullptr, nullptr},
               {"00 00", false, nullptr, nullptr}};
  for (const auto& c : cases) {
    // Both logs are emptied per case, because the checks compare the whole list and not just its
    // last entry.
    script_.warnings.clear();
    script_.chatLog.clear();
    Kt::Stream packet;
    const vtest::Bytes bytes = vtest::HexBytes(c.body);
    packet.Push(bytes.data(), bytes.size());
    EXPECT_EQ(QdActiveStatus::Instance().RecvAnswer(packet), c.handled) << c.body;
    EXPECT_EQ(script_.warnings, c.warning ? std::vector<std::wstring>{c.warning} : std::vector<std::wstring>{});
    EXPECT_EQ(script_.chatLog, c.chat ? std::vector<std::wstring>{c.chat} : std::vector<std::wstring>{});
  }
}

TEST_F(ActiveStatusTest, ResetItemsAskBeforeTheyAreUsed) {
  script_.hasInventory = true;
  script_.serverTime32 = 0x01020304;
  // One reset item lies in bag 1, slot 9; 98004390, asked for further down, is not in the
  // inventory.
  script_.inventoryItems[98004370] = SItemPos(1, 9);
  EXPECT_TRUE(QdActiveStatus::Instance().UseInitStatusItemByNo(98004370));
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27");
  ASSERT_NE(box, nullptr);
  std::vector<uint8_t> held;
  box->GetCustomDataVector(held);
  // The box keeps what a yes needs: the two id bytes, bag 1 and slot 9, then the server time
  // 0x01020304 with its low byte first.
  EXPECT_EQ(held, vtest::HexBytes("86 30 01 09 04 03 02 01"));
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Use Item98004370?");

  // A missing item still counts as handled: the call returns true and names the item in a message
  // box instead of asking.
  EXPECT_TRUE(Is("UseInitAllStatusItem_AS() == true"));
  XUI::CXUI_Wnd* missing = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTIVE_MSG_BOX");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetControl(L"SFR_SDW")->Text(), L"No Item98004390");

  EXPECT_FALSE(QdActiveStatus::Instance().UseInitStatusItemByNo(98004351));
  EXPECT_TRUE(Is("UseInitStatusItem_AS(5) == false and UseInitStatusItem_AS(nil) == false"));
  script_.hasInventory = false;
  // Type 1 is valid, so the refusal comes from the inventory being unavailable.
  EXPECT_TRUE(Is("UseInitStatusItem_AS(1) == false"));
}

}  // namespace
