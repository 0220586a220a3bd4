#pragma once
// Loads every animation sequence of a KF file once per path and hands out
// one sequence by its position in the file, or a clone of it while the
// loaded sequence is in use.
#include <vector>

#include "engine/animation/NiControllerSequence.h"
#include "engine/entity/NiTFileAssetHandler.h"

class NiKFAssetHandler
    : public NiTFileAssetHandler<std::vector<NiPointer<NiControllerSequence>>, NiControllerSequence> {
 public:
  static NiFixedString ASSET_TYPE;

  explicit NiKFAssetHandler(bool alwaysClone = false);

  void Purge(NiExternalAssetParams* params, NiExternalAssetDispatcher* store) override;
  bool Retrieve(NiExternalAssetParams* params) override;
  NiFixedString GetAssetType() override { return ASSET_TYPE; }

 protected:
  bool Load(const char* path, NiEntityErrorInterface* errors) override;
};
