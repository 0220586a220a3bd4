#pragma once
// The body of the character list (4120): the characters as player records
// made by the unit factory, then the empty lists of worn items, the option
// word and the two absent premium records.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/POINT3.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoLevels.h"

class QdPlayer;

namespace testserver {

// What the server keeps of a character from one of its sessions to the
// next, which its own record carries: its money and its items by place;
// with `worn` the items hold all it wears, its weapon too (or its move
// away), else it wears the weapon of its account record besides.
struct CharacterHoldings {
  int64_t money = 0;
  std::map<SItemPos, QdBase_Item> items;
  bool worn = false;
};

// What a character holds now, as the server keeps it: every map entry's own
// record carries it, or the client's bag and worn items would be emptied.
using HoldingsLookup = std::function<CharacterHoldings(const DemoCharacter&)>;

// The own form, whole: the class, level and slot are in its basic record.
// Only the character's own client is sent it.
constexpr uint16_t kCharacterRecordFlags = 1;
// The public form: what the other players' clients are shown of a player.
constexpr uint16_t kPublicRecordFlags = 2;
// Every demo character runs this many units a second (its base movement
// speed, in the class record the client reads the record's speed from).
constexpr uint16_t kDemoMoveSpeed = 150;

// The character's maximum of hit points at the level: with points in
// constitution the shared rules derive it from them, as a player unit does
// (the constitution then replaces the class's base); otherwise the hit
// points of its class's row of the level among the levels, 100 when they
// give none.
int32_t FullHitPoints(const DemoCharacter& character, const std::vector<DemoLevel>& levels, int16_t level);
// The same at the character's own level.
int32_t FullHitPoints(const DemoCharacter& character, const std::vector<DemoLevel>& levels);
// The character as a player unit of the unit factory, at the place, with
// its stat points, wearing its weapon and carrying the demo's pet in its
// pet slot, its hit points full (FullHitPoints), and with what it holds
// when given (an item its container has no slot for is left out); null
// when the factory makes no player units. The caller gives it back to the
// factory.
QdPlayer* MakePlayerUnit(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const POINT3& place,
                         const CharacterHoldings* held = nullptr);

// One character's player record, at the place (the origin on the
// character list), in the form the flags choose (the own form unless
// given), with what it holds when given; false when the unit factory makes
// no player units.
bool WriteCharacter(const DemoCharacter& character, const std::vector<DemoLevel>& levels, Kt::Stream& packet,
                    const POINT3& place = POINT3(), uint16_t flags = kCharacterRecordFlags,
                    const CharacterHoldings* held = nullptr);
// The add-unit notice (60) of one player as the others' clients are shown
// it: its record in the public form at the place; false when the unit
// factory makes no player units.
bool MakeShownPlayer(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const POINT3& place,
                     Kt::Stream& packet);

// Appends the body; answers how many characters went in. A character goes
// in only when the unit factory can make player units.
uint32_t WriteCharacterList(const std::vector<DemoCharacter>& characters, const std::vector<DemoLevel>& levels,
                            Kt::Stream& packet);

}  // namespace testserver
