#pragma once
// Loads NIF scene files once per path and hands out their root objects, or
// clones of them while the loaded root is in use.
#include "engine/entity/NiTFileAssetHandler.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiNIFStream.h"

class NiNIFAssetHandler : public NiTFileAssetHandler<NiPointer<NiAVObject>, NiAVObject> {
 public:
  static NiFixedString ASSET_TYPE;

  explicit NiNIFAssetHandler(bool alwaysClone = false);

  void Purge(NiExternalAssetParams* params, NiExternalAssetDispatcher* store) override;
  bool Retrieve(NiExternalAssetParams* params) override;
  NiFixedString GetAssetType() override { return ASSET_TYPE; }

 protected:
  bool Load(const char* path, NiEntityErrorInterface* errors) override;

 private:
  // Reused for every load, emptied after each.
  NiNIFStream m_stream;
};
