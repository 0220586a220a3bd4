#pragma once
// Opens the native chat window for the script function that asks for it:
// the in-game chat windows closed, the window made beside the main window,
// both windows' places on the screen.
#include "client/script/feature/QdIChatDialogHost.h"

class ChatWindowHost : public QdIChatDialogHost {
 public:
  void CloseInGameChatWindows() override;
  void CreateChatWindow() override;
  int32_t GetScreenWidth() const override;
  int32_t GetScreenHeight() const override;
  Rect GetGameWindowRect() const override;
  Rect GetChatWindowRect() const override;
  void MoveGameWindow(int32_t x, int32_t y) override;
  void MoveChatWindow(int32_t x, int32_t y) override;
};
