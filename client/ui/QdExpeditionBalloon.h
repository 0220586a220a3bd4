#pragma once
// An expedition leader's recruiting title: the party balloon with the
// expedition's images, places and client.
#include "client/ui/QdPartyBalloon.h"

class QdExpeditionBalloon : public QdPartyBalloon {
 public:
  static const Kind EXPEDITION;

  QdExpeditionBalloon() : QdPartyBalloon(EXPEDITION) {}
};
