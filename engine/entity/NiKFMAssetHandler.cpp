/*
 * Keeps actor managers in two tables, one per accumulation setting, keyed by KFM path. Register
 * only enters a path; Resolve and ResolveAll do the loading through Load, and Retrieve looks at
 * loaded entries without ever loading one. Load builds the actor straight from the KFM file when
 * it gets no store, and otherwise has the store's handlers supply the model and sequences. One
 * clone setting serves both tables.
 */
#include "engine/entity/NiKFMAssetHandler.h"

#include "engine/animation/NiKFMTool.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/entity/NiExternalAssetDispatcher.h"
#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiParamsKF.h"
#include "engine/entity/NiParamsKFM.h"
#include "engine/entity/NiParamsNIF.h"

NiFixedString NiKFMAssetHandler::ASSET_TYPE;

// A null request passes the kind check in UnregisterAll, so both tables are emptied.
NiKFMAssetHandler::~NiKFMAssetHandler() { UnregisterAll(nullptr, nullptr); }

bool NiKFMAssetHandler::CanHandle(NiExternalAssetParams* params) {
  return params && IsKindOf(*params, &NiParamsKFM::ms_kTypeRecord);
}

// Index 1 means accumulation on. Load picks its table from its own flag by the same mapping, and
// the two must agree or Retrieve would look in the wrong table.
NiKFMAssetHandler::Table& NiKFMAssetHandler::TableFor(NiExternalAssetParams* params) {
  return m_tables[static_cast<NiParamsKFM*>(params)->GetAccumulateTransforms() ? 1 : 0];
}

uint32_t NiKFMAssetHandler::GetAssetCount(NiExternalAssetParams* params) {
  return CanHandle(params) ? TableFor(params).GetCount() : 0;
}

bool NiKFMAssetHandler::Register(NiExternalAssetParams* params) {
  if (!CanHandle(params) || !params->GetAssetPath().Exists()) return false;
  TableFor(params).Register(params->GetAssetPath());
  return true;
}

// Works in two passes: the first loads every file, the second builds the actor and hands it the
// loaded assets.
bool NiKFMAssetHandler::CreateThroughStore(NiKFMTool* tool, const char* path, bool accumulate,
                                           NiExternalAssetDispatcher* store, NiPointer<NiActorManager>& manager) {
  manager = nullptr;
  NiParamsNIF model;
  model.SetAssetPath(tool->GetFullModelPath());
  bool ok = store->RegisterAndLoad(&model);
  const std::vector<uint32_t> ids = tool->GetSequenceIDs();
  for (uint32_t id : ids) {
    NiFixedString file = tool->GetFullKFFilename(id);
    if (!file.Exists()) continue;
    NiParamsKF animation;
    animation.SetAssetPath(file);
    // The call stands before "&& ok" so that it still runs after a failure. If the second of three
    // files fails, the third is loaded all the same and ok stays false.
    ok = store->RegisterAndLoad(&animation) && ok;
  }
  if (!ok) return false;

  // The false goes with the root and sequences being set below; the storeless route in Load passes
  // true and sets neither.
  NiPointer<NiActorManager> built = NiActorManager::Create(tool, path, accumulate, false);
  // True with a null manager lets Load report this failure, as no file handler has.
  if (!built) return true;
  NiAVObject* root = nullptr;
  if (!store->Retrieve(&model) || !model.GetSceneRoot(root) || !built->ChangeNIFRoot(root)) return false;
  for (uint32_t id : ids) {
    NiParamsKF animation;
    animation.SetAssetPath(tool->GetFullKFFilename(id));
    // The id names the sequence inside the actor, while this index picks its position in the KF
    // file, so ids that share a file are told apart here.
    animation.SetSequenceIndex(static_cast<uint32_t>(tool->GetSequence(id)->m_iAnimIndex));
    NiControllerSequence* sequence = nullptr;
    if (!store->Retrieve(&animation) || !animation.GetSequence(sequence) || !sequence ||
        !built->ChangeSequence(id, sequence))
      return false;
  }
  // Set only once everything is handed over, so a failure halfway never gives the caller a
  // half-filled actor.
  manager = built;
  return true;
}

bool NiKFMAssetHandler::Load(const char* path, bool accumulate, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) {
  Table& table = m_tables[accumulate ? 1 : 0];
  // A loaded path succeeds without reading the file again and keeps its actor.
  if (table.FindLoaded(path)) return true;
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  if (tool->LoadFile(path) != NiKFMTool::KFM_SUCCESS) {
    if (errors) errors->ReportError("KFM file load failed.", path, NiFixedString(), NiFixedString());
    return false;
  }
  NiPointer<NiActorManager> manager;
  if (!store)
    manager = NiActorManager::Create(tool, path, accumulate, true);
  else if (!CreateThroughStore(tool, path, accumulate, store, manager))
    return false;
  if (!manager) {
    if (errors) {
      errors->ReportError("The actor manager could not be created from the specified KFM file.", path,
                          NiFixedString(), NiFixedString());
    }
    return false;
  }
  table.Store(path, manager);
  return true;
}

bool NiKFMAssetHandler::Resolve(NiExternalAssetParams* params, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) {
  if (!CanHandle(params) || !params->GetAssetPath().Exists()) return false;
  return Load(params->GetAssetPath(), static_cast<NiParamsKFM*>(params)->GetAccumulateTransforms(), errors, store);
}

bool NiKFMAssetHandler::ResolveAll(NiExternalAssetParams* params, NiEntityErrorInterface* errors,
                                   NiExternalAssetDispatcher* store) {
  if (params && !CanHandle(params)) return false;
  bool ok = true;
  for (int accumulate = 0; accumulate < 2; ++accumulate) {
    // Load runs before "&& ok", so one bad path doesn't keep the others from loading.
    for (const std::string& path : m_tables[accumulate].UnloadedPaths())
      ok = Load(path.c_str(), accumulate == 1, errors, store) && ok;
  }
  return ok;
}

void NiKFMAssetHandler::Unregister(NiExternalAssetParams* params, void*) {
  if (CanHandle(params) && params->GetAssetPath().Exists()) TableFor(params).Remove(params->GetAssetPath());
}

// A KFM request clears both tables, whatever its path or accumulation setting.
void NiKFMAssetHandler::UnregisterAll(NiExternalAssetParams* params, void*) {
  if (params && !CanHandle(params)) return;
  for (Table& table : m_tables) table.RemoveAll();
}

void NiKFMAssetHandler::Purge(NiExternalAssetParams* params, NiExternalAssetDispatcher* store) {
  if (params && !CanHandle(params)) return;
  // A count of 1 means that the table's own pointer is the last one to the actor.
  for (Table& table : m_tables)
    table.Purge(m_alwaysClone, [](const NiPointer<NiActorManager>& manager) { return manager->GetRefCount() == 1; });
  if (!store) return;
  // These empty requests only select the handlers by their type. The actors must be dropped before
  // this, or the assets they hold would still count as in use.
  NiParamsNIF models;
  NiParamsKF animations;
  for (NiExternalAssetParams* request : {static_cast<NiExternalAssetParams*>(&models),
                                         static_cast<NiExternalAssetParams*>(&animations)}) {
    if (NiAssetHandler* handler = store->FindHandler(request)) handler->Purge(request, store);
  }
}

// Refused as soon as either table has an entry, so entries are never shared under two different
// settings.
bool NiKFMAssetHandler::SetAlwaysClone(bool alwaysClone, NiExternalAssetParams*) {
  if (!m_tables[0].IsEmpty() || !m_tables[1].IsEmpty()) return false;
  m_alwaysClone = alwaysClone;
  return true;
}

bool NiKFMAssetHandler::Retrieve(NiExternalAssetParams* params) {
  if (!CanHandle(params) || !params->GetAssetPath().Exists()) return false;
  auto* request = static_cast<NiParamsKFM*>(params);
  Table::Entry* entry = TableFor(params).FindLoaded(params->GetAssetPath());
  if (!entry) return false;
  NiActorManager* manager =
      Table::Share(*entry, entry->value, m_alwaysClone, [](NiActorManager* loaded) { return loaded->Clone(); });
  // A null result is stored too and makes the call fail; the earlier exits leave the request's
  // manager as it was.
  request->SetActorManager(manager);
  return manager != nullptr;
}
