#pragma once
// The party leaders' title balloons of the program.
#include "client/ui/QdGroupBalloonMgr.h"
#include "client/ui/QdPartyBalloon.h"

class QdPartyBalloonMgr : public QdGroupBalloonMgr<QdPartyBalloon> {
 public:
  static QdPartyBalloonMgr& Instance();

  QdPartyBalloonMgr() : QdGroupBalloonMgr("QdPartyBalloon") {}
  void PrepareResources() override { QdPartyBalloon::PreloadImages(QdPartyBalloon::PARTY); }
};
