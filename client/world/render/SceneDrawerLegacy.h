#pragma once
// The drawer of mode 0: the classic path, culled by its own process without
// occlusion, opaque map geometry merged by the batch renderer and the rest
// sorted by the client's alpha accumulator. While it lives its batch
// renderer is the program's.
#include <memory>

#include "client/world/render/CreateProxy.h"
#include "client/world/render/ScenePassDrawer.h"

class QdBatchRender;

namespace Lumvexa::Renderer {

class SceneDrawerLegacy : public ScenePassDrawer, public Lumvexa::Tools::CreateProxy<SceneDrawerLegacy, DrawBound> {
 public:
  SceneDrawerLegacy();
  ~SceneDrawerLegacy() override;

  // Null while no legacy drawer exists.
  static QdBatchRender* GetBatchRender() { return ms_pkBatchRender; }
  // The configuration's batch rendering switch, on by default.
  static void SetUseBatchRender(bool bUse) { ms_bUseBatchRender = bUse; }
  static bool GetUseBatchRender() { return ms_bUseBatchRender; }

  // Collects the map roots into the batches; false without a world.
  bool Prepare() override;
  const char* GetName() const override { return "SceneDrawerLegacy"; }

 protected:
  void DrawWorldGeometry(QdDrawWorld& kWorld, float fWorldTime) override;
  void BeginObjectPass() override;
  void EndObjectPass(float fWorldTime) override;

 private:
  void DrawBatched(NiVisibleArray& kVisible, float fWorldTime);

  static inline QdBatchRender* ms_pkBatchRender = nullptr;
  static inline bool ms_bUseBatchRender = true;
  std::unique_ptr<QdBatchRender> m_pkBatchRender;
};

}  // namespace Lumvexa::Renderer
