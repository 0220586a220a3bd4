#pragma once
// Where the world reaches parts of the client that come after it or beside
// it: the portal access rules of the game rules, the texture cache, the
// camera manager, the progress map, the sound manager and the actor
// managers of the animation library. Those parts set the hooks through
// Kt::TSingleton<WorldSeams>::Instance(); a hook left empty finds nothing
// and does nothing (a portal then reads no rules, a rope has no texture).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class NiActorManager;
class NiTexture;
class QdPortalAccess;
class TiXmlElement;

// The header of a map's progress map, as its description gives it.
struct SProgressMapHeader {
  std::wstring kTitle;
  bool bShowNpcList = false;
  int32_t iW = 0;
  int32_t iH = 0;
};

struct WorldSeams {
  // A rule read from the element with the map and quest tables; null when
  // it may not be used.
  std::function<std::shared_ptr<const QdPortalAccess>(const TiXmlElement& element)> buildPortalAccess;
  // The map and quest tables the rules are read with have been loaded.
  std::function<bool()> portalTablesLoaded;
  // A rule as a default-constructed one is.
  std::function<std::shared_ptr<const QdPortalAccess>()> defaultPortalAccess;
  // A texture of the model and texture cache, or null.
  std::function<NiPointer<NiTexture>(const std::string& path)> texture;
  // The camera manager switches to a mode for the local player's actor.
  std::function<void(int32_t mode)> setCameraMode;
  std::function<void(const SProgressMapHeader& header)> showProgressMap;
  // A further track of the map's background music (its repeat count as the
  // file gives it); the map's main music is chosen apart.
  std::function<void(const std::string& name, float volume, int32_t repeat)> playSubSound;
  // An actor manager of a KFM file, or null.
  std::function<NiPointer<NiActorManager>(const std::string& path)> createActorManager;

  static WorldSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
