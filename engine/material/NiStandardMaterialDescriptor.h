#pragma once
// What makes one piece of geometry need its own standard-material shader, in
// four words: skinning, normals, vertex colours, fog, texture maps with the
// coordinate set each reads, lights and texture effects.
#include "engine/material/NiMaterialKey.h"

class NiDynamicEffect;

class NiStandardMaterialDescriptor : public NiMaterialKey {
 public:
  static constexpr Field SKINNING_MODE{0, 0, 2};
  static constexpr Field NORMAL_MODE{0, 2, 2};
  static constexpr Field SPECULAR_ON{0, 4, 1};
  static constexpr Field VERTEX_COLORS_PRESENT{0, 5, 1};
  static constexpr Field VERTEX_COLOR_SOURCE{0, 6, 2};
  static constexpr Field VERTEX_COLOR_LIGHTING{0, 8, 1};
  static constexpr Field APPLY_MODULATE{0, 9, 1};
  static constexpr Field FOG_MODE{0, 10, 2};
  static constexpr Field TEXCOORD_SET_COUNT{0, 12, 3};
  static constexpr Field PARALLAX_MAP{0, 15, 1};
  static constexpr Field BASE_MAP{0, 16, 1};
  static constexpr Field NORMAL_MAP{0, 17, 1};
  static constexpr Field NORMAL_MAP_KIND{0, 18, 2};
  static constexpr Field DARK_MAP{0, 20, 1};
  static constexpr Field DETAIL_MAP{0, 21, 1};
  static constexpr Field BUMP_MAP{0, 22, 1};
  static constexpr Field GLOSS_MAP{0, 23, 1};
  static constexpr Field GLOW_MAP{0, 24, 1};
  static constexpr Field ENVIRONMENT_MAP{0, 25, 3};
  // Shader maps 0-3; map 4 is SHADER_MAP4.
  static constexpr Field SHADER_MAPS{0, 28, 4};
  static constexpr Field SHADER_MAP4{1, 0, 1};
  static constexpr Field DECAL_MAP_COUNT{1, 1, 2};
  static constexpr Field PER_VERTEX_LIGHTING{1, 3, 1};
  static constexpr Field POINT_LIGHT_COUNT{1, 4, 4};
  static constexpr Field SPOT_LIGHT_COUNT{1, 8, 4};
  static constexpr Field DIRECTIONAL_LIGHT_COUNT{1, 12, 4};
  static constexpr Field LIGHT_SHADOW_FLAGS{1, 16, 8};
  static constexpr Field PROJECTED_LIGHT_COUNT{1, 24, 2};
  static constexpr Field PROJECTED_LIGHT_PERSPECTIVE{1, 26, 3};
  static constexpr Field PROJECTED_LIGHT_CLIPPED{1, 29, 3};
  static constexpr Field PROJECTED_SHADOW_COUNT{2, 0, 2};
  static constexpr Field PROJECTED_SHADOW_PERSPECTIVE{2, 2, 3};
  static constexpr Field PROJECTED_SHADOW_CLIPPED{2, 5, 3};

  static constexpr uint32_t MAX_LIGHTS = 8;
  static constexpr uint32_t MAP_USAGE_COUNT = 12;
  static constexpr uint32_t MAX_TEXCOORD_SETS = 7;

  // Texture map kinds, in the order maps take usage entries.
  enum MapKind : uint32_t {
    MAP_PARALLAX = 0,
    MAP_BASE = 1,
    MAP_NORMAL = 2,
    MAP_DARK = 3,
    MAP_DETAIL = 4,
    MAP_BUMP = 5,
    MAP_GLOSS = 6,
    MAP_GLOW = 7,
    MAP_SHADER0 = 8,
    MAP_DECAL0 = 13,
    MAP_KIND_COUNT = 16,
  };

  // Light types as the light fragment numbers them.
  enum ShaderLightType : uint32_t { SHADER_LIGHT_DIRECTIONAL = 0, SHADER_LIGHT_POINT = 1, SHADER_LIGHT_SPOT = 2 };

  NiStandardMaterialDescriptor();

  // Counts a spot, point or directional light; false for other lights and
  // when eight are counted already.
  bool AddLight(const NiDynamicEffect* pkLight);
  uint32_t GetLightCount() const;
  // Usage entry k: the coordinate set a present map reads and whether it has
  // a texture transform; entries from 12 on are neither kept nor read.
  void SetMapUsage(uint32_t uiEntry, uint32_t uiSet, bool bTransform);
  bool GetMapUsage(uint32_t uiEntry, uint32_t& uiSet, bool& bTransform) const;
  // Present maps, decals included.
  uint32_t CountMaps() const;
  // Whether a map of the kind is present (a decal: its number is below the count).
  bool HasMap(uint32_t uiKind) const;
  void SetProjectedLight(uint32_t uiIndex, bool bClipped, bool bPerspective);
  void SetProjectedShadow(uint32_t uiIndex, bool bClipped, bool bPerspective);
  // Projected light or shadow i: whether it is clipped, and its coordinate
  // mode, 2 world perspective or 1 world parallel. False for i past the
  // three, which have no bits.
  bool GetProjectedLight(uint32_t uiIndex, bool& bClipped, uint32_t& uiMode) const;
  bool GetProjectedShadow(uint32_t uiIndex, bool& bClipped, uint32_t& uiMode) const;

  // Light n's shadow flag, bit n of the flags; false when n is above the
  // light count or past the eight flags, whose field ends there.
  bool GetLightShadowFlag(uint32_t uiLight, bool& bFlag) const;
  // Lights past the eight flags are left alone.
  void SetLightShadowFlag(uint32_t uiLight, bool bOn);
  // Light n's shader light type, n compared with the counts: point while it
  // is not above the point count, spot while not above points and spots,
  // directional after; false when n is above the light count.
  bool GetLightKind(uint32_t uiLight, uint32_t& uiKind) const;

  // Made on each call: the string table lives only while the engine runs.
  static NiFixedString GetIdentifierText();
};
