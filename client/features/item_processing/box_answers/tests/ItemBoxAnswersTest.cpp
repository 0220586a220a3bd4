// The program's answer port of the item processing windows.
#include "client/features/item_processing/box_answers/ItemBoxAnswersInstall.h"

#include <gtest/gtest.h>

#include "client/script/QdTextLookup.h"
#include "client/uiscript/IUIProcessingPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Builds the three windows the answers may open, lends the program a text table, and puts the
// shared ports back afterwards, so that installing the real port does not leak into other tests.
class ItemBoxAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The two confirmation forms are defined although the test expects neither to open: a null
    // from FindActive then means that nothing opened them, not that they do not exist.
    ASSERT_TRUE(Windows().Reader().ParseText(R"(<XUI>
      <FORM ID="SFRM_NOTICE_SEAL_PROCESSING" W="200" H="40"><FORM ID="SFRM_COLOR" W="200" H="40">
        <FORM ID="SFR_SDW" W="200" H="40"/></FORM></FORM>
      <FORM ID="SFRM_MSG_REFINE" W="200" H="60"/><FORM ID="SFRM_MSG_RARITY_REFINE" W="200" H="60"/></XUI>)"));
    texts.SetText(790252, L"Sealing...");
    g_pkTT = &texts;
    saved = FeaturePorts();
  }
  void TearDown() override {
    FeaturePorts() = saved;
    // The global points at this fixture's own member, so it must be cleared before the fixture is
    // destroyed.
    g_pkTT = nullptr;
    Windows().CloseAll();
    Windows().VDisplay();
  }
  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

  QdTextLookup texts;
  UIFeaturePorts saved;
};

// The seal question's yes shows the processing notice; an upgrade
// confirmation with no item placed asks nothing.
TEST_F(ItemBoxAnswersTest, TheProgramAnswersReachTheProcessingWindows) {
  InstallItemBoxAnswers();
  IUIProcessingPort* processing = FeaturePorts().processing;
  ASSERT_NE(processing, nullptr);
  processing->SendSealRequest();
  processing->ShowSealProcessing();
  XUI::CXUI_Wnd* notice = Windows().FindActive(L"SFRM_NOTICE_SEAL_PROCESSING");
  ASSERT_NE(notice, nullptr);
  // The notice's text sits two levels down and must be the one set for 790252 in SetUp.
  EXPECT_EQ(notice->GetControl(L"SFRM_COLOR")->GetControl(L"SFR_SDW")->Text(), L"Sealing...");
  processing->ConfirmPlusUpgrade(true);
  processing->ConfirmRarityUpgrade(true);
  EXPECT_EQ(Windows().FindActive(L"SFRM_MSG_REFINE"), nullptr);
  EXPECT_EQ(Windows().FindActive(L"SFRM_MSG_RARITY_REFINE"), nullptr);
}

}  // namespace
