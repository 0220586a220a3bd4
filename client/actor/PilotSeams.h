#pragma once
// Where the pilot registry reaches parts built on it: the world-object pool
// that makes (and takes back) the object showing a new pilot, and the XML
// loader that reads a pilot definition file, and the help system that
// keeps the local player's progress. Those parts set the hooks
// through Kt::TSingleton<PilotSeams>::Instance(); empty hooks make nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"

class QdIWorldObject;
class QdPilot;

struct PilotSeams {
  // The world object of a definition id with the object kind and the
  // creation text; the pool keeps it alive. Null when it cannot be made.
  std::function<QdIWorldObject*(const std::string& id, int32_t kind, const char* param)> createWorldObject;
  // Gives back an object made for a pilot that could not be completed.
  std::function<void(QdIWorldObject* object)> releaseWorldObject;
  // The pilot read from a definition file, or null.
  std::function<QdPilot*(const std::string& path)> loadPilot;
  // The local player's pilot was set; the player is about to be forgotten
  // (its GUID still held).
  std::function<void(const Kt::GUID& player)> playerSet;
  std::function<void(const Kt::GUID& player)> playerForgotten;

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
