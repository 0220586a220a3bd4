#pragma once
// The book preview's settings from "bookPreviewInfo.xml": a camera per
// actor XML id with a default for the others, and the maps each monster
// lives on. Read at start-up and again on the interface's reload key.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/features/book/SBookCameraInfo.h"

class TiXmlElement;

class QdBookPreviewInfo {
 public:
  static QdBookPreviewInfo& Instance();

  // The cameras are read anew; the default changes only with a DEFAULT
  // element and known monsters keep their maps. False when the file cannot
  // be read.
  bool LoadFile();
  // False, the output untouched, for an id without a camera of its own.
  bool FindCamera(const std::string& kID, SBookCameraInfo& kOut) const;
  const SBookCameraInfo& GetDefaultCamera() const { return m_kDefaultCamera; }
  // Empty for a monster without maps.
  const std::vector<int32_t>& GetMonsterMaps(int32_t iMonsterNo) const;

 private:
  void ReadCameras(const TiXmlElement* pkGroup);
  void ReadMonsterContents(const TiXmlElement* pkGroup);

  std::map<std::string, SBookCameraInfo> m_kCameras;
  SBookCameraInfo m_kDefaultCamera;
  std::map<int32_t, std::vector<int32_t>> m_kMonsterMaps;
};
