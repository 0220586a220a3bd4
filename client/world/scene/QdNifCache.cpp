/*
 * Loads scene files through one reused stream and hands out their roots from a map. Lookups go to
 * the map first and load on a miss. The map's references keep the roots alive, so whoever needs a
 * root beyond Remove or Clear must hold a reference of its own. Find, Insert, Load and Remove use
 * the key as given, so callers pass it upper-cased.
 */
#include "client/world/scene/QdNifCache.h"

#include "client/world/scene/QdSceneNames.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiFile.h"

QdNifCache::QdNifCache() : m_pkStream(new NiNIFStream) {}

QdNifCache::~QdNifCache() { Clear(); }

NiNode* QdNifCache::Get(const char* pcPath) {
  if (!pcPath || !*pcPath) return nullptr;
  std::string kKey = pcPath;
  ToUpper(kKey);
  if (NiNode* pkNode = Find(kKey)) return pkNode;
  return Load(kKey, pcPath);
}

NiNode* QdNifCache::GetVariant(const char* pcPath, const char* pcSuffix) {
  if (!pcPath) return nullptr;
  std::string kPath = pcPath;
  const size_t stDot = kPath.rfind('.');
  if (stDot == std::string::npos) return nullptr;
  // "map/tree.nif" with "_far" becomes "map/tree_far.nif"; a null suffix leaves the path
  // unchanged.
  kPath.insert(stDot, pcSuffix ? pcSuffix : "");
  if (!NiFile::FileExists(kPath.c_str())) return nullptr;
  return Get(kPath.c_str());
}

NiNode* QdNifCache::Find(const std::string& kKey) const {
  auto it = m_kCache.find(kKey);
  return it != m_kCache.end() ? static_cast<NiNode*>(it->second) : nullptr;
}

void QdNifCache::Insert(const std::string& kKey, NiNode* pkNode) { m_kCache[kKey] = pkNode; }

NiNode* QdNifCache::Load(const std::string& kKey, const char* pcPath) {
  NiPointer<NiNode> spNode = LoadNifRootNode(*m_pkStream, pcPath);
  // Empties the stream for the next load; spNode keeps the root alive meanwhile.
  m_pkStream->RemoveAllObjects();
  if (!spNode) return nullptr;
  spNode->RefreshModelBound();
  spNode->UpdateProperties();
  spNode->UpdateEffects();
  spNode->Update(0.0f, true);
  Insert(kKey, spNode);
  return spNode;
}

bool QdNifCache::Remove(const std::string& kKey) { return m_kCache.erase(kKey) != 0; }

void QdNifCache::Clear() { m_kCache.clear(); }
