/*
 * Binds the shared group balloon manager to the expedition balloon type and has it preload the
 * images of that balloon's table.
 */
#pragma once
// The expedition leaders' title balloons of the program.
#include "client/ui/QdExpeditionBalloon.h"
#include "client/ui/QdGroupBalloonMgr.h"

class QdExpeditionBalloonMgr : public QdGroupBalloonMgr<QdExpeditionBalloon> {
 public:
  static QdExpeditionBalloonMgr& Instance();

  QdExpeditionBalloonMgr() : QdGroupBalloonMgr("QdExpeditionBalloon") {}
  void PrepareResources() override { QdPartyBalloon::PreloadImages(QdExpeditionBalloon::EXPEDITION); }
};
