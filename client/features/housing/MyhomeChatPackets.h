#pragma once
// The house chat rooms' requests and the server's answers and notices.
// Every request names the house the player is in; outside one nothing is
// sent.
#include <cstdint>
#include <string>

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

namespace MyhomeChatPackets {

// The two questions about a member that carry their request.
constexpr uint16_t kHandOverMaster = 17819;
constexpr uint16_t kKickMember = 17821;
constexpr uint16_t kChangeRoom = 17805;
constexpr uint16_t kMakeRoom = 17813;

struct SRoomSettings {
  std::wstring title;
  std::wstring notice;
  std::wstring password;
  uint32_t memberLimit = 0;
};

// The null room is the all chat.
void SendEnter(const Kt::GUID& kRoom, const std::wstring& kPassword);
void SendExit();
void SendMemberOption(bool bValue);
void SendRoomListRequest();
// Makes a room or changes the shown one.
void SendRoomSettings(uint16_t usType, const SRoomSettings& kSettings);
// The request asked first in the packet question.
void AskAboutMember(uint16_t usType, const Kt::GUID& kMember, const std::wstring& kQuestion);

// False for a type that is not a chat room's.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

}  // namespace MyhomeChatPackets
