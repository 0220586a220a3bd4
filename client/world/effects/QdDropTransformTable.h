#pragma once
// The program-wide table of drop transforms by id, read once from its file's
// document in the XML loader's cache (the first caller reads it, under a
// once-flag, whatever thread it is on: boxes are filled by the add-unit
// workers). A failed read is tried again by the next caller.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "client/world/effects/SDropTransform.h"

class TiXmlNode;

class QdDropTransformTable {
 public:
  static constexpr const char* kPath = "Object/DropTransform.xml";

  static QdDropTransformTable& Instance();

  // True once the table is loaded.
  bool Load(const std::string& kPath);
  // Null for an unknown id.
  const SDropTransform* Find(int32_t iID) const;
  // Reads one node of the file and its following siblings into the table;
  // false when a nested read fails.
  bool ParseTransformXml(const TiXmlNode* pkNode);
  // Forgets the table, for the tests.
  void Reset();

 private:
  void ParseItem(const TiXmlNode& kItem);

  std::mutex m_kLock;
  bool m_bLoaded = false;
  std::map<int32_t, SDropTransform> m_kRows;
};
