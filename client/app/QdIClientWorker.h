#pragma once
// What runs a load job on a worker thread: the object that posted it.
struct tagWorkerJob;

class QdIClientWorker {
 public:
  virtual ~QdIClientWorker() = default;
  virtual bool DoWork(const tagWorkerJob& kJob) = 0;
};
