/*
 * Stands in for the world while frame drawers are tested, writing the passes and some of the
 * questions they put to it into one log owned by the test. Weather drawing is routed into the same
 * log through an object installed with the world, so its place between the other passes can be
 * checked.
 */
#include "client/world/render/tests/RecordingDrawWorld.h"

#include <memory>

#include "client/world/render/QdEnvironmentDrawing.h"
#include "engine/scene/NiCamera.h"

namespace rendertest {
namespace {

// The weather of the world's frames, logged with the world's passes.
class RecordingWeather : public QdEnvironmentDrawing::Elements {
 public:
  explicit RecordingWeather(RecordingDrawWorld& kWorld) : m_kWorld(kWorld) {}
  void Clear() override {}
  void DrawFirst(QdRenderer*, NiCamera* pkCamera, float) override { m_kWorld.LogPass("weather", pkCamera); }
  void DrawSecond(QdRenderer*, NiCamera* pkCamera, float) override { m_kWorld.LogPass("weather2", pkCamera); }

 private:
  RecordingDrawWorld& m_kWorld;
};

}  // namespace

const char* ContentName(QdDrawWorld::Content eContent) {
  // Indexed by the enumerator's value without a range check, so the names must keep the order of
  // Content.
  static const char* const akNames[] = {"boards", "gate",         "water",  "house",    "objects",
                                        "projectiles", "texts", "immediate", "damage", "projectiles2",
                                        "skills", "overlays",   "fx"};
  return akNames[eContent];
}

RecordingDrawWorld::RecordingDrawWorld(std::vector<std::string>& kLog) : m_kLog(kLog) {
  SetInstance(this);
  // The weather object refers back to this world, so the destructor has to take it out again.
  QdEnvironmentDrawing::Instance().SetElements(std::make_unique<RecordingWeather>(*this));
}

RecordingDrawWorld::~RecordingDrawWorld() { QdEnvironmentDrawing::Instance().SetElements(nullptr); }

void RecordingDrawWorld::DrawContent(Content eContent, QdRenderer*, NiCamera* pkCamera, float) {
  LogPass(ContentName(eContent), pkCamera);
  if (m_kOnContent) m_kOnContent(eContent);
}

void RecordingDrawWorld::LogPass(const char* pcPass, const NiCamera* pkCamera) {
  std::string kEntry = pcPass;
  if (m_bLogFar && pkCamera) kEntry += "@" + std::to_string(static_cast<int>(pkCamera->GetViewFrustum().m_fFar));
  m_kLog.push_back(kEntry);
}

// Without fog fDistance is left as the caller had it.
bool RecordingDrawWorld::GetFogFarDistance(float& fDistance) const {
  if (m_bFog) fDistance = m_fFogEnd;
  return m_bFog;
}

float RecordingDrawWorld::GetViewDistance(int32_t iLevel) const {
  // A level outside 0 to 2 reads the first distance.
  return m_afViewDistances[iLevel >= 0 && iLevel <= 2 ? iLevel : 0];
}

bool RecordingDrawWorld::IsDrawBG() {
  // The question itself is logged, which shows when it was asked.
  m_kLog.push_back("bg?");
  return m_bDrawBG;
}

}  // namespace rendertest
