#pragma once
// What the messenger start-up and log-in need of the game around them: its
// texts, its windows and message box, its main window and service region.
#include <cstdint>
#include <string>

class MessengerHost {
 public:
  virtual ~MessengerHost() = default;
  // The text of the number in the game's text table; empty when none is
  // loaded.
  virtual std::wstring GetText(uint32_t number) = 0;
  // Closes the window with that form ID; nothing when it is not open.
  virtual void CloseWindow(const std::wstring& formId) = 0;
  // The game's common message box.
  virtual void ShowMessageBox(const std::wstring& text) = 0;
  // The 32-bit ID of the main window, which receives the library's events.
  virtual uint32_t GetMainWindowId() = 0;
  virtual int32_t GetServiceRegion() = 0;
};
