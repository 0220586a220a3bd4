#pragma once
// One Direct3D occlusion query of a registered geometry. A result read with
// waiting does not wait for ever: after a bounded number of "not yet"
// answers, or on a failure, the geometry counts as visible.
#include <cstdint>

class IDirect3DQuery9;

namespace Lumvexa::Renderer::OCuller::HW {

class OcclusionQueryD3D {
 public:
  // Reads of an unfinished result before it counts as visible.
  static constexpr uint32_t WAIT_LIMIT = 10000;
  // The pixel count given when the query cannot say.
  static constexpr uint32_t UNKNOWN_PIXELS = 0xFFFFFFFFu;

  OcclusionQueryD3D() { Create(); }
  ~OcclusionQueryD3D() { Release(); }
  OcclusionQueryD3D(const OcclusionQueryD3D&) = delete;
  OcclusionQueryD3D& operator=(const OcclusionQueryD3D&) = delete;

  // From the current Direct3D 9 renderer's device; false without one.
  bool Create();
  bool IsCreated() const { return m_bCreated; }
  void Begin();
  void End();
  // A lost device counts as one pixel.
  void GetResult(bool bWait, uint32_t& uiPixels, bool& bAvailable);
  void Release();
  // After a device reset.
  void Restore();

 private:
  bool m_bCreated = false;
  IDirect3DQuery9* m_pkQuery = nullptr;
};

}  // namespace Lumvexa::Renderer::OCuller::HW
