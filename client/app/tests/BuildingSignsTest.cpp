// Building signs as the program makes them: boards of the world balloon
// manager that the building then finds, places and shows.
#include <gtest/gtest.h>

#include "client/app/QdClientBuildingSigns.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdBoardBalloon.h"
#include "client/world/BuildingSeams.h"

namespace {

class BuildingSignsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallClientBuildingSigns(); }
  void TearDown() override {
    BuildingSeams::Get() = BuildingSeams();
    g_kBalloonMan3D.Clear();
  }
};

}  // namespace

// A board whose picture cannot be had is still the building's sign, without
// lines; the building places and shows it through its GUID.
TEST_F(BuildingSignsTest, ASignIsAWorldBoardTheBuildingPlaces) {
  BuildingSeams& kSeams = BuildingSeams::Get();
  BuildingSignBoard kDescription;
  kDescription.texture = "no_such_sign.dds";
  kDescription.lines.emplace_back();
  const Kt::GUID kBalloon = kSeams.createSign(kDescription);
  ASSERT_TRUE(kBalloon.IsNotNull());
  QdBoardBalloon* pkBoard = g_kBalloonMan3D.FindBoard(kBalloon);
  ASSERT_NE(pkBoard, nullptr);
  EXPECT_EQ(pkBoard->GetText(0), nullptr) << "no lines on a board without its picture";

  IBuildingSign* pkSign = kSeams.findSign(kBalloon);
  ASSERT_NE(pkSign, nullptr);
  pkSign->SetPosition(NiPoint3(10.0f, 20.0f, 30.0f));
  pkSign->SetShow(true);
  EXPECT_EQ(pkBoard->GetPosition(), NiPoint3(10.0f, 20.0f, 30.0f));
  EXPECT_TRUE(pkBoard->IsShown());
  EXPECT_FALSE(pkSign->HasTimeText());
  EXPECT_EQ(kSeams.findSign(Kt::GUID::Create()), nullptr);
}
