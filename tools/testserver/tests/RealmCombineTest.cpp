// The realm combine's requests (4125) of one account, bytes written by
// hand: Tamsin, marked for a new name, joins as Rowan once the name is one
// nobody holds; Edric, waiting to be combined, joins under his own name;
// a character on the stage, or of another account, waits for nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "testing/Fixture.h"
#include "tools/testserver/RealmCombine.h"

namespace {

using testserver::DemoAccount;
using testserver::DemoCharacter;
using testserver::RealmCombine;

// Repeats one hex digit 32 times, so '2' gives sixteen bytes of 0x22, and reads the GUID out of a
// stream as it would come off the wire. With all bytes alike, the order of the GUID's fields can't
// matter, and the same digits can be written straight into a request's hex.
Kt::GUID CombineGuid(char digit) {
  Kt::Stream stream;
  const vtest::Bytes bytes = vtest::HexBytes(std::string(32, digit));
  stream.Push(bytes.data(), bytes.size());
  Kt::GUID guid;
  stream.Pop(guid);
  return guid;
}

DemoCharacter CombineCharacter(const wchar_t* name, char guid, int32_t slot, uint8_t flags) {
  DemoCharacter character;
  character.name = name;
  character.guid = CombineGuid(guid);
  character.slot = slot;
  character.stateFlags = flags;
  return character;
}

// The tests reach into this by index: account 0 is the one that asks, with Tamsin at characters[1]
// and Edric at characters[2], while their slots count from 1 (Tamsin's is 2). A character put in
// before them would shift what the tests check. Mirelle is in the second account so that a name
// held there, and a GUID from there, can be tried.
std::vector<DemoAccount> CombineAccounts() {
  DemoAccount demo;
  demo.id = L"demo";
  demo.characters = {CombineCharacter(L"Aldric", '1', 1, 0),
                     CombineCharacter(L"Tamsin", '2', 2, testserver::kWaitsForAName),
                     CombineCharacter(L"Edric", '3', 3, testserver::kWaitsForTheCombine)};
  DemoAccount other;
  other.id = L"guest";
  other.characters = {CombineCharacter(L"Mirelle", '4', 1, 0)};
  return {demo, other};
}

// Answers the hex body for account 0; the answer's bytes as hex.
bool CombineAnswerOf(std::vector<DemoAccount>& accounts, const std::string& hex, vtest::Bytes& answer,
                     std::string& what) {
  const vtest::Bytes body = vtest::HexBytes(hex);
  Kt::Stream request;
  request.Push(body.data(), body.size());
  Kt::Stream out;
  // False means a malformed body only, and leaves the answer as it was. A refusal, such as a name
  // already held, is still true, with its result code in the answer.
  if (!RealmCombine::Answer(request, accounts, 0, out, what)) return false;
  answer.assign(out.Data().data(), out.Data().data() + out.Size());
  return true;
}

// The same digits as CombineGuid('2') and CombineGuid('3'), as they stand at the head of a request
// and after the result in its answer.
const std::string kCombineTamsin = std::string(32, '2');
const std::string kCombineEdric = std::string(32, '3');

TEST(RealmCombineTest, AWaitingCharacterJoinsUnderAUsableFreeName) {
  struct Case {
    const char* name;
    std::string body;
    std::string answer;  // 4126: result, GUID, name
    // The names and flags expected afterwards: a character taken in has its flags at 0, while a
    // refused one keeps its name and its 4 (Tamsin) or 8 (Edric), and so can ask again.
    const wchar_t* tamsin;
    const wchar_t* edric;
    uint8_t tamsinFlags;
    uint8_t edricFlags;
  };
  // A body is the GUID, a 32-bit little-endian count of UTF-16 units and the units: 05000000 is 5,
  // then ten bytes for Rowan. The answer echoes all three after its type (1e10 is 0x101e, 4126)
  // and the result: 1 taken, 3 a name already held, whatever its case, 4 the twelve letters, 6 a
  // character not waiting, 7 no name.
  const Case cases[] = {
      {"Tamsin as Rowan", kCombineTamsin + "05000000 52006f00770061006e00",
       "1e10 01000000" + kCombineTamsin + "05000000 52006f00770061006e00", L"Rowan", L"Edric", 0, 8},
      {"Tamsin under her own name", kCombineTamsin + "06000000 540061006d00730069006e00",
       "1e10 03000000" + kCombineTamsin + "06000000 540061006d00730069006e00", L"Tamsin", L"Edric", 4, 8},
      {"Tamsin as another account's Mirelle, in other letters",
       kCombineTamsin + "07000000 6d004900520045004c004c004500",
       "1e10 03000000" + kCombineTamsin + "07000000 6d004900520045004c004c004500", L"Tamsin", L"Edric", 4, 8},
      {"Tamsin with no name", kCombineTamsin + "00000000", "1e10 07000000" + kCombineTamsin + "00000000", L"Tamsin",
       L"Edric", 4, 8},
      {"Tamsin as twelve letters", kCombineTamsin + "0c000000 610061006100610061006100610061006100610061006100",
       "1e10 04000000" + kCombineTamsin + "0c000000 610061006100610061006100610061006100610061006100", L"Tamsin",
       L"Edric", 4, 8},
      {"Edric as he is", kCombineEdric + "05000000 45006400720069006300",
       "1e10 01000000" + kCombineEdric + "05000000 45006400720069006300", L"Tamsin", L"Edric", 4, 0},
      {"Edric as Aldric", kCombineEdric + "06000000 41006c006400720069006300",
       "1e10 03000000" + kCombineEdric + "06000000 41006c006400720069006300", L"Tamsin", L"Edric", 4, 8},
      {"Aldric, on the stage", std::string(32, '1') + "06000000 41006c006400720069006300",
       "1e10 06000000" + std::string(32, '1') + "06000000 41006c006400720069006300", L"Tamsin", L"Edric", 4, 8},
      {"Mirelle, of another account", std::string(32, '4') + "05000000 52006f00770061006e00",
       "1e10 06000000" + std::string(32, '4') + "05000000 52006f00770061006e00", L"Tamsin", L"Edric", 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since an accepted request changes the accounts: the first would
    // leave Tamsin as Rowan with no flag for the second.
    std::vector<DemoAccount> accounts = CombineAccounts();
    vtest::Bytes answer;
    std::string what;
    const bool taken = CombineAnswerOf(accounts, c.body, answer, what);
    ASSERT_TRUE(taken);
    EXPECT_EQ(answer, vtest::HexBytes(c.answer)) << what;
    EXPECT_EQ(accounts[0].characters[1].name, c.tamsin);
    EXPECT_EQ(accounts[0].characters[2].name, c.edric);
    EXPECT_EQ(accounts[0].characters[1].stateFlags, c.tamsinFlags);
    EXPECT_EQ(accounts[0].characters[2].stateFlags, c.edricFlags);
    EXPECT_EQ(accounts[0].characters[1].slot, 2) << "the slot it held";
  }
}

// The count must match the bytes that follow exactly. In the third body it promises 5 units, ten
// bytes, and two come; in the last, 1 unit takes 52 00 and one byte is left over.
TEST(RealmCombineTest, ABodyThatDoesNotEndWithItsFieldsIsMalformed) {
  const char* const bodies[] = {
      "",
      "22222222",                                  // the GUID cut
      "2222222222222222222222222222222205000000 5200",  // the name past the body
      "22222222222222222222222222222222",          // no name count
      "2222222222222222222222222222222201000000 520000",  // a byte after the name
  };
  for (const char* body : bodies) {
    std::vector<DemoAccount> accounts = CombineAccounts();
    vtest::Bytes answer;
    std::string what;
    EXPECT_FALSE(CombineAnswerOf(accounts, body, answer, what)) << body;
    // A malformed body must leave the character waiting, even where its GUID could be read whole.
    EXPECT_EQ(accounts[0].characters[1].stateFlags, testserver::kWaitsForAName) << body;
  }
}

}  // namespace
