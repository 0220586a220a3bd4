/*
 * Checks an asset path before storing it; a refused path returns false and leaves the previous one
 * in place.
 */
#include "engine/entity/NiExternalAssetParams.h"

#include "engine/system/NiPath.h"

const NiTypeRecord NiExternalAssetParams::ms_kTypeRecord("NiExternalAssetParams", nullptr);

bool NiExternalAssetParams::SetAssetPath(const NiFixedString& path) {
  if (!path.Exists() || !NiPath::IsStandardAbsolute(path)) return false;
  m_assetPath = path;
  return true;
}
