#pragma once
// The socket rules of equipment: which of an item's three sockets is created,
// holds a card or waits for a reset, and what a socket operation costs from
// the socket table (by equip category, item level and socket number).
// Socket states: 0 not created, 1 created, 2 waiting for a reset.
#include <cstdint>

class CItemDef;
class CUnit;
class QdBase_Item;
class SEnchantInfo;

// False for an empty item or a socket number outside 1 to 3 (state and card
// stay 0).
bool GetSocketInfo(const QdBase_Item& item, int32_t socketNo, uint32_t& state, uint32_t& card);
// The number when the socket is created and holds no card, else 0.
int32_t IsSocketEmptyOpen(SEnchantInfo info, int32_t socketNo);
// The next socket to create; 0 when all are made or one waits for a reset.
int32_t GetCreateSocketNo(const QdBase_Item& item);
// The given socket (0: the first) that is created and holds a card, else 0.
int32_t GetCardSocketNo(const QdBase_Item& item, int32_t socketNo);
// The last socket waiting for a reset, else 0.
int32_t GetResetSocketNo(const QdBase_Item& item);
// The socket the window's menu would act on (1 create, 2 remove, 3 reset,
// 4 extraction): the create or reset order, or for remove and extraction
// the first socket holding a card; 0 for another menu and for an item the
// socket window refuses (not equippable, or flagged 0x200 in ability 5009).
int32_t GetSocketStateValue(const CItemDef& def, const QdBase_Item& item, int32_t menu);
// 1, 2, 3 or 0 by the equip positions; 0 without a definition.
int32_t GetItemEquipCategory(int32_t itemNo);

// Fields of the item's socket row; 0 without an equippable definition (the
// soul count needs only a definition) or a row. Money is the row's 64-bit
// value as it stands, a negative one too; the 32-bit form is its low 32
// bits, sign-extended.
int32_t GetSocketValue1(const QdBase_Item& item, int32_t socketNo);
int64_t GetSocketNeedMoney(const QdBase_Item& item, int32_t socketNo);
int64_t GetSocketNeedMoney32(const QdBase_Item& item, int32_t socketNo);
int32_t GetSocketNeedSoulCount(const QdBase_Item& item, int32_t socketNo);
// The material of a socket operation (1 create: the probability item, 2
// remove and 3 reset: the insurance item); 0 without a definition, a row
// or for another operation.
int32_t GetSocketMaterialNo(const QdBase_Item& item, int32_t socketNo, int32_t menu);

// The share of ability 631 (the rate) not yet covered by value, out of
// ability 629 (the limit): (limit - value) x rate / limit, in 32-bit
// arithmetic (the difference and the product wrap, the quotient truncates
// toward zero), so a negative rate gives a negative cost; a limit of 0
// leaves it 0. Value is held to 0 .. limit. False without a definition.
bool GetProportionalCost(const CUnit* unit, const CItemDef* def, int32_t& value, int64_t& cost);
