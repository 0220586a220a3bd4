#pragma once
// One drawer of a frame chain: a scene drawer at the bottom, task drawers
// around it that add work after it.
#include <cstdint>

class NiAccumulator;

namespace Lumvexa::Renderer {

struct DrawFrameInfo;

class DrawBound {
 public:
  virtual ~DrawBound() = default;
  // Binds the drawer to the (new) world after its chain was selected.
  virtual bool Prepare() = 0;
  virtual bool Draw(float fFrameTime, const DrawFrameInfo& kInfo) = 0;
  // The accumulator the chain sorts and draws with.
  virtual NiAccumulator* GetAccumulator() = 0;
  virtual const char* GetName() const = 0;
  virtual int32_t GetMode() const = 0;
};

}  // namespace Lumvexa::Renderer
