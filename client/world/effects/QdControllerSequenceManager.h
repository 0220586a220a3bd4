#pragma once
// Reads each animation-sequence file (KF) once into memory and builds
// sequences from that copy, so that actors loading a sequence on demand do
// not read the file again. One program-wide instance; the cache is never
// emptied while the program runs. Actors are built on worker threads, so
// the cache is locked.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class NiControllerSequence;
class NiKFMTool;

class QdControllerSequenceManager {
 public:
  static QdControllerSequenceManager& Instance();

  // The sequence at the index among the file's top objects; null when the
  // file cannot be read or loaded, or has no sequence there.
  NiPointer<NiControllerSequence> GetSequence(const std::string& kPath, uint32_t uiIndex);
  // The sequence of the id in the animation-state description; null when it
  // has none.
  NiPointer<NiControllerSequence> GetSequence(const NiKFMTool& kTool, uint32_t uiSequenceID);
  size_t GetCachedFileCount() const;

 private:
  // The bytes of a file; false when it cannot be opened.
  static bool ReadFileImage(const std::string& kPath, std::vector<char>& kImage);

  std::map<std::string, std::vector<char>> m_kFileImages;
  mutable std::mutex m_kLock;
};
