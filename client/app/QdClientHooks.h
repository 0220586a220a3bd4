#pragma once
// What the client application asks of parts that stand above it: the pilot
// registry, the world's queues, actors, the login window and the quit
// question. Each part sets its hooks when it starts; an empty hook means the
// part is not there, and the caller does what the part's absence means
// (no pilot, no world, no window).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"

class CUnit;
class QdInventory;
class QdPilot;
class QdWorld;

struct QdClientHooks {
  // The pilot registry.
  std::function<bool(Kt::GUID& kPilot)> playerPilotGuid;
  std::function<bool(const Kt::GUID& kUnit, uint32_t uiUnitType)> insertReservedPilot;
  std::function<bool(const Kt::GUID& kUnit)> isReservedPilot;
  std::function<void(const Kt::GUID& kUnit)> removeReservedPilot;
  std::function<bool(const Kt::GUID& kUnit)> hasPilot;
  // The local player's inventory, or null without a local player.
  std::function<const QdInventory*()> playerInventory;
  // Sets an ability of the local player's pilot (the equipment-hide flags).
  std::function<void(int32_t iAbility, int64_t llValue)> setPlayerAbility;
  // The boots cannot be hidden: the local player's class is 52, 54, 56 or
  // 58, or it is a sub-player, and its actor wears a part at position 27.
  std::function<bool()> bootsHideRefused;
  // A warning line with an interface text.
  std::function<void(int32_t iTextNumber)> showWarning;
  // The local player's buff list: an effect added (key, number, value,
  // restarted, start and end on the game clock) or removed.
  std::function<void(int32_t iKey, int32_t iEffectNo, int32_t iValue, bool bRestart, int64_t iStart, int64_t iEnd)>
      addBuff;
  std::function<void(int32_t iEffectNo)> removeBuff;

  // The world. Every world hook takes the world the work was meant for; the
  // world decides under its own lock whether it is still the current one.
  std::function<QdWorld*()> currentWorld;
  std::function<bool(QdWorld* pkWorld, CUnit* pkUnit)> isMyDropBox;
  // Builds the unit's pilot with its world object and actor (worker thread);
  // null when it fails.
  std::function<QdPilot*(QdWorld* pkWorld, CUnit* pkUnit)> createPilot;
  // Hands the unit and its pilot to the world's add-unit queue when the world
  // is still current (true); otherwise the world's pilot destruction takes
  // both.
  std::function<bool(QdWorld* pkWorld, CUnit* pkUnit, QdPilot* pkPilot, float fPostTime)> addUnit;
  // Pets and sub-players learn their owner before they are built.
  std::function<void(CUnit* pkUnit)> linkOwner;
  // Builds an item model (worker thread) and hands it to the current
  // world's equipment queue.
  std::function<void(const Kt::GUID& kActor, int32_t iItemNo, uint8_t byOption, int32_t iGender, int32_t iClass)>
      equipItem;
  // The count of equipment loads in flight of the actor of the GUID, up or
  // down by one (nothing when the actor is gone).
  std::function<void(const Kt::GUID& kActor, int32_t iChange)> equipLoadCount;

  // The scene additions and removals a packet caused take effect, with the
  // pending observer changes; without a render manager only the latter.
  std::function<void()> applyPendingScenes;

  // The login window's notices (run on the main thread).
  std::function<void()> loginConnectFailed;
  std::function<void()> loginSessionClosed;

  // The display: the native chat window closes before full screen; after a
  // size change the post effects rebuild their targets and the low-health
  // warning follows the size; the graphics options reach the world's
  // objects; device objects go before a device reset and come back after.
  std::function<void()> closeChatWindow;
  // Enter that no window took opens the chat input; false when it cannot.
  std::function<bool()> openChatInput;
  std::function<void()> afterDisplaySizeChange;
  std::function<void()> refreshWorldObjects;
  std::function<void()> beforeDeviceReset;
  std::function<void()> afterDeviceReset;

  // The window's activation reaches the sound volumes; a move of the main
  // window moves the native chat window along; a saved screenshot goes to
  // the chat log.
  std::function<void(bool bActive)> activationSound;
  std::function<void()> moveChatWindow;
  // The window library forgets which hot keys are held (the window lost
  // its activation).
  std::function<void()> clearHeldKeys;
  std::function<void(const std::wstring& kPath)> screenShotSaved;

  // Asks the player whether to quit; false when the question cannot be asked
  // (the window then closes at once).
  std::function<bool()> askToQuit;

  // The UI scene's layout index names the file of the NPC face pictures.
  std::function<void(const std::string& kFile)> readNpcFaces;

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

QdClientHooks& ClientHooks();
