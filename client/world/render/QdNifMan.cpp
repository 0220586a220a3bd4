/*
 * Loads NIF scenes and textures by path and keeps them in two maps, each under its own mutex.
 * LoadSourceNif and LoadSourceTexture fill the maps. GetNif and GetNif_DeepCopy hand out a copy of
 * the cached root through GetCopy, while GetTexture hands out the cached texture itself.
 * LoadNifWithPhysXScene goes past the cache and reads its file on each call.
 */
#include "client/world/render/QdNifMan.h"

#include "client/world/render/QdRenderServices.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiLogger.h"

namespace {

// Paths differ only in letter case share an entry; only ASCII letters fold,
// so the key does not depend on the locale.
std::string NifCacheKey(const std::string& kPath) {
  // "../Data/noise.nif" becomes "../DATA/NOISE.NIF". Slashes are left alone, so the same path
  // written with backslashes gets an entry of its own.
  std::string kKey = kPath;
  for (char& c : kKey) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return kKey;
}

// The model bounds come first because the closing update builds on them. Properties and effects
// attached to nodes have to be pushed down to the geometry before it can be drawn with them.
void UpdateLoadedRoot(NiAVObject& kRoot) {
  kRoot.RefreshModelBound();
  kRoot.UpdateProperties();
  kRoot.UpdateEffects();
  kRoot.Update(0.0f, true);
}

// Runs on the source when it is loaded and again on each copy GetCopy hands out.
void PrepareCachedScene(NiNode& kRoot) {
  UpdateLoadedRoot(kRoot);
  UpdateGeometryFlagsRecursive(&kRoot, false);
}

// The local pointer holds the copy during the cast; if the copy is no NiNode, the result is null
// and the copy's reference is dropped on return.
NiPointer<NiNode> CloneOfSource(NiNode& kSource) {
  NiPointer<NiObject> spCopy = kSource.Clone();
  return NiDynamicCast<NiNode>(static_cast<NiObject*>(spCopy));
}

NiPointer<NiNode> DeepCopyOfSource(NiNode& kSource) {
  NiPointer<NiObject> spCopy = kSource.CloneByStreaming();
  return NiDynamicCast<NiNode>(static_cast<NiObject*>(spCopy));
}

// Empties a cache map and first reports the entries still held elsewhere. A count of 1 is the
// map's own reference; a count of 3 is logged as 3, and the object lives on with its two other
// holders.
template <class Container>
void ReleaseCachedEntries(Container& kContainer, const char* pcFormat) {
  for (auto& kEntry : kContainer) {
    const uint32_t uiCount = kEntry.second ? kEntry.second->GetRefCount() : 0;
    if (uiCount > 1) QdRenderServices::OutputDebug(pcFormat, kEntry.first.c_str(), static_cast<int>(uiCount));
    kEntry.second = nullptr;
  }
  kContainer.clear();
}

}  // namespace

// Made on the first call and destroyed at program exit, when the destructor reports whatever is
// still held.
QdNifMan& QdNifMan::Instance() {
  static QdNifMan kInstance;
  return kInstance;
}

QdNifMan::~QdNifMan() { DeleteAll(); }

NiPointer<NiNode> QdNifMan::GetNif(const std::string& kPath, int32_t) {
  return GetCopy(kPath, "QdNifMan::GetNif", &CloneOfSource);
}

NiPointer<NiNode> QdNifMan::GetNif_DeepCopy(const std::string& kPath) {
  return GetCopy(kPath, "QdNifMan::GetNif_DeepCopy", &DeepCopyOfSource);
}

// Shared path of the two NIF getters, which differ in the copier; pcFunction serves the log alone.
// The map's lock is already released when the copy is made, and spSource keeps the source alive
// even if DeleteAllNif empties the map.
NiPointer<NiNode> QdNifMan::GetCopy(const std::string& kPath, const char* pcFunction, Copier pfnCopy) {
  NiPointer<NiNode> spSource = LoadSourceNif(kPath);
  if (!spSource) {
    // An empty path counts as asking for nothing, so it gives null without a log entry.
    if (!kPath.empty()) NiLogger(16, "[ASSERT](%s-%d) spSourceNif\n", pcFunction, __LINE__);
    return nullptr;
  }
  NiPointer<NiNode> spCopy = pfnCopy(*spSource);
  if (!spCopy) {
    NiLogger(16, "[ASSERT](%s-%d) spClone\n", pcFunction, __LINE__);
    return nullptr;
  }
  // Counted once per copy delivered, whether the source came from the map or from disk.
  QdRenderServices::CountResource(kPath, QdRenderServices::NIF);
  PrepareCachedScene(*spCopy);
  return spCopy;
}

NiPointer<NiNode> QdNifMan::LoadSourceNif(const std::string& kPath) {
  if (kPath.empty()) return nullptr;
  const std::string kKey = NifCacheKey(kPath);
  // Held through the whole load, so two threads asking for one path read the file once; requests
  // for other NIFs wait meanwhile.
  std::lock_guard<std::mutex> kLock(m_kNifLock);
  const auto kFound = m_kNifContainer.find(kKey);
  if (kFound != m_kNifContainer.end()) return kFound->second;
  // Failures below return before the map is written, so the next request tries the file again.
  NiNIFStream kStream;
  if (!kStream.Load(kPath.c_str())) {
    NiLogger(8, "[QdNifMan] Can't Load %s file\n", kPath.c_str());
    return nullptr;
  }
  // Only the first object of the file is taken as root, and it must be a NiNode. The smart pointer
  // keeps it once the stream is gone.
  NiPointer<NiNode> spRoot = kStream.GetObjectCount() ? NiDynamicCast<NiNode>(kStream.GetObjectAt(0)) : nullptr;
  if (!spRoot) {
    NiLogger(8, "[QdNifMan] Load %s file but no object\n", kPath.c_str());
    return nullptr;
  }
  NiObject::SetCloneCopyMode(NiCloneContext::COPY_EXACT);
  PrepareCachedScene(*spRoot);
  m_kNifContainer[kKey] = spRoot;
  return spRoot;
}

// Everyone who asks for a path shares one texture object, so a change made to it shows for all of
// them.
NiPointer<NiSourceTexture> QdNifMan::GetTexture(const std::string& kPath) {
  if (kPath.empty()) return nullptr;
  NiLogger(18, "[QdNifMan] Get %s texture \n", kPath.c_str());
  NiPointer<NiSourceTexture> spTexture = LoadSourceTexture(kPath);
  if (!spTexture) {
    NiLogger(16, "[ASSERT](%s-%d) spSourceTexture\n", "QdNifMan::GetTexture", __LINE__);
    return nullptr;
  }
  QdRenderServices::CountResource(kPath, QdRenderServices::TEXTURE);
  return spTexture;
}

NiPointer<NiSourceTexture> QdNifMan::LoadSourceTexture(const std::string& kPath) {
  if (kPath.empty()) return nullptr;
  const std::string kKey = NifCacheKey(kPath);
  std::lock_guard<std::mutex> kLock(m_kTextureLock);
  const auto kFound = m_kTextureContainer.find(kKey);
  if (kFound != m_kTextureContainer.end()) return kFound->second;
  // The engine may still find it under its own search rules.
  if (!NiFile::FileExists(kPath.c_str())) NiLogger(8, "[QdNifMan] %s textures doesn't exist\n", kPath.c_str());
  NiPointer<NiSourceTexture> spTexture =
      NiSourceTexture::Create(NiFixedString(kPath.c_str()), NiTexture::GetDefaultFormatPreferences());
  if (!spTexture) {
    NiLogger(8, "[QdNifMan] Can't Load %s file\n", kPath.c_str());
    return nullptr;
  }
  const uint32_t uiWidth = spTexture->GetWidth();
  const uint32_t uiHeight = spTexture->GetHeight();
  // One side of 128 or less is enough for the log entry: 256x128 is reported, 256x256 is not. The
  // texture is cached and returned either way.
  if (uiWidth <= 128 || uiHeight <= 128) {
    NiLogger(9, "[QdNifMan] %s texture size is small(%dx%d)\n", kPath.c_str(), static_cast<int>(uiWidth),
             static_cast<int>(uiHeight));
  }
  m_kTextureContainer[kKey] = spTexture;
  return spTexture;
}

// The two locks are taken one after the other, never together, so no lock order has to be kept.
void QdNifMan::DeleteAll() {
  DeleteAllNif();
  DeleteAllTexture();
}

void QdNifMan::DeleteAllNif() {
  std::lock_guard<std::mutex> kLock(m_kNifLock);
  ReleaseCachedEntries(m_kNifContainer, "[QdNifMan] DeleteAllNif : %s nif has %d reference count\n");
}

void QdNifMan::DeleteAllTexture() {
  std::lock_guard<std::mutex> kLock(m_kTextureLock);
  ReleaseCachedEntries(m_kTextureContainer, "[QdNifMan] DeleteAllTexture : %s nif has %d reference count\n");
}

// The result is an empty pair if the file does not load or its first object is no NiAVObject.
// Nothing is stored in the maps, so two calls for one path give separate objects.
QdNifMan::NifWithPhysX QdNifMan::LoadNifWithPhysXScene(const std::string& kPath, uint32_t uiCopyType) {
  NiNIFStream kStream;
  if (!kStream.Load(kPath.c_str())) {
    NiLogger(8, "[QdNifMan] Can't Load %s file\n", kPath.c_str());
    return {};
  }
  NiPointer<NiAVObject> spRoot = kStream.GetObjectCount() ? NiDynamicCast<NiAVObject>(kStream.GetObjectAt(0)) : nullptr;
  if (!spRoot) {
    NiLogger(8, "[QdNifMan] Load %s file but no object\n", kPath.c_str());
    return {};
  }
  NiObject::SetCloneCopyMode(uiCopyType);
  UpdateLoadedRoot(*spRoot);
  NifWithPhysX kResult{spRoot, nullptr};
  // Stops at the first physics scene among the file's objects. With none, the second half stays
  // null and the root is still returned.
  for (uint32_t i = 0; i < kStream.GetObjectCount() && !kResult.second; ++i)
    kResult.second = NiDynamicCast<NiPhysXScene>(kStream.GetObjectAt(i));
  QdRenderServices::CountResource(kPath, QdRenderServices::NIF);
  return kResult;
}
