#include "client/ui/UIColor.h"

namespace {

float ColorByte(uint32_t uiValue, int iShift, float fDivisor) {
  return static_cast<float>((uiValue >> iShift) & 0xFF) / fDivisor;
}

uint32_t D3DColorByte(float fComponent) {
  if (!(fComponent > 0.0f)) return 0;  // NaN counts as 0
  if (fComponent > 1.0f) fComponent = 1.0f;
  return static_cast<uint32_t>(fComponent * 255.0f);
}

}  // namespace

NiColorA ColorFromArgb(uint32_t uiArgb) {
  return NiColorA(ColorByte(uiArgb, 16, 255.0f), ColorByte(uiArgb, 8, 255.0f), ColorByte(uiArgb, 0, 255.0f),
                  ColorByte(uiArgb, 24, 255.0f));
}

NiColorA ColorFromRgb(uint32_t uiRgb, float fAlpha) {
  return NiColorA(ColorByte(uiRgb, 16, 255.0f), ColorByte(uiRgb, 8, 255.0f), ColorByte(uiRgb, 0, 255.0f), fAlpha);
}

NiColorA TextColorFromArgb(uint32_t uiArgb) {
  return NiColorA(ColorByte(uiArgb, 16, 256.0f), ColorByte(uiArgb, 8, 256.0f), ColorByte(uiArgb, 0, 256.0f),
                  ColorByte(uiArgb, 24, 256.0f));
}

uint32_t D3DColorFrom(const NiColorA& kColor) {
  return (D3DColorByte(kColor.a) << 24) | (D3DColorByte(kColor.r) << 16) | (D3DColorByte(kColor.g) << 8) |
         D3DColorByte(kColor.b);
}
