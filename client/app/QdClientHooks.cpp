/*
 * Holds the program's single table of client hooks and reports which of them are still empty.
 */
#include "client/app/QdClientHooks.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

QdClientHooks& ClientHooks() {
  // Built on the first call, so it can be used from static initialisers of other files whatever
  // their order.
  static QdClientHooks kHooks;
  return kHooks;
}

std::vector<std::string> QdClientHooks::NeutralEntries() const {
  // The hooks are listed by hand, so a hook added to the struct must be added here too, or its
  // absence goes unreported.
  return NEUTRAL_ENTRIES_OF(QdClientHooks, playerPilotGuid, insertReservedPilot, isReservedPilot, removeReservedPilot,
                            hasPilot, playerInventory, setPlayerAbility, bootsHideRefused, showWarning, addBuff,
                            removeBuff, currentWorld, isMyDropBox, createPilot, addUnit, linkOwner, equipItem, equipLoadCount, applyPendingScenes,
                            loginConnectFailed, loginSessionClosed, closeChatWindow, openChatInput,
                            afterDisplaySizeChange,
                            refreshWorldObjects, beforeDeviceReset, afterDeviceReset, activationSound, moveChatWindow,
                            clearHeldKeys, screenShotSaved, askToQuit, readNpcFaces);
}

// The lambda puts off the check until the list is asked for, so hooks filled before then are not
// named.
NEUTRAL_TABLE(QdClientHooks, "ClientHooks", [] { return ClientHooks().NeutralEntries(); });
