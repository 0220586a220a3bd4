#include "client/ui/QdVendorBalloonMgr.h"

#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/IWorld.h"

QdVendorBalloonMgr& QdVendorBalloonMgr::Instance() {
  static QdVendorBalloonMgr s_kManager;
  return s_kManager;
}

void QdVendorBalloonMgr::Draw(QdRenderer* pkRenderer, float fFrameTime) {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (!pkWorld || OverlayServices().IsInQuestDialog() || pkWorld->IsGroundAttr(HIDING_GROUNDS)) return;
  QdNodeMgr::Draw(pkRenderer, fFrameTime);
}

bool QdVendorBalloonMgr::ProcessInput(const QdInput& kInput) {
  for (QdVendorBalloon* pkNode : Nodes())
    if (pkNode->ProcessInput(kInput)) return true;
  return false;
}
