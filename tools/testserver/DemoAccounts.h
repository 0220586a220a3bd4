#pragma once
// The demo accounts the test server knows, read from accounts.xml: each with
// its password and characters. They live in memory only: what the road
// creates or deletes is gone when the server stops.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"

namespace testserver {

struct DemoCharacter {
  Kt::GUID guid;
  std::wstring name;
  int32_t classNo = 0;
  uint8_t gender = 0;
  uint8_t element = 0;
  int32_t level = 1;
  // Gained on the map; with the level it reached, the record of every later
  // map entry of the session carries it.
  int64_t experience = 0;
  int32_t slot = 0;  // 1 to kSlotCount on the selection stage
  std::wstring guild;  // the guild's name, empty without one
  Kt::GUID guildGuid;  // one for every character of the guild
  int32_t weapon = 0;  // the item number of the weapon worn, 0 for none
  int32_t skill = 0;   // a skill learned, 0 for none
  int32_t craft = 0;   // a manufacture skill learned, 0 for none
  // The points spent on strength, intelligence, constitution and dexterity
  // (abilities 10, 13, 16 and 19), 0 each for a new character.
  uint16_t stats[4] = {};
  // Waiting after the realm combine (kWaitsForAName or kWaitsForTheCombine),
  // 0 on the stage; the character list carries it as the state flags.
  uint8_t stateFlags = 0;
};

// A waiting character's marks: it needs a new name before it joins the
// realm, or it waits to be combined as it is.
constexpr uint8_t kWaitsForAName = 0x04;
constexpr uint8_t kWaitsForTheCombine = 0x08;

struct DemoAccount {
  std::wstring id;  // compared without regard to case
  std::wstring password;
  // PLAYABLE="0": its characters are known on the map (a party may invite
  // them), nobody logs in with it; it needs no password.
  bool playable = true;
  std::vector<DemoCharacter> characters;
};

// Limits of the selection stage and of character names.
constexpr int32_t kSlotCount = 8;
// The most points a demo character has spent on one stat.
constexpr int32_t kMaxStatPoints = 999;
constexpr size_t kMaxNameUnits = 11;

// Classes, genders and elements a new character may have.
bool IsCreatableClass(int32_t classNo);
bool IsGender(int32_t gender);
bool IsElement(int32_t element);
// 1 to 11 characters of the basic plane, none of them a control character.
bool IsUsableName(const std::wstring& name);
// Upper case, for comparing names and account IDs.
std::wstring FoldCase(const std::wstring& text);
// The character of that name (whatever its case) of any account; null
// when there is none.
const DemoCharacter* FindCharacterNamed(const std::vector<DemoAccount>& accounts, const std::wstring& name);

// Reads the accounts; false with "path:line: reason" when the file is
// broken, an account or character name repeats, or a value is out of range.
// Characters of the same guild name share the guild's GUID.
bool LoadDemoAccounts(const std::string& path, std::vector<DemoAccount>& accounts, std::string& error);

}  // namespace testserver
