/*
 * Answer finds the character within the requesting account and hands it to Join, which either
 * changes it in place or returns a refusal code. The reply is built for refusals as well as for a
 * join, so a false return is left for a malformed body alone.
 */
#include "tools/testserver/RealmCombine.h"

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

bool RealmCombine::Answer(Kt::Stream& body, std::vector<DemoAccount>& accounts, size_t account, Kt::Stream& answer,
                          std::string& what) {
  Kt::GUID guid;
  std::wstring name;
  if (!ReadClientValue(body, guid) || !ReadClientText(body, name) || !AtBodyEnd(body)) return false;
  DemoCharacter* character = nullptr;
  // Only this account is searched, so a GUID held by another account ends as kNotWaiting, just
  // like an unknown one.
  for (DemoCharacter& held : accounts.at(account).characters) {
    if (held.guid == guid) character = &held;
  }
  int32_t result = kNotWaiting;
  if (character == nullptr || character->stateFlags == 0) {
    what = "no waiting character; 4126 sent";
  } else {
    result = Join(accounts, *character, name, what);
  }
  answer = Kt::Stream(kRenameCombineResult);
  answer.Push(result);
  answer.Push(guid);
  answer.Push(result == kJoined ? character->name : name);
  return true;
}

int32_t RealmCombine::Join(std::vector<DemoAccount>& accounts, DemoCharacter& character, const std::wstring& name,
                           std::string& what) {
  // Taken before the rename below, so the log line still shows the old name.
  const std::string who = "character " + MB(character.name);
  // The name search runs over all accounts, this character included, so its own name must skip the
  // checks. The stored spelling then stays: "Bob" asking for "bob" joins, and is answered, as
  // "Bob".
  const bool keepsItsName = (character.stateFlags & kWaitsForAName) == 0 && FoldCase(name) == FoldCase(character.name);
  int32_t result = kJoined;
  if (name.empty()) {
    result = kNoName;
  } else if (!keepsItsName && !IsUsableName(name)) {
    result = kNameUnusable;
  } else if (!keepsItsName && FindCharacterNamed(accounts, name) != nullptr) {
    result = kNameTaken;
  }
  if (result != kJoined) {
    what = who + " refused the name \"" + MB(name) + "\" (" + std::to_string(result) + "); 4126 sent";
    return result;
  }
  what = who + " joins the realm as " + MB(name) + "; 4126 sent";
  if (!keepsItsName) character.name = name;
  character.stateFlags = 0;
  return kJoined;
}

}  // namespace testserver
