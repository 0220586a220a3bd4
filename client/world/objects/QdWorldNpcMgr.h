#pragma once
// The NPCs of "All_Npc.xml", read once at start-up: by world id for the
// worlds that place them, and by map number for the features that look an
// NPC up. One program-wide instance (Kt::TSingleton); read-only once loaded.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "client/world/objects/tagNpcPlacement.h"

class TiXmlElement;
class TiXmlNode;

class QdWorldNpcMgr {
 public:
  using CONT_NPC = std::map<Kt::GUID, tagNpcPlacement>;

  // Reads the placement file; a file that cannot be read is reported and
  // leaves the world table empty. The map-number table keeps what it held.
  void LoadFile(const std::string& name);
  // Reads one node below TOTALNPC (a world, a LOCAL block, an NPC...) and
  // answers the node after it, of any kind, or null.
  const TiXmlNode* ParseAllNpcXml(const TiXmlNode* node, std::string& worldID, int32_t& mapNo);
  // The attributes and SAY lines of one NPC element; false without one.
  bool ParseNpcXml(const TiXmlElement* element, tagNpcPlacement& out);
  // Into the NPCs of the world being read; false for a GUID it has.
  bool AddNpc(const tagNpcPlacement& npc);
  // Closes the world being read; false (its NPCs dropped) for an id already
  // read.
  bool AddWorld(const std::string& worldID, int32_t mapNo);

  // The NPCs a world places, or null.
  const CONT_NPC* FindWorld(const std::string& worldID) const;
  // The NPCs of the numbered map, or null.
  const CONT_NPC* FindMap(int32_t mapNo) const;
  // By GUID in the map of the number; with a number of 0 or below, in every
  // numbered map from the lowest, skipping records without a name number.
  // No match gives a default record.
  void FindNpc(tagNpcPlacement& out, const Kt::GUID& guid, int32_t mapNo) const;

 private:
  std::map<std::string, CONT_NPC> m_kWorlds;
  std::map<int32_t, CONT_NPC> m_kMapNumbers;
  CONT_NPC m_kReading;
};
