/*
 * Draws an icon that flies along two Bezier curves, driven only by the time since Start. Each
 * VDisplay works out position and scale afresh from that time, so a dropped frame does not change
 * the path.
 */
#include "client/features/gamewindows/QdFormAnimatedMoveWnd.h"

#include <algorithm>

#include "client/world/actions/CurveFunctions.h"
#include "client/features/gamewindows/PlayerActorSound.h"
#include "client/script/RuntimeGlobals.h"

namespace {

const NiPoint3 kPopOut[4] = {NiPoint3(200, 110, 0), NiPoint3(200, 90, 0), NiPoint3(150, 1, 0), NiPoint3(130, 1, 0)};
const NiPoint3 kFallIn[4] = {NiPoint3(130, 1, 0), NiPoint3(200, 90, 0), NiPoint3(100, 1, 0), NiPoint3(50, 201, 0)};
constexpr float kPopTime = 0.25f;
constexpr float kWaitEnd = 0.48f;
constexpr float kFallTime = 0.18f;
constexpr float kBigScale = 3.0f;

}  // namespace

void QdFormAnimatedMoveWnd::Start() {
  m_bPlaySound = true;
  m_bAnimating = true;
  m_fStartTime = RuntimeGlobals::GetAccumTime();
}

bool QdFormAnimatedMoveWnd::VDisplay() {
  if (!m_bAnimating) return true;
  const float t = RuntimeGlobals::GetAccumTime() - m_fStartTime;
  if (Image() != 0) {
    NiPoint3 p = kFallIn[0];
    if (t < kPopTime) {
      p = BezierPoint(kPopOut[0], kPopOut[1], kPopOut[2], kPopOut[3], RuntimeGlobals::Bias(t / kPopTime, 0.48f));
      SetScale(t / kPopTime * kBigScale);
    } else if (t < kWaitEnd) {
      SetScale(kBigScale);
    } else {
      if (m_bPlaySound) {
        m_bPlaySound = false;
        PlaySoundAtPlayerActor("WoodenBox_Move");
      }
      // The fall starts at 0.25 + 0.48 = 0.73 s; from 0.48 s until then u is 0 and the icon rests
      // at full size. With 0.18 s of fall the flight ends at 0.91 s, which is kFlightTime, at
      // scale 3 - 0.18 / 0.48 * 3 = 1.875.
      const float u = std::max(0.0f, t - kPopTime - kWaitEnd);
      p = BezierPoint(kFallIn[0], kFallIn[1], kFallIn[2], kFallIn[3], RuntimeGlobals::Bias(u / kFallTime, 0.86f));
      SetScale(std::max(0.7f, kBigScale - u / kWaitEnd * kBigScale));
    }
    SetImgPos(POINT2(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)));
    DrawPlainImage(Image(), UVInfo(), DrawIndexSlot());
  }
  // Outside the image test, so a window without an image also finishes its flight.
  if (t > kFlightTime) m_bAnimating = false;
  return true;
}
