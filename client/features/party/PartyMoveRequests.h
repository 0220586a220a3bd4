#pragma once
// The two ways the party window offers to reach a member: a teleport to the
// member, and a paid trip by transport tower to the member's ground. Each
// checks the player and the member's ground, then asks in a yes/no box; the
// box's answer makes the request.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace PartyMoveRequests {

constexpr int32_t kMoveToMemberBox = 28;
constexpr int32_t kMoveToGroundBox = 79;

void MoveToMember(const Kt::GUID& kCharGuid);
// Keeps the fare, the tower group and the destination for the box's answer.
void MoveToMemberGround(const Kt::GUID& kCharGuid);
// The fare as gold, silver and copper, each part that is not 0 with its
// unit's text; the gold part is never cut.
std::wstring MoneyText(int64_t i64Cost);

}  // namespace PartyMoveRequests
