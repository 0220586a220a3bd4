#pragma once
// The personal shops' title balloons of the program: drawn while a world
// is loaded, no quest dialog holds the screen and the ground allows them;
// a click goes to the first balloon that takes it.
#include "client/actor/QdNodeMgr.h"
#include "client/app/QdInput.h"
#include "client/ui/QdVendorBalloon.h"

class QdRenderer;

class QdVendorBalloonMgr : public QdNodeMgr<QdVendorBalloon, QdRenderer, QdInput> {
 public:
  // Grounds with any of these attribute bits show no shop balloons.
  static constexpr uint32_t HIDING_GROUNDS = 0x0004800D;

  static QdVendorBalloonMgr& Instance();

  QdVendorBalloonMgr() : QdNodeMgr("QdVendorBalloon") {}
  void Draw(QdRenderer* pkRenderer, float fFrameTime) override;
  bool ProcessInput(const QdInput& kInput) override;
  void PrepareResources() override { QdPartyBalloon::PreloadImages(QdVendorBalloon::SHOP); }
};
