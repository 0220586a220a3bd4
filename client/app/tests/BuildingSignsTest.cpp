// Building signs as the program makes them: boards of the world balloon
// manager that the building then finds, places and shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientBuildingSigns.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdBoardBalloon.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/world/BuildingSeams.h"
#include "client/world/QdBuildingObject.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "rules/time/QdGameClock.h"
#include "testing/TempDir.h"
#include "xui/text/CXUI_FontManager.h"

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

// The countdown line is written in the sign font, and the building reads
// the time on the synchronised clock in 100-nanosecond units.
TEST_F(BuildingSignsTest, TheCountdownLineTakesTheTimeInTheSignFont) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "sign.tga", vtest::TgaBytes(4, 2, std::string(4u * 4 * 2, '\x7F')));
  BuildingSeams& kSeams = BuildingSeams::Get();
  ASSERT_TRUE(kSeams.signFont);
  const std::string kFont = kSeams.signFont();
  const std::wstring kFontName(kFont.begin(), kFont.end());
  XUI::CXUI_FontManager::Instance().RegisterFont(kFontName, new uitest::TenPixelFont(kFontName));

  BuildingSignBoard kDescription;
  kDescription.texture = kDir / "sign.tga";
  BuildingSignBoard::Line kLine;
  kLine.slot = 3;
  kLine.font = kSeams.signFont();
  kDescription.lines.push_back(kLine);
  const Kt::GUID kBalloon = kSeams.createSign(kDescription);
  IBuildingSign* pkSign = kSeams.findSign(kBalloon);
  ASSERT_NE(pkSign, nullptr);
  ASSERT_TRUE(pkSign->HasTimeText());
  pkSign->SetTimeText(L"1d 2h", kSeams.signFont());
  const Qd2DString* pkLine = g_kBalloonMan3D.FindBoard(kBalloon)->GetText(3);
  EXPECT_EQ(pkLine->StyledText().RawText(), L"1d 2h");

  ASSERT_TRUE(kSeams.gameTimeNow);
  const int64_t iBefore = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  const int64_t iNow = kSeams.gameTimeNow();
  EXPECT_GE(iNow, iBefore);
  EXPECT_LT(iNow - iBefore, 3600LL * 10000000) << "within an hour, counted in 100 ns";
  XUI::CXUI_FontManager::Instance().Clear();
  QdNifMan::Instance().DeleteAll();
}

// A building takes its sign out of the world when it goes; the other signs
// stay, and a building whose sign went with the balloons first (their
// clearing at shut-down) removes nothing.
TEST_F(BuildingSignsTest, ABuildingsSignGoesWithTheBuilding) {
  BuildingSeams& kSeams = BuildingSeams::Get();
  const BuildingSignBoard kDescription;
  const QdBuildingObject::SignInfo kFirst{kSeams.createSign(kDescription), NiPoint3::ZERO};
  const QdBuildingObject::SignInfo kSecond{kSeams.createSign(kDescription), NiPoint3::ZERO};
  const size_t uiOthers = g_kBalloonMan3D.Count() - 2;
  {
    QdBuildingObject kPlain;
    QdBuildingObject kBuilding;
    kBuilding.Setup(nullptr, 0.0f, &kFirst);
  }
  EXPECT_EQ(g_kBalloonMan3D.FindBoard(kFirst.kBalloonGuid), nullptr);
  EXPECT_NE(g_kBalloonMan3D.FindBoard(kSecond.kBalloonGuid), nullptr);
  EXPECT_EQ(g_kBalloonMan3D.Count(), uiOthers + 1);

  auto spLast = std::make_unique<QdBuildingObject>();
  spLast->Setup(nullptr, 0.0f, &kSecond);
  g_kBalloonMan3D.Clear();
  spLast.reset();
  EXPECT_EQ(g_kBalloonMan3D.Count(), 0u);
}
