/*
 * Ties each key-binding icon to a key number and to the key the "KEYSET" option holds for it.
 * BuildIconKey turns the icon's name into the number and leaves it in the icon's custom data,
 * where RefreshBoundKey and SwapBindings read it back, so it must run before them. The number
 * leads to a key-set name, and the name to the bound key. SwapBindings changes two icon records
 * and writes both options, while RefreshBoundKey brings a record in line with the option.
 */
#include "client/uiscript/icon/UIKeyBindingIcons.h"

#include <list>
#include <map>
#include <string>
#include <utility>

#include "base/text/ServiceRegion.h"
#include "base/text/TextConvert.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIOptionAccess.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "engine/system/NiLogger.h"
#include "xui/base/STextDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UIKeyBindingIcons {
namespace {

const std::wstring kNamePrefix = L"ICON_KEY_MAP_";
constexpr int32_t kDefaultKeyBase = 1000;
// The literal is larger than a signed 32-bit integer holds, hence the cast to the type the
// constant has.
constexpr int32_t kCaptionColour = static_cast<int32_t>(0xFF573F1B);

void LogAssert(const char* function, int line) { NiLogger(16, "[ASSERT](%s-%d) 0\n", function, line); }

// The decimal number after the prefix of the icon's name; 0 when the rest
// is empty, holds anything but digits or does not fit.
int32_t NumberInName(const std::wstring& rest) {
  // Nine digits reach at most 999999999, which fits int32_t, so the loop below needs no overflow
  // test.
  if (rest.empty() || rest.size() > 9) return 0;
  int32_t number = 0;
  for (const wchar_t digit : rest) {
    if (digit < L'0' || digit > L'9') return 0;
    number = number * 10 + (digit - L'0');
  }
  return number;
}

bool NameOf(int32_t number, std::string& name) {
  UIOptionAccess* options = UIScriptServices().Options();
  return options != nullptr && options->KeySetName(number, name);
}

// Gives 0 when the options are absent, the same value an icon record without a key holds.
int32_t BoundKey(const std::string& name) {
  UIOptionAccess* options = UIScriptServices().Options();
  return options != nullptr ? options->GetValue("KEYSET", name) : 0;
}

}  // namespace

// Looks the key up once in the region's table and does not follow the result further: for region
// 10, 12 becomes 26 and stays 26, although 26 has an entry of its own. The key is left as it was
// when the region has no table or the table no entry.
bool RemapBuildIconKey(int32_t& key) {
  using Remap = std::map<int32_t, int32_t>;
  static const Remap kAmericaEurope = {{40, 41}};
  static const Remap kFrance = {{12, 26}, {26, 27}, {27, 39}, {39, 50}, {40, 41},
                                {41, 40}, {50, 51}, {51, 52}, {52, 53}};
  static const Remap kGermany = {{12, 26}, {13, 27}, {26, 39}, {27, 13}, {39, 41}, {41, 43}, {53, 12}};
  const Remap* remap = nullptr;
  switch (Kt::TextServiceRegion()) {
    case 6: case 8: remap = &kAmericaEurope; break;
    case 10: remap = &kFrance; break;
    case 11: remap = &kGermany; break;
    default: return false;
  }
  const auto found = remap->find(key);
  if (found == remap->end()) return false;
  key = found->second;
  return true;
}

// Runs while the icon's record still holds its earlier key, because that key decides below whether
// the default numbering applies. The icon's record is not written here; the new key is returned.
uint32_t BuildIconKey(XUI::CXUI_Icon& icon) {
  const std::wstring& id = icon.ID();
  // The prefix is skipped by its length alone, and a name no longer than the prefix leaves an
  // empty rest, which counts as number 0.
  const std::wstring rest = id.size() > kNamePrefix.size() ? id.substr(kNamePrefix.size()) : std::wstring();
  int32_t number = NumberInName(rest);
  if (number == 0) {
    NiLogger(8, "Can't Converted KeySet Object ID [%s] to Unique Key No\n", MB(rest).c_str());
    LogAssert("lwUIWnd::lwSetBuildIconKey", __LINE__);
    return 0;
  }
  // Remapped before the name lookup, so both the name and the stored custom data belong to the
  // region's number.
  RemapBuildIconKey(number);
  std::string name;
  int32_t key = 0;
  if (NameOf(number, name)) {
    key = BoundKey(name);
  } else {
    NiLogger(8, "unknown key number\n");
    LogAssert("lwUIWnd::lwSetBuildIconKey", __LINE__);
  }
  // A record without a key takes the default in place of whatever was looked up: number 41 gives
  // 1041.
  if (icon.IconInfo().key == 0) {
    NiLogger(8, "Key %s is not user config using default map\n", name.c_str());
    key = number + kDefaultKeyBase;
  }
  // Stores the remapped number, so later lookups must not remap it a second time.
  icon.SetCustomData(&number, sizeof number);
  return static_cast<uint32_t>(key);
}

bool RefreshBoundKey(XUI::CXUI_Icon& icon) {
  int32_t number = 0;
  // The size must match exactly before the copy, so data of another size is not read as a key
  // number.
  if (icon.GetCustomDataSize() != sizeof number || !icon.CopyCustomDataTo(&number, sizeof number)) {
    NiLogger(8, "[DrawIcon] Can't get customedata this wnd\n");
    return false;
  }
  std::string name;
  if (!NameOf(number, name)) {
    NiLogger(8, "CXUI_Wnd.. Custom Data is NULL\n");
    LogAssert("lwUIWnd::DrawIcon", __LINE__);
    return false;
  }
  const auto bound = static_cast<uint32_t>(BoundKey(name));
  XUI::tagIconRecord record = icon.IconInfo();
  // The record is written back just when the key differs, so a refresh without a change leaves the
  // icon alone.
  if (record.key != bound) {
    record.key = bound;
    icon.SetIconInfo(record);
  }
  return true;
}

namespace {

// The icon beside the target whose record the cursor carries.
XUI::CXUI_Icon* CarriedIcon(const XUI::CXUI_Icon& target, const XUI::tagIconRecord& cursor, bool& onlyIcons) {
  onlyIcons = true;
  const XUI::CXUI_Wnd* parent = target.Parent();
  if (parent == nullptr) return nullptr;
  std::list<XUI::CXUI_Wnd*> icons;
  parent->CollectChildrenOfType(XUI::TYPE_ICON, icons);
  for (XUI::CXUI_Wnd* window : icons) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(window);
    if (icon == nullptr) {
      onlyIcons = false;
      return nullptr;
    }
    if (icon->IconInfo().group == cursor.group && icon->IconInfo().key == cursor.key) return icon;
  }
  return nullptr;
}

bool KeyNumberOf(const XUI::CXUI_Icon& icon, int32_t& number) {
  return icon.CopyCustomDataTo(&number, sizeof number);
}

void WriteBoundKey(const std::string& name, uint32_t key) {
  if (UIOptionAccess* options = UIScriptServices().Options()) {
    options->SetValue("KEYSET", name, static_cast<int32_t>(key), nullptr);
  }
}

}  // namespace

// Finds the source icon from the cursor's record, resolves both names, then swaps records and
// writes the options.
bool SwapBindings(XUI::CXUI_Icon& target, const XUI::tagIconRecord& cursor) {
  if (cursor.key == 0) {
    NiLogger(8, "Target Icon Key number is 0\n");
    LogAssert("lwUIWnd::CursorToIcon", __LINE__);
    return false;
  }
  if (cursor.group == 0) return false;
  bool onlyIcons = true;
  XUI::CXUI_Icon* source = CarriedIcon(target, cursor, onlyIcons);
  if (!onlyIcons) return false;
  if (source == nullptr) {
    LogAssert("lwUIWnd::CursorToIcon", __LINE__);
    NiLogger(8, "Target icon is not found\n");
    return false;
  }
  int32_t sourceNumber = 0;
  int32_t targetNumber = 0;
  if (!KeyNumberOf(*source, sourceNumber) || !KeyNumberOf(target, targetNumber)) {
    LogAssert("lwUIWnd::CursorToIcon", __LINE__);
    NiLogger(8, "Can't getcustom data\n");
    return true;
  }
  std::string sourceName;
  std::string targetName;
  // Both names are resolved before anything changes, so an unknown number leaves both icons and
  // both options as they were.
  for (const auto& [number, name] : {std::pair<int32_t, std::string*>{sourceNumber, &sourceName},
                                     std::pair<int32_t, std::string*>{targetNumber, &targetName}}) {
    if (!NameOf(number, *name)) {
      NiLogger(8, "iKey[%d] is not found from str list\n", number);
      return false;
    }
  }
  // A copy is needed, as the next line overwrites the source's record.
  const XUI::tagIconRecord sourceRecord = source->IconInfo();
  source->SetIconInfo(target.IconInfo());
  target.SetIconInfo(sourceRecord);
  // The records are already swapped here: if source number 12 showed key 65 and target number 26
  // key 66, 12 is now bound to 66 and 26 to 65.
  WriteBoundKey(sourceName, source->IconInfo().key);
  WriteBoundKey(targetName, target.IconInfo().key);
  return true;
}

// A key without a display entry draws neither caption nor icon. The icon follows the window's grey
// scale; the caption keeps its fixed colour.
void Draw(const XUI::CXUI_Wnd& window, uint32_t key, const POINT2& at) {
  UIOptionAccess* options = UIScriptServices().Options();
  std::wstring caption;
  int32_t iconNo = 0;
  if (options == nullptr || !options->KeyDisplay(static_cast<int32_t>(key), caption, iconNo)) return;
  XUI::STextDrawRecord text;
  text.text = caption;
  text.fontName = L"Font_Text";
  text.position = POINT3INT(at.x, at.y, 0);
  text.textColor = kCaptionColour;
  TheUIScene().VRenderText(text);
  UIIconLayers::Icon(iconNo, at, UIIconLayers::kIconSize, UIIconLayers::kIconSize, window.GrayScale());
}

}  // namespace UIKeyBindingIcons
