/*
 * Sends the book's map navigation to a map of the quest's first start NPC, another one at the next
 * press. ClickSearchNpcLoc reads the quest from the button's parent and the previous press from
 * the button, lets NextMap choose, and stores the new pair before it calls the script. That stored
 * pair is the whole memory of the round.
 */
#include "client/features/book/QdBookNpcLocation.h"

#include <list>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/quest/QdQuestInfo.h"
#include "xui/base/CXUI_Wnd.h"

namespace QdBookNpcLocation {
namespace {

constexpr int32_t kNoNpcMapWarning = 3077;

}  // namespace

int32_t NextMap(const std::set<int32_t>& kMaps, int32_t iQuestNo, int32_t iLastQuestNo, int32_t iLastMapNo) {
  // A single map is answered without a look at the last press, so a last map that no longer
  // matches cannot turn it into 0.
  if (kMaps.size() == 1) return UIMapGlobals::IsOpenGroundByNo(*kMaps.begin()) ? *kMaps.begin() : 0;
  std::vector<int32_t> kOpen;
  for (const int32_t iMapNo : kMaps)
    if (UIMapGlobals::IsOpenGroundByNo(iMapNo)) kOpen.push_back(iMapNo);
  if (kOpen.empty()) return 0;
  if (iLastQuestNo != iQuestNo) return kOpen.front();
  // With open maps 10, 20 and 30, a last map of 20 gives 30. After 30 the index is (2 + 1) % 3 =
  // 0, which gives 10 again.
  for (size_t i = 0; i < kOpen.size(); ++i)
    if (kOpen[i] == iLastMapNo) return kOpen[(i + 1) % kOpen.size()];
  return 0;
}

void ClickSearchNpcLoc(XUI::CXUI_Wnd* pkButton) {
  XUI::CXUI_Wnd* const pkParent = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* const pkBook = pkParent != nullptr ? pkParent->Parent() : nullptr;
  XUI::CXUI_Wnd* const pkLeftPage = pkBook != nullptr ? pkBook->GetControl(L"IMG_LEFT_PAGE") : nullptr;
  if (pkLeftPage == nullptr) return;
  int32_t iQuestNo = 0;
  pkParent->CopyCustomDataTo(&iQuestNo, sizeof(iQuestNo));
  const QdQuestInfo* pkQuest = iQuestNo != 0 ? QdQuestMan::Instance().GetQuest(iQuestNo) : nullptr;
  Kt::GUID kNpc;
  if (pkQuest == nullptr || !pkQuest->GetFirstClient(kNpc)) return;
  std::list<int32_t> kFound;
  if (!Kt::TSingleton<QdWorldMapUI>::Instance().GetGroundMapsOfNpc(kNpc, kFound)) return;

  Kt::Stream kLast;
  pkButton->GetCustomDataAsPacket(kLast);
  int32_t iLastQuestNo = 0;
  int32_t iLastMapNo = 0;
  // Both values count or neither does. Quest 0 never equals the quest shown, which is not 0 at
  // this point, so a button without a stored press starts at the first open map.
  if (!kLast.Pop(iLastQuestNo) || !kLast.Pop(iLastMapNo)) iLastQuestNo = iLastMapNo = 0;
  // The set drops repeated maps and sorts them, which keeps the round in the same order from press
  // to press.
  const int32_t iMapNo = NextMap(std::set<int32_t>(kFound.begin(), kFound.end()), iQuestNo, iLastQuestNo, iLastMapNo);
  if (iMapNo == 0) {
    AddWarnDataTT(kNoNpcMapWarning, 0);
    return;
  }
  Kt::Stream kPress;
  // The order must match the pops above: quest first, then map.
  kPress.Push(iQuestNo);
  kPress.Push(iMapNo);
  pkButton->SetCustomDataAsPacket(kPress);
  CallScript("UI_Set_Book_MapNavi", lwUIWnd(pkLeftPage), iMapNo, 0);
}

}  // namespace QdBookNpcLocation
