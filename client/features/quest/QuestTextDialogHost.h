#pragma once
// The text dialogs' speakers come from the pilot registry and their pages
// go to the quest manager's full-screen dialog.
#include <string>

#include "client/ui/QdTextDialogMng.h"

class QuestTextDialogHost : public QdTextDialogHost {
 public:
  bool FindPilotName(const Kt::GUID& kGuid, std::wstring& kName) override;
  void ShowFullScreenDialog(const QdTextDialogRequest& kRequest, const QdTextDialog& kDialog) override;
};
