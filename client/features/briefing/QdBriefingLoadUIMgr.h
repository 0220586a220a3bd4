#pragma once
// The briefing pages of battle maps for the attacking and the defending
// side, read from "BriefingLoadTable.xml" at start-up, and the numbered
// pop-up copies the pages show.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "client/features/briefing/SBattleMapBriefing.h"

class TiXmlElement;

namespace XUI {
class CXUI_Wnd;
}

class QdBriefingLoadUIMgr {
 public:
  static constexpr int32_t kMostCopies = 100;

  static QdBriefingLoadUIMgr& Instance();
  // The window manager, gone by then, has closed the copies itself.
  virtual ~QdBriefingLoadUIMgr() = default;

  // False, with both tables empty, for a missing file or another root.
  bool LoadFile(const std::string& kFile);
  void Clear();
  void SetAttacker(bool bAttacker) { m_bAttacker = bAttacker; }
  bool IsAttacker() const { return m_bAttacker; }
  // The map of the player's side.
  bool GetBattleMap(int32_t iMapNo, SBattleMapBriefing& kOut) const;
  // A single window, or the first free numbered copy; null when none.
  XUI::CXUI_Wnd* CallPopUI(const std::wstring& kId, bool bIsCopy);
  void ClosePopUIs();

 private:
  using MapTable = std::map<int32_t, SBattleMapBriefing>;

  static void ParseNode(const TiXmlElement* pkFirst, MapTable* pkMaps, std::map<int32_t, SBriefingPage>* pkPages,
                        std::list<SBriefingPopUI>* pkPopUIs);
  void ForgetClosedCopies();

  MapTable m_kAttacker;
  MapTable m_kDefender;
  // The copies by instance id: the window manager owns the windows and may
  // have let them go.
  std::list<std::wstring> m_kCopies;
  bool m_bAttacker = false;
};
