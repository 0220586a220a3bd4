// The demo's models seen from every side: the camera goes round each one
// standing on the origin, every 45 degrees, and the model's pixels fill
// the box its shape gives from there: no side is edge-on or empty.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/tests/DrawingRenderer.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"

namespace demodata {
namespace {

struct PixelSpan {
  int left = 32, top = 32, right = -1, bottom = -1;
  bool operator==(const PixelSpan& other) const {
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
  }
};

std::ostream& operator<<(std::ostream& out, const PixelSpan& span) {
  return out << "columns " << span.left << " to " << span.right << ", rows " << span.top << " to " << span.bottom;
}

// The views: a 32 x 32 frame, orthographic, 100 units across and up (3.125
// a pixel), from 200 away at the height 45, looking at the model's axis; a
// pixel is the model's where it is not the blue clear colour. As the
// device rasterizes, with pixel centres on whole coordinates, a pixel's
// centre lies column x 3.125 - 50 across and 95 - row x 3.125 high.
class DemoModelViewTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_kDrawing.Start(false)); }
  void TearDown() override { m_kDrawing.Stop(); }

  PixelSpan SpanFrom(NiTriShape* shape, float degrees) {
    const float angle = degrees * 3.14159265f / 180.0f;
    const NiPoint3 direction(-std::cos(angle), -std::sin(angle), 0.0f);
    const NiPoint3 up(0.0f, 0.0f, 1.0f);
    const NiPoint3 place = NiPoint3(0.0f, 0.0f, 45.0f) - direction * 200.0f;
    NiDX9Renderer* renderer = m_kDrawing.Renderer();
    renderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 1.0f));
    const NiViewFrustum frustum(-50.0f, 50.0f, 50.0f, -50.0f, 1.0f, 400.0f, true);
    EXPECT_TRUE(renderer->BeginFrame());
    EXPECT_TRUE(renderer->BeginUsingRenderTargetGroup(
        renderer->GetDefaultRenderTargetGroup(),
        NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_ZBUFFER | NiDX9Renderer::CLEAR_STENCIL));
    EXPECT_TRUE(renderer->SetDeviceCameraData(place, direction, up, direction.Cross(up), frustum,
                                              NiViewport(0, 1, 1, 0)));
    EXPECT_TRUE(renderer->RenderTriShape(shape));
    EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
    EXPECT_TRUE(renderer->EndFrame());
    EXPECT_TRUE(renderer->DisplayFrame());
    PixelSpan span;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if ((m_kDrawing.Pixel(x, y) & 0xFFFFFF) == 0x0000FF) continue;
        span.left = std::min(span.left, x);
        span.right = std::max(span.right, x);
        span.top = std::min(span.top, y);
        span.bottom = std::max(span.bottom, y);
      }
    }
    return span;
  }

  rendertest::DrawingRenderer m_kDrawing;
};

NiPointer<NiNode> RunFolderModel(const std::string& path, NiNIFStream& stream) {
  if (!stream.Load((std::string(VAELORN_RUN_DIR "/Data/") + path).c_str()) || stream.GetObjectCount() == 0)
    return nullptr;
  NiPointer<NiNode> model = NiDynamicCast<NiNode>(stream.GetObjectAt(0));
  if (model == nullptr) return nullptr;
  model->Update(0.0f);
  model->UpdateProperties();
  return model;
}

struct ModelViewCase {
  const char* file;
  const char* shape;
  PixelSpan front;     // seen from -y or +y
  PixelSpan side;      // from -x or +x
  PixelSpan diagonal;  // from between them
};

// The fighter (the package's humanoid, 5.3 units to one of the file's),
// standing 0 to 90.1 high: rows 2 (its centre at 88.75) to 30 (1.25).
// Across, its arms' outer faces at 4.2 x 5.3 = 22.26 from its middle give
// the columns 9 (-21.88) to 23 (21.88); from the side its hat's faces at
// 2.3 x 5.3 = 12.19 the columns 13 (-9.38) to 19 (9.38); from between,
// the arms' outer edges (4.2 and 1.05 from the middle: (4.2 + 1.05) x 5.3 /
// sqrt 2 = 19.68) the columns 10 (-18.75) to 22 (18.75). The slime, a
// closed body 50 wide and deep and 60 tall in 16 slices (at least 25 x cos
// 11.25 degrees = 24.52 from its axis, seen from any side), fills rows 12
// (57.5, where it is 10 from its axis) to 30 (1.25, 5.2 from it on its
// lowest cone) and columns 9 (-21.88) to 23 (21.88) from all.
TEST_F(DemoModelViewTest, TheCameraGoingRoundFindsEachModelFromEverySide) {
  const ModelViewCase cases[] = {
      {"1_Cha/Fighter/fighter.nif", "fighter_skin", {9, 2, 23, 30}, {13, 2, 19, 30}, {10, 2, 22, 30}},
      {"2_Mon/Slime/slime.nif", "body", {9, 12, 23, 30}, {9, 12, 23, 30}, {9, 12, 23, 30}}};
  for (const ModelViewCase& entry : cases) {
    SCOPED_TRACE(entry.file);
    NiNIFStream stream;
    NiPointer<NiNode> model = RunFolderModel(entry.file, stream);
    ASSERT_NE(model, nullptr);
    auto* shape = NiDynamicCast<NiTriShape>(model->FindByName(entry.shape));
    ASSERT_NE(shape, nullptr);
    for (int step = 0; step < 8; ++step) {
      const float degrees = 45.0f * static_cast<float>(step);
      const PixelSpan& expected = step % 2 == 1 ? entry.diagonal : step % 4 == 0 ? entry.side : entry.front;
      EXPECT_EQ(SpanFrom(shape, degrees), expected) << "from " << degrees << " degrees";
    }
  }
}

}  // namespace
}  // namespace demodata
