#pragma once
// The packet types of the log-in road between the client and the log-in and
// switch servers, as the test server speaks them.
#include <cstdint>

namespace testserver {

enum RoadPacket : uint16_t {
  kKeyBlock = 70,                // server: u32 count, the session's key block
  kTryLogin = 18,                // client, log-in session: the log-in record, optional texts
  kRefusal = 23,                 // server: u32 code, text
  kRealmList = 13901,            // server: the realm list with channels
  kRealmListAgain = 13903,       // client: back to the realm step
  kChannelRequest = 13904,       // client: u16 realm
  kChannelList = 13902,          // server: the realm list of one realm
  kConnectChannel = 3,           // client: u16 realm, u16 channel
  kSwitchReserve = 10,           // server: the hand-over record, switch address and key
  kSwitchLogin = 11,             // client, switch session: the log-in record, the switch key
  kSwitchLoginResult = 12,       // server: u32 result
  kCharacterListRequest = 4132,  // client: no body
  kCharacterList = 4120,         // server: the account's characters
  kCreateCharacter = 4097,       // client: the 64-byte creation record
  kDeleteCharacter = 4115,       // client: GUID
  kDeleteResult = 4116,          // server: u8 result, GUID
  kCheckName = 4122,             // client: text
  kCheckNameResult = 4123,       // server: i32 result, text
  kSlotAssignment = 21201,       // client: GUID, i32 slot
  kSelectCharacter = 4128,       // client: GUID, u8 skip tutorial
  kStartRefused = 4131,          // server: i32 result
  kMapMove = 13010,              // server: the demo's move to a map: world id, GUID
  kMapLoaded = 13011,            // server: the map-entry notice
  kMapReady = 21262,             // client: no body, the map is applied
  kActionRequest = 13110,        // client: the player's action (header, targets, the action's data)
  kActionNotice = 13112,         // server: an action with its per-target results
  kRemoveUnits = 12336,          // server: u32 count, the GUIDs of units that leave the view
  kAddUnits = 60,                // server: u32 count, the units' records
  kPlaceChange = 63,             // server: u8 kind, GUID, where the unit is put (25 below its centre)
  kDirectionNotice = 13117,      // server: GUID, direction codes, term, where the unit turns
  kEffectAdded = 13100,          // server: the status effect a unit gets (a 72-byte record)
  kEffectRemoved = 13101,        // server: GUID, i32 the effect that ends
  kPickUpRequest = 12368,        // client: the looter's GUID, the drop box's GUID
  kPickUpAnswer = 12369,         // server: the looter's GUID, the drop box's GUID
  kReviveRequest = 13105,        // client: i32 the way of reviving (1: for money)
  kRevival = 65,                 // server: GUID, i32 HP, i32 MP, u8 shown with its effect
  kAbilityChanges = 12419,       // server: GUID, u8 mode, u8 count, count x (u16 type, i32 value)
  kItemChange = 12348,           // server: cause, actor GUID, the change events
  kItemMove = 12347,             // client: source and target positions, u32 time, the safe NPC's GUID
  kDirectionUpdate = 13116,      // client: the moving player's new direction and place
  kWallStuck = 13300,            // client: the player stuck at a wall, or free again
  kSystemInventoryList = 202,    // server: u32 count, the items waiting
  kSystemInventoryGet = 203,     // client: u32 count, count x (GUID, target kind and slot, u8 auto-place)
  kSystemInventoryGot = 204,     // server: i32 result, u32 count, the records taken
  kCashShopCatalogue = 4002,     // server: GUID, u8 compressed, u32 size, the three tables
  kPlusUpgrade = 13001,          // client: the NPC's GUID, source, protection and success-rate positions, i16 count
  kPlusUpgradeResult = 13002,    // server: i32 result, u8 flag
  kBind = 16261,                 // client: the binding item's position, the bound item's position
  kBindResult = 16262,           // server: i32 result
  kFriendCommand = 50006,        // client: u8 command, u32 count, the friend entries (9: u8 link status)
  kFriendNotice = 50007,         // server: u8 command, u8 result, by command (1: u32 count, the entries)
  kGuildCommand = 50101,         // client: u8 command, by command (2, 3, 22, 43: the guild's GUID)
  kGuildAnswer = 50102,          // server: u8 command, u8 result, by command and result
  kTradeItemRequest = 13214,     // client: trade GUID, sender GUID, u32 count, the items, i64 coins, u8 ready, u8 from the button
  kTradeItemNotice = 13215,      // server: i32 result, with 4 the side's items and ready
  kSelectContents = 30700,       // client: u32 contents kind, the paying item's 2-byte position
  kPvPLobbyEnter = 30702,        // server: u32 rank, u32 lobby, u8 notice, the room map
  kPvPLobbyUsers = 30746,        // server: u32 count, count x (u8 kind, the lobby user)
  kPvPCreateRoom = 30707,        // client: the room record, the room options
  kPvPJoinRoom = 30709,          // client: u32 join key, narrow password, u8 chosen
  kPvPEditRoom = 30719,          // client: u8 1 and the room record, or u8 0 and the room options
  kPvPJoinResult = 30710,        // server: u32 room, i32 result, u8 notice, room, options, members, open seats
  kPvPGameStart = 30717,         // client: the room record
  kContentReady = 30503,         // server: u16 content kind
  kContentCountDown = 30504,     // server: u16 content kind, i32 ms until the start
  kContentStart = 30505,         // server: u16 content kind, i32 ms the game lasts, u8 round
  kPvPMemberPoints = 30574,      // server: u32 count, count x (GUID, the score)
  kPvPRoundEnd = 30506,          // server: u8 time over, i32 winner team, u8 game end
  kPvPGameEnd = 30514,           // server: i32 winner team, u32 count, the players' results
  kJoinParty = 15001,            // client: u8 kind (1 by GUID, 2 by name), GUID or text of the invited
  kJoinPartyAnswer = 15003,      // server: u32 result (the party's result code)
  kAddPartyMember = 15005,       // server: party GUID, the member's record
  kPartyJoined = 15006,          // server: party GUID, u32 result; 1: u8 count, records, name, master, option
  kLeaveParty = 15007,           // client: u8 1
  kPartyDestroyed = 15015,       // server: party GUID
  kPartyMemberState = 15019,     // server: GUID, u8 flags, a field per flag
  kCreateParty = 15027,          // client: text name, the party option
  kCreatePartyAnswer = 15028,    // server: u32 result (the party's result code)
  kMailSend = 16002,             // client: mailbox GUID, receiver, title, text, item position, i64 money, u8 payment
  kMailResult = 16005,           // server: u8 code (0: sent)
  kMailListRequest = 16006,      // client: i64 key, i8 count (negative: the newest up to the key)
  kMailList = 16009,             // server: u8 result, u8 total, u8 unread, u32 count, the letters
  kMailAction = 16010,           // client: mailbox GUID, letter GUID, u8 action (1 read, 2 delete, 4 return, 8 take)
  kMailState = 16013,            // server: u8 result, i64 key, u8 flags, the expiry time stamp
  kNewMail = 16033,              // server: the letter that arrived
  kAbilityChanges64 = 12441,     // server: GUID, u8 count, count x (u16 type, i64 value)
  kMarketSearch = 16110,         // client: the search condition (text, then 39 bytes of fields)
  kMarketSearchResult = 16113,   // server: u8 result, u32 count, the shops and articles, i32 total
  kMarketEnter = 16158,          // client: no body
  kMarketEntered = 16159,        // server: no body
  kMarketShopListRequest = 16165,  // client: no body
  kMarketShopList = 16167,       // server: u8 result, u32 count, the shops
  kItemMaking = 14501,           // client: i32 form (0: short), by form (0: two empty positions)
  kItemMakingResult = 14503,     // server: u32 count, count x (u32 unused, the item), u32 kind bits
  kMissionRestart = 13410,       // client: no body
  kBossResult = 30100,           // server: u8 success, i32 count, the members' records
  kSelectedBox = 13440,          // client: i32 cube
  kBoxSelected = 13441,          // server: i32 cube, the picker's GUID
  kBoxOpen = 13442,              // server: no body
  kResultClosed = 30107,         // client: no body
  kRecentMapMove = 8244,         // client: no body
  kBSChannelListRequest = 17628,  // client: no body
  kBSChannelState = 17617,       // server: u32 count, the 28-byte channels, u8 announced
  kBSChannelList = 17629,        // server: u32 count, count x (i32 state, u32 members, the 61-byte ground header)
  kBSJoinChannel = 17610,        // client: i32 channel
  kBSJoinChannelAnswer = 17611,  // server: i32 result (0 joined)
  kWorldState = 12990,           // server: u32 flags; with bit 0 the battle square's state
  kBSPoints = 17622,             // server: each team's points, medals and members' points
  kBSGameEnd = 17614,            // server: both teams, the rewards, the players' items
  kMedalItemRequest = 16301,     // client: i32 the achievement whose medal is taken
  kMedalItemResult = 16303,      // server: i32 result, i32 the achievement's index
  kBookRankRequest = 16305,      // client: no body
  kBookRanking = 16307,          // server: u32 count, count x (GUID, name, i32 rank, i32 points, the category counts)
  kEventQuestState = 17401,      // server: u8 ended, u8 has state, u8 complete, six texts, asked items, rewards, i64 money
  kEnchantShift = 17746,         // client: source, target, 6 rate-up positions, u8 soul, u8 base, u8 0
  kEnchantShiftResult = 17747,   // server: i32 code; 0: i32 outcome, i32 kind, i32 new plus level
  kSpecialUnlock = 17771,        // client: unlock item position, target position
  kSpecialUnlockResult = 17772,  // server: i32 result
  kSaveSkillSets = 181,          // client: u32 count, count x (u8 1 and the set number, or u8 2 and the 101-byte set)
  kSkillSetsSaved = 182,         // server: no body
  kStrategyTab = 190,            // client: u16 1, i32 the skill window's tab
  kCashShopBuy = 16206,          // client: u8 buy kind, u32 count, 9-byte entries, i64 mileage, catalogue GUID
  kCashShopBought = 16209,       // server: u32 result, i32 value, u8 buy kind
  kCashShopEnter = 16218,        // client: catalogue GUID
  kCashShopEntered = 16221,      // server: u32 result; on 0 u32 gifts, the gifts, u32 ranks, the ranks
  kCashShopExit = 16230,         // client: no body
  kHouseListRequest = 17219,     // client: u8 list kind (0: the town board)
  kHouseList = 17222,            // server: u32 count, count x (address, house record), u8 list kind
  kGoHome = 17203,               // client: u16 town, u32 house
  kRemoveFurniture = 17233,      // client: the house's GUID, the piece's bag position
  kRemoveFurnitureAnswer = 17234,  // server: i32 result
  kMoveFurniture = 17269,        // client: GUID, position, 3 x f32, i16 rotation, parent GUID, u8 attach point
  kMoveFurnitureAnswer = 17270,  // server: i32 result
};

// The item-change cause of what the demo changes (a kill's experience, a
// pick-up): none is described, so the neutral one.
constexpr uint32_t kNoChangeCause = 0;
// The cause of the item change after a plus upgrade.
constexpr uint32_t kPlusUpgradeCause = 53;

}  // namespace testserver
