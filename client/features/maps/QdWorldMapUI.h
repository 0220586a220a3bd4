#pragma once
// The world map's data: the worlds and the map images placed on them, read
// from the "WORLDMAP" document, and what the map files give at start-up
// (each map's description, minimap picture and NPCs). It answers the world
// map queries of scripts and windows. One for the program,
// Kt::TSingleton<QdWorldMapUI>, made on the main thread at installation
// although its start-up reading runs on the loader task.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "client/app/QdIXmlObject.h"
#include "client/features/maps/WorldMapRecords.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiPointer.h"

class TiXmlElement;

class QdWorldMapUI : public QdIXmlObject {
 public:
  QdWorldMapUI() = default;
  QdWorldMapUI(const QdWorldMapUI&) = delete;
  QdWorldMapUI& operator=(const QdWorldMapUI&) = delete;
  ~QdWorldMapUI() override;

  // A "WORLDMAP" document, from the element on through its siblings.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool ParseXml_Shard(const TiXmlElement* pkElement, SWorldMapWorld& kWorld);
  // Every map file named by the map definitions.
  void OnBuild();
  bool ReadMapXml(const TiXmlElement* pkRoot, const std::string& kPath, int32_t iMapNo);
  bool ParseXml_WorldNpc(const TiXmlElement* pkElement, const std::string& kPath, int32_t iMapNo);

  void SetMapNo(int32_t iMapNo) { m_iMapNo = iMapNo; }
  int32_t GetMapNo() const { return m_iMapNo; }
  void SetSelectedMapNo(int32_t iMapNo) { m_iSelectedMapNo = iMapNo; }
  int32_t GetSelectedMapNo() const { return m_iSelectedMapNo; }

  bool FindShard(SWorldMapShard& kOut, const std::wstring& kMapID) const;
  bool GetShardImage(std::wstring& kOut, const std::wstring& kMapID) const;
  // The shard standing for the map in the world asked, the link in the
  // nearest ancestor of the map's own world; false on a PARENT cycle.
  bool FindShardOfMap(SWorldMapShard& kOut, int32_t iMapNo, const std::wstring& kWorldID) const;
  bool GetMapDescription(int32_t iMapNo, std::wstring& kOut, std::wstring kPath) const;
  bool GetMiniMapPath(int32_t iMapNo, std::wstring& kOut) const;
  // The minimap picture recorded for a map file, by its path.
  std::wstring MiniMapPathOf(const std::wstring& kXmlPath) const;
  bool GetGroundMapsOfNpc(const Kt::GUID& kNpc, std::list<int32_t>& kOut) const;
  int32_t GetMapNoFromNpcName(const std::wstring& kName) const;
  // The alpha (0-255) of the image at (x, y), 0 for none; the image's pixels
  // are read once and kept until ReleaseAlphaTextures.
  int32_t GetAlphaFromImg(const std::string& kPath, int32_t x, int32_t y);
  void ReleaseAlphaTextures();

  const std::map<std::wstring, SWorldMapWorld>& GetWorlds() const { return m_kWorlds; }
  const std::map<std::wstring, int32_t>& GetMapDescriptions() const { return m_kMapDescriptions; }
  const std::map<std::wstring, std::wstring>& GetMiniMapPaths() const { return m_kMiniMapPaths; }
  const std::multimap<std::wstring, int32_t>& GetNpcMapsByName() const { return m_kNpcMapsByName; }
  const std::multimap<Kt::GUID, int32_t>& GetNpcMapsByGuid() const { return m_kNpcMapsByGuid; }

 private:
  void ReadNpc(const TiXmlElement* pkNpc, int32_t iMapNo);

  int32_t m_iMapNo = 0;
  int32_t m_iSelectedMapNo = 0;
  std::map<std::wstring, SWorldMapWorld> m_kWorlds;
  std::map<std::wstring, std::wstring> m_kMiniMapPaths;
  std::map<std::wstring, int32_t> m_kMapDescriptions;
  std::multimap<std::wstring, int32_t> m_kNpcMapsByName;
  std::multimap<Kt::GUID, int32_t> m_kNpcMapsByGuid;
  // Held here too, so that a texture cache emptied meanwhile cannot leave a
  // dangling entry.
  std::map<std::wstring, NiPointer<NiSourceTexture>> m_kAlphaTextures;
};

// The text between the first "[" and the first "]".
bool ExtractBracketText(const std::wstring& kText, std::wstring& kOut);
