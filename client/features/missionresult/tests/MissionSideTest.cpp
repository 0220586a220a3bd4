/*
 * Drives the mission result screen with hand-written packets and checks what it sends back and
 * what its windows show. The tests share one screen instance, so the fixture has to bring it back
 * to a known state around each of them. Tests that need a finished mission first call
 * RecordHolder, which feeds in a whole result and then empties the list of sent packets. The
 * requests that follow are compared as hex text, in the order they went out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include <tinyxml.h>
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace resulttest {
namespace {

class MissionSideTest : public MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    // The coin panel test reads this text back with its number filled in, as "0 coins".
    texts.SetText(401054, L"%d coins");
  }
  static QdMissionComplete& Mission() { return QdMissionComplete::Instance(); }
  // The result with the ranking GUID 44..., position 2 and the memo
  // permission byte.
  void RecordHolder(const char* pcMemoAllowed) {
    ASSERT_TRUE(Dispatch(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00",
                                              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "b5 04 00 00",
                                              partytest::GuidHex("44") + "02 00 " + pcMemoAllowed)));
    // Drops whatever the result itself sent, so that SentHex shows just the requests made after
    // this call. A second call within one test starts the list afresh.
    friendtest::Sent().clear();
  }
};

// Each letter becomes a low byte and a zero high byte, so 'a' gives "61 00 "; this holds for ASCII
// only. The text ends in a space that SentHex does not produce, which is why callers cut it: 15
// letters make 90 characters, of which 89 are kept.
std::string Utf16Hex(const std::string& kLetters) {
  static const char* const kDigits = "0123456789abcdef";
  std::string kOut;
  for (char c : kLetters) {
    kOut += kDigits[(c >> 4) & 0xF];
    kOut += kDigits[c & 0xF];
    kOut += " 00 ";
  }
  return kOut;
}

TEST_F(MissionSideTest, AMemoIsCutToFifteenUnitsAndNeedsThePermission) {
  RecordHolder("00");
  Mission().SendMemo("abcdefghijklmnopqrst");
  EXPECT_TRUE(SentHex().empty()) << "not allowed";
  RecordHolder("01");
  Mission().SendMemo("abcdefghijklmnopqrst");
  // A null memo still goes out, as an empty one with length 0.
  Mission().SendMemo(nullptr);
  // Fourteen letters and a character of two units: the pair is not split.
  Mission().SendMemo("abcdefghijklmn\xf0\x9f\x98\x80");
  // The GUID is the one RecordHolder put into the ranking. The length in UTF-16 units and the
  // units follow it. Twenty letters are cut to 15; 14 letters and a pair make 16, and a cut at 15
  // would halve the pair, so 14 remain.
  const std::string kHead = "61 34 " + partytest::GuidHex("44");
  EXPECT_EQ(SentHex(), (std::vector<std::string>{kHead + "0f 00 00 00 " + Utf16Hex("abcdefghijklmno").substr(0, 89),
                                                 kHead + "00 00 00 00",
                                                 kHead + "0e 00 00 00 " + Utf16Hex("abcdefghijklmn").substr(0, 83)}));
}

// The chat's word list masks a memo's bad word before it goes; the list
// is put back afterwards.
TEST_F(MissionSideTest, AMemoGoesWithItsBadWordsMasked) {
  QdCilentFilterString& kFilter = QdCilentFilterString::Instance();
  const QdCilentFilterString kSaved = kFilter;
  TiXmlDocument kDocument;
  // BAD_WORD is the first element and therefore the root that ParseXml gets; REGEX has to be
  // reached from it as a sibling. The pattern matches "zonk".
  kDocument.Parse(R"(<BAD_WORD/><REGEX><TEXT Text="zo+nk"/></REGEX>)", nullptr, TIXML_ENCODING_UTF8);
  ASSERT_TRUE(kFilter.ParseXml(kDocument.RootElement(), nullptr, true));
  RecordHolder("01");
  Mission().SendMemo("a zonk b");
  kFilter = kSaved;
  // The four masked letters become four spaces between the two already there, so the memo keeps
  // its length of 8.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"61 34 " + partytest::GuidHex("44") + "08 00 00 00 " +
                                                Utf16Hex("a      b").substr(0, 47)});
}

TEST_F(MissionSideTest, TheRankRequestWaitsForTheEndAndTheCoinBoxForEnoughCoins) {
  RecordHolder("00");
  Mission().RequestRankInfo();
  EXPECT_TRUE(SentHex().empty()) << "only while the screen waits";
  // In state 12 the call that was just dropped goes out, and the coin box request follows it.
  Mission().SetState(12);
  Mission().RequestRankInfo();
  Mission().SelectCoinBox();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"85 34 07 00 00 00", "9a 34"}));
}

// A ranking result (kind 2) of one entry, "Ann" with 900 points and the
// memo "hi", fills the ranking list at once and starts no sequence.
TEST_F(MissionSideTest, ARankingResultFillsTheRankingListAtOnce) {
  // After the kind and the entry count comes the entry itself: 84 03 00 00 is 0x384, the 900
  // points, and each text is a length followed by its UTF-16 units.
  ASSERT_TRUE(Dispatch("63 34 02 01 00 00 00 " + partytest::GuidHex("44") +
                       "f8 ce 38 00 84 03 00 00 03 00 00 00 41 00 6e 00 6e 00 02 00 00 00 68 00 69 00 2a 00 00 00 03 "
                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Mission().GetState(), 0);
  XUI::CXUI_Wnd* pkList = XUI::CXUI_Manager::Instance().FindActive(L"FRM_RANK_LIST");
  ASSERT_NE(pkList, nullptr);
  // Rows are numbered from 0, and the test layout has just this one.
  XUI::CXUI_Wnd* pkRow = pkList->GetControl(L"FRM_RANK_ELE0");
  ASSERT_NE(pkRow, nullptr);
  EXPECT_EQ(pkRow->GetControl(L"SFRM_NAME_TEXT")->Text(), L"Ann");
  EXPECT_EQ(pkRow->GetControl(L"SFRM_MEMO_TEXT")->Text(), L"hi");
  EXPECT_EQ(pkRow->GetControl(L"SFRM_POINT_NUM")->Text(), L"900");
  EXPECT_EQ(pkRow->GetControl(L"SFRM_POINT_NUM")->FontColor(), 0xFFC1320Cu);
}

// The coin item (789): the quest button gives way to the coin panel and the
// coins left are never below 0.
TEST_F(MissionSideTest, TheCoinItemShowsItsPanel) {
  RecordHolder("00");
  XUI::CXUI_Wnd* pkNext = XUI::CXUI_Manager::Instance().Activate(L"FRM_MY_INFO_NEXT", false, L"");
  ASSERT_NE(pkNext, nullptr);
  // Both controls start out opposite to what the packet should bring about, so the checks cannot
  // pass on the layout's defaults.
  pkNext->GetControl(L"BTN_QS")->VVisible(true);
  pkNext->GetControl(L"SFRM_GADACOIN")->VVisible(false);
  // 15 03 00 00 is 0x315, the item 789. The GUID is that of the third member in ThreeMembersHex.
  ASSERT_TRUE(Dispatch("9b 34 " + partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00"));
  EXPECT_FALSE(pkNext->GetControl(L"BTN_QS")->VVisibleFlag());
  EXPECT_TRUE(pkNext->GetControl(L"SFRM_GADACOIN")->VVisibleFlag());
  EXPECT_GT(pkNext->GetControl(L"SFRM_GADACOIN")->GetControl(L"IMG_GADACOIN")->GetCustomDataSize(), 4u);
  EXPECT_EQ(pkNext->GetControl(L"FRM_COIN_TEXT1")->Text(), L"0 coins");
}

TEST_F(MissionSideTest, TheRestartGoesOutOnlyWhenAllowedAndTheScreenWaitsEitherWay) {
  RecordHolder("00");
  Mission().RequestRestart();
  EXPECT_TRUE(SentHex().empty());
  // State 15 is entered although nothing was sent, and being in it does not hold back the second
  // request once iTail1 is 1.
  EXPECT_EQ(Mission().GetState(), 15);
  Mission().GetResult().iTail1 = 1;
  Mission().RequestRestart();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"62 34"});
}

}  // namespace
}  // namespace resulttest
