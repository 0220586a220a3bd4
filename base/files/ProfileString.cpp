/*
 * Looks up single values in settings text. The file readers load and decode the text, then pass it
 * to the FromText functions, which search it with FindValue and cut the result; the integer form
 * builds on the string form. Nothing is cached, so a caller with many keys can call
 * ReadProfileText once and use the FromText functions.
 */
#include "base/files/ProfileString.h"

#include <string_view>
#include <vector>

#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"
#include "platform/crt/Integer.h"
#include "platform/crt/WideString.h"

namespace Kt {
namespace {

// The carriage return is here because FindValue splits at line feeds only.
constexpr std::wstring_view kProfileBlanks = L" \t\r";

std::wstring_view Trim(std::wstring_view text) {
  const size_t start = text.find_first_not_of(kProfileBlanks);
  if (start == std::wstring_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kProfileBlanks) - start + 1);
}

bool SameName(std::wstring_view a, std::wstring_view b) {
  return crt::_wcsicmp(std::wstring(a).c_str(), std::wstring(b).c_str()) == 0;
}

// Needs two characters so that a lone quote is not taken as its own partner. Blanks inside the
// quotes survive, as trimming came before.
std::wstring Unquoted(std::wstring_view value) {
  if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::wstring(value);
}

// On failure value is left untouched, which is how the caller's default survives.
bool FindValue(const std::wstring& text, const std::wstring& section, const std::wstring& key, std::wstring& value) {
  bool inSection = false;
  for (size_t begin = 0; begin < text.size();) {
    size_t end = text.find(L'\n', begin);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring_view line = Trim(std::wstring_view(text).substr(begin, end - begin));
    begin = end + 1;
    if (line.empty() || line.front() == L';') continue;
    if (line.front() == L'[') {
      if (inSection) return false;  // only the first section of the name counts
      const size_t close = line.find(L']');
      // "[ Main ]" closes at 7, so the six characters between are trimmed to "Main". A line
      // without "]" opens no section.
      inSection = close != std::wstring_view::npos && SameName(Trim(line.substr(1, close - 1)), section);
      continue;
    }
    const size_t equals = line.find(L'=');
    // The first "=" divides, so "a=b=c" gives "b=c". An empty value still counts as found.
    if (inSection && equals != std::wstring_view::npos && SameName(Trim(line.substr(0, equals)), key)) {
      value = Unquoted(Trim(line.substr(equals + 1)));
      return true;
    }
  }
  return false;
}

// The longest start of the text that fits in limit UTF-16 code units.
std::wstring CutToUnits(const std::wstring& text, size_t limit) {
  size_t units = 0;
  size_t length = 0;
  while (length < text.size()) {
    // A character that takes two units is kept or dropped whole.
    units += crt::Utf16Length(std::wstring_view(text).substr(length, 1));
    if (units > limit) break;
    ++length;
  }
  return text.substr(0, length);
}

}  // namespace

bool ReadProfileText(const std::wstring& path, std::wstring& text) {
  std::vector<uint8_t> bytes;
  text.clear();
  if (!ReadWholeFile(path, bytes)) return false;
  std::string narrow(bytes.begin(), bytes.end());
  // Left in, the mark would stick to the first line and hide a section there.
  if (narrow.compare(0, 3, "\xEF\xBB\xBF") == 0) narrow.erase(0, 3);
  text = UTF8ToUNI(narrow);
  return true;
}

std::wstring ProfileStringFromText(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                                   const std::wstring& defaultValue, size_t maxUnits) {
  std::wstring value = defaultValue;
  FindValue(text, section, key, value);
  // The default is cut as well; 0 is handled apart because 0 - 1 would wrap.
  return maxUnits == 0 ? std::wstring() : CutToUnits(value, maxUnits - 1);
}

int32_t ProfileIntFromText(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                           int32_t defaultValue) {
  constexpr size_t kNumberUnits = 64;
  const std::wstring value = ProfileStringFromText(text, section, key, std::wstring(), kNumberUnits);
  return value.empty() ? defaultValue : crt::_wtoi(value.c_str());
}

std::wstring ReadProfileString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                               const std::wstring& defaultValue, size_t maxUnits) {
  std::wstring text;
  // The result can be ignored: an unreadable file leaves the text empty and the lookup gives the
  // default.
  ReadProfileText(path, text);
  return ProfileStringFromText(text, section, key, defaultValue, maxUnits);
}

int32_t ReadProfileInt(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                       int32_t defaultValue) {
  std::wstring text;
  ReadProfileText(path, text);
  return ProfileIntFromText(text, section, key, defaultValue);
}

}  // namespace Kt
