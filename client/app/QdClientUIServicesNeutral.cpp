/*
 * Lists UI service entries of QdClientUIServices beside the same entries of its base QdUIServices,
 * and gives the function that builds the list to the table named "UIServices". The list is made
 * anew on each call and neutral::Defaulted turns it into the names returned.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIServices.h"
#include "base/util/NeutralEntries.h"

// The table's answers written in its header are its neutral ones; those it
// defines apart are its own behaviour.
std::vector<std::string> QdClientUIServices::NeutralEntries() {
  using P = QdClientUIServices;
  using T = QdUIServices;
  // Each entry passes the macro both classes and the member's name, so a service renamed in the
  // headers has to be renamed here too.
  return neutral::Defaulted({
      NEUTRAL_SERVICE(P, T, MainWindow), NEUTRAL_SERVICE(P, T, ModuleInstance),
      NEUTRAL_SERVICE(P, T, DeleteObjectLater),
      NEUTRAL_SERVICE(P, T, KeyBinding), NEUTRAL_SERVICE(P, T, UseDirectInput),
      NEUTRAL_SERVICE(P, T, UpdateDirectionSlot),
      NEUTRAL_SERVICE(P, T, ToggleWorldDrawing), NEUTRAL_SERVICE(P, T, ReloadTexts),
      NEUTRAL_SERVICE(P, T, ToggleFrameRateDisplay),
      NEUTRAL_SERVICE(P, T, GiveToCamera), NEUTRAL_SERVICE(P, T, MissionResultState),
      NEUTRAL_SERVICE(P, T, BossResultState),
      NEUTRAL_SERVICE(P, T, HelpEvent),
      NEUTRAL_SERVICE(P, T, DrawFrameRate), NEUTRAL_SERVICE(P, T, HandMiniMapData),
      NEUTRAL_SERVICE(P, T, HandMiniMapDataToAll), NEUTRAL_SERVICE(P, T, GetPlayerPosition),
      NEUTRAL_SERVICE(P, T, HasInventory), NEUTRAL_SERVICE(P, T, IsTrading), NEUTRAL_SERVICE(P, T, InventoryItem),
      NEUTRAL_SERVICE(P, T, ShowWarning), NEUTRAL_SERVICE(P, T, ShowItemLinkToolTip)
  });
}

NEUTRAL_TABLE(QdClientUIServices, "UIServices", &QdClientUIServices::NeutralEntries);
