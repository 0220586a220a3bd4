#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/tests/ActorCharacter.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The gauge window's layout is loaded; the restarts of its bar are written
// down with the bar's id.
class ActorComboGaugeTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorServices::Get().restartBar = [this](XUI::CXUI_Wnd* bar, int32_t length) {
      restarts.push_back(std::string(bar->ID().begin(), bar->ID().end()) + " " + std::to_string(length));
    };
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    XUI::CXUI_Manager::Instance().ClearTemplates();
  }

  static void Load(const char* layout) { ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(layout)); }
  static XUI::CXUI_Wnd* Gauge() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_COMBO_CHARGE_GAUGE"); }

  ActorCharacter someone;
  std::vector<std::string> restarts;
};

TEST_F(ActorComboGaugeTest, TheGaugeOpensStartsOverTakesItsTimeAndCloses) {
  Load(R"(<XUI><FORM ID="FRM_COMBO_CHARGE_GAUGE" W="100" H="20"><FORM ID="BG_BAR" W="100" H="20">
    <ANI_BAR ID="ANIBAR" W="100" H="10"/></FORM></FORM></XUI>)");
  someone.actor->CloseComboChargeGauge();  // not open: nothing
  EXPECT_EQ(Gauge(), nullptr);
  someone.actor->ShowComboChargeGauge();
  XUI::CXUI_Wnd* gauge = Gauge();
  ASSERT_NE(gauge, nullptr);
  someone.actor->SetComboChargeGaugeTime(1500.9f);
  EXPECT_EQ(Gauge(), gauge) << "the open gauge is used again";
  EXPECT_EQ(restarts, (std::vector<std::string>{"ANIBAR 0", "ANIBAR 1500"}));
  someone.actor->CloseComboChargeGauge();
  EXPECT_TRUE(gauge->IsClosed());
  NiPointer<QdActor> bare = new QdActor;  // no pilot: the gauge is not the actor's state
  bare->SetComboChargeGaugeTime(7.0f);
  EXPECT_EQ(restarts.back(), "ANIBAR 7");
  // A script's largest time, and one past it, hold to the largest length.
  bare->SetComboChargeGaugeTime(static_cast<float>(INT32_MAX));
  EXPECT_EQ(restarts.back(), "ANIBAR 2147483647");
  bare->SetComboChargeGaugeTime(1.0e20f);
  EXPECT_EQ(restarts.back(), "ANIBAR 2147483647");
}

TEST_F(ActorComboGaugeTest, AMissingBarRestartsNothing) {
  someone.actor->ShowComboChargeGauge();  // no such window
  Load(R"(<XUI><FORM ID="FRM_COMBO_CHARGE_GAUGE" W="100" H="20"><FORM ID="BG_BAR" W="100" H="20">
    <FORM ID="OTHER" W="10" H="10"/></FORM></FORM></XUI>)");
  someone.actor->ShowComboChargeGauge();
  EXPECT_NE(Gauge(), nullptr) << "the window opens all the same";
  EXPECT_TRUE(restarts.empty());
}

}  // namespace
