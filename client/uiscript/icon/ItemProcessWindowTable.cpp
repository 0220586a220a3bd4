/*
 * Decides whether items may be moved, by looking for an active window of the table and then for a
 * running trade. The outcome is a text number that serves both as the verdict and as the warning
 * to show, with 0 meaning the move is allowed.
 */
#include "client/uiscript/icon/ItemProcessWindowTable.h"

#include "base/text/TextConvert.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWarnLines.h"
#include "xui/manager/CXUI_Manager.h"

// Order matters when several of these windows are open: with SFRM_REPAIR and SFRM_PET_UPGRADE both
// active, the text is 1223. Each text number must be above 0, because 0 would allow the move. The
// size is also written in the header and has to change with the rows.
const ItemProcessWindow ItemProcessWindowTable[28] = {
    {"SFRM_ITEM_PLUS_UPGRADE", 1208},       {"SFRM_ITEM_RARITY_UPGRADE", 1482},
    {"SFRM_REPAIR", 1223},                  {"SFRM_SOCKET_SYSTEM", 790110},
    {"SFRM_LUCKY_CHANGER", 50614},          {"FRM_ITEM_CONVERT", 790537},
    {"SFRM_ITEM_MIX_CREATOR", 50714},       {"SFRM_COSTUME_MIXER", 50714},
    {"SFRM_MONSTER_CARD_MIXER", 50714},     {"FRM_TRADE_UNSEALINGSCROLL", 400732},
    {"SFRM_SOUL_OPTION_CHANGER", 5808},     {"SFRM_REDICE_ITEM", 3405},
    {"SFRM_ITEM_RARITY_BUILDUP", 1550},     {"SFRM_ITEM_RARITY_AMPLIFY", 1551},
    {"FRM_MISSION_SELECT_DIRECTION", 400926}, {"SFRM_MONSTERCARD_MIXER", 790488},
    {"SFRM_SPECIAL_UNLOCK", 405314},        {"SFRM_ENCHANT_SHIFT", 1278},
    {"SFRM_CASH_OUT_BUY", 5113},            {"SFRM_JL3_ITEM_CREATE", 799818},
    {"SFRM_SOULABIL_TRANSFER", 799906},     {"SFRM_COLLECT_ANTIQUE", 750008},
    {"SFRM_MONSTER_CARD", 759996},          {"SFRM_EXCHANGE_SOCKETCARD", 759904},
    {"SFRM_REPAIR_USE_ITEM", 1223},         {"SFRM_PET_UPGRADE", 3418},
    {"SFRM_EXCHANGE_ZEDERAZ", 310003},      {"SFRM_EXCHANGE_PURESILVER_KEY", 310011},
};

namespace {

constexpr int32_t kTradeRunsText = 400732;

int32_t ItemMoveRefusal() {
  for (const ItemProcessWindow& row : ItemProcessWindowTable) {
    if (XUI::CXUI_Manager::Instance().FindActive(UNI(row.windowId)) != nullptr) return row.textNo;
  }
  // Reached only when no window of the table is active.
  return UIScriptServices().TradeGuid().IsNotNull() ? kTradeRunsText : 0;
}

}  // namespace

bool IsItemMoveAllowed(bool warn) {
  const int32_t refusal = ItemMoveRefusal();
  // Callers that merely test pass warn as false and get the same answer without a line.
  if (warn && refusal > 0) AddWarnDataTT(refusal, 0);
  return refusal == 0;
}
