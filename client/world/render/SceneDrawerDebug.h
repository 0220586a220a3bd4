#pragma once
// The drawer of mode 4: the scene drawer's passes with the engine's alpha
// accumulator and no render grouping; without a world it runs only the
// target and the post effects.
#include "client/world/render/CreateProxy.h"
#include "client/world/render/ScenePassDrawer.h"

namespace Lumvexa::Renderer {

class SceneDrawerDebug : public ScenePassDrawer, public Lumvexa::Tools::CreateProxy<SceneDrawerDebug, DrawBound> {
 public:
  SceneDrawerDebug();
  bool Prepare() override;
  const char* GetName() const override { return "SceneDrawerDebug"; }
};

}  // namespace Lumvexa::Renderer
