/*
 * Reads ATTR elements into one of two maps and answers lookups from them. Load opens a document,
 * ExplorerNode walks its elements and carries down which table is meant, and ReadEntry drops
 * entries of other regions before it stores the rest. Loading does not clear the maps, so several
 * documents add up and the entry read first keeps its key.
 */
#include "client/features/chat/QdFontSwitchTable.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"

namespace {

// The character code is the low 16 bits of the number.
int32_t CharacterCode(const std::string& kText) {
  // The number 65601 gives 65, and -1 gives 65535.
  return static_cast<int32_t>(static_cast<uint16_t>(std::atoi(kText.c_str())));
}

// No list, or a list with a code that reads as 0, serves every region.
bool ServesThisRegion(const std::string& kLocal) {
  if (kLocal.empty()) return true;
  const int32_t iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  size_t at = 0;
  // For "1/5/12" the pieces are read as 1, 5 and 12. The bound includes the size itself, so a
  // trailing slash yields one more, empty piece, which reads as 0.
  while (at <= kLocal.size()) {
    const size_t end = std::min(kLocal.find('/', at), kLocal.size());
    const int32_t iCode = std::atoi(kLocal.substr(at, end - at).c_str());
    if (iCode == 0 || iCode == iRegion) return true;
    at = end + 1;
  }
  return false;
}

std::wstring SysEmoTextOf(int32_t iCode) {
  return std::wstring(L"{T=__sf/C=__sc/}{C=0xFFFFFFFF/T=SysEmoFont/}") + static_cast<wchar_t>(iCode) +
         L"{T=__rf/C=__rc/}";
}

}  // namespace

QdFontSwitchTable& QdFontSwitchTable::Instance() { return Kt::TSingleton<QdFontSwitchTable>::Instance(); }

bool QdFontSwitchTable::Load(const char* pcDocument) {
  if (pcDocument == nullptr) return false;
  TiXmlDocument kXml;
  if (!QdXmlLoader::LoadFile(kXml, UNI(pcDocument))) return false;
  return ExplorerNode(kXml.RootElement(), false);
}

// Handles the node and its later siblings, going down only into the two table elements. Other
// elements are passed over along with their children, and a null node counts as success.
bool QdFontSwitchTable::ExplorerNode(const TiXmlNode* pkNode, bool bSystem) {
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    if (pkNode->ToElement() == nullptr) continue;
    const char* pcName = pkNode->Value();
    if (std::strcmp(pcName, "FONT_SWITCH_TABLE") == 0) {
      if (!ExplorerNode(pkNode->FirstChild(), false)) return false;
    } else if (std::strcmp(pcName, "SYS_FONT_SWITCH_TABLE") == 0) {
      if (!ExplorerNode(pkNode->FirstChild(), true)) return false;
    } else if (std::strcmp(pcName, "ATTR") == 0) {
      ReadEntry(*pkNode, bSystem);
    }
  }
  return true;
}

void QdFontSwitchTable::ReadEntry(const TiXmlNode& kNode, bool bSystem) {
  std::string kKey;
  std::string kName;
  std::string kTransKey;
  bool bValid = true;
  for (const TiXmlAttribute* pkAttr = kNode.ToElement()->FirstAttribute(); pkAttr != nullptr;
       pkAttr = pkAttr->Next()) {
    const char* pcAttr = pkAttr->Name();
    if (std::strcmp(pcAttr, "KEY") == 0) {
      kKey = pkAttr->Value();
    } else if (std::strcmp(pcAttr, "NAME") == 0) {
      kName = pkAttr->Value();
    } else if (std::strcmp(pcAttr, "TRANS_KEY") == 0) {
      kTransKey = pkAttr->Value();
    } else if (std::strcmp(pcAttr, "LOCAL") == 0) {
      bValid = ServesThisRegion(pkAttr->Value());
    }
  }
  // Tested after all attributes are read, because they may come in any order. Entries of other
  // regions therefore neither take a key nor raise the overlap message.
  if (!bValid) return;
  const int32_t iKey = std::atoi(kKey.c_str());
  // emplace leaves an existing entry alone. In the system table a second name under the same key
  // also counts as an overlap.
  const bool bAdded = bSystem ? m_kSysFontSwitch.emplace(SysKey{iKey, kName}, CharacterCode(kTransKey)).second
                              : m_kFontSwitch.emplace(iKey, CharacterCode(kTransKey)).second;
  if (bAdded) return;
  if (bSystem) {
    QdError("QdFontSwitchTable::ExplorerNode", "SysFontSwitchTable Overlap No[%s]", kKey.c_str());
  } else {
    QdError("QdFontSwitchTable::ExplorerNode", "FontSwitchTable Overlap No[%s]", kKey.c_str());
  }
}

bool QdFontSwitchTable::GetTransKey(int32_t iKey, int32_t& iCode) const {
  auto it = m_kFontSwitch.find(iKey);
  if (it == m_kFontSwitch.end()) return false;
  iCode = it->second;
  return true;
}

std::wstring QdFontSwitchTable::GetSysEmoText(int32_t iKey) const {
  // The name may stay empty because the ordering ignores it.
  auto it = m_kSysFontSwitch.find(SysKey{iKey, std::string()});
  return it != m_kSysFontSwitch.end() ? SysEmoTextOf(it->second) : std::wstring();
}

std::wstring QdFontSwitchTable::GetSysEmoTextByName(const std::string& kName) const {
  // Runs in key order, so of several entries with this name the lowest key answers.
  for (const auto& kEntry : m_kSysFontSwitch) {
    if (kEntry.first.name == kName) return SysEmoTextOf(kEntry.second);
  }
  return std::wstring();
}
