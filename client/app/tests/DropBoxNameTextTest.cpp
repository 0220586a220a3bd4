// The drop boxes' name texts as the program makes them: the window
// library's text in the name font, standing in the world.
#include <gtest/gtest.h>

#include "client/app/QdClientDropBoxNameText.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriShapeData.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr const wchar_t* kBoxNameFontFile = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class DropBoxNameTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kRenderer.IsReady());
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    kFonts.Clear();
    ASSERT_TRUE(kFonts.Init(&Qd2DString::CreateForFonts, nullptr));
    m_spCamera = vtest::ClientRenderer::CameraAlongX();
    m_kRenderer.Wrapper().SetCameraData(m_spCamera);
  }
  void TearDown() override {
    XUI::CXUI_FontManager::Instance().Clear();
    QdDropBox::SetNameTextMaker(nullptr);
  }

  // The draws one drawing of the text makes, in a frame of its own.
  std::vector<D3D9RecordingBackend::Draw> DrawsOf(IDropBoxNameText& kText, const NiPoint3& kAt,
                                                  const NiColorA& kColor, bool bWriteDepth) {
    return m_kRenderer.DrawsOf([&] { kText.Draw(*m_spCamera, kAt, kColor, bWriteDepth); });
  }

  vtest::ClientRenderer m_kRenderer{128, 96, false};
  NiPointer<NiCamera> m_spCamera;
};

TEST_F(DropBoxNameTextTest, NoNameFontMakesNoText) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_Text", kBoxNameFontFile, 12), nullptr);
  EXPECT_EQ(QdClientDropBoxNameText::Make(), nullptr);
}

// The name is laid out in the name font and stands as a billboard at the
// point, in the colour, writing depth only when asked.
TEST_F(DropBoxNameTextTest, TheNameFacesTheCameraAtThePointInItsColour) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_Name", kBoxNameFontFile, 12), nullptr);
  InstallClientDropBoxNameText();
  std::unique_ptr<IDropBoxNameText> spText = QdClientDropBoxNameText::Make();
  ASSERT_NE(spText, nullptr);
  auto& kText = static_cast<QdClientDropBoxNameText&>(*spText);
  EXPECT_TRUE(kText.Text().Segments().empty()) << "made empty";
  spText->SetText(L"Axe");
  ASSERT_EQ(kText.Text().Segments().size(), 1u);
  const POINT2 kSize = kText.Text().GetSize();
  EXPECT_GT(kSize.x, 0);

  const std::vector<D3D9RecordingBackend::Draw> kShadow =
      DrawsOf(*spText, NiPoint3(10.0f, 19.5f, 40.5f), NiColorA(0.2f, 0.1f, 0.0f, 1.0f), false);
  ASSERT_EQ(kShadow.size(), 1u);
  EXPECT_EQ(kShadow[0].auiRenderStates[D3DRS_ZWRITEENABLE], 0u);
  NiBillboardNode* pkBillboard = kText.Text().Billboard();
  ASSERT_NE(pkBillboard, nullptr);
  EXPECT_EQ(pkBillboard->GetMode(), NiBillboardNode::RIGID_FACE_CAMERA);
  EXPECT_EQ(pkBillboard->GetTranslate(), NiPoint3(10.0f, 19.5f, 40.5f));
  EXPECT_EQ(pkBillboard->GetLocalTint(), NiColorA(0.2f, 0.1f, 0.0f, 1.0f));

  const std::vector<D3D9RecordingBackend::Draw> kName =
      DrawsOf(*spText, NiPoint3(10.0f, 20.0f, 40.0f), NiColorA(1.0f, 0.5f, 0.0f, 1.0f), true);
  ASSERT_EQ(kName.size(), 1u);
  EXPECT_EQ(kName[0].auiRenderStates[D3DRS_ZWRITEENABLE], 1u);
  EXPECT_EQ(kText.Text().Billboard(), pkBillboard) << "scale 1 both times: built once";
  EXPECT_EQ(pkBillboard->GetTranslate(), NiPoint3(10.0f, 20.0f, 40.0f));
  EXPECT_EQ(pkBillboard->GetLocalTint(), NiColorA(1.0f, 0.5f, 0.0f, 1.0f));
  // A fifth of a unit a pixel at scale 1, centred on the point.
  const NiTriBasedGeom* pkQuad = static_cast<NiTriBasedGeom*>(pkBillboard->GetAt(0));
  ASSERT_NE(pkQuad, nullptr);
  EXPECT_FLOAT_EQ(pkQuad->GetModelData()->GetVertices()[3].x, -0.2f * static_cast<float>(kSize.x) / 2.0f);
}

}  // namespace
