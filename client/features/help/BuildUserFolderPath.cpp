/*
 * Works out and creates the folder for one character's files, from the documents folder, the game
 * title, the pilot's name and the realm's name. The realm name comes through a lookup that must be
 * installed with SetRealmNameLookup first; until then BuildUserFolderPath returns false. The realm
 * number it asks about is the one the help system holds at that moment, so SetRealmNo has to come
 * earlier too.
 */
#include "client/features/help/BuildUserFolderPath.h"

#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/DocumentsFolder.h"
#include "client/app/GameTitle.h"
#include "client/features/help/QdHelpSystem.h"
#include "engine/system/NiFile.h"

namespace {

constexpr size_t kPathLimit = 259;

// A function-local static is built on first use, so the lookup exists even if another static
// initialiser reaches it early.
RealmNameLookup& RealmNames() {
  static RealmNameLookup s_kLookup;
  return s_kLookup;
}

// Names come from the server: a separator in one would put the folder (and
// the files written into it) outside the users' folder.
std::wstring FolderSafe(std::wstring kName) {
  // Works on a by-value copy, so the caller's name is unchanged: "a/b:c" comes back as "a_b_c".
  for (wchar_t& wc : kName) {
    if (wc == L'/' || wc == L'\\' || wc == L':') wc = L'_';
  }
  return kName;
}

std::wstring CharacterName(const Kt::GUID& kPlayer) {
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kPlayer);
  return pkPilot != nullptr ? pkPilot->GetName() : std::wstring();
}

std::wstring RealmName() {
  std::wstring kName;
  // A failed lookup returns a fresh empty string, so anything it wrote to kName is dropped.
  if (!RealmNames() || !RealmNames()(g_kHelpSystem.GetRealmNo(), kName)) return std::wstring();
  return kName;
}

}  // namespace

void SetRealmNameLookup(RealmNameLookup kLookup) { RealmNames() = std::move(kLookup); }

bool BuildUserFolderPath(const Kt::GUID& kPlayer, std::wstring& kPath) {
  const std::string kDocuments = DocumentsFolder();
  if (kDocuments.empty() || !NiFile::CreateDirectoryRecursive(kDocuments.c_str())) return false;
  const std::wstring kCharacter = CharacterName(kPlayer);
  const std::wstring kRealm = RealmName();
  if (kCharacter.empty() || kRealm.empty()) return false;
  const std::wstring kFolder = UNI(kDocuments) + L"/" + GetGameTitleW() + L"/Users/" + FolderSafe(kCharacter) +
                               L"_" + FolderSafe(kRealm) + L"/";
  // The size includes the closing slash: 259 characters pass, 260 fail.
  if (kFolder.size() > kPathLimit) return false;
  // The folder is created without the closing slash, but kPath keeps it, so a file name can be
  // appended directly. kPath is written last and keeps its old value on every failure.
  if (!NiFile::CreateDirectoryRecursive(MB(kFolder.substr(0, kFolder.size() - 1)).c_str())) return false;
  kPath = kFolder;
  return true;
}

NEUTRAL_HOOK(BuildUserFolderPath, SetRealmNameLookup, [] { return static_cast<bool>(RealmNames()); });
