#pragma once
// A request for the actor of a KFM file. The actor manager handed back is
// not held by the request: the handler's table keeps it until a purge, and
// the caller takes its own reference at once.
#include "engine/entity/NiExternalAssetParams.h"

class NiActorManager;

class NiParamsKFM : public NiExternalAssetParams {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  explicit NiParamsKFM(bool accumulateTransforms = false) : m_accumulateTransforms(accumulateTransforms) {}

  bool GetAccumulateTransforms() const { return m_accumulateTransforms; }
  void SetAccumulateTransforms(bool accumulate) { m_accumulateTransforms = accumulate; }
  NiActorManager* GetActorManager() const { return m_actorManager; }
  void SetActorManager(NiActorManager* manager) { m_actorManager = manager; }

 private:
  bool m_accumulateTransforms;
  NiActorManager* m_actorManager = nullptr;
};
