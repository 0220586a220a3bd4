/*
 * Describes a kind whose request is the position alone, with text leading its result.
 */
#include "client/features/item_processing/draw_box/QdItemGambleMgr.h"

QdItemGambleMgr::QdItemGambleMgr()
    : QdItemDrawBoxMgr(SDrawBoxKind{L"SFRM_GAMBLE", "SFRM_GAMBLE", 47, 17151, false, true, "ItemGambleWnd",
                                    "SendReqGamble", "GetGambleItemCount", "GambleItemUpdate"}) {}
