#pragma once
// The key of one standard pixel program: the maps it samples with the
// texture-coordinate output each reads, per-pixel lights, texture effects,
// fog and which terms this pass adds.
#include "engine/material/NiMaterialKey.h"

class NiStandardPixelProgramDescriptor : public NiMaterialKey {
 public:
  static constexpr Field APPLY_MODULATE{0, 0, 1};
  static constexpr Field INPUT_WORLD_POSITION{0, 1, 1};
  static constexpr Field INPUT_WORLD_NORMAL{0, 2, 1};
  static constexpr Field INPUT_WORLD_NBT{0, 3, 1};
  static constexpr Field INPUT_WORLD_VIEW{0, 4, 1};
  static constexpr Field NORMAL_MAP_KIND{0, 5, 2};
  static constexpr Field PARALLAX_MAP{0, 7, 1};
  static constexpr Field BASE_MAP{0, 8, 1};
  static constexpr Field NORMAL_MAP{0, 9, 1};
  static constexpr Field DARK_MAP{0, 10, 1};
  static constexpr Field DETAIL_MAP{0, 11, 1};
  static constexpr Field BUMP_MAP{0, 12, 1};
  static constexpr Field GLOSS_MAP{0, 13, 1};
  static constexpr Field GLOW_MAP{0, 14, 1};
  static constexpr Field SHADER_MAPS{0, 15, 5};
  static constexpr Field DECAL_MAP_COUNT{0, 20, 2};
  static constexpr Field FOG_ON{0, 23, 1};
  static constexpr Field ENVIRONMENT_MAP{0, 24, 3};
  static constexpr Field PROJECTED_LIGHT_COUNT{0, 27, 2};
  static constexpr Field PROJECTED_LIGHT_PERSPECTIVE{0, 29, 3};
  static constexpr Field PROJECTED_LIGHT_CLIPPED{1, 0, 3};
  static constexpr Field PROJECTED_SHADOW_COUNT{1, 3, 2};
  static constexpr Field PROJECTED_SHADOW_PERSPECTIVE{1, 5, 3};
  static constexpr Field PROJECTED_SHADOW_CLIPPED{1, 8, 3};
  static constexpr Field PER_VERTEX_LIGHTING{1, 11, 1};
  static constexpr Field POINT_LIGHT_COUNT{2, 28, 4};
  static constexpr Field SPOT_LIGHT_COUNT{3, 0, 4};
  static constexpr Field DIRECTIONAL_LIGHT_COUNT{3, 4, 4};
  static constexpr Field LIGHT_SHADOW_FLAGS{3, 8, 8};
  static constexpr Field SPECULAR_ON{3, 16, 1};
  static constexpr Field VERTEX_COLOR_SOURCE{3, 17, 2};
  static constexpr Field VERTEX_COLOR_LIGHTING{3, 19, 1};
  static constexpr Field APPLY_AMBIENT{3, 21, 1};
  static constexpr Field BASE_MAP_ALPHA_ONLY{3, 22, 1};
  static constexpr Field APPLY_EMISSIVE{3, 23, 1};

  static constexpr uint32_t MAP_OUTPUT_COUNT = 12;

  NiStandardPixelProgramDescriptor();

  // The texture-coordinate output read by map usage entry k; -1 for k
  // from 12 on, which is not kept.
  void SetMapOutput(uint32_t uiEntry, uint32_t uiOutput);
  int32_t GetMapOutput(uint32_t uiEntry) const;
  // Whether a map of the kind (standard material map kinds) is in the pass.
  bool HasMap(uint32_t uiKind) const;
  void SetMap(uint32_t uiKind, bool bPresent);
  // Maps of the pass, decals included.
  uint32_t CountPassMaps() const;
  // Highest map output of the pass's maps + 1; 0 without maps.
  uint32_t CountTexCoordOutputsNeeded() const;
  // Place of a map of the kind among the pass's maps; -1 past the kinds.
  int32_t MapIndex(uint32_t uiKind) const;
  // The output the map of that kind reads.
  int32_t MapTexCoordSet(uint32_t uiKind) const;

  // Made on each call: the string table lives only while the engine runs.
  static NiFixedString GetIdentifierText();
};
