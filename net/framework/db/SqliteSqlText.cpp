/*
 * Rewrites a command for SQLite by dropping the N before a string literal, then converts it to
 * UTF-8. Literals, quoted names and comments are copied whole, so an N' inside them stays as it
 * is.
 */
#include "net/framework/db/SqliteSqlText.h"

#include <cwctype>

#include "platform/win32/Utf8.h"

namespace Tesk {
namespace {

bool IsNamePart(wchar_t c) { return std::iswalnum(c) || c == L'_'; }

// Where the quoted part or comment opened at `at` ends (past its close).
size_t SkipQuoted(const std::wstring& text, size_t at) {
  const wchar_t open = text[at];
  if (open == L'-' || open == L'/') {
    const std::wstring close = open == L'-' ? L"\n" : L"*/";
    const size_t end = text.find(close, at + 2);
    return end == std::wstring::npos ? text.size() : end + close.size();
  }
  // A bracketed name ends at the first closing bracket; the other quotes close with the character
  // that opened them.
  const wchar_t close = open == L'[' ? L']' : open;
  size_t end = at + 1;
  while (end < text.size()) {
    if (text[end++] != close) continue;
    // In 'it''s' the quotes at 3 and 4 are passed as a pair, and the one at 6 ends the literal,
    // giving 7.
    if (end < text.size() && text[end] == close && open != L'[') {
      ++end;  // a doubled quote stays inside
      continue;
    }
    break;
  }
  // A quote that is never closed runs to the end of the text.
  return end;
}

bool OpensQuoted(const std::wstring& text, size_t at) {
  const wchar_t c = text[at];
  if (c == L'\'' || c == L'"' || c == L'[' || c == L'`') return true;
  const wchar_t next = at + 1 < text.size() ? text[at + 1] : L'\0';
  return (c == L'-' && next == L'-') || (c == L'/' && next == L'*');
}

}  // namespace

std::string SqliteSqlText(const std::wstring& text) {
  std::wstring sqlite;
  sqlite.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const wchar_t c = text[at];
    // The character before must not belong to a name: in "IN'a'" the N is part of the keyword and
    // stays, while "=N'a'" becomes "='a'".
    if ((c == L'N' || c == L'n') && at + 1 < text.size() && text[at + 1] == L'\'' &&
        (at == 0 || !IsNamePart(text[at - 1]))) {
      ++at;  // the literal itself is copied next
      continue;
    }
    if (OpensQuoted(text, at)) {
      const size_t end = SkipQuoted(text, at);
      sqlite.append(text, at, end - at);
      at = end;
      continue;
    }
    sqlite += c;
    ++at;
  }
  return win32::ToUtf8(sqlite);
}

}  // namespace Tesk
