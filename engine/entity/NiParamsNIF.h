#pragma once
// A request for a NIF scene file; a retrieval puts the file's root object,
// or a clone of it, into the request.
#include "engine/entity/NiExternalAssetParams.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"

class NiParamsNIF : public NiExternalAssetParams {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  // False while no root is held.
  bool GetSceneRoot(NiAVObject*& root) const;
  void SetSceneRoot(NiAVObject* root) { m_sceneRoot = root; }

 private:
  NiPointer<NiAVObject> m_sceneRoot;
};
