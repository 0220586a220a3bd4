#pragma once
// Keys and names turned into characters of the emoticon fonts: the font
// switch table (key -> character code, the caller picks the font) and the
// system table ((key, name) -> code, shown in "SysEmoFont" by a ready-made
// markup text). Entries may be limited to service regions. Filled from
// XML at start-up, only read afterwards.
#include <cstdint>
#include <map>
#include <string>

class TiXmlNode;

class QdFontSwitchTable {
 public:
  static QdFontSwitchTable& Instance();
  virtual ~QdFontSwitchTable() = default;

  // Adds the document's entries; false when it cannot be loaded.
  bool Load(const char* pcDocument);
  bool ExplorerNode(const TiXmlNode* pkNode, bool bSystem);
  bool GetTransKey(int32_t iKey, int32_t& iCode) const;
  std::wstring GetSysEmoText(int32_t iKey) const;
  std::wstring GetSysEmoTextByName(const std::string& kName) const;

 private:
  // Ordered by the key alone: one system entry a key.
  struct SysKey {
    int32_t key = 0;
    std::string name;
    bool operator<(const SysKey& other) const { return key < other.key; }
  };

  void ReadEntry(const TiXmlNode& kNode, bool bSystem);

  std::map<int32_t, int32_t> m_kFontSwitch;
  std::map<SysKey, int32_t> m_kSysFontSwitch;
};
