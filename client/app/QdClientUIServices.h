#pragma once
// What the UI scene asks of the client application: the key set and input
// switches, the developer toggles, the direction keys let go to the
// pilots, the input the windows leave to the loaded world's camera, and the
// local player's position, inventory and warnings.
#include <string>
#include <vector>

#include "client/ui/QdUIServices.h"

class QdClientUIServices : public QdUIServices {
 public:
  // The table's answers this implementation leaves to their neutral
  // default, by name (the neutral-seams list).
  static std::vector<std::string> NeutralEntries();

  // The application's window and instance handle, once the application
  // exists.
  void* MainWindow() override;
  void* ModuleInstance() override;
  // To the memory worker group, which deletes it on its thread.
  void DeleteObjectLater(NiAVObject* pkObject) override;
  int32_t KeyBinding(int32_t iCode) override;
  bool UseDirectInput() override;
  // The configuration's debug switch, as for the world's developer keys.
  bool DeveloperKeysEnabled() override;
  void ToggleFrameRateDisplay() override;
  // The current content mode hears of the Tab key.
  void TabChanged(bool bDown) override;
  // The debug lines the configuration asks for: the channel and the
  // player's position, and the live engine objects while the frame rate
  // shows.
  std::wstring DebugText() override;
  // The application's frame-rate display, while it is shown.
  void DrawFrameRate(QdRenderer* pkRenderer) override;
  void ReloadTexts() override;
  void ReadNpcFaces(const std::string& kFile) override;
  void HelpEvent(const std::string& kEvent, const std::string& kDetail) override;
  void ToggleWorldDrawing() override;
  void UpdateDirectionSlot(int32_t iUKey, bool bPressed) override;
  void GiveToCamera(const QdUIInputEvent& kEvent) override;
  bool GetPlayerPosition(NiPoint3& kOut) override;
  // The registered result screens' states; 0 before they register.
  int32_t MissionResultState() override;
  int32_t BossResultState() override;
  bool HasInventory() override;
  // While the trade manager holds a trade.
  bool IsTrading() override;
  // The item number at the place of the local player's inventory and
  // whether it is bound; 0 for an empty place.
  int32_t InventoryItem(int32_t iKind, int32_t iSlot, bool& bBound) override;
  void ShowWarning(int32_t iTextNumber) override;
  // With the close button form, so the player can keep it open.
  void ShowItemLinkToolTip(const QdBase_Item& kItem, const POINT2& kAt) override;
  // The local player's quick-slot bar: its page, and a position emptied
  // on the server.
  bool QuickSlotPage(int32_t& iPage) override;
  void SendQuickSlotClear(int32_t iPosition) override;
  bool OpenChatInput() override;
  // The current world hands its map to the minimaps; nothing without one.
  void HandMiniMapData(const std::string& kName, const POINT2& kSize) override;
  void HandMiniMapDataToAll() override;
};
