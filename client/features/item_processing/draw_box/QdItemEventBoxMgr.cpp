/*
 * Describes a kind whose request ends with the time and whose result starts with the numbers.
 */
#include "client/features/item_processing/draw_box/QdItemEventBoxMgr.h"

QdItemEventBoxMgr::QdItemEventBoxMgr()
    : QdItemDrawBoxMgr(SDrawBoxKind{L"SFRM_EVENT_BOX", "SFRM_EVENT_BOX", 98, 12422, true, false, "ItemEventBoxWnd",
                                    "SendReqEventBox", "GetEventBoxItemCount", "EventBoxItemUpdate"}) {}
