#pragma once
// The drawer of mode 3: only what moves in the world (objects, projectiles,
// weather, texts, effects) on a target cleared in colour, stencil and
// depth; the map and the focus filter are left out.
#include "client/world/render/CreateProxy.h"
#include "client/world/render/ScenePassDrawer.h"

namespace Lumvexa::Renderer {

class ArtificialDrawer : public ScenePassDrawer, public Lumvexa::Tools::CreateProxy<ArtificialDrawer, DrawBound> {
 public:
  ArtificialDrawer();
  // True with or without a world.
  bool Prepare() override;
  const char* GetName() const override { return "ArtificialDrawer"; }
};

}  // namespace Lumvexa::Renderer
