#pragma once
// Carries a lobby record into its community list row; the record must
// outlive the AddItem call.
#include "client/features/pvp/QdLobbyUserUI.h"
#include "xui/widgets/CXUI_List2_CreatePolicy.h"

class QdLobbyUserUI_CreatePolicy : public XUI::CXUI_List2_CreatePolicy<QdLobbyUserUI> {
 public:
  explicit QdLobbyUserUI_CreatePolicy(const SPvPLobbyUser& user) : m_pkUser(&user) {}
  void Apply(QdLobbyUserUI* row) const override { row->User() = *m_pkUser; }

 private:
  const SPvPLobbyUser* m_pkUser;
};
