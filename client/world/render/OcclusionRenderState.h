#pragma once
// The device states of the occlusion passes: 1 normal drawing, 2 the
// occluders laying depth without colour, 3 the queries testing depth
// without writing anything. Values go through the renderer's state cache.
#include <cstdint>

namespace Lumvexa::Renderer::OCuller::HW {

class OcclusionRenderState {
 public:
  enum Mode : int32_t { NORMAL = 1, OCCLUDERS = 2, QUERIES = 3 };

  // The current mode again sends nothing; false without a Direct3D 9
  // renderer and its state cache.
  bool SetMode(int32_t iMode);
  int32_t GetMode() const { return m_iMode; }

 private:
  int32_t m_iMode = 0;
};

}  // namespace Lumvexa::Renderer::OCuller::HW
