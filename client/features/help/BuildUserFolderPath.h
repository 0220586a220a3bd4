#pragma once
// The per-character folder under the documents folder, shared by the
// features that keep per-character files:
// <documents>/<title>/Users/<character>_<realm>/, every level created.
// The character is the unit name of the pilot of the GUID, the realm the one
// the help system holds. Separators and drive marks in either name become
// "_", so no name leaves the folder. False without a documents folder, a
// character or a realm name, for a path over 259 characters (logged) or one
// that cannot be created.
#include <functional>
#include <string>

#include "base/text/GUID.h"

bool BuildUserFolderPath(const Kt::GUID& kPlayer, std::wstring& kPath);

// The realm manager's name of a realm number; installed by the program.
using RealmNameLookup = std::function<bool(uint16_t usRealmNo, std::wstring& kName)>;
void SetRealmNameLookup(RealmNameLookup kLookup);
