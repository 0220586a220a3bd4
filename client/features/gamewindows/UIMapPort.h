#pragma once
// The box answers' way to the network's map calls: leaving the servers
// after the disconnection question and asking for the next map move.
#include "client/uiscript/IUIMapPort.h"

class UIMapPort : public IUIMapPort {
 public:
  static void Install();

  // A non-zero reason leaves quietly: the box already told the player.
  void DisconnectFromServer(int32_t reason) override;
  void RecentMapMove() override;
};
