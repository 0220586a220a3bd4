/*
 * Drives the check-button rules through one button's enabled and disabled phases and reads each
 * result back from the widget. A state call sets the check and the click lock together, and a
 * disabled button keeps whatever pair it had.
 */
#include "client/features/community/CheckButtonRules.h"

#include <gtest/gtest.h>

#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

TEST(CheckButtonRulesTest, OnlyAnEnabledCheckButtonTakesStateAndLock) {
  XUI::CXUI_CheckButton kButton;
  SetCheckButtonState(&kButton, true, true);
  EXPECT_TRUE(kButton.GetCheckState());
  EXPECT_TRUE(kButton.IsClickLock());
  SetCheckButtonState(&kButton, false, false);
  EXPECT_FALSE(kButton.GetCheckState());
  EXPECT_FALSE(kButton.IsClickLock());
  SetCheckButtonState(&kButton, true, true);
  SetCheckButtonDisable(&kButton, true);
  EXPECT_FALSE(kButton.IsEnable());
  // The button is disabled here, so the true pair set before must survive.
  SetCheckButtonState(&kButton, false, false);
  EXPECT_TRUE(kButton.GetCheckState());
  EXPECT_TRUE(kButton.IsClickLock());
  SetCheckButtonDisable(&kButton, false);
  EXPECT_TRUE(kButton.IsEnable());
  // A plain button is no check button: neither rule touches it.
  XUI::CXUI_Button kPlain;
  SetCheckButtonDisable(&kPlain, true);
  EXPECT_TRUE(kPlain.IsEnable());
  // Passes by returning: null must be tolerated.
  SetCheckButtonState(nullptr, true, true);
}

}  // namespace
