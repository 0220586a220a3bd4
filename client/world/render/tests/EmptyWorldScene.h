#pragma once
// A world scene that draws and updates nothing, for tests that only need a
// loaded world in the render manager's scene list.
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdRenderWorld.h"

namespace rendertest {

class EmptyWorldScene : public QdIScene, public QdRenderWorld {
 public:
  EmptyWorldScene() : QdIScene(10, 0) {}
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  bool Update(float, float) override { return true; }
  void Draw(QdRenderer*, float) override {}
  bool ProcessInput(QdInput*) override { return false; }
  QdIScene& GetScene() override { return *this; }
  bool IsReady() const override { return true; }
  bool IsWorldMapShown() const override { return false; }
  void ApplyGraphicOption(GraphicOption) override {}
};

}  // namespace rendertest
