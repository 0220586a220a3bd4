#pragma once
// The client as the messenger's start-up and log-in see it: its text table,
// its windows and common message box, its main window and service region.
#include <cstdint>
#include <string>

#include "messenger/game/MessengerHost.h"

class LoginMessengerHost : public MessengerHost {
 public:
  static LoginMessengerHost& Instance();

  std::wstring GetText(uint32_t uiNumber) override;
  void CloseWindow(const std::wstring& kFormId) override;
  void ShowMessageBox(const std::wstring& kText) override;
  uint32_t GetMainWindowId() override;
  int32_t GetServiceRegion() override;

  // The road's messenger log-in: by passport, or by account and password;
  // the passport answered goes into kPassport.
  static bool Login(const std::wstring& kID, const std::wstring& kPassword, bool bByPassport, std::wstring& kPassport);
};
