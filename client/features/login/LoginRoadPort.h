#pragma once
// The dispatcher's way onto the login road: the client network object's
// selection, keys, flags and sessions, the road's channel-change and entry
// steps and realm manager, the achievement notices and the render manager's
// scenes. The play-time window takes the fatigue form and the server's
// date; cleaning up the scene takes the result screens down.
#include "client/net/ports/ILoginRoadPort.h"

class LoginRoadPort : public ILoginRoadPort {
 public:
  uint16_t GetCurrentRealm() override;
  uint16_t GetCurrentChannel() override;
  void SetCurrentRealm(uint16_t usRealm) override;
  void SetCurrentChannel(uint16_t usChannel) override;
  uint16_t GetSelectedRealm() override;
  uint16_t GetSelectedChannel() override;
  void SetSelectedRealm(uint16_t usRealm) override;
  void SetSelectedChannel(uint16_t usChannel) override;
  Kt::GUID GetSelectCharacterGuid() override;
  void SetSelectCharacterGuid(const Kt::GUID& kGuid) override;
  void SetSwitchKey(const Kt::GUID& kKey) override;
  uint8_t GetConnectionFlags() override;
  void SetConnectionFlags(uint8_t byFlags) override;
  void SetConnectionTime(int64_t llTime) override;

  bool SendToSwitch(const Kt::Stream& kPacket) override;
  bool ConnectSwitchServer(const Tesk::tagAddress& kAddress) override;
  void BeginChannelChange(Kt::Stream& kPacket) override;
  bool CancelChannelChange() override;
  void EnterWithSelectedCharacter(const Kt::GUID& kCharacter) override;
  QdRealmManager& GetRealmManager() override;

  void OpenPlayTimeWindow() override;
  void SetPlayTime(const Kt::TimeStamp& kTime) override;
  void ClearAchievementNotices() override;
  void DrawScene() override;
  void CleanUpScene(const std::string& kName) override;
  void AddScene(const std::string& kID) override;
};
