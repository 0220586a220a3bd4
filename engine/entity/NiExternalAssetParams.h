#pragma once
// A request for an asset file outside the scene file, handed to the asset
// store; the handler that accepts its type carries it out.
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiFixedString.h"

class NiExternalAssetParams {
 public:
  static const NiTypeRecord ms_kTypeRecord;

  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }
  virtual ~NiExternalAssetParams() = default;

  const NiFixedString& GetAssetPath() const { return m_assetPath; }
  // Only clean absolute paths with backslashes: a root, no "..", no "/".
  bool SetAssetPath(const NiFixedString& path);

 private:
  NiFixedString m_assetPath;
};
