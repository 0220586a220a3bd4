#pragma once
// The key of one standard vertex program: transforms, the values it writes
// for the pixel program, per-vertex lights and the texture-coordinate
// outputs with the set and transform each carries.
#include "engine/material/NiMaterialKey.h"

class NiStandardVertexProgramDescriptor : public NiMaterialKey {
 public:
  static constexpr Field SKINNING_MODE{0, 0, 2};
  static constexpr Field OUTPUT_WORLD_POSITION{0, 2, 1};
  static constexpr Field OUTPUT_WORLD_NORMAL{0, 3, 1};
  static constexpr Field OUTPUT_WORLD_VIEW{0, 4, 1};
  static constexpr Field OUTPUT_TANGENT_VIEW{0, 5, 1};
  static constexpr Field NORMAL_MODE{0, 6, 2};
  static constexpr Field VERTEX_SPECULAR{0, 8, 1};
  static constexpr Field FOG_MODE{0, 9, 2};
  static constexpr Field ENVIRONMENT_MAP{0, 11, 3};
  static constexpr Field PROJECTED_LIGHT_COUNT{0, 14, 2};
  static constexpr Field PROJECTED_LIGHT_PERSPECTIVE{0, 16, 3};
  static constexpr Field PROJECTED_SHADOW_COUNT{0, 19, 2};
  static constexpr Field PROJECTED_SHADOW_PERSPECTIVE{0, 21, 3};
  static constexpr Field TEXCOORD_OUTPUT_COUNT{0, 24, 4};
  static constexpr Field POINT_LIGHT_COUNT{2, 12, 4};
  static constexpr Field SPOT_LIGHT_COUNT{2, 16, 4};
  static constexpr Field DIRECTIONAL_LIGHT_COUNT{2, 20, 4};
  static constexpr Field VERTEX_COLORS_PRESENT{2, 24, 1};
  static constexpr Field SHADE_IN_VERTEX_PROGRAM{2, 25, 1};
  static constexpr Field VERTEX_COLOR_SOURCE{2, 26, 2};
  static constexpr Field VERTEX_COLOR_LIGHTING{2, 28, 1};
  static constexpr Field APPLY_MODULATE{2, 30, 1};

  static constexpr uint32_t OUTPUT_SLOT_COUNT = 12;

  NiStandardVertexProgramDescriptor();

  // Output slot j: the coordinate set and whether the map's transform
  // applies; slots from 12 on are neither kept nor read.
  void SetOutputSlot(uint32_t uiSlot, uint32_t uiSet, bool bTransform);
  bool GetOutputSlot(uint32_t uiSlot, uint32_t& uiSet, bool& bTransform) const;

  // Made on each call: the string table lives only while the engine runs.
  static NiFixedString GetIdentifierText();
};
