#include "client/world/render/tests/RecordingDrawWorld.h"

#include "engine/scene/NiCamera.h"

namespace rendertest {

const char* ContentName(QdDrawWorld::Content eContent) {
  static const char* const akNames[] = {"boards",  "gate",   "water",        "house",    "objects", "projectiles",
                                        "weather", "texts",  "immediate",    "damage",   "projectiles2",
                                        "weather2", "skills", "overlays", "fx"};
  return akNames[eContent];
}

RecordingDrawWorld::RecordingDrawWorld(std::vector<std::string>& kLog) : m_kLog(kLog) { SetInstance(this); }

RecordingDrawWorld::~RecordingDrawWorld() = default;

void RecordingDrawWorld::DrawContent(Content eContent, QdRenderer*, NiCamera* pkCamera, float) {
  std::string kEntry = ContentName(eContent);
  if (m_bLogFar && pkCamera) kEntry += "@" + std::to_string(static_cast<int>(pkCamera->GetViewFrustum().m_fFar));
  m_kLog.push_back(kEntry);
  if (m_kOnContent) m_kOnContent(eContent);
}

bool RecordingDrawWorld::GetFogFarDistance(float& fDistance) const {
  if (m_bFog) fDistance = m_fFogEnd;
  return m_bFog;
}

float RecordingDrawWorld::GetViewDistance(int32_t iLevel) const {
  return m_afViewDistances[iLevel >= 0 && iLevel <= 2 ? iLevel : 0];
}

bool RecordingDrawWorld::ScriptDrawBG() {
  m_kLog.push_back("bg?");
  return m_bDrawBG;
}

}  // namespace rendertest
