/*
 * Reads an XML file into a vector indexed by cash-shop type and answers lookups from it. The
 * vector is either empty or exactly kTypeCount long, and the lookups rely on that to tell a
 * missing table from an empty type. Parsing has to come first; until then the number lookups give
 * 0 and the key lookup -1.
 */
#include "client/features/cashshop/QdCSTypeTable.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "client/app/QdXmlLoader.h"
#include "client/features/trade/ItemDefOf.h"
#include "engine/system/NiLogger.h"

namespace {

// A missing attribute and one that is not a number both read as 0, so a TYPE without a KEY counts
// as type 0.
int32_t IntAttribute(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue != nullptr ? std::atoi(pcValue) : 0;
}

template <typename F>
void ForEachChild(const TiXmlNode* pkParent, const char* pcName, F&& kVisit) {
  for (const TiXmlElement* pkChild = pkParent->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (std::strcmp(pkChild->Value(), pcName) == 0) kVisit(pkChild);
  }
}

}  // namespace

QdCSTypeTable& QdCSTypeTable::Instance() {
  static QdCSTypeTable s_kTable;
  return s_kTable;
}

bool QdCSTypeTable::ParseCSTypeToItemNo() {
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, L"CSTypeToItemNo.xml")) return false;
  // Reset only once the file has loaded, so a failed load keeps the old entries. The full size
  // lets a type index the vector directly, even one the file leaves out.
  m_kTypes.assign(kTypeCount, SCSTypeEntry());
  ForEachChild(&kDocument, "CS_TYPE_TO_ITEMNO", [this](const TiXmlElement* pkGroup) {
    ForEachChild(pkGroup, "TYPE", [this](const TiXmlElement* pkType) {
      const int32_t iType = IntAttribute(pkType, "KEY");
      if (iType < 0 || iType >= kTypeCount) {
        NiLogger(6, "[CSTypeToItemNo.xml] TYPE KEY %d outside 0 to 14 ignored\n", iType);
        return;
      }
      SCSTypeEntry kEntry;
      kEntry.iTextNo = IntAttribute(pkType, "TTW");
      ForEachChild(pkType, "ITEM", [&kEntry](const TiXmlElement* pkItem) {
        // Of two items with the same key the first one stays, since emplace does not overwrite.
        kEntry.kItems.emplace(IntAttribute(pkItem, "KEY"), IntAttribute(pkItem, "ITEM_NO"));
      });
      // A repeated TYPE replaces the whole earlier entry, text number and items alike.
      m_kTypes[static_cast<size_t>(iType)] = std::move(kEntry);
    });
  });
  return true;
}

const SCSTypeEntry* QdCSTypeTable::Find(int32_t iType) const {
  if (iType < 0 || iType >= kTypeCount || static_cast<size_t>(iType) >= m_kTypes.size()) return nullptr;
  return &m_kTypes[static_cast<size_t>(iType)];
}

int32_t QdCSTypeTable::GetCSTypeTextNo(int32_t iType) const {
  const SCSTypeEntry* pkEntry = Find(iType);
  return pkEntry != nullptr ? pkEntry->iTextNo : 0;
}

int32_t QdCSTypeTable::GetCSTypeItemNo(int32_t iType, int32_t iKey) const {
  const SCSTypeEntry* pkEntry = Find(iType);
  if (pkEntry == nullptr) return 0;
  const auto kFound = pkEntry->kItems.find(iKey);
  return kFound != pkEntry->kItems.end() ? kFound->second : 0;
}

int32_t QdCSTypeTable::GetCSTypeKey(int32_t iType, int32_t iValue) const {
  // Checked before the types are told apart, so without a table even a type that passes its value
  // through gives -1.
  if (m_kTypes.size() != static_cast<size_t>(kTypeCount)) return -1;
  // Type 3 with value 7 gives 7, while type 6 with value 2 gives -1 below.
  if (iType != 6 && iType != 11) return iValue;
  if (iValue != 1) return -1;
  for (const auto& [iKey, iItemNo] : m_kTypes[static_cast<size_t>(iType)].kItems) {
    if (ItemDefOf(iItemNo) != nullptr) return iKey;
  }
  return -1;
}
