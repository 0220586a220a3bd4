#pragma once
// The progress bar of an object being installed: a remaining-time bar in
// the look of the install gauge, standing 15 units higher.
#include "client/ui/QdAliveTimeGauge.h"

class QdInstallTimerGauge : public QdAliveTimeGauge {
 public:
  explicit QdInstallTimerGauge(float fSeconds) : QdAliveTimeGauge(fSeconds, 0, 15.0f, false) {}
};
