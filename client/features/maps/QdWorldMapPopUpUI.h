#pragma once
// The world map's pop-up of one map: a field or a town page laid out on the
// form's "FRM_SUB_WORLDMAP" from copies of two template windows, with the
// map's picture and its name and place texts. The copies are kept for the
// next page under the ID of their first use and found again by the ID of
// their latest one, so a window its form released is never touched: it is
// made again.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/util/POINT2.h"
#include "client/features/maps/MapMonsterLists.h"
#include "client/ui/QdResourceIcon.h"
#include "engine/system/NiPoint3.h"
#include "xui/base/SUVInfo.h"

namespace XUI {
class CXUI_Wnd;
}

class QdWorldMapPopUpUI {
 public:
  // The program's one pop-up, made by the first opening and kept to the
  // end; null before.
  static QdWorldMapPopUpUI* Existing();
  static QdWorldMapPopUpUI& Made();

  // The latest ID of each control, by the ID of its first use.
  using Registry = std::map<std::wstring, std::wstring>;

  bool Initialize(XUI::CXUI_Wnd* pkForm, XUI::CXUI_Wnd* pkIconTemplate, XUI::CXUI_Wnd* pkImageTemplate);
  void ShowMap(int32_t iMapNo);
  void BuildFieldPage();
  void BuildTownPage();
  // A dungeon has no page.
  void BuildDungeonPage() {}

  // A control of the kind (0 icon, 1 image) made from its template or the
  // next one the registry holds; null when the picture or the template is
  // missing. A size of (0, 0) takes the picture's.
  XUI::CXUI_Wnd* MakeImageControl(int32_t iKind, Registry& kRegistry, Registry::iterator& kCursor,
                                  const std::wstring& kID, const NiPoint3& kLocation, POINT2 kSize,
                                  const std::string& kImage, const XUI::SUVInfo& kUV, bool bAdvance);
  // Icon n of a grid of iPerRow across, rows wrapping every 200 pixels down;
  // icons from the 20th on are made hidden.
  bool AddGridIcon(const QdResourceIcon::Icon& kIcon, const QdResourceIcon::IconImage& kImage, int32_t iIndex,
                   const std::wstring& kID, Registry::iterator& kCursor, const std::string& kChildID,
                   int32_t iIconKey, const NiPoint3& kBase, int32_t iCellWidth, int32_t iCellHeight, int32_t iPerRow);
  void ReleaseAllControl();
  // The controls released and the form forgotten: a form released after
  // its closing is never touched.
  void Term();

  int32_t GetMapNo() const { return m_iMapNo; }
  Registry& IconCtrls() { return m_kIconCtrls; }
  const Registry& ImageCtrls() const { return m_kImageCtrls; }
  // The registered control's window, null once it is gone.
  XUI::CXUI_Wnd* ControlOf(const Registry::value_type& kEntry) const;

 private:
  struct SPageFrame {
    POINT2 kSize;
    NiPoint3 kLocation;
    NiPoint3 kClose;
    bool bField;
  };

  // One row of monster icons on the field page: at most iMax icons, one a
  // name, laid 5 across from the origin.
  struct SMonsterRow {
    std::function<std::wstring(int32_t)> kIconID;
    // The chaos mark's ID of the icon placed as n; marks only on chaos maps.
    std::function<std::wstring(int32_t)> kMarkID;
    NiPoint3 kOrigin;
    int32_t iCellHeight;
    int32_t iMax;
  };

  void PlaceNpcIcons();
  void PlaceMissionImages(bool bChaos);
  void PlaceMonsterIcons(const SMapMonsterInfo& kLists, bool bChaos);
  void PlaceMonsterRow(const std::set<int32_t>& kMonsters, const SMonsterRow& kRow, bool bChaos);
  void PlaceChaosMark(const std::wstring& kID, const NiPoint3& kAt, POINT2 kSize, const char* pcImage);

  // False when the page has nothing to be built on.
  bool BeginPage(const SPageFrame& kFrame);
  void PlaceMapImage();
  void EndPage(XUI::CXUI_Wnd* pkTexts);
  void SetMapTexts(XUI::CXUI_Wnd& kTexts) const;
  void HideAll(const Registry& kRegistry) const;

  XUI::CXUI_Wnd* m_pkForm = nullptr;
  XUI::CXUI_Wnd* m_pkIconTemplate = nullptr;
  XUI::CXUI_Wnd* m_pkImageTemplate = nullptr;
  XUI::CXUI_Wnd* m_pkSubWorldMap = nullptr;
  XUI::CXUI_Wnd* m_pkSubField = nullptr;
  XUI::CXUI_Wnd* m_pkSubTown = nullptr;
  Registry m_kIconCtrls;
  Registry m_kImageCtrls;
  Registry::iterator m_kIconCursor = m_kIconCtrls.end();
  Registry::iterator m_kImageCursor = m_kImageCtrls.end();
  int32_t m_iMapNo = 0;
  MapMonsterLists m_kMonsterLists;
};

// The icon and its picture of an actor, by its XML path or by its ID; false
// when the actor has no icon or the icon's picture is unknown.
bool GetIconInfoByActorPath(QdResourceIcon::Icon& kIcon, QdResourceIcon::IconImage& kImage,
                            const std::wstring& kPath);
bool GetIconInfoByActorID(QdResourceIcon::Icon& kIcon, QdResourceIcon::IconImage& kImage, const std::wstring& kID);
