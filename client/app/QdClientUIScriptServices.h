#pragma once
// What the window scripts ask of the program: "ExitApp" ends the main loop
// as the quit message does, web addresses go to the desktop's opener,
// script packets go out on the session, the keyboard and the options are
// the application's, and the clocks, channel, map, pilots, movie and screen
// cracks are those of the running client.
#include "client/app/QdOption.h"
#include "client/app/QdOptionScriptAccess.h"
#include "client/uiscript/QdUIScriptServices.h"

class QdClientUIScriptServices : public QdUIScriptServices {
 public:
  bool AppTime(float& fSeconds) override;
  bool WorldTime(float& fSeconds) override;
  void PostQuit() override;
  void OpenWebAddress(const std::wstring& kAddress) override;
  void SendPacket(const Kt::Stream& kPacket) override;
  uint32_t ServerElapsedTime32() override;
  uint16_t ConnectedChannel() override;
  int32_t WorldMapNo() override;
  bool KeyboardState(int32_t iKey, bool& bDown, bool& bWasDown) override;
  int32_t BoundKey(int32_t iAction) override;
  UIOptionAccess* Options() override { return &m_kOptions; }
  void ReleaseAllKeys() override;

  CUnit* PlayerUnit() override;
  bool FindPilot(const Kt::GUID& kGuid, CUnit*& pkUnit) override;
  bool PilotName(const Kt::GUID& kGuid, std::wstring& kName) override;

  bool IsPlayingMovie() override;
  void AddScreenBreak(float x, float y) override;

 private:
  QdOptionScriptAccess m_kOptions{QdOption::Instance()};
};
