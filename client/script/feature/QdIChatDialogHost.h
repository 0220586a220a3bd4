#pragma once
// What opening the separate chat window needs of the desktop and the window
// library: the in-game chat windows closed, the native chat window made,
// the two windows' rectangles and moves. The program registers its host;
// until then the chat window is not opened.
#include <cstdint>

class QdIChatDialogHost {
 public:
  struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
  };

  virtual ~QdIChatDialogHost() = default;

  // "FRM_CHAT_TOOLTIP", "ChatOut", "ChatBar", "SysChatOut", those active.
  virtual void CloseInGameChatWindows() = 0;
  // Nothing when it exists already.
  virtual void CreateChatWindow() = 0;
  virtual int32_t GetScreenWidth() const = 0;
  virtual int32_t GetScreenHeight() const = 0;
  virtual Rect GetGameWindowRect() const = 0;
  virtual Rect GetChatWindowRect() const = 0;
  virtual void MoveGameWindow(int32_t x, int32_t y) = 0;
  virtual void MoveChatWindow(int32_t x, int32_t y) = 0;

  static QdIChatDialogHost* Get();
  static void Set(QdIChatDialogHost* pkHost);
};
