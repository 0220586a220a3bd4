/*
 * Serves the notifier's timers and reward items and the quest conversation check through the event
 * timer, the item rules and the quest port.
 */
#include "base/text/Stream.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/script/feature/QdEventTimer.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"

void QdClientOverlayServices::AddTimer(const std::string& kName, float fSeconds, const std::string& kScript) {
  tagTimerEvent kTimer;
  kTimer.Set(fSeconds, kScript, 1);
  QdEventTimer::Instance().AddTimer(kName.c_str(), kTimer, false);
}

bool QdClientOverlayServices::MakeRewardItem(int32_t iItemNo, std::vector<uint8_t>& kIconData,
                                             std::wstring& kOptionText) {
  QdBase_Item kItem;
  // CreateSItem reports success as 0; on any other result both outputs keep their former contents.
  if (CreateSItem(iItemNo, 1, 0, kItem, false) != 0) return false;
  Kt::Stream kPacket;
  kItem.WriteToPacket(kPacket);
  kIconData = kPacket.Data();
  kOptionText.clear();
  return true;
}

// Without an installed quest port no conversation counts as open.
bool QdClientOverlayServices::IsInQuestDialog() {
  IQuestPort* pkQuest = Ports().quest;
  return pkQuest != nullptr && pkQuest->IsInDialog();
}
