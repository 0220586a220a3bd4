#pragma once
// Colour of four floats (r, g, b, a).
class NiColor;

class NiColorA {
 public:
  constexpr NiColorA() = default;
  constexpr NiColorA(float fR, float fG, float fB, float fA) : r(fR), g(fG), b(fB), a(fA) {}

  bool operator==(const NiColorA& kC) const { return r == kC.r && g == kC.g && b == kC.b && a == kC.a; }
  bool operator!=(const NiColorA& kC) const { return !(*this == kC); }

  // Every channel above 1 becomes 1.
  void ClampToOne();
  // When the largest of r, g, b exceeds 1, those three are scaled by its
  // inverse; alpha is clamped to 1.
  void ScaleToOne();

  // "name = (r,g,b,a)" with three decimals.
  char* GetDebugString(const char* pcName) const;

  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

 private:
  void SetRGB(const NiColor& kRGB);
};
