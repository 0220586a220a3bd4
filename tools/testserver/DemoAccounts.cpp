/*
 * Turns the accounts file into a vector of accounts with their characters, and holds the name and
 * range checks that the loading shares with other callers. Loading goes from the document to each
 * account and from there to each character; the first error ends it with a message. Account IDs
 * and character names must be unique over the whole file, slots only within one account. Guild
 * GUIDs are given in a last pass, once every character is known.
 */
#include "tools/testserver/DemoAccounts.h"

#include <tinyxml.h>

#include <iterator>
#include <map>
#include <set>

#include "base/text/TextConvert.h"
#include "platform/crt/CaseMapping.h"
#include "tools/testserver/ServerXml.h"

namespace testserver {

bool IsCreatableClass(int32_t classNo) { return classNo >= 1 && classNo <= 4; }
bool IsGender(int32_t gender) { return gender == 1 || gender == 2; }
bool IsElement(int32_t element) { return element >= 1 && element <= 5; }

// The length counts wchar_t units. Where these have 16 bits, a character outside the basic plane
// arrives as two surrogates and is refused by the last range; where they have 32, the test against
// 0xFFFF refuses it.
bool IsUsableName(const std::wstring& name) {
  if (name.empty() || name.size() > kMaxNameUnits) return false;
  for (wchar_t c : name) {
    if (c < 0x20 || c == 0x7F || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  }
  return true;
}

std::wstring FoldCase(const std::wstring& text) {
  std::wstring folded = text;
  crt::ToUpperCase(folded);
  return folded;
}

// Folds both sides, so "anna" finds "Anna". The pointer leads into the caller's vector and is good
// only until that vector or its character lists change.
const DemoCharacter* FindCharacterNamed(const std::vector<DemoAccount>& accounts, const std::wstring& name) {
  const std::wstring folded = FoldCase(name);
  for (const DemoAccount& account : accounts) {
    for (const DemoCharacter& character : account.characters) {
      if (FoldCase(character.name) == folded) return &character;
    }
  }
  return nullptr;
}

namespace {

// On false the character may be partly filled, so the caller must drop it. Numbers are read as
// int64_t and narrowed only after their range has been checked.
bool ReadDemoCharacter(const ServerXmlElement& element, DemoCharacter& character, std::string& error) {
  std::string name;
  int64_t classNo = 0, gender = 0, elementNo = 0, level = 0, slot = 0;
  // The chain stops at the first check that fails, so the error names that one. The attributes
  // read here are required; the others allowed in the list are optional and read further down.
  if (!element.OnlyAttributes({"NAME", "CLASS", "GENDER", "ELEMENT", "LEVEL", "SLOT", "GUILD", "WEAPON", "SKILL",
                              "CRAFT", "STR", "INT", "CON", "DEX", "WAITING"},
                             error) ||
      !element.Text("NAME", name, error) || !element.Number("CLASS", 0, 255, classNo, error) ||
      !element.Number("GENDER", 0, 255, gender, error) || !element.Number("ELEMENT", 0, 255, elementNo, error) ||
      !element.Number("LEVEL", 1, 999, level, error) || !element.Number("SLOT", 1, kSlotCount, slot, error)) {
    return false;
  }
  // The reads above let 0 to 255 through; CLASS="7" gets that far and is refused here with the
  // allowed ranges in the message.
  if (!IsCreatableClass(static_cast<int32_t>(classNo)) || !IsGender(static_cast<int32_t>(gender)) ||
      !IsElement(static_cast<int32_t>(elementNo))) {
    error = element.Fault("class, gender or element out of range (classes 1-4, genders 1-2, elements 1-5)");
    return false;
  }
  character.name = UTF8ToUNI(name);
  if (!IsUsableName(character.name)) {
    error = element.Fault("character name \"" + name + "\" is not 1 to 11 printable characters");
    return false;
  }
  if (element.Has("GUILD")) {
    std::string guild;
    if (!element.Text("GUILD", guild, error)) return false;
    character.guild = UTF8ToUNI(guild);
    if (!IsUsableName(character.guild)) {
      error = element.Fault("guild name \"" + guild + "\" is not 1 to 11 printable characters");
      return false;
    }
  }
  int64_t weapon = 0;
  // A given number starts at 1, so the 0 that stands for none can only come from leaving the
  // attribute out. SKILL and CRAFT work the same way.
  if (element.Has("WEAPON") && !element.Number("WEAPON", 1, 0x7FFFFFFF, weapon, error)) return false;
  character.weapon = static_cast<int32_t>(weapon);
  int64_t skill = 0;
  if (element.Has("SKILL") && !element.Number("SKILL", 1, 0x7FFFFFFF, skill, error)) return false;
  character.skill = static_cast<int32_t>(skill);
  int64_t craft = 0;
  if (element.Has("CRAFT") && !element.Number("CRAFT", 1, 0x7FFFFFFF, craft, error)) return false;
  character.craft = static_cast<int32_t>(craft);
  const char* const statNames[] = {"STR", "INT", "CON", "DEX"};
  // The order of the names fixes the index in stats: STR goes to 0, DEX to 3. A missing stat
  // counts as 0 points.
  for (size_t i = 0; i < std::size(statNames); ++i) {
    int64_t points = 0;
    if (element.Has(statNames[i]) && !element.Number(statNames[i], 0, kMaxStatPoints, points, error)) return false;
    character.stats[i] = static_cast<uint16_t>(points);
  }
  if (element.Has("WAITING")) {
    std::string waiting;
    if (!element.Text("WAITING", waiting, error)) return false;
    if (waiting != "RENAME" && waiting != "COMBINE") {
      error = element.Fault("WAITING is RENAME or COMBINE, not \"" + waiting + "\"");
      return false;
    }
    character.stateFlags = waiting == "RENAME" ? kWaitsForAName : kWaitsForTheCombine;
  }
  // The file names no GUID, so each load makes one for the character.
  character.guid.Generate();
  character.classNo = static_cast<int32_t>(classNo);
  character.gender = static_cast<uint8_t>(gender);
  character.element = static_cast<uint8_t>(elementNo);
  character.level = static_cast<int32_t>(level);
  character.slot = static_cast<int32_t>(slot);
  return true;
}

// The names set is shared by all accounts of one load, while the slots set is made anew here. Two
// accounts may thus both fill slot 1, but not both hold an "Anna".
bool ReadDemoAccount(const std::string& path, const TiXmlElement& node, DemoAccount& account,
                     std::set<std::wstring>& names, std::string& error) {
  const ServerXmlElement element(path, node);
  std::string id, password;
  int64_t playable = 1;
  // PLAYABLE is read before the password because its value decides whether one is required. With
  // PLAYABLE="0" a PASSWORD attribute is allowed but not read, and the account's password stays
  // empty.
  if (!element.OnlyAttributes({"ID", "PASSWORD", "PLAYABLE"}, error) || !element.Text("ID", id, error) ||
      (element.Has("PLAYABLE") && !element.Number("PLAYABLE", 0, 1, playable, error)) ||
      (playable != 0 && !element.Text("PASSWORD", password, error))) {
    return false;
  }
  account.playable = playable != 0;
  account.id = UTF8ToUNI(id);
  account.password = UTF8ToUNI(password);
  std::set<int32_t> slots;
  for (const TiXmlElement* child = node.FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
    const ServerXmlElement characterElement(path, *child);
    if (std::string(child->Value()) != "CHARACTER") {
      error = characterElement.Fault(std::string("unknown element ") + child->Value() + " in ACCOUNT");
      return false;
    }
    DemoCharacter character;
    if (!ReadDemoCharacter(characterElement, character, error)) return false;
    // The folded name is inserted, so "Anna" and "ANNA" clash.
    if (!names.insert(FoldCase(character.name)).second) {
      error = characterElement.Fault("character name " + MB(character.name) + " is used twice");
      return false;
    }
    if (!slots.insert(character.slot).second) {
      error = characterElement.Fault("slot " + std::to_string(character.slot) + " is used twice");
      return false;
    }
    account.characters.push_back(character);
  }
  return true;
}

void GiveGuildGuids(std::vector<DemoAccount>& accounts) {
  std::map<std::wstring, Kt::GUID> guilds;
  for (DemoAccount& account : accounts) {
    for (DemoCharacter& character : account.characters) {
      if (character.guild.empty()) continue;
      // The map gets a blank GUID for a guild name seen first, and only then is one generated. A
      // second character of the guild, in whatever case it is written, finds the entry and copies
      // the same GUID.
      const auto found = guilds.emplace(FoldCase(character.guild), Kt::GUID());
      if (found.second) found.first->second.Generate();
      character.guildGuid = found.first->second;
    }
  }
}

}  // namespace

bool LoadDemoAccounts(const std::string& path, std::vector<DemoAccount>& accounts, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "ACCOUNTS") {
    error = path + ": the root element is not ACCOUNTS";
    return false;
  }
  std::set<std::wstring> ids, names;
  // Everything is read into a local vector and swapped in at the end, so a failed load leaves the
  // caller's accounts as they were.
  std::vector<DemoAccount> read;
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    const ServerXmlElement element(path, *node);
    if (std::string(node->Value()) != "ACCOUNT") {
      error = element.Fault(std::string("unknown element ") + node->Value() + " in ACCOUNTS");
      return false;
    }
    DemoAccount account;
    if (!ReadDemoAccount(path, *node, account, names, error)) return false;
    if (!ids.insert(FoldCase(account.id)).second) {
      error = element.Fault("account " + MB(account.id) + " is listed twice");
      return false;
    }
    read.push_back(account);
  }
  // Runs after all accounts are read, since members of one guild may belong to different accounts.
  GiveGuildGuids(read);
  accounts.swap(read);
  return true;
}

}  // namespace testserver
