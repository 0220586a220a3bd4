#pragma once
// Checks of the player's house the housing windows share, and the request
// for one house's current record.
#include <cstdint>
#include <string>

class CUnit;
class QdMyHome;
namespace Kt {
class GUID;
}
struct SHomeAddr;

namespace HomeChecks {

// Kinds of the home-info request, echoed by its answer.
constexpr uint8_t kInfoTax = 1;
constexpr uint8_t kInfoAuction = 2;
constexpr uint8_t kInfoRegistration = 3;
constexpr uint8_t kInfoVisitOptions = 4;
constexpr uint8_t kInfoDecorations = 5;
constexpr uint8_t kInfoSideJobSetting = 6;
// Kinds 7 to 14 make their record the current house's; 8 to 14 then show
// their service's price.
constexpr uint8_t kInfoFirstCurrent = 7;
constexpr uint8_t kInfoLastCurrent = 14;
constexpr uint8_t kInfoVisitComment = 15;
constexpr uint8_t kInfoAptRelive = 16;

CUnit* PlayerUnit();
// The house unit of the house the current map is; null elsewhere.
QdMyHome* CurrentHouseUnit();
// The house unit of the GUID, when it is a house unit with an inventory.
QdMyHome* HouseUnitWithInventory(const Kt::GUID& kHouse);
// The house unit's owner is the local player.
bool IsOwnedByPlayer(const QdMyHome& kHouse);
// The player exists and owns a house.
bool CheckExistHaveHome();
// The player stands in the player's own house. Another player's house
// says so in a box; no house says nothing.
bool CheckMyHome();
// The current house is in auction, or blocked from it.
bool IsHomeBidding();
bool IsHomeBlock();
// The group the player is in, said before a question that takes the
// player away: the expedition's or the party's text and a line feed; empty
// outside both.
std::wstring GroupWarning();
// 17209: the house's record, answered with the kind.
void RequestMyHomeInfo(const SHomeAddr& kAddr, uint8_t byKind);

}  // namespace HomeChecks
