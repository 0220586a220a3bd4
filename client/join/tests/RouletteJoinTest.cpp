// The window scripts' roulette methods reach the item roulette through the
// port the game windows install; other windows are no roulette.
#include <gtest/gtest.h>

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/join/ClientJoin.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

// The program's services answer the scripts while the test runs; those
// answering before come back after it.
class RouletteJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JoinClientParts();
    previous = &UIScriptServices();
    SetUIScriptServices(&services);
  }
  void TearDown() override { SetUIScriptServices(previous); }

  QdClientUIScriptServices services;
  QdUIScriptServices* previous = nullptr;
};

TEST_F(RouletteJoinTest, TheStopAndTheClearOfTheScriptsReachTheRoulette) {
  QdFormRouletteWnd kRoulette;
  bool bStarted = true;
  ASSERT_TRUE(services.IsRoulette(&kRoulette, bStarted));
  EXPECT_FALSE(bStarted);
  kRoulette.MarkStarted();
  ASSERT_TRUE(services.IsRoulette(&kRoulette, bStarted));
  EXPECT_TRUE(bStarted);
  // A started roulette's stop puts it 0.2 s before its result.
  lwUIWnd(&kRoulette).SetRouletteStop();
  EXPECT_FLOAT_EQ(kRoulette.Elapsed(), 9.0f);
  kRoulette.SetCustomDataAsStr(L"x");
  lwUIWnd(&kRoulette).ClearRouletteInfo();
  EXPECT_FALSE(kRoulette.IsStarted());
  EXPECT_EQ(kRoulette.GetCustomDataSize(), 0u);

  XUI::CXUI_Form kForm;
  EXPECT_FALSE(services.IsRoulette(&kForm, bStarted));
  kForm.SetCustomDataAsStr(L"x");
  lwUIWnd(&kForm).ClearRouletteInfo();
  EXPECT_GT(kForm.GetCustomDataSize(), 0u) << "not a roulette: left alone";
}

}  // namespace
