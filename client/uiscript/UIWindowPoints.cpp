/*
 * Converts layout points to the real screen size, measures distances, shifts inventory kinds and
 * grades ratios, with name lookups and the actor list passed on to the script services. The two
 * point functions read the current screen size on each call, so a result holds only until the
 * resolution changes.
 */
#include "client/uiscript/UIWindowPoints.h"

#include <cmath>

#include "base/util/Saturate.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "xui/base/CXUI_Globals.h"

// Keeps the distance to the right and bottom edges: at 1920 x 1080 a point moves by 896 and 312. A
// kept axis is left unchanged.
void ShiftByResolution(POINT2& point, bool keepX, bool keepY) {
  const POINT2 screen = XUI::Globals().screenSize;
  if (!keepX) point.x += screen.x - 1024;
  if (!keepY) point.y += screen.y - 768;
}

bool IsWideScreenRatio(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0) return false;
  uint32_t a = width > height ? width : height;
  uint32_t b = width > height ? height : width;
  // Euclid's algorithm; when b reaches 0, a holds the greatest common divisor. 1920 and 1080 give
  // 120, so the ratio is 16 / 9.
  while (b != 0) {
    const uint32_t rest = a % b;
    a = b;
    b = rest;
  }
  return static_cast<float>(width / a) / static_cast<float>(height / a) >= 1.6f;
}

// At 1920 x 1080 the point (100, 50) becomes (960 + 100 - 512, 540 + 50 - 384) = (548, 206).
POINT2& CenterRelativePoint(POINT2& out, const POINT2& point) {
  const POINT2 screen = XUI::Globals().screenSize;
  // Scripts give any offset: the sums are held to the int32 range.
  out = POINT2(Kt::SaturateToInt32(int64_t{screen.x / 2} + point.x - 512),
               Kt::SaturateToInt32(int64_t{screen.y / 2} + point.y - 384));
  return out;
}

int32_t PointDistance(const POINT3INT& a, const POINT3INT& b) {
  // Widened before subtracting, since the difference of two int32 values can exceed the int32
  // range.
  const float dx = static_cast<float>(static_cast<int64_t>(a.x) - b.x);
  const float dy = static_cast<float>(static_cast<int64_t>(a.y) - b.y);
  const float dz = static_cast<float>(static_cast<int64_t>(a.z) - b.z);
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Converting a float beyond the int32 range is undefined, so large distances are capped first;
  // others lose their fraction.
  return distance >= 2147483647.0f ? INT32_MAX : static_cast<int32_t>(distance);
}

bool GetPilotNameByGuid(const Kt::GUID& guid, std::wstring& name) { return UIScriptServices().PilotName(guid, name); }

bool GetPartyMemberName(const Kt::GUID& guid, std::wstring& name) {
  return UIScriptServices().PartyMemberName(guid, name);
}

// Kind 3 becomes 23, and FromGuildInvKind turns it back into 3.
void ToGuildInvKind(int32_t viewGroup, int32_t& kind) { kind = viewGroup + 20; }

void FromGuildInvKind(uint8_t& kind) { kind = static_cast<uint8_t>(kind - 20); }

// The value is tested first, so 0 of 0 gives 3. For example, 5 of 40 is 12.5 percent and gives 1.
int32_t GetRatioGrade(int32_t value, int32_t total) {
  if (value == 0) return 3;
  if (total == 0) return 0;
  const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(total);
  return percent < 10.0f ? 2 : percent < 20.0f ? 1 : 0;
}

void ShowWorldNpcList(XUI::CXUI_Wnd* window) {
  if (window != nullptr) UIScriptServices().ShowWorldNpcList(window);
}
