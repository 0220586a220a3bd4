#pragma once
// One player row of a lobby community list (lobby users, friends, guild):
// a copy of the player's lobby record, drawn into the row window.
#include "rules/player/PvPLobbyUser.h"
#include "xui/widgets/CXUI_List2_Item.h"

class QdLobbyUserUI : public XUI::CXUI_List2_Item {
 public:
  explicit QdLobbyUserUI(const Kt::GUID& key) : XUI::CXUI_List2_Item(key) { m_kUser.iAbil65500 = -1; }
  ~QdLobbyUserUI() override = default;

  void Refresh() override;
  // The row's community buttons show while it is the selected row.
  void OnSelect() override;
  void OnDeselect() override;

  SPvPLobbyUser& User() { return m_kUser; }
  const SPvPLobbyUser& User() const { return m_kUser; }

  // List orders; false when either row is not a lobby user's.
  static bool NameLess(const XUI::CXUI_List2_Item* first, const XUI::CXUI_List2_Item* second);
  static bool PositionLess(const XUI::CXUI_List2_Item* first, const XUI::CXUI_List2_Item* second);

 private:
  void ShowCommunityFrame(bool shown);

  SPvPLobbyUser m_kUser;
};
