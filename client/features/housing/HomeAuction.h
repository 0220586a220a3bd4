#pragma once
// The home auction: registering the player's house with a start price and a
// duration, bidding on another player's house from the town board, the
// auction information of a house, and the auction's answers and notices.
#include <cstdint>
#include <limits>
#include <string>

struct SHouseInfo;
struct lua_State;

namespace Kt {
class Stream;
}

namespace HomeAuction {

constexpr int64_t kCopperPerGold = 10000;
// The most gold whose copper a 64-bit number holds.
constexpr int64_t kMaxGold = std::numeric_limits<int64_t>::max() / kCopperPerGold;

// In whole gold: the current price (copper) and a tenth of it, in whole
// tens of copper, rounded up.
int64_t MinimumBid(int64_t i64Price);
// Gold typed by the player: digits after an optional sign, up to the first
// other character; 0 without digits. Past kMaxGold either way it stops one
// beyond.
int64_t ReadGold(const std::wstring& kText);

// Registration window, with six hours and no price.
void OpenRegistration();
// Of a house in auction: the owner's window or another player's; a box
// when it is not in auction.
void ShowAuctionInfo(const SHouseInfo& kHouse);
// The answer to the registration request: the registration window for the
// player's own house when it may be put up.
void OnRegistrationRecord(const SHouseInfo& kHouse);

// The auction's packets; false for another type.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

void Register(lua_State* L);

}  // namespace HomeAuction
