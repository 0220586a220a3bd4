#pragma once
// Colour of three floats (r, g, b).
class NiColor {
 public:
  constexpr NiColor() = default;
  constexpr NiColor(float fR, float fG, float fB) : r(fR), g(fG), b(fB) {}

  bool operator==(const NiColor& kC) const { return r == kC.r && g == kC.g && b == kC.b; }
  bool operator!=(const NiColor& kC) const { return !(*this == kC); }

  // Every channel above 1 becomes 1.
  void ClampToOne();
  // When the largest channel exceeds 1, all are scaled by its inverse.
  void ScaleToOne();

  // "name = (r,g,b)" with three decimals.
  char* GetDebugString(const char* pcName) const;

  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
};
