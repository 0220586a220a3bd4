/*
 * Writes the key=value text that a data source is opened from, and reads it back. Both readers go
 * through SplitConnectionString, which yields lower-case keys, unquoted values and each value's
 * place in the text; one fills a map from the pairs, the other cuts out passwords by place. The
 * quoting done on writing has to match what the splitter undoes, or a built string would not read
 * back the same.
 */
#include "net/framework/db/DBConnectionString.h"

#include <cwctype>
#include <vector>

namespace Tesk {
namespace {

// Blanks at either end count because the reader trims a bare value. The empty test comes first
// since front() and back() need a character.
bool NeedsQuotes(const std::wstring& value) {
  if (value.empty()) return false;
  if (std::iswspace(value.front()) || std::iswspace(value.back())) return true;
  return value.find_first_of(L";\"'") != std::wstring::npos;
}

std::wstring ConnectionValue(const std::wstring& value) {
  if (!NeedsQuotes(value)) return value;
  std::wstring quoted = L"\"";
  // Doubling marks an inner quote as text: a;b"c becomes "a;b""c".
  for (wchar_t c : value) quoted += c == L'"' ? std::wstring(L"\"\"") : std::wstring(1, c);
  return quoted + L"\"";
}

std::wstring TrimmedBlanks(const std::wstring& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::wstring LowerKey(const std::wstring& key) {
  std::wstring lower = TrimmedBlanks(key);
  for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  return lower;
}

// A quoted value from its opening quote on; at returns past the closing one.
bool ReadQuotedValue(const std::wstring& text, size_t& at, std::wstring& value) {
  const wchar_t quote = text[at++];
  value.clear();
  while (at < text.size()) {
    if (text[at] != quote) {
      value += text[at++];
    } else if (at + 1 < text.size() && text[at + 1] == quote) {
      value += quote;
      at += 2;
    } else {
      ++at;
      return true;
    }
  }
  return false;
}

}  // namespace

std::wstring BuildConnectionString(const std::wstring& provider, const std::wstring& source,
                                   const std::wstring& catalog, const std::wstring& userId,
                                   const std::wstring& password) {
  return L"Provider = " + ConnectionValue(provider) + L"; Data Source=" + ConnectionValue(source) +
         L"; Initial Catalog=" + ConnectionValue(catalog) + L"; User Id=" + ConnectionValue(userId) +
         L"; Password=" + ConnectionValue(password) +
         L"; Packet Size = 16384; Use Procedure for Prepare = 1; Auto Translate = True";
}

namespace {

struct ConnectionPair {
  std::wstring key;
  std::wstring value;
  size_t valueBegin = 0;  // the value's text, quotes included
  size_t valueEnd = 0;
};

// The pairs in order; false at the first text that is not a pair.
bool SplitConnectionString(const std::wstring& text, std::vector<ConnectionPair>& pairs) {
  size_t at = 0;
  while (at < text.size()) {
    const size_t equals = text.find(L'=', at);
    // With no further equals sign only blanks may remain, so "a=1; " is read and "a=1; b" is
    // refused.
    if (equals == std::wstring::npos) return TrimmedBlanks(text.substr(at)).empty();
    ConnectionPair pair;
    pair.key = LowerKey(text.substr(at, equals - at));
    // A separator inside the key means that a part without an equals sign came before it:
    // "a=1;b;c=2" would give the second key "b;c".
    if (pair.key.empty() || pair.key.find(L';') != std::wstring::npos) return false;
    at = equals + 1;
    // The range also covers blanks before the value. In "Password=ab;" it runs from 9 up to, not
    // including, 11.
    pair.valueBegin = at;
    while (at < text.size() && std::iswspace(text[at])) ++at;
    if (at < text.size() && (text[at] == L'"' || text[at] == L'\'')) {
      if (!ReadQuotedValue(text, at, pair.value)) return false;
      pair.valueEnd = at;
      while (at < text.size() && std::iswspace(text[at])) ++at;
      if (at < text.size() && text[at] != L';') return false;
    } else {
      const size_t end = text.find(L';', at);
      pair.valueEnd = end == std::wstring::npos ? text.size() : end;
      pair.value = TrimmedBlanks(text.substr(at, pair.valueEnd - at));
      at = pair.valueEnd;
    }
    pairs.push_back(pair);
    if (at < text.size()) ++at;  // the separator
  }
  return true;
}

}  // namespace

bool ParseConnectionString(const std::wstring& text, std::map<std::wstring, std::wstring>& values) {
  values.clear();
  std::vector<ConnectionPair> pairs;
  if (!SplitConnectionString(text, pairs)) return false;
  // A repeated key keeps its last value.
  for (const ConnectionPair& pair : pairs) values[pair.key] = pair.value;
  return true;
}

std::wstring ConnectionStringWithoutPassword(const std::wstring& text) {
  std::vector<ConnectionPair> pairs;
  if (!SplitConnectionString(text, pairs)) {
    // A text that cannot be read: nothing from its first password key on.
    std::wstring lower = text;
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    return text.substr(0, lower.find(L"password"));
  }
  std::wstring shown = text;
  // Goes from the last pair to the first: an erase shifts only the text behind it, so the ranges
  // still to be used stay right.
  for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
    if (pair->key == L"password") shown.erase(pair->valueBegin, pair->valueEnd - pair->valueBegin);
  }
  return shown;
}

}  // namespace Tesk
