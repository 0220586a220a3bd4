#pragma once
// The client worker that fills the actor-manager pool's stocks ahead of
// use: it queues clone jobs and runs each with QdAMPool2::RunCloneJob.
#include <cstdint>

#include "client/actor/QdAMPool2.h"

class IAMCloneWorker {
 public:
  virtual ~IAMCloneWorker() = default;

  // Queues one clone job for the entry; false when refused (the worker
  // accepts no work).
  virtual bool DoCloneActor(QdAMPool2::AMInfo* entry, int32_t count, int32_t priority) = 0;
  // Returns once no queued clone job remains, each run or dropped.
  virtual void DrainCloneJobs() = 0;
};
