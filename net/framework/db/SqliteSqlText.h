#pragma once
// A command text as SQLite reads it. The queries are written for SQL
// Server, whose wide text literals carry an N in front (N'text'); SQLite
// text is Unicode anyway, so the prefix is dropped. Nothing inside a
// literal, a quoted name or a comment changes.
#include <string>

namespace Tesk {

// UTF-8, each N'...' prefix dropped.
std::string SqliteSqlText(const std::wstring& text);

}  // namespace Tesk
