#pragma once
// The world's cache of loaded NIF scene roots, keyed by the upper-cased
// path so that one file is loaded once whatever the case of its name, with
// the low-detail variants the world loader asks for. Failed loads are not
// cached.
#include <map>
#include <memory>
#include <string>

#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class NiNIFStream;

class QdNifCache {
 public:
  QdNifCache();
  ~QdNifCache();
  QdNifCache(const QdNifCache&) = delete;
  QdNifCache& operator=(const QdNifCache&) = delete;

  // The cached or newly loaded root of the file; null for an empty path or
  // a file that gives no node.
  NiNode* Get(const char* pcPath);
  // The same for the file named with the suffix before the path's last dot;
  // null without a dot or when that file does not exist.
  NiNode* GetVariant(const char* pcPath, const char* pcSuffix);
  NiNode* Find(const std::string& kKey) const;
  void Insert(const std::string& kKey, NiNode* pkNode);
  // Loads the file in its own case and, on success, prepares and caches its
  // root under the key.
  NiNode* Load(const std::string& kKey, const char* pcPath);
  // True when an entry was stored under exactly that key.
  bool Remove(const std::string& kKey);
  void Clear();

 private:
  std::unique_ptr<NiNIFStream> m_pkStream;
  std::map<std::string, NiPointer<NiNode>> m_kCache;
};
