#pragma once
// The managers of the party and expedition title balloons: drawn while a
// world is loaded, no quest dialog holds the screen and the ground allows
// them; a click goes to the first balloon that takes it.
#include "client/actor/QdNodeMgr.h"
#include "client/app/QdInput.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/IWorld.h"

class QdRenderer;

template <class T>
class QdGroupBalloonMgr : public QdNodeMgr<T, QdRenderer, QdInput> {
  using Base = QdNodeMgr<T, QdRenderer, QdInput>;

 public:
  // Grounds with any of these attribute bits show no title balloons.
  static constexpr uint32_t HIDING_GROUNDS = 0x000C800D;

  explicit QdGroupBalloonMgr(const char* pcNodeClass) : Base(pcNodeClass) {}

  void Draw(QdRenderer* pkRenderer, float fFrameTime) override {
    IWorld* pkWorld = IWorld::GetCurrent();
    if (!pkWorld || OverlayServices().IsInQuestDialog() || pkWorld->IsGroundAttr(HIDING_GROUNDS)) return;
    Base::Draw(pkRenderer, fFrameTime);
  }
  bool ProcessInput(const QdInput& kInput) override {
    for (T* pkNode : Base::Nodes())
      if (pkNode->ProcessInput(kInput)) return true;
    return false;
  }
};
