#pragma once
// The ports through which the packet cases reach the rest of the client.
// Each part installs its port when it lands (a field set once at start-up);
// a case whose port is missing stops there and answers true, as when a
// window or a unit it needs is absent.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/net/ports/EPacketReceiver.h"

class IChatPort;
class IClientStatePort;
class ICommunityPort;
class IDispatchRegistry;
class IDispatchReport;
class IDispatchSession;
class IItemWindowPort;
class ILoginRoadPort;
class ILoginSelectionPort;
class IMissionPort;
class IPartyPort;
class IPetDefPort;
class IPlayerRecordPort;
class IPvPPort;
class IQuestPort;
class ISkillTreePort;
class IStateWindowPort;
class IStatusEffectPort;
class ISuperGroundPort;
class IWorldEventPort;

namespace Kt {
class Stream;
}

using PacketReceiver = void (*)(uint16_t type, Kt::Stream& packet);

struct DispatchPorts {
  IDispatchReport* report = nullptr;
  IDispatchSession* session = nullptr;
  IDispatchRegistry* registry = nullptr;
  IPlayerRecordPort* player = nullptr;
  IPvPPort* pvp = nullptr;
  IPartyPort* party = nullptr;
  IChatPort* chat = nullptr;
  ICommunityPort* community = nullptr;
  IQuestPort* quest = nullptr;
  IItemWindowPort* itemWindow = nullptr;
  IMissionPort* mission = nullptr;
  IClientStatePort* clientState = nullptr;
  ILoginRoadPort* loginRoad = nullptr;
  IStateWindowPort* windows = nullptr;
  ISkillTreePort* skillTree = nullptr;
  IStatusEffectPort* statusEffects = nullptr;
  IWorldEventPort* worldEvents = nullptr;
  IPetDefPort* petDefs = nullptr;
  ILoginSelectionPort* loginSelection = nullptr;
  ISuperGroundPort* superGround = nullptr;
  std::array<PacketReceiver, static_cast<size_t>(EPacketReceiver::Count)> receivers{};

  void Install(EPacketReceiver id, PacketReceiver receiver) { receivers[static_cast<size_t>(id)] = receiver; }
  PacketReceiver Receiver(EPacketReceiver id) const { return receivers[static_cast<size_t>(id)]; }

  // The ports and receivers nobody installed, by name (the neutral-seams
  // list).
  std::vector<std::string> NeutralEntries() const;
};

// The program's ports.
DispatchPorts& Ports();

// Hands the packet to the receiver; false when it is not installed.
bool ForwardPacket(EPacketReceiver id, uint16_t type, Kt::Stream& packet);
