#pragma once
// The texture stages of the fixed-function pipeline as GL texture-combine
// units: the operations SELECTARG1/2, MODULATE/2X/4X, ADD, ADDSIGNED/2X,
// SUBTRACT, BLENDDIFFUSEALPHA, BLENDTEXTUREALPHA, BLENDFACTORALPHA,
// BLENDCURRENTALPHA and DISABLE on the arguments DIFFUSE, CURRENT, TEXTURE
// and TFACTOR with their complement and alpha-replicate modifiers, colour
// and alpha separately. Anything else is refused. A stage without a
// texture that selects the texture passes the current value on.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9Types.h"

struct D3D9DeviceState;

class D3D9GLStages {
 public:
  // Texture-environment parameters of one unit, in the order they are set.
  using Setup = std::vector<std::pair<uint32_t, int32_t>>;

  // Sets the units of the stages up to the first disabled one, their count
  // in uiStages, and disables the units after them. The reason when a stage
  // asks for what is not drawn.
  const char* Set(const D3D9DeviceState& kState, uint32_t& uiStages);

 private:
  // What a unit was last given: the driver finishes its queued draws when a
  // unit's environment is set, even to what it holds, or another unit is
  // made active, so units are touched only where they change.
  struct Unit {
    bool bKnown = false;
    Setup kSetup;
    D3DCOLOR uiFactor = 0;
  };

  void Apply(uint32_t uiUnit, const Setup& kSetup, D3DCOLOR uiFactor);

  Unit m_akUnits[8];
  uint32_t m_uiEnabled = 8;  // all may be, until the first draw says
};
