#pragma once
// What the UI scene needs of the rest of the client, one interface so that
// the scene stands before those parts do: the key set and input settings,
// the player, inventory and packets of the icon drop, the world's camera,
// the developer reloads, the movie player and the clock. The defaults
// answer "nothing there"; the client and the tests put in their own.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;
class QdBase_Item;
class QdRenderer;
struct QdUIInputEvent;

class QdUIServices {
 public:
  virtual ~QdUIServices() = default;

  // The millisecond tick.
  virtual uint32_t NowMs();

  // The application's main window and the process's module instance,
  // handed to the window library at its set-up; null before they exist
  // (the library then refuses to start).
  virtual void* MainWindow() { return nullptr; }
  virtual void* ModuleInstance() { return nullptr; }
  // Takes an engine object whose last use is over, to let it go off the
  // main thread; by default the caller's reference simply goes.
  virtual void DeleteObjectLater(NiAVObject* /*object*/) {}

  // Input.
  // The key set's binding of a device or key code; 0 when unbound.
  virtual int32_t KeyBinding(int32_t /*code*/) { return 0; }
  virtual bool UseDirectInput() { return false; }
  // A developer build with its debug switch on.
  virtual bool DeveloperKeysEnabled() { return false; }
  virtual void UpdateDirectionSlot(int32_t /*uKey*/, bool /*pressed*/) {}
  virtual void ToggleWorldDrawing() {}
  virtual void ReloadTexts() {}
  virtual void ToggleFrameRateDisplay() {}
  virtual void TabChanged(bool /*down*/) {}
  virtual void GiveToCamera(const QdUIInputEvent& /*event*/) {}
  // States of the mission and boss result screens; 0 and 1 mean not shown.
  virtual int32_t MissionResultState() { return 0; }
  virtual int32_t BossResultState() { return 0; }
  // Opens the chat input when the chat allows it.
  virtual bool OpenChatInput() { return false; }

  // The table of NPC faces of the full-screen quest dialog, named by the UI
  // description.
  virtual void ReadNpcFaces(const std::string& /*file*/) {}

  // An event for the help system ("OpenUI" with the window's ID).
  virtual void HelpEvent(const std::string& /*event*/, const std::string& /*detail*/) {}

  // Debug display: the lines of the debug text (empty for none) and the
  // frame-rate display.
  virtual std::wstring DebugText() { return std::wstring(); }
  virtual void DrawFrameRate(QdRenderer* /*renderer*/) {}

  // The world hands the named minimap, or every always-on one, its map
  // data (through the scene's SetMapData and SetMapDataToAll); nothing
  // without a world.
  virtual void HandMiniMapData(const std::string& /*name*/, const POINT2& /*size*/) {}
  virtual void HandMiniMapDataToAll() {}

  // The player.
  virtual bool GetPlayerPosition(NiPoint3& /*out*/) { return false; }
  virtual bool HasInventory() { return false; }
  virtual bool IsTrading() { return false; }
  // The item number at an inventory place (0: none) and whether it is bound.
  virtual int32_t InventoryItem(int32_t /*kind*/, int32_t /*slot*/, bool& /*bound*/) { return 0; }
  virtual void ShowWarning(int32_t /*textNumber*/) {}
  // The quick-slot bar's page; false without a bar.
  virtual bool QuickSlotPage(int32_t& /*page*/) { return false; }
  virtual void SendQuickSlotClear(int32_t /*position*/) {}
  // The text tooltip of an item a chat line links, at the screen point;
  // nothing when the item makes no text.
  virtual void ShowItemLinkToolTip(const QdBase_Item& /*item*/, const POINT2& /*at*/) {}
};
