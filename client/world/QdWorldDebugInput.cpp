// Developer keys for tuning a map while it runs: the run mode and the
// distance triples on the numeric keypad. Players never reach them: they
// act only while the configuration's debug switch is on.
#include <algorithm>

#include "base/util/ClockService.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"

namespace {

constexpr int32_t kKeyPadEnter = 106;
constexpr int32_t kLeftShift = 42;
constexpr int32_t kRightShift = 54;
constexpr float kFirstStep = 5.0f;
constexpr float kStepRate = 20.0f;
constexpr uint32_t kHoldDelay = 200;  // ms before a held key repeats

// Keypad 1..9 by the value each tunes: level of detail, view, quality.
constexpr int32_t kDistanceKeys[9] = {79, 80, 81, 71, 72, 73, 75, 76, 77};

}  // namespace

void QdWorld::UpdateDebugInput() {
  QdWorldServices& kServices = QdWorldServices::Get();
  if (!kServices.IsDebugEnabled()) return;
  if (kServices.IsKeyPressed(kKeyPadEnter)) m_iRunMode = (m_iRunMode + 1) % 4;
  if (!m_bUseLODAdjust || m_bUseFogAdjust) return;
  const bool bShift = kServices.IsKeyDown(kLeftShift) || kServices.IsKeyDown(kRightShift);
  const uint32_t uiNow = Kt::ClockService::Current().Tick();
  float* apfValues[9] = {&m_afLODDistance[0],     &m_afLODDistance[1],     &m_afLODDistance[2],
                         &m_afViewDistance[0],    &m_afViewDistance[1],    &m_afViewDistance[2],
                         &m_afQualityDistance[0], &m_afQualityDistance[1], &m_afQualityDistance[2]};
  for (int32_t i = 0; i < 9; ++i) {
    if (!kServices.IsKeyDown(kDistanceKeys[i])) continue;
    float fStep = 0.0f;
    if (kServices.IsKeyPressed(kDistanceKeys[i])) {
      m_auiKeyHoldStart[i] = uiNow;
      fStep = kFirstStep;
    } else if (uiNow - m_auiKeyHoldStart[i] > kHoldDelay) {
      const float fSeconds = static_cast<float>((uiNow - m_auiKeyHoldStart[i]) / 1000);
      fStep = kStepRate * std::min(fSeconds, 1.0f);
    }
    *apfValues[i] += bShift ? -fStep : fStep;
  }
}
