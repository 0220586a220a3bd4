// What the world asks of the UI layer, as the program installs it: its
// texts stand in the scene laid out in their fonts, and a player's arrival
// hands the UI scene's minimaps the map again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdXmlObjectFactory.h"
#include "client/join/ClientJoin.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdMiniMapData.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr const wchar_t* kWorldTextFontFile = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class WorldTextsJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JoinClientParts();
    ASSERT_TRUE(m_kRenderer.IsReady());
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    kFonts.Clear();
    ASSERT_TRUE(kFonts.Init(&Qd2DString::CreateForFonts, nullptr));
    ASSERT_NE(kFonts.CreateFont(L"Font_WorldTextJoin", kWorldTextFontFile, 12), nullptr);
    m_spCamera = vtest::ClientRenderer::CameraAlongX();
    m_kRenderer.Wrapper().SetCameraData(m_spCamera);
  }
  void TearDown() override { XUI::CXUI_FontManager::Instance().Clear(); }

  // The draws the world's texts make, in a frame of their own.
  std::vector<D3D9RecordingBackend::Draw> DrawsOfTexts(QdWorld& kWorld) {
    return m_kRenderer.DrawsOf([&] { kWorld.DrawWorldText(&m_kRenderer.Wrapper(), m_spCamera); });
  }

  vtest::ClientRenderer m_kRenderer{128, 96, false};
  NiPointer<NiCamera> m_spCamera;
};

// A text with its font is laid out once, faces the camera at its point in
// its colour and writes no depth; one whose font is missing stays and draws
// nothing.
TEST_F(WorldTextsJoinTest, ATextStandsInTheSceneInItsFont) {
  QdWorld kWorld;
  const NiColorA kColour(1.0f, 0.5f, 0.0f, 1.0f);
  kWorld.AddWorldText(NiPoint3(10.0f, 20.0f, 40.0f), L"Gate", 1.0f, kColour, L"Font_WorldTextJoin");
  kWorld.AddWorldText(NiPoint3(10.0f, 0.0f, 0.0f), L"Lost", 1.0f, kColour, L"Font_NoSuchFont");
  ASSERT_EQ(kWorld.GetWorldTexts().size(), 2u);

  const std::vector<D3D9RecordingBackend::Draw> kFirst = DrawsOfTexts(kWorld);
  ASSERT_EQ(kFirst.size(), 1u) << "the text without its font draws nothing";
  EXPECT_EQ(kFirst[0].auiRenderStates[D3DRS_ZWRITEENABLE], 0u);
  const stWorldText& kGate = kWorld.GetWorldTexts().front();
  ASSERT_NE(kGate.spLaidOut, nullptr);
  EXPECT_EQ(kWorld.GetWorldTexts().back().spLaidOut, nullptr);
  NiBillboardNode* pkBillboard = kGate.spLaidOut->Billboard();
  ASSERT_NE(pkBillboard, nullptr);
  EXPECT_EQ(pkBillboard->GetMode(), NiBillboardNode::RIGID_FACE_CAMERA);
  EXPECT_EQ(pkBillboard->GetTranslate(), NiPoint3(10.0f, 20.0f, 40.0f));
  EXPECT_EQ(pkBillboard->GetLocalTint(), kColour);

  EXPECT_EQ(DrawsOfTexts(kWorld).size(), 1u);
  EXPECT_EQ(kGate.spLaidOut->Billboard(), pkBillboard) << "laid out and built once";
  kWorld.RemoveWorldText(NiPoint3(10.0f, 20.0f, 40.0f), L"Gate", 1.0f, kColour, L"Font_WorldTextJoin");
  EXPECT_TRUE(DrawsOfTexts(kWorld).empty());
}

// A minimap that notes what the UI scene gives it.
class ArrivalMiniMap : public QdMiniMapBase {
 public:
  bool IsAlwaysOn() const override { return true; }
  void SetMapData(const QdMiniMapData& kData) override { m_kGiven.push_back(kData.size); }
  void RefreshIcons() override {}
  void Refresh(int32_t, int32_t) override {}
  void SetTriggerIcon(XUI::CXUI_Wnd*, const POINT2&) override {}
  void DrawUI(XUI::CXUI_Wnd*) override {}
  void PrepareImage(QdRenderer*, const POINT2&) override {}
  void Release() override { ++m_iReleased; }
  void QueueIconRemoval(const Kt::GUID&) override {}

  std::vector<POINT2> m_kGiven;
  int32_t m_iReleased = 0;
};

// The arrival's ask reaches the program's UI scene: each always-on minimap
// is handed the world's map at its own size, and none is let go first.
TEST(WorldUIJoinTest, AnArrivalHandsTheMiniMapsTheMapAgain) {
  JoinClientParts();
  bool bNew = false;
  auto* pkScene = dynamic_cast<QdUIScene*>(QdXmlObjectFactory::Instance().Create("UI", nullptr, bNew));
  ASSERT_NE(pkScene, nullptr);
  auto* pkMiniMap = new ArrivalMiniMap;
  pkMiniMap->SetSize(POINT2(120, 90));
  ASSERT_TRUE(pkScene->AddMiniMap("MiniMap_Arrival", POINT2(120, 90), POINT2(0, 0), pkMiniMap));
  {
    QdWorld kWorld;
    pkMiniMap->m_kGiven.clear();
    QdWorldServices::Get().RefreshMiniMaps();
  }
  ASSERT_EQ(pkMiniMap->m_kGiven.size(), 1u);
  EXPECT_EQ(pkMiniMap->m_kGiven[0].x, 120);
  EXPECT_EQ(pkMiniMap->m_kGiven[0].y, 90);
  EXPECT_EQ(pkMiniMap->m_iReleased, 0);
}

}  // namespace
