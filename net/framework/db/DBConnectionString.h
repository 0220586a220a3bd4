#pragma once
// The initialisation string of a database connection: the provider's name,
// where the database is and who logs in. A value that holds a separator or
// a quote is written in double quotes, so that no text given for one key can
// add or change another.
#include <map>
#include <string>

namespace Tesk {

// "Provider = <name>; Data Source=...; Initial Catalog=...; User Id=...;
// Password=...; Packet Size = 16384; Use Procedure for Prepare = 1;
// Auto Translate = True".
std::wstring BuildConnectionString(const std::wstring& provider, const std::wstring& source,
                                   const std::wstring& catalog, const std::wstring& userId,
                                   const std::wstring& password);
// The values by key, keys in lower case without surrounding blanks. False
// for a text that is not a list of key=value pairs.
bool ParseConnectionString(const std::wstring& text, std::map<std::wstring, std::wstring>& values);
// The text with nothing after "Password=", for logs; a text that cannot be
// read loses everything from its first password key on.
std::wstring ConnectionStringWithoutPassword(const std::wstring& text);

}  // namespace Tesk
