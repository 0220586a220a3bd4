/*
 * Reduces an NPC's quest records to the one mark it shows, and gives the quest windows shared
 * helpers for titles, speakers and window handling. For the mark, each record's state and quest
 * type become a mark and a priority, and the lowest priority wins after sorting. Quests and custom
 * markers come from the QdQuestMan singleton, windows from the XUI manager and the player from
 * IPilotRegistry. Nothing is kept between calls, and a missing player, window manager or model is
 * answered with null, false or no action.
 */
#include "client/features/quest/QdQuestManUtil.h"

#include <algorithm>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/tagQuestFullDialogInfo.h"
#include "client/uiscript/UIModelView.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCamera.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/DecoratedTexts.h"
#include "xui/base/CXUI_Wnd.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

struct tagQuestOrder {
  int32_t iQuestNo;
  int32_t iState;
  int32_t iMark;
  int32_t iPriority;
};

// The lower iPriority wins; iMark has no influence on the order.
struct SQuestMarkRank {
  int32_t iMark;
  int32_t iPriority;
};

// The mark and rank of a quest offered (state 1) or ready to complete
// (state 240), by its type.
SQuestMarkRank OfferedOrDoneRank(int32_t iType, bool bDone) {
  // Offered quests take priorities 2 to 7 and finished ones 9 to 14, each type exactly 7 higher
  // when done: type 2 goes from 6 to 13. An offered quest therefore comes before any finished one.
  // The values 8 and 15 are left free for quests with a custom marker, so a new type must not use
  // them.
  switch (iType) {
    case 2:
      return bDone ? SQuestMarkRank{0x42, 13} : SQuestMarkRank{0x41, 6};
    case 4:
      return bDone ? SQuestMarkRank{0x22, 9} : SQuestMarkRank{0x21, 2};
    case 5:
    case 7:
    case 10:
    case 11:
    case 13:
    case 101:
      return bDone ? SQuestMarkRank{0x48, 11} : SQuestMarkRank{0x44, 4};
    case 8:
    case 9:
      return bDone ? SQuestMarkRank{0x88, 14} : SQuestMarkRank{0x84, 7};
    case 15:
      return bDone ? SQuestMarkRank{0x82, 12} : SQuestMarkRank{0x81, 5};
    case 21:
    case 25:
      return bDone ? SQuestMarkRank{0x92, 11} : SQuestMarkRank{0x91, 4};
    case 24:
      return bDone ? SQuestMarkRank{0x92, 9} : SQuestMarkRank{0x91, 2};
    default:
      return bDone ? SQuestMarkRank{240, 10} : SQuestMarkRank{1, 3};
  }
}

}  // namespace

namespace QdQuestManUtil {

std::pair<int32_t, int32_t> QuestOrderByState(const std::list<tagNPCQuestInfo>& kRecords) {
  std::vector<tagQuestOrder> kOrder;
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  for (const tagNPCQuestInfo& kRecord : kRecords) {
    const QdQuestInfo* pkQuest = kQuestMan.GetQuest(kRecord.iQuestNo);
    if (pkQuest == nullptr) {
      NiLogger(12, "[QdQuestMan][QdQuestManUtil::QuestOrderByState] Can't find Quest : ID[ %d ]\n", kRecord.iQuestNo);
      continue;
    }
    tagCustomQuestMarker kMarker;
    const bool bOwnMarker = kQuestMan.GetCustomQuestMarker(kRecord.iQuestNo, kMarker);
    SQuestMarkRank kRank{};
    switch (kRecord.byState) {
      case 1:
        kRank = OfferedOrDoneRank(pkQuest->GetType(), false);
        // A custom marker changes the rank but not the mark: 8 puts the quest behind all other
        // offered ones and still ahead of the finished ones.
        if (bOwnMarker) kRank.iPriority = 8;
        break;
      // States 3 and 17 have fixed ranks that ignore the type. With 1 and 0 they come before every
      // offered or finished quest, and 17 comes before 3.
      case 3:
        kRank = {3, 1};
        break;
      case 17:
        kRank = {17, 0};
        break;
      case 240:
        kRank = OfferedOrDoneRank(pkQuest->GetType(), true);
        // 15 is the highest priority value given, so this quest supplies the mark only when no
        // record ranks lower.
        if (bOwnMarker) kRank.iPriority = 15;
        break;
      default:
        // Moves on to the next record of the outer loop, so a state other than these four adds
        // nothing to the order.
        continue;
    }
    kOrder.push_back({kRecord.iQuestNo, kRecord.byState, kRank.iMark, kRank.iPriority});
  }
  if (kOrder.empty()) return {0, 0};
  // The sort must be stable because types share priorities. Offered quests of types 4 and 24 both
  // have 2 but show 0x21 and 0x91; the one earlier in the record list decides the mark.
  std::stable_sort(kOrder.begin(), kOrder.end(),
                   [](const tagQuestOrder& kLeft, const tagQuestOrder& kRight) { return kLeft.iPriority < kRight.iPriority; });
  return {kOrder.front().iMark, kOrder.front().iQuestNo};
}

const QdMyQuest* PlayerQuests() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  return pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
}

std::wstring ShownTitle(const QdQuestInfo& kQuest) {
  std::wstring kTitle = TTW(kQuest.GetTitleTextNo());
  if (TextNumberDisplay().VisibleClassNo()) kTitle += L" " + std::to_wstring(kQuest.GetQuestID());
  return kTitle;
}

bool ShowModelSpeaker(const char* pcModel, const char* pcActor, const tagQuestFullDialogInfo& kRecord,
                      bool bPlaceCamera) {
  UIModelView* pkModel = UIScriptServices().FindUIModel(pcModel);
  if (pkModel == nullptr) return false;
  // Still true when the actor can't be added: false is kept for a missing model, which
  // QdWarningDialog passes on as a failed warning.
  if (!pkModel->AddActorByID(pcActor, MB(kRecord.kFaceID), false)) return true;
  if (kRecord.iFaceAni != 0) pkModel->SetTargetAnimation(pcActor, kRecord.iFaceAni);
  const POINT3& kAt = kRecord.kCamPos;
  // A position of exactly (0, 0, 0) counts as none given; one non-zero coordinate is enough to use
  // it.
  const bool bCamPos = kAt.x != 0.0f || kAt.y != 0.0f || kAt.z != 0.0f;
  NiCamera* pkCamera = pkModel->Camera();
  if (bPlaceCamera && bCamPos && pkCamera != nullptr) {
    pkCamera->SetTranslate(NiPoint3(kAt.x, kAt.y, kAt.z));
    // Moving a node changes only its local transform; the update carries it into the world
    // transform.
    pkCamera->Update(0.0f, true);
    return true;
  }
  // The view keeps no root node of its own to carry the position: the
  // speaker stands where the view's models stand.
  if (NiAVObject* pkRoot = pkModel->ActorRoot(pcActor)) pkRoot->SetTranslate(NiPoint3(0.0f, 0.0f, -25.0f));
  return true;
}

int32_t CustomNumber(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iNumber = 0;
  if (pkWnd == nullptr || !pkWnd->CopyCustomDataTo(&iNumber, sizeof(iNumber))) return 0;
  return iNumber;
}

XUI::CXUI_Wnd* FindOrActivate(const std::wstring& kId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return nullptr;
  XUI::CXUI_Wnd* pkWnd = pkManager->FindActive(kId);
  return pkWnd != nullptr ? pkWnd : pkManager->Activate(kId, false, L"");
}

void CloseWindows(std::initializer_list<const wchar_t*> kIds) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  for (const wchar_t* pcId : kIds) pkManager->Close(pcId);
}

}  // namespace QdQuestManUtil

bool IsPlayerQuestDone(int32_t iQuestNo) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  return pkQuests != nullptr && pkQuests->IsEndQuest(iQuestNo);
}
