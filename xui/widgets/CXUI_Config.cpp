/*
 * Collects the settings windows share: sounds, frame styles, button text colours and tool tip
 * images. VRegistAttr tries a name against the tool tip names, then the default colours, then the
 * numbered families in ReadIndexed, and a name that matches none is ignored. The setters fill
 * tables keyed by set or style number, and the getters read them back, with false or -1 for an
 * entry that is absent. Images are handed to the resource manager for preparation as soon as they
 * are named.
 */
#include "xui/widgets/CXUI_Config.h"

#include <cwctype>

#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"

namespace XUI {
namespace {

// The position plus 1 is the field number in SetStyleValue, in threes of image, width and height.
// Reordering the names would store values in the wrong fields and prepare sizes as images.
const wchar_t* const kStyleNames[12] = {L"IMG_BODY_", L"BODY_W_", L"BODY_H_",   L"IMG_TB_",
                                        L"TB_W_",     L"TB_H_",   L"IMG_LR_",    L"LR_W_",
                                        L"LR_H_",     L"IMG_CORNER_", L"CORNER_W_", L"CORNER_H_"};
const wchar_t* const kToolTipNames[6] = {L"TOOL_TIP_IMG_BODY",   L"TOOL_TIP_IMG_TOP_BOTTOM",
                                         L"TOOL_TIP_IMG_LEFR_RIGHT", L"TOOL_TIP_IMG_CORNER",
                                         L"TOOL_TIP_IMG_LOCK",   L"TOOL_TIP_IMG_CLOSE"};
// The position is the entry in a ColorSet, the same order in which a button's states 1 to 4 read
// their colours.
const wchar_t* const kColorNames[4] = {L"BTN_UP_TEXT_COLOR_", L"BTN_OVER_TEXT_COLOR_", L"BTN_DOWN_TEXT_COLOR_",
                                       L"BTN_DIS_TEXT_COLOR_"};

// The number after `prefix` in `name`, when name is prefix + decimal digits
// in [low, high].
bool Suffix(const std::wstring& name, const std::wstring& prefix, int32_t low, int32_t high, int32_t& n) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::wstring digits = name.substr(prefix.size());
  // Two digits at most and no leading zero, so each number has one spelling: 7 and 12 pass, 07 and
  // 123 do not. This also keeps the conversion from overflowing.
  if (digits.size() > 2 || (digits.size() > 1 && digits[0] == L'0')) return false;
  for (const wchar_t c : digits) {
    if (c < L'0' || c > L'9') return false;
  }
  n = crt::_wtoi(digits.c_str());
  return n >= low && n <= high;
}

void PrepareImage(const std::wstring& path) {
  // Without a resource manager the path is still stored by the caller and just not prepared.
  if (Globals().resourceManager != nullptr) Globals().resourceManager->VPrepareResource(path);
}

}  // namespace

CXUI_Config::CXUI_Config() { defaultColors_.fill(0xFFFFFFFF); }

int32_t CXUI_Config::VType() const { return TYPE_CONFIG; }

bool CXUI_Config::ReadColor(ColorSet& set, int32_t entry, const std::wstring& value) {
  // Scanned as "%x": leading space and an optional 0x; nothing is stored
  // when no hexadecimal digit starts the value.
  size_t i = 0;
  while (i < value.size() && std::iswspace(static_cast<wint_t>(value[i]))) ++i;
  std::wstring digits = value.substr(i);
  if (digits.size() > 2 && digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X')) digits.erase(0, 2);
  if (digits.empty() || !std::iswxdigit(static_cast<wint_t>(digits[0]))) return false;
  // Reading stops at the first character that is not a hexadecimal digit, so 0xFF00 and FF00 both
  // give 65280.
  set[static_cast<size_t>(entry)] = crt::wcstoul(digits.c_str(), nullptr, 16);
  // Entries 4 and 5 have no attribute of their own and follow the normal colour.
  if (entry == 0) set[4] = set[5] = set[0];
  return true;
}

bool CXUI_Config::ReadIndexed(const std::wstring& name, const std::wstring& value) {
  int32_t n = 0;
  // Paired by position with soundNames; SetSound and GetSound have to know the same three codes.
  const int32_t soundCodes[3] = {4, 5, 1};
  const wchar_t* const soundNames[3] = {L"SOUND_L_BTN_DOWN_", L"SOUND_R_BTN_DOWN_", L"SOUND_MOUSE_OVER_"};
  for (int32_t i = 0; i < 3; ++i) {
    // A default colour name never gets this far, and a name whose number is out of range fails
    // here and is tried against the families below.
    if (Suffix(name, soundNames[i], 0, 5, n)) return SetSound(n, soundCodes[i], value);
  }
  for (int32_t field = 1; field <= 12; ++field) {
    if (Suffix(name, kStyleNames[field - 1], 1, 49, n)) return SetStyleValue(n, field, value);
  }
  for (int32_t entry = 0; entry < 4; ++entry) {
    if (!Suffix(name, kColorNames[entry], 0, 30, n)) continue;
    // Exactly n + 1 sets: a lower set number drops the sets above it.
    colorSets_.resize(static_cast<size_t>(n) + 1, ColorSet{});
    // Set n itself survives the resize, so the four colours of one set may arrive in any order.
    return ReadColor(colorSets_[static_cast<size_t>(n)], entry, value);
  }
  return false;
}

void CXUI_Config::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  for (size_t i = 0; i < 6; ++i) {
    if (name != kToolTipNames[i]) continue;
    toolTipImages_[i] = value;
    PrepareImage(value);
    return;
  }
  const wchar_t* const defaults[4] = {L"BTN_UP_TEXT_COLOR_DFT", L"BTN_OVER_TEXT_COLOR_DFT",
                                      L"BTN_DOWN_TEXT_COLOR_DFT", L"BTN_DIS_TEXT_COLOR_DFT"};
  for (int32_t entry = 0; entry < 4; ++entry) {
    if (name == defaults[entry]) {
      // A value that cannot be read leaves the earlier colour in place.
      ReadColor(defaultColors_, entry, value);
      return;
    }
  }
  ReadIndexed(name, value);
}

bool CXUI_Config::SetSound(int32_t set, int32_t code, const std::wstring& path) {
  // Creates the set even if the code turns out unknown; GetSound copes, because it reports an
  // empty path as no sound.
  SoundSet& sounds = sounds_[set];
  switch (code) {
    case 4:
      sounds.leftDown = path;
      return true;
    case 5:
      sounds.rightDown = path;
      return true;
    case 1:
      sounds.mouseOver = path;
      return true;
    default:
      return false;
  }
}

bool CXUI_Config::GetSound(int32_t set, int32_t code, std::wstring& path) const {
  const auto found = sounds_.find(set);
  if (found == sounds_.end()) return false;
  const std::wstring* chosen = nullptr;
  if (code == 4) chosen = &found->second.leftDown;
  if (code == 5) chosen = &found->second.rightDown;
  if (code == 1) chosen = &found->second.mouseOver;
  // On failure the caller's path is left untouched, so it may hold a fallback.
  if (chosen == nullptr || chosen->empty()) return false;
  path = *chosen;
  return true;
}

bool CXUI_Config::SetStyleValue(int32_t style, int32_t field, const std::wstring& text) {
  auto& fields = styles_[style];
  if (field < 1 || field > 12) return false;
  fields[static_cast<size_t>(field - 1)] = text;
  // The four image fields, each the first of its three; widths and heights are kept as plain text.
  if (field == 1 || field == 4 || field == 7 || field == 10) PrepareImage(text);
  return true;
}

bool CXUI_Config::GetStyleValue(int32_t style, int32_t field, std::wstring& text) const {
  const auto found = styles_.find(style);
  if (found == styles_.end() || field < 1 || field > 12) return false;
  const std::wstring& value = found->second[static_cast<size_t>(field - 1)];
  // An empty text counts as not set, so storing one hides the field again.
  if (value.empty()) return false;
  text = value;
  return true;
}

int32_t CXUI_Config::GetDefaultTextColor(int32_t entry) const {
  // As an unsigned colour -1 is 0xFFFFFFFF, the same value the constructor fills in, so a caller
  // cannot tell a bad entry from an unset one.
  if (entry < 0 || entry > 5) return -1;
  return static_cast<int32_t>(defaultColors_[static_cast<size_t>(entry)]);
}

int32_t CXUI_Config::GetTextColor(int32_t set, int32_t entry) const {
  if (set < 0 || static_cast<size_t>(set) >= colorSets_.size() || entry < 0 || entry > 5) return -1;
  // The cast keeps all 32 bits: a colour such as 0xFF112233 comes out negative and is whole again
  // once the button casts it back.
  return static_cast<int32_t>(colorSets_[static_cast<size_t>(set)][static_cast<size_t>(entry)]);
}

}  // namespace XUI
