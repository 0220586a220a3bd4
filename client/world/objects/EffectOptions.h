#pragma once
// How a new effect instance departs from its definition. The mask names the
// settings that apply; every other one keeps the definition's value.
#include <cstdint>

struct EffectOptions {
  // The effect instance's mask bits: the scale alone, or every setting.
  static constexpr uint32_t SCALE = 0x01;
  static constexpr uint32_t ALL = 0xFF;

  uint32_t uiMask = SCALE;
  float fScale = 1.0f;
  int32_t iLoop = 0;
  int32_t iZTest = 1;
  // Carried along; no bit reads it.
  int32_t iSpare = 0;
  int32_t iAutoGround = 0;
  bool bUseAppAccumTime = false;
  bool bNoFollowParentRotation = false;

  // Only the scale differs from the definition.
  static EffectOptions Scaled(float fScale) {
    EffectOptions kOptions;
    kOptions.fScale = fScale;
    return kOptions;
  }
  // The definition unchanged.
  static EffectOptions Unchanged() {
    EffectOptions kOptions;
    kOptions.uiMask = 0;
    return kOptions;
  }
};
