#pragma once
// The road from the log-in session to the map: the client network object
// (realm and channel, the character to enter with, the switch key, the
// connection flags and time, the switch and log-in sessions), the
// selection stage's channel-change and entry steps, the realm manager, the
// play-time window, the achievement notices and the render manager's scenes.
#include <cstdint>
#include <string>

class QdRealmManager;

namespace Kt {
class GUID;
class Stream;
class TimeStamp;
}  // namespace Kt

namespace Tesk {
struct tagAddress;
}

class ILoginRoadPort {
 public:
  // Bits of the connection-flags byte.
  static constexpr uint8_t kLoginConnected = 1;
  static constexpr uint8_t kSwitchConnected = 2;
  static constexpr uint8_t kChannelChanging = 4;

  virtual ~ILoginRoadPort() = default;

  virtual uint16_t GetCurrentRealm() = 0;
  virtual uint16_t GetCurrentChannel() = 0;
  virtual void SetCurrentRealm(uint16_t realm) = 0;
  virtual void SetCurrentChannel(uint16_t channel) = 0;
  virtual uint16_t GetSelectedRealm() = 0;
  virtual uint16_t GetSelectedChannel() = 0;
  virtual void SetSelectedRealm(uint16_t realm) = 0;
  virtual void SetSelectedChannel(uint16_t channel) = 0;
  virtual Kt::GUID GetSelectCharacterGuid() = 0;
  virtual void SetSelectCharacterGuid(const Kt::GUID& guid) = 0;
  virtual void SetSwitchKey(const Kt::GUID& key) = 0;
  virtual uint8_t GetConnectionFlags() = 0;
  virtual void SetConnectionFlags(uint8_t flags) = 0;
  virtual void SetConnectionTime(int64_t time) = 0;
  bool IsChannelChanging() { return (GetConnectionFlags() & kChannelChanging) != 0; }

  virtual bool SendToSwitch(const Kt::Stream& packet) = 0;
  virtual bool ConnectSwitchServer(const Tesk::tagAddress& address) = 0;
  // Reads the new switch key of a channel change and enters the change.
  virtual void BeginChannelChange(Kt::Stream& packet) = 0;
  // Leaves a channel change in progress; false when none was.
  virtual bool CancelChannelChange() = 0;
  virtual void EnterWithSelectedCharacter(const Kt::GUID& character) = 0;
  virtual QdRealmManager& GetRealmManager() = 0;

  virtual void OpenPlayTimeWindow() = 0;
  virtual void SetPlayTime(const Kt::TimeStamp& time) = 0;
  virtual void ClearAchievementNotices() = 0;
  // The render manager's scene steps.
  virtual void DrawScene() = 0;
  virtual void CleanUpScene(const std::string& name) = 0;
  virtual void AddScene(const std::string& id) = 0;
};
