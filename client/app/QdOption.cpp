/*
 * Keeps the client's options in three maps keyed "GROUP/NAME": the defaults, the confirmed values
 * and the current ones. Option getters and setters work on the current map; ApplyConfig copies
 * some groups from it to the confirmed map, CancelConfig copies them back, and only the confirmed
 * map is written to disk. Defaults and the options file share one parser, and m_pkParseTarget
 * tells it which map to fill. When the file's version differs from that of the defaults, Diff
 * reshapes the loaded options to the default set of keys. The map lock must be recursive, because
 * methods that hold it call others that take it again.
 */
#include "client/app/QdOption.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/files/WholeFile.h"
#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdError.h"
#include "client/script/EtcConfigFlags.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Utf8.h"
#include "xui/base/CXUI_Globals.h"

namespace {

constexpr int kOptionErrorChannel = 8;
constexpr int kOptionLogChannel = 12;
constexpr int kOptionAssertChannel = 16;
constexpr int32_t kKeyNameCount = 345;
// Only these groups take part in apply, cancel and reset to defaults. GRAPHIC1 and GRAPHIC2 are
// read from XML but not listed here, so a change to them stays in the current map alone.
constexpr const char* kConfigGroups[] = {"GRAPHIC3", "SOUND", "ETC", "OPTION"};
constexpr const char* kReadGroups[] = {"CONFIG", "GRAPHIC1", "GRAPHIC2", "GRAPHIC3", "SOUND",
                                       "ETC",    "OPTION",   "KEYSET",   "KEYSET_TABLE"};

struct OptionHooks {
  QdOption::Hook pfnApply = nullptr;
  QdOption::Hook pfnSend = nullptr;
  QdOption::KeyMapReader pfnKeyMap = nullptr;
};

// A function-local static is built on first use, so a hook can be installed even during static
// initialisation.
OptionHooks& Hooks() {
  static OptionHooks kHooks;
  return kHooks;
}

std::string OptionKey(const std::string& kGroup, const std::string& kName) { return kGroup + "/" + kName; }

// Takes the text before the first slash: "SOUND/X" gives "SOUND", which is in the list, while
// "GAME/X" gives "GAME", which is not.
bool IsConfigGroup(const std::string& kKey) {
  const std::string kGroup = kKey.substr(0, kKey.find('/'));
  for (const char* pcGroup : kConfigGroups) {
    if (kGroup == pcGroup) return true;
  }
  return false;
}

bool IsReadGroup(const char* pcName) {
  for (const char* pcGroup : kReadGroups) {
    if (std::strcmp(pcName, pcGroup) == 0) return true;
  }
  return false;
}

// Sets count from 1, so set 2 picks index 1, "GRAPHIC2". Any other number gives null, which makes
// the graphic getter return 0 and the setter do nothing.
const char* GraphicGroupOf(int32_t iSet) {
  static const char* const apcGroups[] = {"GRAPHIC1", "GRAPHIC2", "GRAPHIC3"};
  return iSet >= 1 && iSet <= 3 ? apcGroups[iSet - 1] : nullptr;
}

}  // namespace

QdOption::QdOption() = default;

QdOption& QdOption::Instance() { return Kt::TSingleton<QdOption>::Instance(); }

void QdOption::SetApplyHook(Hook pfnHook) { Hooks().pfnApply = pfnHook; }
void QdOption::SetSendHook(Hook pfnHook) { Hooks().pfnSend = pfnHook; }
void QdOption::SetKeyMapReader(KeyMapReader pfnReader) { Hooks().pfnKeyMap = pfnReader; }

NEUTRAL_HOOK(QdOption, SetApplyHook, [] { return Hooks().pfnApply != nullptr; });
NEUTRAL_HOOK(QdOption, SetSendHook, [] { return Hooks().pfnSend != nullptr; });
NEUTRAL_HOOK(QdOption, SetKeyMapReader, [] { return Hooks().pfnKeyMap != nullptr; });

bool QdOption::IsHPBarDisplayed() { return g_bDisplayBattleHPBar; }
void QdOption::SetHPBarDisplayed(bool bOn) { g_bDisplayBattleHPBar = bOn; }

// The pointer leads into the map itself, so callers hold the lock until they have copied what they
// need.
const QdOption::Value* QdOption::Find(const OptionMap& kMap, const std::string& kGroup, const std::string& kName) {
  auto kIt = kMap.find(OptionKey(kGroup, kName));
  return kIt == kMap.end() ? nullptr : &kIt->second;
}

// A missing option reads as 0 and can't be told from one stored as 0.
int32_t QdOption::GetValue(const std::string& kGroup, const std::string& kName) const {
  const MapLock kLock(m_kMapLock);
  const Value* pkValue = Find(m_kCurrent, kGroup, kName);
  return pkValue ? pkValue->iValue : 0;
}

std::string QdOption::GetText(const std::string& kGroup, const std::string& kName) const {
  const MapLock kLock(m_kMapLock);
  const Value* pkValue = Find(m_kCurrent, kGroup, kName);
  return pkValue ? pkValue->kText : std::string();
}

int32_t QdOption::GetDefaultValue(const std::string& kGroup, const std::string& kName) const {
  const MapLock kLock(m_kMapLock);
  const Value* pkValue = Find(m_kDefaultMap, kGroup, kName);
  return pkValue ? pkValue->iValue : 0;
}

std::string QdOption::GetDefaultText(const std::string& kGroup, const std::string& kName) const {
  const MapLock kLock(m_kMapLock);
  const Value* pkValue = Find(m_kDefaultMap, kGroup, kName);
  return pkValue ? pkValue->kText : std::string();
}

// A null piValue or pcText leaves that half of an existing entry alone; in a new entry it becomes
// 0 or an empty text. The size limit stops new keys only, so updates still succeed in a full map.
bool QdOption::SetInto(OptionMap& kMap, const std::string& kGroup, const std::string& kName, const int32_t* piValue,
                       const char* pcText) {
  const MapLock kLock(m_kMapLock);
  const std::string kKey = OptionKey(kGroup, kName);
  auto kIt = kMap.find(kKey);
  if (kIt != kMap.end()) {
    if (piValue) kIt->second.iValue = *piValue;
    if (pcText) kIt->second.kText = pcText;
    return true;
  }
  if (kMap.size() >= MAX_OPTIONS) {
    NiLogger(kOptionLogChannel, "over %d config count", static_cast<int>(MAX_OPTIONS));
    return false;
  }
  kMap.emplace(kKey, Value{piValue ? *piValue : 0, pcText ? pcText : ""});
  return true;
}

bool QdOption::SetValue(const std::string& kGroup, const std::string& kName, int32_t iValue, const char* pcText) {
  return SetInto(m_kCurrent, kGroup, kName, &iValue, pcText);
}

// Writes both maps, so the value survives CancelConfig and reaches the next saved file without
// ApplyConfig. The two results are kept apart so that the second write runs even if the first
// fails.
bool QdOption::SetSysValue(const std::string& kGroup, const std::string& kName, int32_t iValue, const char* pcText) {
  const MapLock kLock(m_kMapLock);
  const bool bConfirmed = SetInto(m_kConfirmed, kGroup, kName, &iValue, pcText);
  const bool bCurrent = SetInto(m_kCurrent, kGroup, kName, &iValue, pcText);
  return bConfirmed && bCurrent;
}

int32_t QdOption::GetGraphicValue(const std::string& kName) const {
  const char* pcGroup = GraphicGroupOf(GetValue("OPTION", "GRAPHIC_SET"));
  return pcGroup ? GetValue(pcGroup, kName) : 0;
}

void QdOption::SetGraphicValue(const std::string& kName, int32_t iValue) {
  const char* pcGroup = GraphicGroupOf(GetValue("OPTION", "GRAPHIC_SET"));
  if (pcGroup) SetValue(pcGroup, kName, iValue, nullptr);
}

// Merges rather than replaces: a key of these groups that only kTo holds stays as it is. Callers
// hold the map lock.
void QdOption::CopyConfigGroups(const OptionMap& kFrom, OptionMap& kTo) {
  for (const auto& kEntry : kFrom) {
    if (!IsConfigGroup(kEntry.first)) continue;
    auto kIt = kTo.find(kEntry.first);
    if (kIt != kTo.end()) {
      kIt->second = kEntry.second;
    } else if (kTo.size() < MAX_OPTIONS) {
      kTo.emplace(kEntry.first, kEntry.second);
    } else {
      NiLogger(kOptionLogChannel, "over %d config count", static_cast<int>(MAX_OPTIONS));
    }
  }
}

// Confirms in memory only; Save must follow to put the values on disk. The inner block ends this
// method's hold on the lock before the hook runs.
void QdOption::ApplyConfig() {
  {
    const MapLock kLock(m_kMapLock);
    CopyConfigGroups(m_kCurrent, m_kConfirmed);
  }
  if (Hooks().pfnApply) Hooks().pfnApply();
}

void QdOption::CancelConfig() {
  const MapLock kLock(m_kMapLock);
  CopyConfigGroups(m_kConfirmed, m_kCurrent);
}

void QdOption::DefaultConfig() {
  const MapLock kLock(m_kMapLock);
  CopyConfigGroups(m_kDefaultMap, m_kCurrent);
}

// The option and the global display flag are separate, so both are changed here and in
// RestoreHPBar. Calls don't nest: a second hide before the restore would remember the bar as off.
void QdOption::HideHPBar() {
  m_bHPBarSaved = GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR") != 0;
  SetValue("ETC", "BATTLEOP_DISPLAY_HPBAR", 0, nullptr);
  SetHPBarDisplayed(false);
}

void QdOption::RestoreHPBar() {
  SetValue("ETC", "BATTLEOP_DISPLAY_HPBAR", m_bHPBarSaved ? 1 : 0, nullptr);
  SetHPBarDisplayed(m_bHPBarSaved);
}

// The first binding wins: a second one for the same key changes nothing and returns false.
bool QdOption::BindKey(int32_t iUniqueKey, int32_t iKeyCode) { return m_kBoundKeys.emplace(iUniqueKey, iKeyCode).second; }

// An unbound key gives 0.
int32_t QdOption::GetBoundKey(int32_t iUniqueKey) const {
  auto kIt = m_kBoundKeys.find(iUniqueKey);
  return kIt == m_kBoundKeys.end() ? 0 : kIt->second;
}

// --- The options file -----------------------------------------------------------

bool QdOption::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  // Filled once, on the first parse, with the numbers "0" to "344" as names.
  if (m_kKeyNames.empty()) {
    for (int32_t i = 0; i < kKeyNameCount; ++i) m_kKeyNames.emplace(i, std::to_string(i));
  }
  const TiXmlElement* pkElement = pkNode ? pkNode->ToElement() : nullptr;
  if (!pkElement) return false;
  const MapLock kLock(m_kMapLock);
  // A null target means the caller is not Load, so the element holds defaults. The target is put
  // back to null afterwards, or later defaults would skip this path.
  const bool bDefaults = m_pkParseTarget == nullptr;
  if (bDefaults) m_pkParseTarget = &m_kDefaultMap;
  const bool bRead = ParseChildren(pkElement);
  if (bDefaults) {
    m_pkParseTarget = nullptr;
    // Defaults that come after the options file update it now.
    if (m_bLoaded && std::strcmp(pkElement->Value(), "KEYSET_TABLE") == 0) Diff();
  }
  return bRead;
}

// An unknown element is logged but still descended into. GAME and VERSION are not among the read
// groups, so their items arrive this way.
bool QdOption::ParseChildren(const TiXmlElement* pkElement) {
  for (const TiXmlElement* pkChild = pkElement->FirstChildElement(); pkChild;
       pkChild = pkChild->NextSiblingElement()) {
    const char* pcName = pkChild->Value();
    if (IsReadGroup(pcName)) {
      ParseChildren(pkChild);
    } else if (std::strcmp(pcName, "ITEM") == 0) {
      ParseItem(pkChild);
    } else if (std::strcmp(pcName, "KEYMAP") == 0) {
      if (Hooks().pfnKeyMap) Hooks().pfnKeyMap(*this, pkChild);
    } else {
      NiLogger(kOptionLogChannel, "[QdOption] is it Invalid Config name ?: %s[Row:%d, Col:%d]\n", pcName,
               pkChild->Row(), pkChild->Column());
      if (!ParseChildren(pkChild)) return false;
    }
  }
  return true;
}

void QdOption::ParseItem(const TiXmlElement* pkItem) {
  const TiXmlNode* pkParent = pkItem->Parent();
  // Only the direct parent names the group: an ITEM inside SOUND inside CONFIG is stored under
  // "SOUND/".
  const std::string kGroup = pkParent && pkParent->Value() ? pkParent->Value() : "";
  const char* pcName = pkItem->Attribute("NAME");
  if (!pcName) {
    QdXmlError("QdOption::ParseItem", pkItem, "null option name");
    return;
  }
  const char* pcValue = pkItem->Attribute("VALUE");
  const char* pcText = pkItem->GetText();
  if (!pcValue && !pcText) {
    QdXmlError("QdOption::ParseItem", pkItem, "Can't found VALUE='' attribute and TEXT in Element %s", pcName);
    return;
  }
  // An item with text alone gets the value 0. Reading is decimal and stops at the first other
  // character, so "12a" gives 12.
  const int32_t iValue = pcValue ? static_cast<int32_t>(std::strtol(pcValue, nullptr, 10)) : 0;
  // Passing an empty text instead of null clears any text the entry already had.
  if (!SetInto(*m_pkParseTarget, kGroup, pcName, &iValue, pcText ? pcText : ""))
    NiLogger(kOptionErrorChannel, "Map insert failed in Config Map");
}

void QdOption::KeepBadFile() {
  const std::optional<std::string> kOnDisk = win32::ResolveExistingPath(m_kFilePath);
  if (!kOnDisk) return;
  if (std::rename(kOnDisk->c_str(), (*kOnDisk + ".bad").c_str()) != 0)
    NiLogger(kOptionErrorChannel, "Keep failed config.xml.bad");
}

bool QdOption::Load() {
  std::vector<uint8_t> kBytes;
  bool bRead = false;
  bool bExists = false;
  if (Kt::ReadWholeFile(m_kFilePath, kBytes)) {
    bExists = true;
    std::string kText(kBytes.begin(), kBytes.end());
    TiXmlDocument kDocument(win32::ToUtf8(m_kFilePath).c_str());
    // The document's first node is read: a file that opens with an XML
    // declaration or a comment fails, as does one nested too deep to parse.
    const TiXmlNode* pkFirst = Kt::ParseXmlText(kText, kDocument) ? kDocument.FirstChild() : nullptr;
    if (pkFirst) {
      const MapLock kLock(m_kMapLock);
      // Set under the lock, which ParseXml also takes, so a parse of defaults on another thread
      // can't pick up this target.
      m_pkParseTarget = &m_kConfirmed;
      bRead = ParseXml(pkFirst);
      m_pkParseTarget = nullptr;
    }
  }
  {
    const MapLock kLock(m_kMapLock);
    // From here on, defaults that arrive later run Diff themselves.
    m_bLoaded = true;
    if (bRead) {
      m_bFileMissing = false;
      m_kCurrent = m_kConfirmed;
      Diff();
    } else {
      // Must come before the Save below, which writes to the same path. A file that couldn't be
      // read at all is not renamed.
      if (bExists && m_bFileWritable) KeepBadFile();
      m_bFileMissing = true;
      m_kConfirmed = m_kDefaultMap;
      const POINT2 kScreen = XUI::Globals().screenSize;
      const int32_t iWidth = kScreen.x;
      const int32_t iHeight = kScreen.y;
      // The screen's present size replaces the default resolution; the null text keeps whatever
      // text the defaults gave.
      SetInto(m_kConfirmed, "GAME", "RESOLUTION_WIDTH", &iWidth, nullptr);
      SetInto(m_kConfirmed, "GAME", "RESOLUTION_HEIGHT", &iHeight, nullptr);
      Save(false);
      m_kCurrent = m_kConfirmed;
    }
    // Changes the current map only. GAME is not copied by ApplyConfig, so the forced 1 isn't
    // confirmed by this load.
    if (GetValue("GAME", "FLY_TO_CAMERA") == 0) SetValue("GAME", "FLY_TO_CAMERA", 1, nullptr);
  }
  // Called after the block so that the apply hook runs without the lock taken above.
  ApplyConfig();
  return bRead;
}

bool QdOption::Diff() {
  const MapLock kLock(m_kMapLock);
  if (m_kDefaultMap.empty()) {
    NiLogger(kOptionAssertChannel, "[ASSERT](%s-%d) m_kDefaultMap.size()\n", "QdOption::Diff", __LINE__);
    return false;
  }
  // Equal versions leave the keys untouched, even if the sets differ. A missing version counts as
  // 0 on either side.
  if (GetValue("VERSION", "CONF_VER") == GetDefaultValue("VERSION", "CONF_VER")) return true;
  const std::string kVersion = OptionKey("VERSION", "CONF_VER");
  auto kDefaultVersion = m_kDefaultMap.find(kVersion);
  // With file version 3 and default version 4, the entry becomes 4 first. The loop below keeps
  // existing keys, so it would leave the 3 in place and the next load would go through this again.
  if (kDefaultVersion != m_kDefaultMap.end()) m_kCurrent[kVersion] = kDefaultVersion->second;
  // Adds only missing keys, so the user's own values are kept.
  for (const auto& kEntry : m_kDefaultMap) {
    if (m_kCurrent.count(kEntry.first) != 0) continue;
    if (m_kCurrent.size() >= MAX_OPTIONS) {
      NiLogger(kOptionErrorChannel, "Map insert failed...");
      return false;
    }
    m_kCurrent.emplace(kEntry.first, kEntry.second);
  }
  // Drops options the defaults no longer know. Erasing yields the next iterator, so the loop must
  // not advance it again.
  for (auto kIt = m_kCurrent.begin(); kIt != m_kCurrent.end();) {
    kIt = m_kDefaultMap.count(kIt->first) == 0 ? m_kCurrent.erase(kIt) : std::next(kIt);
  }
  m_kConfirmed = m_kCurrent;
  Save(false);
  return true;
}

// With writing turned off this still succeeds and may call the send hook; a failed write returns
// before the hook.
bool QdOption::Save(bool bSend) {
  if (m_bFileWritable && !WriteFile()) return false;
  if (bSend && Hooks().pfnSend) Hooks().pfnSend();
  return true;
}

bool QdOption::WriteFile() {
  TiXmlDocument kDocument;
  // CONFIG has to be the first node, since Load parses only that one.
  TiXmlElement* pkRoot = kDocument.InsertEndChild(TiXmlElement("CONFIG"))->ToElement();
  if (!pkRoot) {
    NiLogger(kOptionErrorChannel, "Insert Root element failed");
    return false;
  }
  const MapLock kLock(m_kMapLock);
  for (const auto& kEntry : m_kConfirmed) {
    const size_t uiSlash = kEntry.first.find('/');
    // A key needs exactly one slash to fit the group and item layout. "A/B/C" is logged and left
    // out, and the rest is still written.
    if (uiSlash == std::string::npos || kEntry.first.find('/', uiSlash + 1) != std::string::npos) {
      NiLogger(kOptionErrorChannel, "don't support multi tree option");
      continue;
    }
    const std::string kGroup = kEntry.first.substr(0, uiSlash);
    // Looks for the group before creating it, so all its items share one element whatever order
    // the keys come in.
    TiXmlElement* pkGroup = pkRoot->FirstChildElement(kGroup.c_str());
    if (!pkGroup) pkGroup = pkRoot->InsertEndChild(TiXmlElement(kGroup.c_str()))->ToElement();
    TiXmlElement kItem("ITEM");
    kItem.SetAttribute("NAME", kEntry.first.substr(uiSlash + 1).c_str());
    kItem.SetAttribute("VALUE", kEntry.second.iValue);
    // Text is written only when present; ParseItem reads its absence back as an empty text.
    if (!kEntry.second.kText.empty()) kItem.InsertEndChild(TiXmlText(kEntry.second.kText.c_str()));
    if (!pkGroup || !pkGroup->InsertEndChild(kItem)) {
      NiLogger(kOptionErrorChannel, "don't insert element in document config.xml");
      return false;
    }
  }
  TiXmlPrinter kPrinter;
  kDocument.Accept(&kPrinter);
  const std::string kText = kPrinter.CStr();
  if (!Kt::WriteWholeFile(m_kFilePath, std::vector<uint8_t>(kText.begin(), kText.end()), false)) {
    NiLogger(kOptionErrorChannel, "Save faild config.xml");
    return false;
  }
  return true;
}
