/*
 * Draws a badge that flies in along a curve, rests at full size, shrinks and vanishes. Start
 * stamps the clock and arms the sound; VDisplay then derives phase, scale and position from the
 * time elapsed since that stamp, so a skipped frame does not slow the flight. The add type has to
 * be 1 or 2 by then, since VDisplay leaves early otherwise.
 */
#include "client/features/gamewindows/QdMissionFormAnimatedMoveWnd.h"

#include "client/world/actions/CurveFunctions.h"
#include "client/features/gamewindows/PlayerActorSound.h"
#include "client/script/RuntimeGlobals.h"

namespace {

struct SBadgePath {
  NiPoint3 akIn[4];
  NiPoint3 kRest;
};

// By add type 1 (sense) and 2 (ability).
const SBadgePath kBadgePaths[2] = {
    {{NiPoint3(220, -5, 0), NiPoint3(180, 0, 0), NiPoint3(140, 0, 0), NiPoint3(110, 0, 0)}, NiPoint3(90, 20, 0)},
    {{NiPoint3(220, 10, 0), NiPoint3(180, 15, 0), NiPoint3(140, 15, 0), NiPoint3(110, 15, 0)}, NiPoint3(90, 20, 0)}};
// Phase ends, each counted from Start and not from the phase before: the rest lasts 0.23 and the
// shrunken phase 0.06.
constexpr float kBadgeInTime = 0.25f;
constexpr float kBadgeRestEnd = 0.48f;
constexpr float kBadgeShrinkEnd = 0.54f;

}  // namespace

void QdMissionFormAnimatedMoveWnd::Start() {
  m_bPlaySound = true;
  m_bAnimating = true;
  m_fStartTime = RuntimeGlobals::GetAccumTime();
}

bool QdMissionFormAnimatedMoveWnd::VDisplay() {
  if (m_iAddType != 1 && m_iAddType != 2) return true;
  if (!m_bAnimating) return true;
  const float t = RuntimeGlobals::GetAccumTime() - m_fStartTime;
  if (Image() != 0) {
    const SBadgePath& kPath = kBadgePaths[m_iAddType - 1];
    if (t < kBadgeInTime) {
      const NiPoint3 p = BezierPoint(kPath.akIn[0], kPath.akIn[1], kPath.akIn[2], kPath.akIn[3],
                                     RuntimeGlobals::Bias(t / kBadgeInTime, 0.48f));
      SetScale(0.4f);
      SetImgPos(POINT2(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)));
      if (m_bPlaySound) {
        m_bPlaySound = false;
        PlaySoundAtPlayerActor("Mission_RankUI");
      }
    } else if (t < kBadgeRestEnd) {
      m_bPlaySound = true;
      SetImgPos(POINT2(static_cast<int32_t>(kPath.kRest.x), static_cast<int32_t>(kPath.kRest.y)));
      SetScale(1.0f);
    } else if (t < kBadgeShrinkEnd) {
      SetScale(0.5f);
      SetImgPos(POINT2(101, 31));
    } else {
      // From 0.54 until kFlightTime the badge is still drawn, at scale zero, and IsAnimating stays
      // true.
      SetScale(0.0f);
    }
    DrawPlainImage(Image(), UVInfo(), DrawIndexSlot());
  }
  if (t > kFlightTime) m_bAnimating = false;
  return true;
}
