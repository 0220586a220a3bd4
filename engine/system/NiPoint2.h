#pragma once
// Two-float point.
class NiBinaryStream;

class NiPoint2 {
 public:
  constexpr NiPoint2() = default;
  constexpr NiPoint2(float fX, float fY) : x(fX), y(fY) {}

  bool operator==(const NiPoint2& kP) const { return x == kP.x && y == kP.y; }
  bool operator!=(const NiPoint2& kP) const { return !(*this == kP); }

  // x, then y; false when the stream moved fewer than 8 bytes.
  bool LoadFromStream(NiBinaryStream& kStream);
  bool SaveToStream(NiBinaryStream& kStream) const;

  // "name = (x,y)"
  char* GetDebugString(const char* pcName) const;

  float x = 0.0f;
  float y = 0.0f;
};
