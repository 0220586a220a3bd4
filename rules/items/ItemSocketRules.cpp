/*
 * Answers socket questions from two sources: the item's enchant block gives each socket's state
 * and card, and the socket table gives the costs. The state functions walk sockets 1 to 3 and
 * return a socket number, with 0 meaning none. The cost getters share FindSocketRow, which builds
 * the table key from the item's definition, and turn a failed lookup into 0.
 */
#include "rules/items/ItemSocketRules.h"

#include <algorithm>
#include <climits>

#include "base/memory/TSingleton.h"
#include "base/util/Wrapping.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr uint32_t kSocketNone = 0;
constexpr uint32_t kSocketOpen = 1;
constexpr uint32_t kSocketNeedsReset = 2;

bool IsSocketNo(int32_t socketNo) { return socketNo >= 1 && socketNo <= 3; }

// The socket row's fields: value 1, soul count, money (64-bit), the three
// materials.
struct SSocketRow {
  int32_t iValue1 = 0;
  int32_t iNeedSoulCount = 0;
  int64_t i64NeedMoney = 0;
  int32_t aiMaterialNo[3] = {};
};

// The row of the item's socket; false without a definition (or, when
// asked, an equippable one) or a row.
bool FindSocketRow(const QdBase_Item& item, int32_t socketNo, bool needEquip, SSocketRow& out) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
  if (def == nullptr || (needEquip && !def->CanEquip())) return false;
  tagTblDefTable192Key key;
  key.value[0] = GetItemEquipCategory(item.ItemNo());
  key.value[1] = def->GetAbil(2025);
  key.value[2] = socketNo;
  const CONT_DEF_ITEM_SOCKET& table = Kt::TSingleton<CTableDataManager>::Instance().Table<192>();
  const auto found = table.find(key);
  if (found == table.end()) return false;
  const int32_t* value = found->second.value;
  out.iValue1 = value[0];
  out.iNeedSoulCount = value[1];
  // Each half goes through uint32_t first, or a negative low word would spread its sign over the
  // high one: words -1 and 0 give 4294967295, not -1.
  out.i64NeedMoney = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(value[2])) |
                                          static_cast<uint64_t>(static_cast<uint32_t>(value[3])) << 32);
  std::copy(value + 4, value + 7, out.aiMaterialNo);
  return true;
}

}  // namespace

bool GetSocketInfo(const QdBase_Item& item, int32_t socketNo, uint32_t& state, uint32_t& card) {
  state = 0;
  card = 0;
  if (item.IsEmpty() || !IsSocketNo(socketNo)) return false;
  state = item.EnchantInfo().GetSocketState(socketNo);
  card = item.EnchantInfo().GetSocketCard(socketNo);
  return true;
}

int32_t IsSocketEmptyOpen(SEnchantInfo info, int32_t socketNo) {
  if (!IsSocketNo(socketNo)) return 0;
  return info.GetSocketState(socketNo) == kSocketOpen && info.GetSocketCard(socketNo) == 0 ? socketNo : 0;
}

// Sockets are created in order, so the walk stops at the first one not created. A socket waiting
// for a reset met before that blocks creation: states 1, 2, 0 give 0, while 1, 0, 0 give 2.
int32_t GetCreateSocketNo(const QdBase_Item& item) {
  if (item.IsEmpty()) return 0;
  for (int32_t socketNo = 1; socketNo <= 3; ++socketNo) {
    const uint32_t state = item.EnchantInfo().GetSocketState(socketNo);
    if (state == kSocketNone) return socketNo;
    if (state == kSocketNeedsReset) return 0;
  }
  return 0;
}

int32_t GetCardSocketNo(const QdBase_Item& item, int32_t socketNo) {
  if (item.IsEmpty()) return 0;
  const auto holdsCard = [&item](int32_t no) {
    uint32_t state = 0;
    uint32_t card = 0;
    return GetSocketInfo(item, no, state, card) && state == kSocketOpen && card != 0;
  };
  // A given number is tested alone, with no fallback to another socket. One outside 1 to 3 fails
  // inside GetSocketInfo and gives 0.
  if (socketNo != 0) return holdsCard(socketNo) ? socketNo : 0;
  for (int32_t no = 1; no <= 3; ++no) {
    if (holdsCard(no)) return no;
  }
  return 0;
}

int32_t GetResetSocketNo(const QdBase_Item& item) {
  if (item.IsEmpty()) return 0;
  // Walks downward, so with states 2, 2, 0 the answer is socket 2.
  for (int32_t socketNo = 3; socketNo >= 1; --socketNo) {
    if (item.EnchantInfo().GetSocketState(socketNo) == kSocketNeedsReset) return socketNo;
  }
  return 0;
}

int32_t GetSocketStateValue(const CItemDef& def, const QdBase_Item& item, int32_t menu) {
  constexpr int32_t kNoSocketFlag = 0x200;
  // The definition is tested before the item's sockets, so a refused item gives 0 even when a
  // socket holds a card.
  if (!def.CanEquip() || (def.GetAbil(5009) & kNoSocketFlag) != 0) return 0;
  switch (menu) {
    case 1: return GetCreateSocketNo(item);
    case 2:
    case 4: return GetCardSocketNo(item, 0);
    case 3: return GetResetSocketNo(item);
    default: return 0;
  }
}

int32_t GetItemEquipCategory(int32_t itemNo) { return GetEquipCategoryOf(itemNo); }

int32_t GetSocketValue1(const QdBase_Item& item, int32_t socketNo) {
  SSocketRow row;
  return FindSocketRow(item, socketNo, true, row) ? row.iValue1 : 0;
}

int64_t GetSocketNeedMoney(const QdBase_Item& item, int32_t socketNo) {
  SSocketRow row;
  return FindSocketRow(item, socketNo, true, row) ? row.i64NeedMoney : 0;
}

int64_t GetSocketNeedMoney32(const QdBase_Item& item, int32_t socketNo) {
  SSocketRow row;
  // Narrowing drops the high word: a row amount of 4294967295 comes back as -1 here but whole from
  // GetSocketNeedMoney.
  return FindSocketRow(item, socketNo, true, row) ? static_cast<int64_t>(static_cast<int32_t>(row.i64NeedMoney)) : 0;
}

int32_t GetSocketNeedSoulCount(const QdBase_Item& item, int32_t socketNo) {
  SSocketRow row;
  return FindSocketRow(item, socketNo, false, row) ? row.iNeedSoulCount : 0;
}

int32_t GetSocketMaterialNo(const QdBase_Item& item, int32_t socketNo, int32_t menu) {
  SSocketRow row;
  // The menu range is tested before the lookup because menu - 1 indexes the three materials. Menu
  // 4, known to GetSocketStateValue, has no material here.
  if (menu < 1 || menu > 3 || !FindSocketRow(item, socketNo, false, row)) return 0;
  return row.aiMaterialNo[menu - 1];
}

bool GetProportionalCost(const CUnit* /*unit*/, const CItemDef* def, int32_t& value, int64_t& cost) {
  // Both outputs are set before the definition is tested, so a false result still leaves value at
  // 0 or more and cost at 0.
  value = std::max(value, 0);
  cost = 0;
  if (def == nullptr) return false;
  const int32_t rate = def->GetAbil(631);
  const int32_t limit = def->GetAbil(629);
  value = std::min(value, limit);
  // Leaves before the division below, which a limit of 0 would make undefined. With limit 100,
  // value 30 and rate 50 the cost is 70 x 50 / 100 = 35.
  if (limit == 0) return true;
  // A 32-bit cost: the difference and the product wrap round, the quotient truncates toward zero.
  const int32_t product = Kt::WrappingMul(Kt::WrappingSub(limit, value), rate);
  // INT32_MIN / -1 does not fit in 32 bits and is undefined in C++, so that one pair is answered
  // with the wrapped value.
  cost = (product == INT32_MIN && limit == -1) ? INT32_MIN : product / limit;
  return true;
}
