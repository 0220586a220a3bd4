#pragma once
// The player's options (graphics, sound, interface, game and key settings)
// as integer-and-text values addressed by group and name ("GAME/FULL_SCREEN"),
// in three maps: the defaults from the key-set table, the confirmed values
// (last applied, and written to "./Config.xml") and the current values (read
// by the client, edited by the option windows). A map holds at most 300
// options; a missing option reads as 0 or an empty text.
//
// The options file is read once at start-up; a file that cannot be read is
// kept as "Config.xml.bad" before the defaults replace it, and every save
// goes to a temporary file renamed over the old one, so a player's options
// are never lost to a bad or interrupted write. When the key-set table (the
// defaults) arrives after the options file, its version update runs then.
//
// The start-up steps run on several loader threads at once: one reads the
// key-set table into the maps while another reads its volumes. The maps are
// read and changed under one lock; the hooks run outside it.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "client/app/QdIXmlObject.h"

class TiXmlElement;
class QdIEquipHideTarget;
namespace Kt {
class Stream;
}

class QdOption : public QdIXmlObject {
 public:
  struct Value {
    int32_t iValue = 0;
    std::string kText;
  };
  using OptionMap = std::map<std::string, Value>;

  static constexpr size_t MAX_OPTIONS = 300;

  QdOption();
  // The program-wide options, made on first use.
  static QdOption& Instance();

  // Reads the options file; false when the defaults replaced it.
  bool Load();
  // Writes the confirmed map; with bSend also sends the key-set record.
  bool Save(bool bSend);
  // A run without a display keeps its options in memory: it has no screen
  // whose size a later start should take, so the file is neither written
  // nor set aside.
  void SetFileWritable(bool bWritable) { m_bFileWritable = bWritable; }
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // The version update: when VERSION/CONF_VER differs from the defaults',
  // new defaults come in, options the defaults no longer have go, and the
  // file is written.
  bool Diff();

  int32_t GetValue(const std::string& kGroup, const std::string& kName) const;
  std::string GetText(const std::string& kGroup, const std::string& kName) const;
  int32_t GetDefaultValue(const std::string& kGroup, const std::string& kName) const;
  std::string GetDefaultText(const std::string& kGroup, const std::string& kName) const;
  // Sets the integer, and the text when one is given, in the current map.
  bool SetValue(const std::string& kGroup, const std::string& kName, int32_t iValue, const char* pcText);
  // The same in the confirmed and the current map; true when both took it.
  bool SetSysValue(const std::string& kGroup, const std::string& kName, int32_t iValue, const char* pcText);
  // In the graphics group that OPTION/GRAPHIC_SET 1-3 selects; 0 otherwise.
  int32_t GetGraphicValue(const std::string& kName) const;
  void SetGraphicValue(const std::string& kName, int32_t iValue);

  void ApplyConfig();
  void CancelConfig();
  void DefaultConfig();
  bool IsLevelRank() const { return GetValue("ETC", "LEVEL_RANK") != 0; }
  void SetLevelRank(bool bOn) { SetValue("ETC", "LEVEL_RANK", bOn ? 1 : 0, nullptr); }
  void HideHPBar();
  void RestoreHPBar();
  // The program-wide battle HP-bar switch that the gauges read.
  static bool IsHPBarDisplayed();
  static void SetHPBarDisplayed(bool bOn);

  // The key bindings applied (unique key to key code); the first binding of
  // a unique key stays (false for a second).
  bool BindKey(int32_t iUniqueKey, int32_t iKeyCode);
  // The key code bound to the unique key, 0 when none.
  int32_t GetBoundKey(int32_t iUniqueKey) const;
  void ClearBoundKeys() { m_kBoundKeys.clear(); }
  // The decimal texts of key codes 0 to 344, made on the first parse.
  const std::map<int32_t, std::string>& KeyNames() const { return m_kKeyNames; }

  // For tests, once no other thread changes the options.
  const OptionMap& CurrentMap() const { return m_kCurrent; }
  const OptionMap& ConfirmedMap() const { return m_kConfirmed; }
  const OptionMap& DefaultMap() const { return m_kDefaultMap; }
  bool IsFileMissing() const { return m_bFileMissing; }

  // Key bindings (group KEYSET: key code to unique key) and the key-set
  // record the server keeps.
  // Pushes the confirmed bindings into the local input manager.
  bool ApplyKeys();
  // The key set confirmed and the key map rebuilt; whether the rebuild took.
  bool ApplyKeySet();
  void CancelKeySet();
  void DefaultKeySet();
  bool GetKeyName(int32_t iKeyCode, std::string& kName) const;
  bool GetBoundKeyName(int32_t iUniqueKey, std::wstring& kName) const;
  bool GetKeyMapInfo(int32_t iUniqueKey, std::wstring& kText, int32_t& iIcon) const;
  // A KEYMAP element of the key-set table.
  void ReadKeyMap(const TiXmlElement* pkElement);
  // The body of packet 78: replaces the bindings and the hide flags.
  void ReadKeySetPacket(Kt::Stream& kPacket);
  // Appends the 520-byte record built from the current map.
  void WriteKeySetRecord(Kt::Stream& kPacket) const;

  // Equipment-hide flags (group ETC, ability 50201 of the local player).
  uint32_t GetEquipHideFlags() const;
  void SetEquipHideFlags(uint32_t uiFlags);
  bool IsDisplayHelmet() const { return GetValue("ETC", "DISPLAY_HELMET") != 0; }
  // Sets the helmet bit of the flags and writes every flag back as 0 or 1;
  // the player's ability stays.
  void SetDisplayHelmet(bool bShow);
  // The bit of an equipment position in the flags; 0 for a position
  // without one.
  static uint32_t CashHideBit(int32_t iPosition);
  static uint32_t NormalHideBit(int32_t iPosition);
  // The script setters: the position's bit changed, applied, saved and sent.
  void SetCashItemEquipHide(int32_t iPosition, bool bHide);
  void SetItemEquipHide(int32_t iPosition, bool bHide);
  static void ApplyEquipHideChange(QdIEquipHideTarget* pkActor, uint32_t uiOld, uint32_t uiNew);

  // What the rest of the client does around the options: the game applies
  // them (after ApplyConfig), the key-set record goes to the server (after
  // a save with bSend), and KEYMAP elements of the key-set table are read.
  using Hook = void (*)();
  using KeyMapReader = void (*)(QdOption& kOptions, const TiXmlElement* pkElement);
  static void SetApplyHook(Hook pfnHook);
  static void SetSendHook(Hook pfnHook);
  static void SetKeyMapReader(KeyMapReader pfnReader);

  // Where the options file is ("./Config.xml").
  void SetFilePath(const std::wstring& kPath) { m_kFilePath = kPath; }

 private:
  bool SetInto(OptionMap& kMap, const std::string& kGroup, const std::string& kName, const int32_t* piValue,
               const char* pcText);
  void ParseItem(const TiXmlElement* pkItem);
  bool ParseChildren(const TiXmlElement* pkElement);
  static void CopyConfigGroups(const OptionMap& kFrom, OptionMap& kTo);
  static const Value* Find(const OptionMap& kMap, const std::string& kGroup, const std::string& kName);
  void KeepBadFile();
  bool WriteFile();
  void WriteEquipHideOptions(uint32_t uiFlags);

  using MapLock = std::lock_guard<std::recursive_mutex>;
  // A copy of the options (tests keep one to put back) has a lock of its own.
  struct OwnLock : std::recursive_mutex {
    OwnLock() = default;
    OwnLock(const OwnLock&) : std::recursive_mutex() {}
    OwnLock& operator=(const OwnLock&) { return *this; }
  };
  mutable OwnLock m_kMapLock;
  OptionMap m_kCurrent;
  OptionMap m_kConfirmed;
  OptionMap m_kDefaultMap;
  OptionMap* m_pkParseTarget = nullptr;
  std::map<int32_t, std::string> m_kKeyNames;
  std::map<int32_t, int32_t> m_kBoundKeys;
  struct KeyMapEntry {
    std::wstring kText;
    int32_t iIcon = 0;
  };
  std::map<int32_t, KeyMapEntry> m_kKeyMap;
  bool m_bFileMissing = false;
  bool m_bHPBarSaved = false;
  bool m_bLoaded = false;
  bool m_bFileWritable = true;
  std::wstring m_kFilePath = L"./Config.xml";
};
