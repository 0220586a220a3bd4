/*
 * Carries out the Cancel of a yes/no box. AnswerCancel reads the kind and owner from the box's
 * record, then either acts directly or hands the type to a function for its family, which switches
 * on it again. Refusals go out through the feature ports or as packets; when a port is null the
 * answer is dropped. A type handled by a family function has to be listed in both switches to have
 * an effect, and a type listed in neither needs no action on Cancel.
 */
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/IUICommunityPort.h"
#include "client/uiscript/IUIPartyPort.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/IUISelectionPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/uiscript/UIOptionAccess.h"
#include "engine/system/NiLogger.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace UIMsgBoxAnswers {
namespace {


// The Cancel control's own text, shown in the common box.
void ShowCancelText(const XUI::CXUI_Wnd& cancel) {
  // A Cancel control without text of its own shows no second box.
  if (cancel.GetCustomDataSize() == 0) return;
  std::wstring text;
  cancel.GetCustomDataAsStr(text);
  CallScript("CommonMsgBox", MB(text).c_str(), 1);
}

// The refusal of a trade offer: the stored answer's value and GUIDs after
// its type and accept byte, sent back with the accept byte 0.
void RefuseOffer(const XUI::CXUI_Wnd& box) {
  Kt::Stream stored;
  if (!StoredPacket(box, stored)) return;
  uint16_t type = 0;
  uint8_t accepted = 0;
  int32_t value = 0;
  Kt::GUID first;
  Kt::GUID second;
  // Type and accept byte are read just to move past them. The fields must be popped in the order
  // they were stored, and a record that is too short sends no refusal.
  if (!stored.Pop(type) || !stored.Pop(accepted) || !stored.Pop(value) || !stored.Pop(first) ||
      !stored.Pop(second)) {
    return;
  }
  Kt::Stream refusal(20303, static_cast<uint8_t>(0));
  // Value and GUIDs go back unchanged and in the same order, behind the accept byte 0 set above.
  refusal.Push(value);
  refusal.Push(first);
  refusal.Push(second);
  UIScriptServices().SendPacket(refusal);
}

void Party(int32_t type, const Kt::GUID& owner) {
  IUIPartyPort* party = FeaturePorts().party;
  if (party == nullptr) return;
  switch (type) {
    case 1: party->AnswerPartyInvite(false, owner); break;
    case 10: party->AnswerPartyJoinRequest(false, owner); break;
    case 82: party->AnswerExpeditionInvite(false, owner); break;
    case 83: party->AnswerExpeditionJoinRequest(false, owner); break;
    default: break;
  }
}

void Community(int32_t type, const Kt::GUID& owner) {
  IUICommunityPort* community = FeaturePorts().community;
  if (community == nullptr) return;
  switch (type) {
    // Types 6 and 8 share one call and differ in its last argument; the 0 before it is the
    // refusal, where AnswerOk's side passes 1.
    case 6: community->SendAnsCouple(owner, 0, 0); break;
    case 8: community->SendAnsCouple(owner, 0, 1); break;
    case 37: community->SendAnsSweetHeartQuest(owner, 0, 0); break;
    case 38: community->SendAnsCoupleQuest24(owner, 0, 0); break;
    default: break;
  }
}

void Guild(int32_t type, const Kt::GUID& owner) {
  IUIChatGuildPort* guild = FeaturePorts().chatGuild;
  if (guild == nullptr) return;
  switch (type) {
    case 3: guild->AnswerGuildRequest(owner, false); break;
    case 23:
      // The same command call as on OK, with 6 in place of 5; a false result is only logged.
      if (!guild->SendFriendCommand(6, owner)) NiLogger(8, "Can't find friend\n");
      break;
    case 30: BoxLog(400856); break;
    case 62:
      // The packet goes out before the local request is cleared, which also refreshes the guild
      // view and writes a chat line.
      UIScriptServices().SendPacket(Kt::Stream(50123));
      ClearGuildRequest();
      break;
    default: break;
  }
}

void SkipIntroMovie(const Kt::GUID& owner) {
  IUISelectionPort* selection = FeaturePorts().selection;
  if (selection == nullptr) return;
  // Sent before the options are touched, so the character is still selected when there is no
  // options object. The 1 marks this path; SelectCharacter and IntroMovieEnded pass 0.
  selection->SendSelectCharacter(owner, 1);
  UIOptionAccess* options = UIScriptServices().Options();
  if (options == nullptr) return;
  options->SetValue("ETC", "OFF_HELP", 1, nullptr);
  // The changed value is applied first and then saved.
  options->ApplyConfig();
  options->Save(false);
}

}  // namespace

void AnswerCancel(XUI::CXUI_MsgBox& box, const XUI::CXUI_Wnd& cancel) {
  const int32_t type = box.Record().kind;
  const Kt::GUID owner = box.Record().owner;
  int32_t value = 0;
  switch (type) {
    case 1: case 10: case 82: case 83: Party(type, owner); break;
    case 3: case 23: case 30: case 62: Guild(type, owner); break;
    case 6: case 8: case 37: case 38: Community(type, owner); break;
    case 26: SkipIntroMovie(owner); break;
    case 27: ShowCancelText(cancel); break;
    case 36:
      if (IUIShopPort* shops = FeaturePorts().shops) shops->RevertMarketGrade();
      break;
    case 39:
      // The custom number must be readable, as it goes back with the answer; 0 refuses and the OK
      // side sends 1.
      if (IUIQuestPort* quests = FeaturePorts().quests; quests != nullptr && CustomInt(box, value)) {
        quests->AnswerQuestShare(owner, value, 0);
      }
      break;
    case 51: CallScript("OnCloseStaticCashItemBuy"); break;
    case 70: RefuseOffer(box); break;
    case 73: CallScript("Roulette_StartBtnDisable", 0); break;
    // Goes on to character creation with argument 1, while OfferJumpingClasses passes 0 after
    // selecting a single class.
    case 93: CallScript("Send_PT_C_S_REQ_CREATE_CHARACTER", 1); break;
    default: break;
  }
}

}  // namespace UIMsgBoxAnswers
