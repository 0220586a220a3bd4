#pragma once
// The world map's data: the worlds and the map images placed on them, read
// from the "WORLDMAP" document, and what the map files give at start-up
// (each map's description, minimap picture and NPCs). It answers the world
// map queries of scripts and windows. One for the program,
// Kt::TSingleton<QdWorldMapUI>, made on the main thread at installation
// although its start-up reading runs on the loader task.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "client/app/QdIXmlObject.h"
#include "client/features/maps/SNpcCreateInfo.h"
#include "client/features/maps/WorldMapRecords.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class TiXmlElement;

namespace XUI {
class CXUI_Wnd;
}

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

  // Where a named NPC of a map file is announced: the quest manager's name
  // table, filled by the quest feature. Called on the start-up loader.
  using NpcNameRegistration = std::function<void(const SNpcCreateInfo& kNpc, const std::wstring& kName)>;
  void SetNpcNameRegistration(NpcNameRegistration kRegistration) { m_kNpcNameRegistration = std::move(kRegistration); }
  bool HasNpcNameRegistration() const { return static_cast<bool>(m_kNpcNameRegistration); }

  void SetMapNo(int32_t iMapNo) { m_iMapNo = iMapNo; }
  int32_t GetMapNo() const { return m_iMapNo; }
  void SetSelectedMapNo(int32_t iMapNo) { m_iSelectedMapNo = iMapNo; }
  int32_t GetSelectedMapNo() const { return m_iSelectedMapNo; }
  // The big-map window ("SFRM_BIG_MAP") was opened by the map calls; its
  // mark goes with the windows (ReleaseAllControl).
  void MarkBigMapOpened() { m_bBigMapOpened = true; }
  bool IsBigMapOpened() const { return m_bBigMapOpened; }

  bool FindShard(SWorldMapShard& kOut, const std::wstring& kMapID) const;
  bool GetShardImage(std::wstring& kOut, const std::wstring& kMapID) const;
  // The shard standing for the map in the world asked, the link in the
  // nearest ancestor of the map's own world; false on a PARENT cycle.
  bool FindShardOfMap(SWorldMapShard& kOut, int32_t iMapNo, const std::wstring& kWorldID) const;
  bool GetMapDescription(int32_t iMapNo, std::wstring& kOut, std::wstring kPath) const;
  bool GetMiniMapPath(int32_t iMapNo, std::wstring& kOut) const;
  // The minimap picture recorded for a map file, by its path.
  std::wstring MiniMapPathOf(const std::wstring& kXmlPath) const;
  // The placed NPC of the GUID on any map.
  bool GetNpcInfo(const Kt::GUID& kNpc, SNpcCreateInfo& kOut) const;
  // Appends the NPCs placed on the map; true when the list holds any.
  bool GetNpcsOfMap(int32_t iMapNo, std::list<SNpcCreateInfo>& kOut) const;
  bool GetGroundMapsOfNpc(const Kt::GUID& kNpc, std::list<int32_t>& kOut) const;
  int32_t GetMapNoFromNpcName(const std::wstring& kName) const;
  // The alpha (0-255) of the image at (x, y), 0 for none; the image's pixels
  // are read once and kept until ReleaseAlphaTextures.
  int32_t GetAlphaFromImg(const std::string& kPath, int32_t x, int32_t y);
  void ReleaseAlphaTextures();
  // The texture's size, or false when it does not load.
  static bool TextureSize(const std::wstring& kPath, POINT2& kSize);

  // The window. Its icon windows are children of the form's
  // "FRM_SUB_WORLDMAP", each record keeping its own for every refresh, and
  // are looked up by ID, so windows the form released are never touched.
  bool Initialize(XUI::CXUI_Wnd* pkForm);
  bool ShowWorld(const std::wstring& kWorldID);
  void RefreshForm(SWorldMapWorld& kWorld);
  void MouseClick(const POINT2& kPoint);
  void MouseOver(const POINT2& kPoint);
  void OutSide();
  // The arrow over the player's map bobs 20 pixels down and back up in 0.3 s
  // each way.
  void Pulse();
  void ReleaseAllControl();
  void Term() { ReleaseAllControl(); }
  // The parsed worlds and the world shown forgotten.
  void Reset();
  const std::wstring& GetCurWorldID() const { return m_kCurWorldID; }
  XUI::CXUI_Wnd* GetSubForm() const { return m_pkSubForm; }
  // Null once its window is gone.
  XUI::CXUI_Wnd* GetIconWnd(const std::wstring& kID) const;
  XUI::CXUI_Wnd* GetArrowWnd() const { return GetIconWnd(m_kArrowWndID); }
  size_t GetIconWndCount() const { return m_kIconWnds.size(); }

  const std::map<std::wstring, SWorldMapWorld>& GetWorlds() const { return m_kWorlds; }
  const std::map<std::wstring, int32_t>& GetMapDescriptions() const { return m_kMapDescriptions; }
  const std::map<std::wstring, std::wstring>& GetMiniMapPaths() const { return m_kMiniMapPaths; }
  const std::multimap<std::wstring, int32_t>& GetNpcMapsByName() const { return m_kNpcMapsByName; }
  const std::multimap<Kt::GUID, int32_t>& GetNpcMapsByGuid() const { return m_kNpcMapsByGuid; }

 private:
  // A named NPC a map file placed: upper-cased name, GUID and map.
  struct SNpcPlacement {
    std::wstring kUpperName;
    Kt::GUID kGuid;
    int32_t iMapNo = 0;
  };

  void ReadNpc(const TiXmlElement* pkNpc, int32_t iMapNo);
  void AddNpcMaps(const SNpcPlacement& kPlacement);
  // The NPC tables emptied and filled again from the placements.
  void RefillNpcMaps();
  // The record's window, cloned from the template the first time.
  XUI::CXUI_Wnd* RecordWnd(std::wstring& kWndID, XUI::CXUI_Wnd& kTemplate, const wchar_t* pcSuffix);
  // False, the record's window left hidden, when its picture cannot be read.
  bool PlaceImage(SWorldMapImage& kImage, XUI::CXUI_Wnd& kTemplate, POINT2& kTextureSize);
  void PlaceArrow(const SWorldMapWorld& kWorld, XUI::CXUI_Wnd& kTemplate);
  // The first visible shard holding the point, with its key.
  const std::pair<const std::wstring, SWorldMapShard>* ShardAt(const SWorldMapWorld& kWorld, const POINT2& kPoint,
                                                               bool bNeedOverImage) const;

  int32_t m_iMapNo = 0;
  int32_t m_iSelectedMapNo = 0;
  bool m_bBigMapOpened = false;
  XUI::CXUI_Wnd* m_pkForm = nullptr;
  XUI::CXUI_Wnd* m_pkSubForm = nullptr;
  std::wstring m_kCurWorldID;
  std::set<std::wstring> m_kIconWnds;
  NiPoint3 m_kArrowBase{0.0f, 0.0f, 0.0f};
  NiPoint3 m_kArrowOffset{0.0f, 0.0f, 0.0f};
  bool m_bArrowSinking = true;
  std::wstring m_kArrowWndID;
  float m_fArrowToggleTime = 0.0f;
  std::map<std::wstring, SWorldMapWorld> m_kWorlds;
  std::map<std::wstring, std::wstring> m_kMiniMapPaths;
  std::map<std::wstring, int32_t> m_kMapDescriptions;
  std::multimap<std::wstring, int32_t> m_kNpcMapsByName;
  std::multimap<Kt::GUID, int32_t> m_kNpcMapsByGuid;
  // Every named NPC the map files placed.
  std::vector<SNpcPlacement> m_kNpcPlacements;
  NpcNameRegistration m_kNpcNameRegistration;
  // Held here too, so that a texture cache emptied meanwhile cannot leave a
  // dangling entry.
  std::map<std::wstring, NiPointer<NiSourceTexture>> m_kAlphaTextures;
};

// Names, places, sizes and pictures an icon window of the world map, and
// makes it the parent's child.
void PlaceWorldMapIcon(XUI::CXUI_Wnd& kParent, XUI::CXUI_Wnd* pkIcon, const std::wstring& kID,
                       const NiPoint3& kLocation, const POINT2& kSize, const std::wstring& kImage);

// Leading decimal digits; 0 without any or when they overflow, so a long
// key never names another map by its prefix.
int32_t LeadingNumber(const std::wstring& kText);

// The text between the first "[" and the first "]".
bool ExtractBracketText(const std::wstring& kText, std::wstring& kOut);
