#pragma once
// The client's one cache of scene files and textures. A scene file is read
// once per path (in any letter case) and kept as a prepared source; every
// request gets its own copy of it (a clone sharing the source's geometry
// data, or a deep copy sharing nothing). A texture is read once and the same
// object handed to every caller. The loader, the worker threads and the main
// thread call it, so each cache has its own lock; a miss is read inside the
// lock, so two threads asking for one new file read it once. Both caches
// are emptied when a map is left and at shut-down.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/system/NiPointer.h"

class NiAVObject;
class NiNode;
class NiPhysXScene;
class NiSourceTexture;

class QdNifMan {
 public:
  using NifWithPhysX = std::pair<NiPointer<NiAVObject>, NiPointer<NiPhysXScene>>;

  static QdNifMan& Instance();

  QdNifMan() = default;
  QdNifMan(const QdNifMan&) = delete;
  QdNifMan& operator=(const QdNifMan&) = delete;
  virtual ~QdNifMan();

  // A clone of the cached scene; null for an empty path or a file that
  // cannot be read or whose first object is no node (tried again on the
  // next request). The flag changes nothing.
  NiPointer<NiNode> GetNif(const std::string& kPath, int32_t iFlag = 1);
  // The same as a deep copy (saved and read back in memory).
  NiPointer<NiNode> GetNif_DeepCopy(const std::string& kPath);
  // The cached texture itself; null for an empty path or a texture the
  // engine cannot make.
  NiPointer<NiSourceTexture> GetTexture(const std::string& kPath);
  void DeleteAll();
  // Uncached: the file's first object (of any kind) with the first physics
  // scene the file holds; nulls when the file cannot be read.
  NifWithPhysX LoadNifWithPhysXScene(const std::string& kPath, uint32_t uiCopyType);

 private:
  using Copier = NiPointer<NiNode> (*)(NiNode& kSource);

  NiPointer<NiNode> GetCopy(const std::string& kPath, const char* pcFunction, Copier pfnCopy);
  NiPointer<NiNode> LoadSourceNif(const std::string& kPath);
  NiPointer<NiSourceTexture> LoadSourceTexture(const std::string& kPath);
  void DeleteAllNif();
  void DeleteAllTexture();

  std::map<std::string, NiPointer<NiNode>> m_kNifContainer;
  std::mutex m_kNifLock;
  std::map<std::string, NiPointer<NiSourceTexture>> m_kTextureContainer;
  std::mutex m_kTextureLock;
};
