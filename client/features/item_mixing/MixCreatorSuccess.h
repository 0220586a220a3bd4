#pragma once
// The made item's window of the mixers: "FRM_MIX_CREATOR_SUCCESS" with the
// item's icon and the text formatted with the item's name.
#include <cstdint>

class QdBase_Item;

void ShowMixCreatorSuccess(const QdBase_Item& kItem, int32_t iTextNo);
