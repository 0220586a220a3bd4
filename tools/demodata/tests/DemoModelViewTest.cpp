// The demo's models seen from every side: the camera goes round each one
// standing on the origin, every 45 degrees, and the model's pixels fill
// the box its shape gives from there: no side is edge-on or empty.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// The views: a 32 x 32 frame, orthographic, W units across and up, from
// 200 away at the height M, looking at the model's axis; a pixel is the
// model's where it is not the blue clear colour (the props' textures are
// named from the program's folder, not found from here, and draw magenta).
// As the device rasterizes, with pixel centres on whole coordinates, a
// pixel's centre lies column x W / 32 - W / 2 across and M + W / 2 - row x
// W / 32 high.
struct ModelView {
  float across;
  float middle;
};

// 3.125 a pixel: column x 3.125 - 50, 95 - row x 3.125 high.
constexpr ModelView kNearView{100.0f, 45.0f};
// 6 a pixel, for the tall models: column x 6 - 96, 173 - row x 6 high.
constexpr ModelView kTallView{192.0f, 77.0f};

class DemoModelViewTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_kDrawing.Start(false)); }
  void TearDown() override { m_kDrawing.Stop(); }

  PixelSpan SpanFrom(const std::vector<NiTriShape*>& shapes, const ModelView& view, float degrees) {
    const float angle = degrees * 3.14159265f / 180.0f;
    const NiPoint3 direction(-std::cos(angle), -std::sin(angle), 0.0f);
    const NiPoint3 up(0.0f, 0.0f, 1.0f);
    const NiPoint3 place = NiPoint3(0.0f, 0.0f, view.middle) - direction * 200.0f;
    NiDX9Renderer* renderer = m_kDrawing.Renderer();
    renderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 1.0f));
    const float half = view.across / 2.0f;
    const NiViewFrustum frustum(-half, half, half, -half, 1.0f, 400.0f, true);
    EXPECT_TRUE(renderer->BeginFrame());
    EXPECT_TRUE(renderer->BeginUsingRenderTargetGroup(
        renderer->GetDefaultRenderTargetGroup(),
        NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_ZBUFFER | NiDX9Renderer::CLEAR_STENCIL));
    EXPECT_TRUE(renderer->SetDeviceCameraData(place, direction, up, direction.Cross(up), frustum,
                                              NiViewport(0, 1, 1, 0)));
    for (NiTriShape* shape : shapes) EXPECT_TRUE(renderer->RenderTriShape(shape));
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
  std::vector<const char*> shapes;
  ModelView view;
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
//
// The props are such bodies too, each round its axis in 16 slices, so from
// each of the eight sides its outline at a height lies between its rings
// above and below it (a ring at the angle p from the bottom pole lies half
// the height times 1 - cos p high and half the width times sin p from the
// axis); rows give (height, distance from the axis). The rock, 50 wide
// and 30 tall in 6 bands (rings 2.01, 7.5, 15, 22.5 and 27.99 high; 12.5,
// 21.65, 25, 21.65 and 12.5 out): rows 21 (29.38, 3.89) to 30 (1.25,
// 7.78), columns 9 (-21.88) to 23, being 24.44 and 24.16 out at 13.75 and
// 16.88 (column 8 at -25 is out of reach). The bush, 60 by 56 in 6 bands
// from 6 below the origin (rings -2.25, 8, 22, 36 and 46.25 high; 15,
// 25.98, 30 out): rows 15 (48.13, 7.5) to 31 (-1.88, 15.4), columns 7
// (-28.13) to 25, 29.68 out at row 23's 23.13. The bush from afar, the
// same in 4 bands (rings 2.2, 22 and 41.8 high; 21.21 and 30 out): rows 15
// (48.13, 4.85) to 31 (-1.88, 10.67), columns 7 to 25, 29.5 out at 23.13.
// In the tall view, the tree: a trunk 16 by 150 from 30 below the origin
// in 6 bands (8 out at 45) and from 60 up a crown 80 by 100 in 8 (rings
// every 22.5 degrees; 40 out at 110): rows 3 (155, the crown 16.74 out) to
// 31 (-13, the trunk 4.74 out), columns 10 (-36) to 22, the crown 39.52 out
// at row 10's 113 (column 9 at -42 is out of reach). From 600 on, the
// trunk in 4 bands and the crown in 6 (rings 66.7, 85, 110, 135 and 153.3
// high; 20, 34.64, 40 out): rows 3 (155, 14.93) to 31 (-13, 4.38), columns
// 10 to 22, 39.36 out at 113. From 1000 on, the trunk in 3 bands (rings
// 7.5 and 82.5 high, 6.93 out) and the crown in 4 (rings 74.64, 110 and
// 145.36 high; 28.28 and 40 out): rows 3 (155, 9.66) to 31 (-13, 3.14),
// columns 10 to 22, 39.01 out at 113. The rock from 1000 on, 50 by 30 in 3
// bands (rings 7.5 and 22.5 high, 21.65 out): rows 24 (29, 2.89) to 28 (5,
// 14.43), columns 13 (-18) to 19, 21.65 out at row 26's 17.
TEST_F(DemoModelViewTest, TheCameraGoingRoundFindsEachModelFromEverySide) {
  const ModelViewCase cases[] = {
      {"1_Cha/Fighter/fighter.nif", {"fighter_skin"}, kNearView, {9, 2, 23, 30}, {13, 2, 19, 30}, {10, 2, 22, 30}},
      {"2_Mon/Slime/slime.nif", {"body"}, kNearView, {9, 12, 23, 30}, {9, 12, 23, 30}, {9, 12, 23, 30}},
      {"3_World/Demo01/rock.nif", {"stone"}, kNearView, {9, 21, 23, 30}, {9, 21, 23, 30}, {9, 21, 23, 30}},
      {"3_World/Demo01/bush.nif", {"leaves"}, kNearView, {7, 15, 25, 31}, {7, 15, 25, 31}, {7, 15, 25, 31}},
      {"3_World/Demo01/bush_mid.nif", {"leaves"}, kNearView, {7, 15, 25, 31}, {7, 15, 25, 31}, {7, 15, 25, 31}},
      {"3_World/Demo01/tree.nif", {"trunk", "crown"}, kTallView, {10, 3, 22, 31}, {10, 3, 22, 31}, {10, 3, 22, 31}},
      {"3_World/Demo01/tree_mid.nif", {"trunk", "crown"}, kTallView, {10, 3, 22, 31}, {10, 3, 22, 31}, {10, 3, 22, 31}},
      {"3_World/Demo01/tree_low.nif", {"trunk", "crown"}, kTallView, {10, 3, 22, 31}, {10, 3, 22, 31}, {10, 3, 22, 31}},
      {"3_World/Demo01/rock_low.nif", {"stone"}, kTallView, {13, 24, 19, 28}, {13, 24, 19, 28}, {13, 24, 19, 28}}};
  for (const ModelViewCase& entry : cases) {
    SCOPED_TRACE(entry.file);
    NiNIFStream stream;
    NiPointer<NiNode> model = RunFolderModel(entry.file, stream);
    ASSERT_NE(model, nullptr);
    std::vector<NiTriShape*> shapes;
    for (const char* name : entry.shapes) {
      shapes.push_back(NiDynamicCast<NiTriShape>(model->FindByName(name)));
      ASSERT_NE(shapes.back(), nullptr) << name;
    }
    for (int step = 0; step < 8; ++step) {
      const float degrees = 45.0f * static_cast<float>(step);
      const PixelSpan& expected = step % 2 == 1 ? entry.diagonal : step % 4 == 0 ? entry.side : entry.front;
      EXPECT_EQ(SpanFrom(shapes, entry.view, degrees), expected) << "from " << degrees << " degrees";
    }
  }
}

}  // namespace
}  // namespace demodata
