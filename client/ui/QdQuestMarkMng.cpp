#include "client/ui/QdQuestMarkMng.h"

#include "base/memory/TSingleton.h"

namespace {

// A longer limit for the shown half (3 seconds) never comes first: the
// period is crossed before it.
constexpr float kBlinkPeriod = 1.7f;

}  // namespace

QdQuestMarkMng& QdQuestMarkMng::Instance() { return Kt::TSingleton<QdQuestMarkMng>::Instance(); }

void QdQuestMarkMng::Draw(QdRenderer* pkRenderer, float fFrameTime) {
  m_fBlinkTime += fFrameTime;
  if (m_fBlinkTime > kBlinkPeriod) {
    m_bShown = !m_bShown;
    m_fBlinkTime = 0.0f;
  }
  if (m_bShown) QdNodeMgr::Draw(pkRenderer, fFrameTime);
}

void QdQuestMarkMng::DestroyLiveNode(IQuestMarkHelp*& pkNode) {
  QdQuestMarkHelp* pkHelp = nullptr;
  for (QdQuestMarkHelp* pkLive : Nodes()) {
    if (static_cast<IQuestMarkHelp*>(pkLive) == pkNode) pkHelp = pkLive;
  }
  if (pkHelp != nullptr) DestroyNode(pkHelp);
  pkNode = nullptr;
}
