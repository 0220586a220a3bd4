#pragma once
// The side jobs of the house the player stands in, which the house's maid
// performs: the owner's setting window (starting or cancelling repair and
// enchanting for a period), the maid's menus that ask for the house's
// record, and the price boxes that the record's answer shows a visitor
// before the service window opens.
#include <cstdint>

#include "base/text/GUID.h"

struct lua_State;
struct SHouseInfo;
namespace Kt {
class Stream;
}

namespace HomeSideJobs {

// The record answer of kind 6: the setting window.
void OpenHomeSideJob(const SHouseInfo& kHouse);
// The record answers of kinds 8 to 14, the record already stored: the
// price box of the service asked for.
void ShowPriceBox(uint8_t byKind);
// The current house's record asked for again (kind 7).
void RequestHomeSideJobInfo();
// The value of a service of the current record: its rate (hundredths) of
// the house's side-job base; 0 when the record holds another sub-kind or
// none.
double GetSideJobValue(uint32_t uiNumber, int32_t iSubKind);

bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);
void Register(lua_State* L);

}  // namespace HomeSideJobs
