#pragma once
// How a world frame is drawn: one chain of drawers selected by a mode
// number, drawn once per frame. Every mode presents at once through the
// chain's flipper except mode 2, whose frames the present thread presents
// while the main thread updates the next one. Main thread only.
//
// | mode | chain (outermost first)                  |
// | 0    | flipper, overlay, legacy scene drawer     |
// | 1    | flipper, overlay, scene drawer            |
// | 2    | overlay, scene drawer; a separate flipper |
// | 3    | flipper, overlay, artificial drawer       |
// | 4    | flipper, overlay, debug scene drawer      |
#include <cstddef>
#include <cstdint>

#include "client/world/render/Singleton.h"

class NiDX9Renderer;
class NiEffectState;
class NiGeometry;
class NiPropertyState;
class NiRenderer;

namespace Lumvexa::Renderer {

class DrawBound;
struct DrawFrameInfo;

namespace Task {
class Flipper;
}

class DrawWorkflow : public Lumvexa::Tools::Singleton<DrawWorkflow> {
 public:
  explicit DrawWorkflow(NiDX9Renderer* pkRenderer) : m_pkRenderer(pkRenderer) {}
  ~DrawWorkflow() override { Release(); }

  static DrawWorkflow* Instance() { return GetInstance(); }

  void Release();
  // -1 while no chain is set.
  int32_t GetMode() const;
  // The same mode keeps the chain; a mode outside 0 to 4 leaves none.
  bool SetMode(int32_t iMode);
  // SetMode, then the chain's Prepare; false for -1.
  bool SetModeAndPrepare(int32_t iMode);
  bool Draw(float fFrameTime, const DrawFrameInfo& kInfo);

  // After a graphic option changed the world's textures or shading: every
  // geometry is grouped anew on the next frame.
  void RebuildRenderGrouping();
  // -1 asks for the geometry to be grouped anew, -100 never to group it;
  // -1 without a mode.
  int32_t SetRenderTag(NiGeometry* pkGeometry, int32_t iNumber);

  DrawBound* GetChain() const { return m_pkChain; }

  // Draws a group of members as one batch of the renderer with the given
  // states: triangle shapes and strips (of exactly those classes) go into
  // the batch, any other member draws itself at once.
  static void DrawGroupBatch(NiRenderer* pkRenderer, NiPropertyState* pkState, NiEffectState* pkEffects,
                             NiGeometry* const* apkMembers, size_t stCount);

 private:
  bool DrawChain(float fFrameTime, const DrawFrameInfo& kInfo);
  bool DrawThreaded(float fFrameTime, const DrawFrameInfo& kInfo);

  NiDX9Renderer* m_pkRenderer;
  DrawBound* m_pkChain = nullptr;
  Task::Flipper* m_pkPresentTask = nullptr;
};

}  // namespace Lumvexa::Renderer
