#pragma once
// The action request a pilot sends for the local player's action (13110)
// and the action notification the map server answers to every client
// around (13112).
#include <cstdint>
#include <functional>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/actor/SActionHeader.h"
#include "engine/system/NiPoint3.h"
#include "rules/skills/QdActionResultVector.h"

constexpr uint16_t PT_C_M_REQ_ACTION = 13110;
constexpr uint16_t PT_M_C_NFY_ACTION2 = 13112;

struct SActionTarget {
  Kt::GUID kGuid;
  // The attack-bounding-volume shape that was hit.
  uint8_t byABVIndex = 0;
};

struct SActionRequest {
  SActionHeader kHeader;
  uint32_t dwSyncTime = 0;
  int32_t iFindTarget = 0;
  // The action keeps its targets to itself (its no-target-broadcast flag).
  bool bTargetsHidden = false;
  std::vector<SActionTarget> kTargets;
  // Writes the action's extra data; none without.
  std::function<void(Kt::Stream&)> writeExtra;
};

// A count travels in one byte: past 255 targets only the first 255 go.
Kt::Stream MakeActionRequest(const SActionRequest& request);
// How many targets the request carries.
int32_t SentTargetCount(const SActionRequest& request);

struct SActionNotify {
  SActionHeader kHeader;
  uint32_t dwExtraValue = 0;
  // All zero: the notification carries no position.
  NiPoint3 kUnitPos;
  QdActionResultVector kResults;
  bool bHasActionPacket = false;
  // What follows the flag, when it is set.
  Kt::Stream kActionPacket;
};

// Reads the body after the packet type; false for a body that ends early.
bool ReadActionNotify(Kt::Stream& packet, SActionNotify& out);
// The fields after the header. A body that ends early keeps what was read
// before its end (the results up to a broken one) and gives false.
bool ReadActionNotifyBody(Kt::Stream& packet, SActionNotify& out);
