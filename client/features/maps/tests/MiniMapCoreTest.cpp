#include "client/features/maps/QdMiniMapCore.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <string>

#include "client/ui/tests/UISceneFixture.h"
#include "engine/scene/NiScreenElementsData.h"
#include "testing/TempDir.h"

namespace {

void ExpectPoint(const POINT2& kPoint, int32_t x, int32_t y) {
  EXPECT_EQ(kPoint.x, x);
  EXPECT_EQ(kPoint.y, y);
}

// A minimap kind that places the icons it is given, where it is told.
class PlacingMiniMap : public QdMiniMapCore {
 public:
  void SetMapData(const QdMiniMapData&) override {}
  void RefreshIcons() override {}
  void SetTriggerIcon(XUI::CXUI_Wnd*, const POINT2&) override {}
  void DrawUI(XUI::CXUI_Wnd*) override {}
  // The map image over the minimap's rectangle, the whole picture.
  void Update(QdRenderer*, float fScreenW, float fScreenH, const POINT2& kOrigin) override {
    screen = NiPoint2(fScreenW, fScreenH);
    ++updates;
    auto* pkData = static_cast<NiScreenElementsData*>(GetMapImage()->GetModelData());
    pkData->SetRectangle(0, kOrigin.x / fScreenW, kOrigin.y / fScreenH, GetSize().x / fScreenW, GetSize().y / fScreenH);
    pkData->SetTextures(0, 0, 0.0f, 0.0f, 1.0f, 1.0f);
  }
  // Ready to draw: initialised, with a camera, over the map picture.
  bool Ready(const std::string& kMap) {
    SetCamera(new NiCamera);
    SetInitialised(true);
    return SetMapTexture(kMap);
  }
  SIcon& Place(const Kt::GUID& kGuid, int32_t iType, const POINT2& kCentre, float fRotation = 0.0f) {
    SIcon& kIcon = Icons()[kGuid];
    kIcon.kOwn = kGuid;
    kIcon.iType = iType;
    GetIconInfo(iType, kIcon.kUV, kIcon.iTextureID, kIcon.kIconSize, kIcon.pkBatch);
    addMiniMapIcon(GetScreenPos(), kCentre, kIcon.kUV, kIcon, 1.0f, 0, fRotation);
    return kIcon;
  }

  NiPoint2 screen;
  int updates = 0;
};

// Icons of 16 x 16 in a 64 x 32 texture of 4 x 2 cells; type 5 names its
// texture before the texture is defined; the second ID 1 and the texture
// with U = 0 are left out.
constexpr const char* kIconXml = R"(<MAPICON_PATH>
  <TYPE_TO_INDEX TYPE="5" INDEX="1" ICON="1"/>
  <MAPICON ID="1" PATH="../Data/icons.tga" ICON_W="16" ICON_H="16" U="4" V="2"/>
  <MAPICON ID="1" PATH="../Data/other.tga" ICON_W="8" ICON_H="8" U="1" V="1"/>
  <MAPICON ID="2" PATH="../Data/icons.tga" ICON_W="16" ICON_H="16" U="0" V="2"/>
  <OTHER TYPE="9"/>
  <TYPE_TO_INDEX TYPE="7" INDEX="7" ICON="1"/>
  <TYPE_TO_INDEX TYPE="0" INDEX="2" ICON="1"/>
  <TYPE_TO_INDEX TYPE="8" ICON="1"/>
  <TYPE_TO_INDEX TYPE="7" INDEX="1" ICON="1"/>
</MAPICON_PATH>)";

class MiniMapCoreTest : public uitest::UISceneTest {
 protected:
  explicit MiniMapCoreTest(bool bDrawing = false, uint32_t uiWidth = 128, uint32_t uiHeight = 96)
      : UISceneTest(bDrawing, uiWidth, uiHeight) {}
  void SetUp() override {
    UISceneTest::SetUp();
    std::string kIcons;
    for (int i = 0; i < 64 * 32; ++i) kIcons += std::string("\x00\x00\xFF\xFF", 4);
    vtest::WriteFile(dir_ / "Data/icons.tga", vtest::TgaBytes(64, 32, kIcons));
    std::string kMap;
    for (int i = 0; i < 128 * 64; ++i) kMap += std::string("\x00\xFF\x00\xFF", 4);
    vtest::WriteFile(dir_ / "Data/map.tga", vtest::TgaBytes(128, 64, kMap));
    TiXmlDocument kDocument;
    kDocument.Parse(kIconXml);
    ASSERT_TRUE(QdMiniMapCore::ParseMiniMapIconElement(kDocument.FirstChildElement()));
    miniMap.SetScreenPos(POINT2(10, 20));
    miniMap.SetSize(POINT2(100, 80));
  }
  void TearDown() override {
    miniMap.Clear();
    QdMiniMapCore::ReleaseIconTables();
    UISceneTest::TearDown();
  }
  static NiScreenElementsData* DataOf(NiScreenElements* pkElements) {
    return static_cast<NiScreenElementsData*>(pkElements->GetModelData());
  }
  static void ExpectRect(const QdMiniMapCore::SIcon& kIcon, float x, float y, float w, float h) {
    float fX = -1, fY = -1, fW = -1, fH = -1;
    ASSERT_TRUE(DataOf(kIcon.pkBatch)->GetRectangle(kIcon.iPolygon, fX, fY, fW, fH));
    EXPECT_FLOAT_EQ(fX, x);
    EXPECT_FLOAT_EQ(fY, y);
    EXPECT_FLOAT_EQ(fW, w);
    EXPECT_FLOAT_EQ(fH, h);
  }
  static void ExpectUVs(const QdMiniMapCore::SIcon& kIcon, const NiPoint2 (&akExpected)[4]) {
    NiPoint2 akUV[4];
    ASSERT_TRUE(DataOf(kIcon.pkBatch)->GetTextures(kIcon.iPolygon, 0, akUV));
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(akUV[i].x, akExpected[i].x, 1e-5f) << i;
      EXPECT_NEAR(akUV[i].y, akExpected[i].y, 1e-5f) << i;
    }
  }

  PlacingMiniMap miniMap;
  const Kt::GUID unit{std::wstring(L"11111111-2222-3333-4444-555555555555")};
};

TEST_F(MiniMapCoreTest, IconFileGivesCellsOfTheFirstDefinitions) {
  ASSERT_EQ(QdMiniMapCore::IconTextures().size(), 1u);
  EXPECT_EQ(QdMiniMapCore::IconTextures().at(1).uiIconW, 16u);
  POINT2 kUV, kSize;
  int32_t iTexture = 0;
  NiScreenElements* pkBatch = nullptr;
  ASSERT_TRUE(QdMiniMapCore::GetIconInfo(7, kUV, iTexture, kSize, pkBatch));
  ExpectPoint(kUV, 32, 16);
  EXPECT_EQ(iTexture, 1);
  ExpectPoint(kSize, 16, 16);
  EXPECT_EQ(pkBatch, QdMiniMapCore::IconTextures().at(1).spBatch);
  // Type 5 came before its texture: it has none.
  ASSERT_TRUE(QdMiniMapCore::GetIconInfo(5, kUV, iTexture, kSize, pkBatch));
  ExpectPoint(kSize, 0, 0);
  EXPECT_EQ(pkBatch, nullptr);
  EXPECT_FALSE(QdMiniMapCore::GetIconInfo(8, kUV, iTexture, kSize, pkBatch));
  EXPECT_FALSE(QdMiniMapCore::GetIconInfo(0, kUV, iTexture, kSize, pkBatch));
  EXPECT_EQ(QdMiniMapCore::IconTypes().count(9), 0u);
  ExpectPoint(QdMiniMapCore::GetIconSize(1), 16, 16);
  ExpectPoint(QdMiniMapCore::GetIconSize(2), 0, 0);
  // Filled tables are not read again.
  EXPECT_TRUE(QdMiniMapCore::ParseMiniMapIconXml());
  EXPECT_EQ(QdMiniMapCore::IconTypes().size(), 3u);
}

TEST_F(MiniMapCoreTest, VisibleSquareKeepsItsEdges) {
  struct Case {
    NiPoint2 kView;
    bool bVisible;
    NiPoint2 kUV;
  };
  // Zoom 0.5 about the middle shows 0.25 .. 0.75 on both axes; y grows up.
  const Case akCases[] = {{{0.25f, 0.75f}, true, {0.0f, 0.0f}},
                          {{0.75f, 0.25f}, true, {1.0f, 1.0f}},
                          {{0.5f, 0.5f}, true, {0.5f, 0.5f}},
                          {{0.24f, 0.5f}, false, {-0.02f, 0.5f}},
                          {{0.5f, 0.8f}, false, {0.5f, -0.1f}}};
  for (const Case& kCase : akCases) {
    NiPoint2 kUV;
    EXPECT_EQ(miniMap.ViewPtToScreenPt(kCase.kView, kUV), kCase.bVisible) << kCase.kView.x << "," << kCase.kView.y;
    EXPECT_NEAR(kUV.x, kCase.kUV.x, 1e-5f);
    EXPECT_NEAR(kUV.y, kCase.kUV.y, 1e-5f);
  }
  ExpectPoint(miniMap.ToWindowPt(POINT2(10, 20), NiPoint2(0.5f, 0.25f)), 60, 40);
}

TEST_F(MiniMapCoreTest, ZoomStaysWithinItsLimitsAndTheCentreFollows) {
  miniMap.Zoom(0.1f);
  EXPECT_FLOAT_EQ(miniMap.GetZoomFactor(), 0.5f);  // not initialised
  ASSERT_TRUE(miniMap.Ready("../Data/map.tga"));
  miniMap.SetCentre(NiPoint2(0.0f, 1.0f));
  miniMap.Zoom(-2.0f);
  EXPECT_FLOAT_EQ(miniMap.GetZoomFactor(), 0.0f);
  EXPECT_FLOAT_EQ(miniMap.GetCentre().x, 0.5f);
  EXPECT_FLOAT_EQ(miniMap.GetCentre().y, 0.5f);
  miniMap.SetCentre(NiPoint2(0.0f, 1.0f));
  miniMap.Zoom(3.0f);
  EXPECT_FLOAT_EQ(miniMap.GetZoomFactor(), 0.8f);
  EXPECT_FLOAT_EQ(miniMap.GetCentre().x, 0.1f);
  EXPECT_FLOAT_EQ(miniMap.GetCentre().y, 0.9f);
  EXPECT_TRUE(miniMap.IsDirty());
  // 128 x 64: aspect 1.5, offset int((64 - 192) / 2).
  EXPECT_FLOAT_EQ(miniMap.GetAspect(), 1.5f);
  EXPECT_EQ(miniMap.GetVerticalOffset(), -64);
}

TEST_F(MiniMapCoreTest, IconRectangleIsCutAtTheMiniMapsEdges) {
  struct Case {
    POINT2 kCentre;
    int32_t iResult;
    int32_t x, y, w, h;
  };
  // The minimap spans (10, 20) .. (110, 100); icons are 16 x 16.
  const Case akCases[] = {{{50, 50}, 2, 42, 42, 16, 16},  {{12, 50}, 1, 10, 42, 10, 16},
                          {{108, 98}, 1, 100, 90, 10, 10}, {{-20, 50}, 0, 0, 0, 0, 0},
                          {{50, 108}, 1, 42, 100, 16, 0},  {{50, 109}, 0, 0, 0, 0, 0}};
  for (const Case& kCase : akCases) {
    QdMiniMapCore::SIconRect kRect;
    EXPECT_EQ(miniMap.GetIconRect(kRect, POINT2(10, 20), kCase.kCentre, 16, 16), kCase.iResult) << kCase.kCentre.x;
    if (kCase.iResult == 0) continue;
    EXPECT_EQ(kRect.x, kCase.x);
    EXPECT_EQ(kRect.y, kCase.y);
    EXPECT_EQ(kRect.w, kCase.w);
    EXPECT_EQ(kRect.h, kCase.h);
  }
}

TEST_F(MiniMapCoreTest, CutIconShrinksItsQuadAndPictureAlike) {
  QdMiniMapCore::SIcon& kIcon = miniMap.Place(unit, 7, POINT2(12, 50));
  ASSERT_GE(kIcon.iPolygon, 0);
  // 6 pixels cut on the left: the quad starts at the edge and the picture
  // at texel 32 + 6 of the 64 x 32 texture.
  ExpectRect(kIcon, 10 / 1024.0f, 42 / 768.0f, 10 / 1024.0f, 16 / 768.0f);
  ExpectUVs(kIcon, {{38 / 64.0f, 0.5f}, {38 / 64.0f, 1.0f}, {0.75f, 1.0f}, {0.75f, 0.5f}});
  const int32_t iPolygon = kIcon.iPolygon;
  miniMap.Place(unit, 7, POINT2(300, 50));
  EXPECT_EQ(kIcon.iPolygon, iPolygon);
  ExpectRect(kIcon, 0, 0, 0, 0);
}

TEST_F(MiniMapCoreTest, TurnedIconTurnsOnlyItsPicture) {
  // Corners (x, y) about the cell's centre c = (40, 24), a = rotation - 1.4:
  // (c.x - X cos a + Y sin a, c.y + X sin a + Y cos a) with X, Y the corner
  // less c. A quarter turn gives (c.x + Y, c.y + X); a half turn (x, 2c.y - y).
  struct Case {
    float fRotation;
    NiPoint2 akUV[4];
  };
  const Case akCases[] = {
      {1.4f + 1.5707963f, {{0.5f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1.0f}, {0.5f, 1.0f}}},
      {1.4f + 3.1415927f, {{0.5f, 1.0f}, {0.5f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1.0f}}},
  };
  for (const Case& kCase : akCases) {
    QdMiniMapCore::SIcon& kIcon = miniMap.Place(unit, 7, POINT2(50, 50), kCase.fRotation);
    ExpectRect(kIcon, 42 / 1024.0f, 42 / 768.0f, 16 / 1024.0f, 16 / 768.0f);
    ExpectUVs(kIcon, kCase.akUV);
  }
}

TEST_F(MiniMapCoreTest, PreparingAppliesRemovalsAndHidingCollapsesQuads) {
  QdMiniMapCore::SIcon& kIcon = miniMap.Place(unit, 7, POINT2(50, 50));
  miniMap.PrepareDraw(&renderer_.Wrapper(), POINT2(10, 20));
  EXPECT_EQ(miniMap.updates, 0);  // not initialised
  ASSERT_TRUE(miniMap.Ready("../Data/map.tga"));
  miniMap.RemoveIcon(unit);
  miniMap.PrepareDraw(&renderer_.Wrapper(), POINT2(10, 20));
  EXPECT_EQ(miniMap.updates, 1);
  EXPECT_FLOAT_EQ(miniMap.screen.x, 128.0f);
  EXPECT_FLOAT_EQ(miniMap.screen.y, 96.0f);
  ExpectRect(kIcon, 0, 0, 0, 0);
  miniMap.Place(unit, 7, POINT2(50, 50));
  miniMap.SetShow(false);
  ExpectRect(kIcon, 0, 0, 0, 0);
  EXPECT_FALSE(miniMap.IsVisible());
  miniMap.Clear();
  EXPECT_TRUE(miniMap.GetIcons().empty());
  EXPECT_EQ(DataOf(QdMiniMapCore::IconTextures().at(1).spBatch)->GetNumPolygons(), 0);
}

// The map picture (green) and one icon (red) drawn by OpenGL over the
// screen's clear colour.
class MiniMapPixelTest : public MiniMapCoreTest {
 protected:
  MiniMapPixelTest() : MiniMapCoreTest(true, 1024, 768) {}
  uint32_t Rgb(uint32_t x, uint32_t y) { return renderer_.Pixel(x, y) & 0xFFFFFF; }
};

TEST_F(MiniMapPixelTest, MapPictureThenItsIconInOneCallEach) {
  ASSERT_TRUE(miniMap.Ready("../Data/map.tga"));
  miniMap.PrepareDraw(&renderer_.Wrapper(), POINT2(10, 20));
  miniMap.Place(unit, 7, POINT2(50, 50));
  BeginFrame();
  miniMap.Draw(&renderer_.Wrapper());
  EndFrame();
  // The minimap spans (10, 20) .. (110, 100); the icon (42, 42) .. (58, 58).
  EXPECT_EQ(Rgb(11, 21), 0x00FF00u);
  EXPECT_EQ(Rgb(109, 99), 0x00FF00u);
  EXPECT_EQ(Rgb(42, 42), 0xFF0000u);
  EXPECT_EQ(Rgb(57, 57), 0xFF0000u);
  EXPECT_EQ(Rgb(58, 50), 0x00FF00u);
  EXPECT_NE(Rgb(9, 50), 0x00FF00u);
  EXPECT_NE(Rgb(50, 101), 0x00FF00u);
}

// Two minimaps share the icon batches: the big one's icon at (300, 300) is
// drawn by the small one too until the big one closes; closed, it is drawn
// afresh at its next preparation.
TEST_F(MiniMapPixelTest, AClosedMinimapsIconsAreNotDrawnByAnother) {
  PlacingMiniMap big;
  big.SetScreenPos(POINT2(200, 200));
  big.SetSize(POINT2(200, 200));
  ASSERT_TRUE(big.Ready("../Data/map.tga"));
  ASSERT_TRUE(miniMap.Ready("../Data/map.tga"));
  miniMap.PrepareDraw(&renderer_.Wrapper(), POINT2(10, 20));
  big.PrepareDraw(&renderer_.Wrapper(), POINT2(200, 200));
  miniMap.Place(unit, 7, POINT2(50, 50));
  QdMiniMapCore::SIcon& kBigIcon = big.Place(Kt::GUID::Create(), 7, POINT2(300, 300));
  const auto DrawSmall = [&] {
    BeginFrame();
    miniMap.Draw(&renderer_.Wrapper());
    EndFrame();
  };
  DrawSmall();
  EXPECT_EQ(Rgb(300, 300), 0xFF0000u) << "the shared batch holds the big map's icon";
  big.Close();
  big.Close();
  DrawSmall();
  EXPECT_EQ(Rgb(50, 50), 0xFF0000u);
  EXPECT_NE(Rgb(300, 300), 0xFF0000u) << "the closed big map's icon";
  ExpectRect(kBigIcon, 0, 0, 0, 0);
  EXPECT_TRUE(big.IsDirty()) << "placed afresh when drawn again";
  big.PrepareDraw(&renderer_.Wrapper(), POINT2(200, 200));
  EXPECT_FALSE(big.IsDirty());
}

}  // namespace
