#pragma once
// Loads the actor of a KFM file once per path and accumulation setting and
// hands it out, or a clone of it while the loaded actor is in use. Through a
// store the actor's model and KF files are shared with every other user of
// the same files.
#include "engine/animation/NiActorManager.h"
#include "engine/entity/NiAssetHandler.h"
#include "engine/entity/NiAssetTable.h"

class NiParamsKFM;

class NiKFMAssetHandler : public NiAssetHandler {
 public:
  static NiFixedString ASSET_TYPE;

  explicit NiKFMAssetHandler(bool alwaysClone = false) : m_alwaysClone(alwaysClone) {}
  ~NiKFMAssetHandler() override;

  bool CanHandle(NiExternalAssetParams* params) override;
  // The paths of the request's accumulation setting.
  uint32_t GetAssetCount(NiExternalAssetParams* params) override;
  bool Register(NiExternalAssetParams* params) override;
  bool ResolveAll(NiExternalAssetParams* params, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) override;
  bool Resolve(NiExternalAssetParams* params, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) override;
  void Unregister(NiExternalAssetParams* params, void*) override;
  void UnregisterAll(NiExternalAssetParams* params, void*) override;
  // Then the store's NIF and KF handlers, so files only the dropped actors
  // used go too.
  void Purge(NiExternalAssetParams* params, NiExternalAssetDispatcher* store) override;
  bool GetAlwaysClone(NiExternalAssetParams*) override { return m_alwaysClone; }
  bool SetAlwaysClone(bool alwaysClone, NiExternalAssetParams*) override;
  bool Retrieve(NiExternalAssetParams* params) override;
  NiFixedString GetAssetType() override { return ASSET_TYPE; }

 private:
  using Table = NiAssetTable<NiPointer<NiActorManager>, NiActorManager>;

  // The table of the accumulation setting; the request must be a KFM one.
  Table& TableFor(NiExternalAssetParams* params);
  bool Load(const char* path, bool accumulate, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store);
  // The model and sequences through the store. False, with the manager
  // null, when a file failed to load (it reported itself) or a shared asset
  // could not be handed over; true with a null manager when none was made.
  static bool CreateThroughStore(NiKFMTool* tool, const char* path, bool accumulate, NiExternalAssetDispatcher* store,
                                 NiPointer<NiActorManager>& manager);

  // Accumulation off, then on.
  Table m_tables[2];
  bool m_alwaysClone;
};
