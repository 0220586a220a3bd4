#pragma once
// The drawer of the normal game (modes 1 and 2): the world grouped by
// render state in a group accumulator.
#include "client/world/render/CreateProxy.h"
#include "client/world/render/ScenePassDrawer.h"

namespace Lumvexa::Renderer {

class SceneDrawer : public ScenePassDrawer, public Lumvexa::Tools::CreateProxy<SceneDrawer, DrawBound> {
 public:
  SceneDrawer();
  // Tags the world's map roots into render groups; false without a world.
  bool Prepare() override;
  const char* GetName() const override { return "SceneDrawer"; }
};

}  // namespace Lumvexa::Renderer
