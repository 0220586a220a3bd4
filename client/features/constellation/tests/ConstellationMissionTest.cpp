// The run's missions: the record and its mission window, the change
// notices, the end of the run and the two requests of the road.
#include <gtest/gtest.h>

#include "client/features/constellation/tests/ConstellationTestSupport.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using constellationtest::ConstellationTest;
using friendtest::Sent;

// State, three padding bytes, number, text number, type, value.
constexpr const char* kDungeonMission1 = "00 00 00 00 01 00 00 00 B9 0B 00 00 02 00 00 00 00 00 00 00 ";
// Both normal missions carry number 2 and differ in text and state: this one is done and has text
// 3002, the next is open and has text 3003. The shared number lets the tests see which of the two
// a change notice picks.
constexpr const char* kNormalMission2Done = "01 00 00 00 02 00 00 00 BA 0B 00 00 03 00 00 00 E9 03 00 00 ";
constexpr const char* kNormalMission2Open = "00 00 00 00 02 00 00 00 BB 0B 00 00 03 00 00 00 E9 03 00 00 ";
// Ground GUID AB..., map 9000, then 1, 2, 3, 4.
const std::string kKeyHex =
    friendtest::Guid("AB") + "28 23 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00";

class ConstellationMissionTest : public ConstellationTest {
 protected:
  void SetUp() override {
    ConstellationTest::SetUp();
    for (int32_t number : {3001, 3002, 3003}) texts.SetText(number, L"M" + std::to_wstring(number - 3000));
    Sent().clear();
  }
  // No boss list: the key follows the normal missions.
  bool OfferRecord() {
    // The order is the boss byte, the dungeon count with its missions, the normal count with its
    // missions, and the key. A boss byte of 0 means that no boss list is in the packet.
    return Offer(16604, std::string("00 01 00 00 00 ") + kDungeonMission1 + "02 00 00 00 " + kNormalMission2Done +
                            kNormalMission2Open + kKeyHex);
  }
  XUI::CXUI_List* List() const {
    // Without the window the list is null, and Lines then returns an empty vector, so a missing
    // window shows up as a failed comparison.
    XUI::CXUI_Wnd* window = manager->FindActive(L"SFRM_CONSTELLATION_MISSION");
    return window != nullptr ? dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LST_MISSION")) : nullptr;
  }
  // The lines as "text:cell".
  std::vector<std::wstring> Lines() const {
    std::vector<std::wstring> out;
    XUI::CXUI_List* list = List();
    for (XUI::tagListItem* item = list != nullptr ? list->FirstItem() : nullptr; item != nullptr;
         item = list->NextItem(item)) {
      // The cell tells the state of the mission: an open one (0) shows cell 1, state 1 shows cell
      // 3 and state 2 shows cell 2.
      out.push_back(item->pWnd->Text() + L":" +
                    std::to_wstring(item->pWnd->GetControl(L"FRM_CLEAR")->UVInfo().Index));
    }
    return out;
  }
};

TEST_F(ConstellationMissionTest, TheRecordWithoutBossListFillsTheMissionWindow) {
  ASSERT_TRUE(OfferRecord());
  const tagConstellationProgress& record = mgr.GetMissionRecord();
  EXPECT_EQ(record.kDungeon.size(), 1u);
  EXPECT_EQ(record.kNormal.size(), 2u);
  EXPECT_TRUE(record.kBoss.empty());
  EXPECT_EQ(record.kHead.iValue1, 9000);
  EXPECT_EQ(record.kHead.aiPair[1], 4);
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"M1:1", L"M2:3", L"M3:1"}));
  // The window grows with its lines: three of 16 pixels and 5 more make 53.
  EXPECT_EQ(manager->FindActive(L"SFRM_CONSTELLATION_MISSION")->Height(), 3 * 16 + 5);

  // Three empty lists close the window.
  ASSERT_TRUE(Offer(16604, "00 00 00 00 00 00 00 00 00 " + kKeyHex));
  EXPECT_TRUE(manager->FindActive(L"SFRM_CONSTELLATION_MISSION")->IsClosed());
}

// Each record replaces the last: a list whose count exceeds the packet
// stays empty, the lists before it are kept, and a key cut short is zero.
TEST_F(ConstellationMissionTest, ARecordThatEndsEarlyKeepsWhatWasRead) {
  ASSERT_TRUE(OfferRecord());
  // Five normal missions are announced and no byte follows. The dungeon list read before stays,
  // the normal list is empty and the map number of the key is 0.
  EXPECT_TRUE(Offer(16604, std::string("00 01 00 00 00 ") + kDungeonMission1 + "05 00 00 00"));
  EXPECT_EQ(mgr.GetMissionRecord().kDungeon.size(), 1u);
  EXPECT_TRUE(mgr.GetMissionRecord().kNormal.empty());
  EXPECT_EQ(mgr.GetMissionRecord().kHead.iValue1, 0);
  EXPECT_EQ(Lines(), std::vector<std::wstring>{L"M1:1"});
  // The boss byte is set and the count that follows is 0x7FFFFFFF, far more than the packet can
  // hold. The list stays empty, and since nothing is carried over from the last record, the other
  // lists are empty too.
  EXPECT_TRUE(Offer(16604, "01 FF FF FF 7F"));
  EXPECT_TRUE(mgr.GetMissionRecord().kDungeon.empty());
  EXPECT_TRUE(mgr.GetMissionRecord().kNormal.empty());
  EXPECT_TRUE(mgr.GetMissionRecord().kBoss.empty());
  EXPECT_TRUE(manager->FindActive(L"SFRM_CONSTELLATION_MISSION")->IsClosed()) << "nothing left to show";
}

TEST_F(ConstellationMissionTest, AChangeMarksTheFirstMissionOfTheNumberAndIsTold) {
  ASSERT_TRUE(OfferRecord());
  // "NORMAL_MISSION", mission 2, state 2.
  const std::string kind = "0E 00 00 00 4E 00 4F 00 52 00 4D 00 41 00 4C 00 5F 00 4D 00 49 00 53 00 53 00 49 00 4F 00 4E 00 ";
  // After the kind come the number in four bytes and the new state in one. M2 and M3 both have
  // number 2; only M2, the first of them, changes.
  ASSERT_TRUE(Offer(16605, kind + "02 00 00 00 02"));
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"M1:1", L"M2:2", L"M3:1"}));
  EXPECT_EQ(Said(), (std::vector<std::wstring>{L"warn 'M2' T20001 7"}));
  // State 0 opens the mark again and says nothing; an unknown kind or
  // number changes nothing.
  ASSERT_TRUE(Offer(16605, kind + "02 00 00 00 00"));
  ASSERT_TRUE(Offer(16605, kind + "09 00 00 00 01"));
  // The kind here is the single letter N, which matches no list.
  ASSERT_TRUE(Offer(16605, "01 00 00 00 4E 00 02 00 00 00 01"));
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"M1:1", L"M2:1", L"M3:1"}));
  EXPECT_EQ(Said().size(), 1u);
}

TEST_F(ConstellationMissionTest, TheClearEndsOpenMissionsAndOpensItsWindowOutsideTheNoEndGrounds) {
  // The open mission comes first this time, so the lines start with M3. The clear moves both to
  // cell 2, but M2 was done before and gets no message.
  ASSERT_TRUE(Offer(16604, std::string("00 00 00 00 00 02 00 00 00 ") + kNormalMission2Open + kNormalMission2Done +
                               kKeyHex));
  ASSERT_TRUE(Offer(16610, ""));
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"M3:2", L"M2:2"}));
  EXPECT_EQ(Said(), (std::vector<std::wstring>{L"warn 'M3' T20001 7"})) << "only the open one is told";
  EXPECT_TRUE(IsActive(L"FRM_CONSTELLATION_CLEAR"));

  manager->Close(L"FRM_CONSTELLATION_CLEAR");
  // Attribute 0x4 marks a ground where neither the clear window nor the failed window opens. The
  // clear window was closed just before, so an opening would be noticed.
  world.attr = 0x4;
  ASSERT_TRUE(Offer(16610, ""));
  ASSERT_TRUE(Offer(16606, ""));
  EXPECT_TRUE(manager->FindActive(L"FRM_CONSTELLATION_CLEAR")->IsClosed()) << "not opened again";
  EXPECT_FALSE(IsActive(L"FRM_CONSTELLATION_FAILED"));
  world.attr = 0;
  ASSERT_TRUE(Offer(16606, ""));
  EXPECT_TRUE(IsActive(L"FRM_CONSTELLATION_FAILED"));
  // 16612 is the number of the client's own request for a further reward turn, so it is not taken
  // as a notice.
  EXPECT_FALSE(Offer(16612, "")) << "not a notice of this manager";
}

TEST_F(ConstellationMissionTest, TheRequestsGoOutOnlyOnTheirGrounds) {
  ASSERT_TRUE(OfferRecord());
  mgr.ReqMission();
  mgr.ReqEnterBoss();
  EXPECT_TRUE(Sent().empty());
  world.attr = 0x4;
  // On a 0x4 ground the mission request goes out as packet 16603 without a body, and the boss
  // request stays silent.
  mgr.ReqMission();
  mgr.ReqEnterBoss();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("DB 40"));
  world.attr = 0x200000;
  mgr.ReqEnterBoss();
  ASSERT_EQ(Sent().size(), 2u);
  // Packet 16607 returns the whole 36-byte key of the last record: the GUID, the map and the four
  // numbers. The record has to be offered first for the key to be there.
  EXPECT_EQ(Sent()[1], vtest::HexBytes("DF 40 " + kKeyHex));
}

}  // namespace
