/*
 * Loads all sequences of a KF file into a table under the file's path, then serves single ones by
 * index to NiParamsKF requests. Load has to succeed for a path before Retrieve can find it.
 */
#include "engine/entity/NiKFAssetHandler.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiParamsKF.h"

NiFixedString NiKFAssetHandler::ASSET_TYPE;

NiKFAssetHandler::NiKFAssetHandler(bool alwaysClone) : NiTFileAssetHandler(NiParamsKF::ms_kTypeRecord, alwaysClone) {}

bool NiKFAssetHandler::Load(const char* path, NiEntityErrorInterface* errors) {
  std::vector<NiPointer<NiControllerSequence>> sequences;
  if (!NiControllerSequence::LoadAllFromKF(path, sequences)) {
    if (errors) errors->ReportError("KF file load failed.", path, NiFixedString(), NiFixedString());
    return false;
  }
  m_table.Store(path, sequences);
  return true;
}

void NiKFAssetHandler::Purge(NiExternalAssetParams* params, NiExternalAssetDispatcher*) {
  // Null params pass, so a purge can be asked for without naming a request.
  if (params && !CanHandle(params)) return;
  m_table.Purge(m_alwaysClone, [](const std::vector<NiPointer<NiControllerSequence>>& sequences) {
    // A count of 1 is the table's own reference; one sequence held elsewhere makes the answer
    // false for the whole file.
    for (const NiPointer<NiControllerSequence>& sequence : sequences)
      if (sequence && sequence->GetRefCount() != 1) return false;
    return true;
  });
}

bool NiKFAssetHandler::Retrieve(NiExternalAssetParams* params) {
  if (!CanHandle(params)) return false;
  auto* request = static_cast<NiParamsKF*>(params);
  Table::Entry* entry = FindLoaded(params);
  // With three sequences loaded, indexes 0 to 2 are accepted.
  if (!entry || request->GetSequenceIndex() >= entry->value.size()) return false;
  NiControllerSequence* candidate = entry->value[request->GetSequenceIndex()];
  if (!candidate) return false;
  NiControllerSequence* sequence = Table::Share(*entry, candidate, m_alwaysClone, CloneOf);
  request->SetSequence(sequence);
  return sequence != nullptr;
}
