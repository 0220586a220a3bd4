/*
 * Checks a transfer from the start conditions through the filling bars to the server's answer. The
 * tests stock the bags, place items through the shared fixture, set the recorder's clock by hand
 * and call the update themselves. They then compare bar sizes, sent packets, chat lines and slot
 * contents. Expected packets are written as raw bytes with the low byte first.
 */
#include "client/features/enhance/soultransfer/SoulTransferProgress.h"

#include <gtest/gtest.h>

#include "client/features/enhance/soultransfer/SoulTransferWnd.h"
#include "client/features/enhance/soultransfer/tests/SoulTransferTest.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

namespace slots = SoulTransferSlots;
using enhancetest::ViewRecorder;
using namespace soultest;

// Adds a window ready to start, a clock step and a reader for the bars. Update sets the time
// before it runs the progress, so a test chooses the exact moments it looks at.
class SoulTransferProgressTest : public SoulTransferTest {
 protected:
  // Both placed, the insurance and two rate-up items added.
  void OpenReady() {
    // The bags are stocked before the add-on calls, since AddInsuranceItem and AddRateUpItem
    // refuse items that the bags do not hold.
    Hold(kInsurance, 11);
    Hold(kRateUp, 12, 2);
    Hold(kCostSoul, 13, 2);
    // Exactly the price in the cost row, as are the two cost souls above.
    player.SetAbil64(513, 1234567, false, false);
    OpenWithBoth();
    // An ASSERT in a helper leaves the helper alone; the calling test runs on, though it is marked
    // as failed.
    ASSERT_TRUE(SoulTransferWnd::AddInsuranceItem());
    ASSERT_TRUE(SoulTransferWnd::AddRateUpItem());
    ASSERT_TRUE(SoulTransferWnd::AddRateUpItem());
  }

  static void Update(float fNow) {
    ViewRecorder::Now() = fNow;
    SoulTransferProgress::UpdateSoulTransProgress();
  }

  // Main bar width, insurance and rate-up bar heights, in pixels.
  static std::string Bars() {
    return std::to_string(slots::Control(L"FRM_PROGRESS_MAIN")->ImgSize().x) + " " +
           std::to_string(slots::Control(L"FRM_PROGRESS_INSURANCE")->ImgSize().y) + " " +
           std::to_string(slots::Control(L"FRM_PROGRESS_RATEUP")->ImgSize().y);
  }

  static void Answer(const char* pcBytes) {
    EnhanceTest::Answer(&SoulTransferProgress::RecvSoulAbilAnswer, pcBytes);
  }
};

TEST_F(SoulTransferProgressTest, TheBarsFillOverFourSecondsAndTheRequestGoesOnce) {
  OpenReady();
  ViewRecorder::Now() = 10.0f;
  EXPECT_TRUE(SoulTransferProgress::IsEndSoulTransProgress());
  SoulTransferProgress::StartSoulTransProgress(SoulTransferProgress::kDuration);
  EXPECT_FALSE(SoulTransferProgress::IsEndSoulTransProgress());
  EXPECT_EQ(Lines().find(L"sound soulpower-gauge"), 0u);

  chat.lines.clear();
  Insert(7);
  EXPECT_EQ(Lines(), L"") << "nothing is placed while it runs";

  // 12.5 % of a 200-pixel bar; the others fill 100/22 and 100/43 as fast.
  Update(10.5f);
  // Half a second of four is 12.5 %: 200 x 0.125 = 25 pixels. 12.5 / 22 fills 56.8 of 100 pixels
  // and 12.5 / 43 fills 29.07, both cut to whole pixels.
  EXPECT_EQ(Bars(), "25 56 29");
  Update(12.0f);
  EXPECT_EQ(Bars(), "100 100 100") << "50 %; the fast bars are clamped at full";
  EXPECT_TRUE(Sent().empty());
  // Past the end at 14.0, so this update fills the main bar and sends the request.
  Update(14.2f);
  EXPECT_EQ(Bars(), "200 100 100");
  ASSERT_EQ(Sent().size(), 1u);
  // 20702: resource (1,5), destination (1,7), insured, two rate-up items.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("DE 50 01 05 01 07 01 02 00 00 00"));
  EXPECT_TRUE(SoulTransferProgress::IsEndSoulTransProgress());
  // A later update must not send the request a second time.
  Update(15.0f);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(SoulTransferProgressTest, AnExtractSendsTheResourceOnly) {
  // A rarity other than 0 makes Hold set an option as well, which gives the blade something to
  // extract.
  Hold(kBlade, 5, 1, 40);
  Hold(kBox, 6);
  SoulTransferWnd::CallSoulTransferUI(false);
  Insert(5);
  ASSERT_TRUE(SoulTransferProgress::CanStartSoulTransProgress()) << Lines();
  ViewRecorder::Now() = 1.0f;
  SoulTransferProgress::StartSoulTransProgress(SoulTransferProgress::kDuration);
  Update(5.0f);
  ASSERT_EQ(Sent().size(), 1u);
  // DD 50 is 20701, followed by bag 1, slot 5; no destination or add-on fields are sent.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("DD 50 01 05"));

  // Every slot of the second bag taken: no room for the soul item.
  for (int32_t i = 0; i < player.GetInven()->GetMaxIDX(2); ++i) Hold(kBox, static_cast<uint8_t>(i), 1, 0, 2);
  chat.lines.clear();
  EXPECT_FALSE(SoulTransferProgress::CanStartSoulTransProgress());
  EXPECT_EQ(Lines(), L"warn Bag full 1; ");
}

// Each step supplies what the last check asked for, so the next one reports the following need:
// soul, target, cost souls, money.
TEST_F(SoulTransferProgressTest, TheStartCheckNamesTheFirstThingMissing) {
  SoulTransferWnd::CallSoulTransferUI(true);
  EXPECT_FALSE(SoulTransferProgress::CanStartSoulTransProgress());
  Hold(kSoul, 5, 1, 40);
  Insert(5);
  EXPECT_FALSE(SoulTransferProgress::CanStartSoulTransProgress());
  Hold(kBlade30, 7);
  Insert(7);
  EXPECT_FALSE(SoulTransferProgress::CanStartSoulTransProgress());
  Hold(kCostSoul, 13, 2);
  EXPECT_FALSE(SoulTransferProgress::CanStartSoulTransProgress());
  // One below the price of 1,234,567, so the money warning appears a second time; the exact amount
  // then passes.
  player.SetAbil64(513, 1234566, false, false);
  EXPECT_FALSE(SoulTransferProgress::CanStartSoulTransProgress());
  player.SetAbil64(513, 1234567, false, false);
  EXPECT_TRUE(SoulTransferProgress::CanStartSoulTransProgress());
  EXPECT_EQ(Lines(), L"warn No soul 1; warn No target 1; warn Need souls 1; warn Need money 1; warn Need money 1; ");
}

TEST_F(SoulTransferProgressTest, AnswersResetOrRecheckTheWindow) {
  OpenReady();
  // The two rate-up items were spent though the transfer failed: code 19.
  player.GetInven()->ClearContainer(1);
  Hold(kSoul, 5, 1, 40);
  Hold(kBlade30, 7);
  Hold(kRateUp, 12, 1);
  chat.lines.clear();
  // 13 00 00 00 is 19, the message code for a pair that does not fit.
  Answer("DF 50 01 00 00 00 13 00 00 00");
  EXPECT_EQ(Lines(), L"sound EnchantFail; warn Does not fit 1; ");
  EXPECT_EQ(slots::PositionItem(slots::DEST).ItemNo(), kBlade30) << "the items stay";
  // Two were added and one is left, so the count drops to 0 instead of 1.
  EXPECT_EQ(slots::ReadItem(slots::RATEUP).Count(), 0);
  EXPECT_EQ(slots::ReadItem(slots::INSURANCE).Count(), 0) << "no insurance left in the bags";

  // Success, message 8 with the soul stone's name.
  chat.lines.clear();
  // After code 8 comes 84 03 00 00, item number 900, whose name fills the text's #ITEM#.
  Answer("E0 50 00 00 00 00 08 00 00 00 84 03 00 00");
  EXPECT_EQ(Lines(), L"sound EnchantSuccess; warn Got Soul stone 0; ");
  EXPECT_EQ(slots::Icon(slots::RESOURCE)->GetCustomDataSize(), 0u);
  EXPECT_EQ(slots::Icon(slots::DEST)->GetCustomDataSize(), 0u);
  // Placing the soul had set the group to 1; the reset after a success brings back 2.
  EXPECT_EQ(InventoryGroup(), 2);

  // A success without its item number is cut short: nothing happens.
  Insert(5);
  chat.lines.clear();
  Answer("E0 50 00 00 00 00 08 00 00 00");
  EXPECT_EQ(Lines(), L"");
  EXPECT_EQ(slots::PositionItem(slots::RESOURCE).ItemNo(), kSoul);
}

TEST_F(SoulTransferProgressTest, MessagesShowTheirTextsAndFifteenStartsOver) {
  OpenReady();
  struct Case {
    int32_t code;
    const wchar_t* line;
  };
  // In insert mode codes 0 and 17 share a text. 22 is one past the last code and -1 lies below the
  // first, so neither prints. 15 comes last, as the checks after the loop look at the slots it
  // emptied.
  for (const Case& c : {Case{0, L"warn Soul moved 1; "}, Case{17, L"warn Soul moved 1; "}, Case{22, L""},
                        Case{-1, L""}, Case{21, L"warn No rate-up 1; "}, Case{15, L"warn Start over 1; "}}) {
    chat.lines.clear();
    SoulTransferWnd::ShowSoulTransMessage(c.code, 0);
    EXPECT_EQ(Lines(), c.line) << c.code;
  }
  EXPECT_EQ(slots::Icon(slots::RESOURCE)->GetCustomDataSize(), 0u) << "15 refreshed the window";
  EXPECT_TRUE(SoulTransferWnd::IsSoulInsertUI());
}

}  // namespace
