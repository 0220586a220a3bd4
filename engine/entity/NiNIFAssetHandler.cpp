/*
 * Reads a NIF file through one stream and keeps its first object in the path table, from which
 * Retrieve hands out that root or a clone.
 */
#include "engine/entity/NiNIFAssetHandler.h"

#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiParamsNIF.h"

NiFixedString NiNIFAssetHandler::ASSET_TYPE;

NiNIFAssetHandler::NiNIFAssetHandler(bool alwaysClone)
    : NiTFileAssetHandler(NiParamsNIF::ms_kTypeRecord, alwaysClone) {}

bool NiNIFAssetHandler::Load(const char* path, NiEntityErrorInterface* errors) {
  m_stream.RemoveAllObjects();
  if (!m_stream.Load(path)) {
    if (errors) errors->ReportError("NIF file load failed.", path, NiFixedString(), NiFixedString());
    return false;
  }
  // The count is checked first, so an empty file gives a null root and the error below.
  NiAVObject* root = m_stream.GetObjectCount() ? NiDynamicCast<NiAVObject>(m_stream.GetObjectAt(0)) : nullptr;
  if (!root) {
    m_stream.RemoveAllObjects();
    if (errors) {
      errors->ReportError("Root object at index 0 in NIF file is not an NiAVObject.", path, NiFixedString(),
                          NiFixedString());
    }
    return false;
  }
  // The table must hold the root before the stream lets go of it, or the root could be destroyed.
  m_table.Store(path, root);
  m_stream.RemoveAllObjects();
  return true;
}

void NiNIFAssetHandler::Purge(NiExternalAssetParams* params, NiExternalAssetDispatcher*) {
  if (params && !CanHandle(params)) return;
  // At a count of 1 only the table still holds the root.
  m_table.Purge(m_alwaysClone, [](const NiPointer<NiAVObject>& root) { return root->GetRefCount() == 1; });
}

bool NiNIFAssetHandler::Retrieve(NiExternalAssetParams* params) {
  if (!CanHandle(params)) return false;
  auto* request = static_cast<NiParamsNIF*>(params);
  // Cleared first, so a failed call doesn't leave an earlier root in the request.
  request->SetSceneRoot(nullptr);
  Table::Entry* entry = FindLoaded(params);
  if (!entry) return false;
  NiAVObject* root = Table::Share(*entry, entry->value, m_alwaysClone, CloneOf);
  request->SetSceneRoot(root);
  return root != nullptr;
}
