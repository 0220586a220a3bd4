/*
 * Gives the NIF request its type record and a root lookup that writes null whenever it returns
 * false.
 */
#include "engine/entity/NiParamsNIF.h"

const NiTypeRecord NiParamsNIF::ms_kTypeRecord("NiParamsNIF", &NiExternalAssetParams::ms_kTypeRecord);

bool NiParamsNIF::GetSceneRoot(NiAVObject*& root) const {
  root = m_sceneRoot;
  return root != nullptr;
}
