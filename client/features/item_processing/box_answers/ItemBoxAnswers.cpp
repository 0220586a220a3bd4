/*
 * Passes the answers of message boxes on to the seal process and the two upgrade windows, keeping
 * no state of its own.
 */
#include "client/features/item_processing/box_answers/ItemBoxAnswers.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/plus_upgrade/lwUIItemPlusUpgrade.h"
#include "client/features/item_processing/rarity_upgrade/lwUIItemRarityUpgrade.h"
#include "client/features/item_processing/seal/QdSealProcess.h"

void ItemBoxAnswers::SendSealRequest() { Kt::TSingleton<QdSealProcess>::Instance().SendNext(); }

void ItemBoxAnswers::ShowSealProcessing() { Kt::TSingleton<QdSealProcess>::Instance().ShowNotice(); }

// The box's yes gives the confirmation its priority.
void ItemBoxAnswers::ConfirmPlusUpgrade(bool yes) { lwUIItemPlusUpgrade(lwUIWnd()).CallComfirmMessageBox(yes); }

void ItemBoxAnswers::ConfirmRarityUpgrade(bool yes) {
  // The wrapper is a temporary around a default lwUIWnd, made for this one call and gone after it.
  lwUIItemRarityUpgrade(lwUIWnd()).CallComfirmMessageBox(yes);
}
