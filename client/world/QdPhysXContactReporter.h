#pragma once
// The contact callback of the world's physics scene: contacts of actor
// groups 2 and 3 are reported and nothing is done with them.
#include "platform/physics/NxUserReports.h"

class QdPhysXContactReporter : public NxUserContactReport {
 public:
  void onContactNotify(NxContactPair&, NxU32) override {}
};
