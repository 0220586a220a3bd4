#pragma once
// The notices the server tells the client about units on the demo map, in
// one place for the monster, its drop box and the other player: an action
// notice (13112), a direction update (13117), a position change (63), the
// add-unit notice (60), the removal (12336) and a status effect's start
// (13100) and end (13101), a player's ability changes (12419) and
// revival (65). Places are where the
// client puts a unit's centre; each packet carries them in its own form
// (13112 and 63 25 lower).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/POINT3.h"

class CUnit;
class QdActionResultVector;

namespace testserver {

struct ActionRequest;

// An action start lies this far below the unit's centre.
constexpr float kStartBelowPlace = 25.0f;
// Action numbers of the skill table the walkers run and stand with.
constexpr uint32_t kRunAction = 100000201;
constexpr uint32_t kStandAction = 100000101;

// The action's header fields as a notice carries them, no extra value, no
// unit position, the results and no action packet.
Kt::Stream MakeActionNotice(const ActionRequest& action, const QdActionResultVector& results);
// An action of a unit the server moves: enabled, from its place, parameter
// 0, unit state 0, no results. The term is how long the unit's action before
// it lasted, in milliseconds: the client plays that one as long first.
Kt::Stream MakeUnitAction(const Kt::GUID& unit, uint32_t actionNo, uint8_t codes, const POINT3& place,
                          uint32_t instance, uint32_t timeStamp, uint32_t term = 0);
// The codes: the facing in the high nibble, the moving in the low one.
Kt::Stream MakeDirectionUpdate(const Kt::GUID& unit, uint8_t codes, const POINT3& place);
Kt::Stream MakePlaceChange(const Kt::GUID& unit, const POINT3& place);
// The unit's record as a list of one, with the record flags.
Kt::Stream MakeAddUnit(CUnit& unit, uint16_t flags);
Kt::Stream MakeRemoval(const Kt::GUID& unit);
// The effect the caster's action puts on the unit: no key or value, its
// start and end left to the client's clock and the effect's own duration,
// no end date.
Kt::Stream MakeEffectAdded(const Kt::GUID& unit, int32_t effectNo, const Kt::GUID& caster, uint32_t instance);
Kt::Stream MakeEffectRemoved(const Kt::GUID& unit, int32_t effectNo);

constexpr uint16_t kHitPoints = 101;
// The player's ability changes, plain changes, not effect sums.
Kt::Stream MakeAbilityChanges(const Kt::GUID& player, std::initializer_list<std::pair<uint16_t, int32_t>> changes);
// The revival with its hit and mana points, shown with its effect.
Kt::Stream MakeRevival(const Kt::GUID& player, int32_t hp, int32_t mp);

// "(x, y, z)" in whole units, for the log.
std::string PlaceText(const POINT3& place);

}  // namespace testserver
