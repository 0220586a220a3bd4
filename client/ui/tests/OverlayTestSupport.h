#pragma once
// Overlays over actors under test: a UI scene on the recording device, a
// current world whose camera looks along +x from the origin (its up is +y,
// its right +z) through an orthographic view of 128 x 96 units, so a world
// point (d, y, z) lands on the 128 x 96 screen at (z + 64, 48 - y), and the
// images of the overlays written where the client finds them.
#include <cstdint>
#include <string>

#include "client/ui/tests/UISceneFixture.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriBasedGeom.h"

namespace uitest {

class OverlayTest : public UISceneTest {
 protected:
  explicit OverlayTest(bool drawing = false) : UISceneTest(drawing, 128, 96) {}

  void SetUp() override {
    UISceneTest::SetUp();
    world_.camera = new NiCamera;
    NiViewFrustum frustum(-64, 64, 48, -48, 1, 1000, true);
    world_.camera->SetViewFrustum(frustum);
    world_.camera->Update(0.0f);
    renderer_.Wrapper().SetCamera(world_.camera);
  }
  void TearDown() override {
    // Textures are cached by path, and every test has its own folder.
    QdNifMan::Instance().Clear();
    renderer_.Wrapper().SetCamera(nullptr);
    UISceneTest::TearDown();
  }

  // An image of the size under "../Data/" (the client's folder is bin/),
  // every texel the B, G, R, A bytes given.
  std::string Image(const std::string& relative, uint16_t width, uint16_t height,
                    const std::string& bgra = std::string("\x80\x80\x80\xFF", 4)) {
    std::string pixels;
    pixels.reserve(4u * width * height);
    for (uint32_t i = 0; i < 1u * width * height; ++i) pixels += bgra;
    vtest::WriteFile(dir_ / ("Data/" + relative), vtest::TgaBytes(width, height, pixels));
    return "../Data/" + relative;
  }

  // Vertex and texture coordinate k of the first shape under the node.
  static NiTriBasedGeom* Shape(NiNode* node, uint32_t child = 0) {
    return node && child < node->GetArrayCount() ? static_cast<NiTriBasedGeom*>(node->GetAt(child)) : nullptr;
  }
  static NiPoint3 Vertex(NiNode* node, int k, uint32_t child = 0) {
    return Shape(node, child)->GetModelData()->GetVertices()[k];
  }
  static NiPoint2 UV(NiNode* node, int k, uint32_t child = 0) {
    return Shape(node, child)->GetModelData()->GetTextures()[k];
  }

  FakeWorld world_;
};

}  // namespace uitest
