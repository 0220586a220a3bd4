#pragma once
// The quests one NPC offers, holds in progress or can complete
// ("FORM_SELECTIVE_QUEST_LIST"), for the player to pick one before the quest
// dialog opens. The NPC is the window's owner; each line carries its quest
// number and the NPC. The window's script fills in the rest.
#include "base/text/GUID.h"
#include "client/features/quest/QdQuestUI.h"

class QdQuestInfo;
namespace XUI {
class CXUI_List;
}
struct tagNPCQuestInfo;

class QdQUI_SelectiveQuestList : public QdQuestUI {
 public:
  XUI::CXUI_Wnd* VCreate() override { return new QdQUI_SelectiveQuestList; }

  void SetQuestNpc(const Kt::GUID& kNpc);
  // Nothing without the NPC's pilot and actor, records or the list.
  void BuildList();

 private:
  // False when the list gives no line.
  static bool AddLine(XUI::CXUI_List& kList, const QdQuestInfo& kQuest, const tagNPCQuestInfo& kRecord, int32_t iLine);
};
