/*
 * Turns a quest notice into an NPC dialog picked by state, then a message box picked by dialog
 * number.
 */
#include "client/features/contentquest/ContentQuestDialog.h"

#include "base/text/GUID.h"
#include "client/features/contentquest/QdWantedQuestWindow.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/net/DispatchOutput.h"

void RouteContentQuestDialog(const Kt::GUID& kNpc, uint8_t byState, int32_t iQuestNo, int32_t iQuestType,
                             int32_t iDialogId) {
  if (iQuestType != QdWantedQuestWindow::kWantedType) {
    if (byState == 2 || byState == 3 || byState == 4) QdQuestMan::Instance().CallQuestDialog(kNpc, iQuestNo, iDialogId);
    // State 255 asks for dialog 0 whatever iDialogId says; states other than 2, 3, 4 and 255 open
    // none.
    if (byState == 255) QdQuestMan::Instance().CallQuestDialog(kNpc, iQuestNo, 0);
  }
  if (iDialogId == 902) ShowMsgBoxLogTT(3074);
  if (iDialogId == 903) ShowMsgBoxLogTT(700401);
}
