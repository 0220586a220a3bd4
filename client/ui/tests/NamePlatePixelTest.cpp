// The guild emblem of a name stack as the OpenGL device draws it: the
// orthographic overlay camera maps a world point (d, y, z) to the pixel
// (64 - y, 48 - z), one unit to a pixel.
#include <gtest/gtest.h>

#include <string>

#include "client/ui/QdActorNameStack.h"
#include "client/ui/QdGuildMark.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

class NamePlatePixelTest : public uitest::OverlayTest {
 protected:
  NamePlatePixelTest() : OverlayTest(true) {}
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_NE(dynamic_cast<D3D9GLBackend*>(&renderer_.Renderer()->GetD3DDevice()->Backend()), nullptr)
        << "no OpenGL context could be made";
    // The emblem sheet: cell 0 (the top-left 32 x 32 texels) pure red, every
    // other cell pure blue.
    std::string pixels;
    for (int y = 0; y < 512; ++y) {
      for (int x = 0; x < 512; ++x) pixels += (x < 32 && y < 32) ? std::string("\x00\x00\xFF\xFF", 4) : std::string("\xFF\x00\x00\xFF", 4);
    }
    vtest::WriteFile(dir_ / "Data/6_UI/guild/GuildIcon01.tga", vtest::TgaBytes(512, 512, pixels));
  }
};

TEST_F(NamePlatePixelTest, TheGuildEmblemFillsItsSquareLeftOfTheNameWithItsCell) {
  // The name node at world (10, 0, -9): the mark 9 above it stands at the
  // screen's centre row.
  FakeActor& owner = Actor(NiPoint3(10, 0, -9));
  QdActorNameStack stack(owner);
  stack.SetGuildMark(0, 0, 40.0f, 9.0f);
  QdGuildMark* mark = stack.GuildMark();
  ASSERT_NE(mark, nullptr);
  owner.nameRoot->Update(0.0f);
  BeginFrame();
  mark->RenderImmediate(renderer_.Renderer());
  EndFrame();
  const uint32_t clear = renderer_.Pixel(2, 2);
  // Offset 40: the square's right edge 4 units left of the mark, 10.24
  // units a side, so x 49.76 to 60 and y 42.88 to 53.12 on the screen.
  for (uint32_t x : {51u, 55u, 59u}) {
    for (uint32_t y : {44u, 48u, 52u}) EXPECT_EQ(renderer_.Pixel(x, y), 0xFF0000u) << x << ", " << y;
  }
  for (const auto& [x, y] : {std::pair<uint32_t, uint32_t>{48u, 48u}, {61u, 48u}, {55u, 41u}, {55u, 54u}, {64u, 48u}})
    EXPECT_EQ(renderer_.Pixel(x, y), clear) << x << ", " << y;
}

}  // namespace
