// Party notices and summons, quests, the people search, achievements and
// community announcements.
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/StreamRecords.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ResultCodeTable.h"
#include "client/net/ScriptPacketLoan.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/records/SGuidFlag.h"
#include "client/net/records/SIntPair.h"
#include "client/net/records/SPeopleSearchInfo.h"
#include "client/net/records/SResultWithFlag.h"
#include "client/net/records/SSummonPartyAnswer.h"
#include "client/net/state/CoupleAndPetNotices.h"
#include "client/script/ScriptCall.h"
#include "rules/quest/QdQuestInfo.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Reads party, quest, people-search and achievement packets and turns each into a message box, a
// chat line, a script call or a call on a port taken from Ports(). RegisterPartyCases binds packet
// numbers to the handlers here, or to ForwardCase and HandlerCase wrappers for packets processed
// elsewhere. A handler pops its fields in the order they lie in the packet, because the stream is
// read sequentially. Ports are tested for null before use, and a missing one still counts as
// handled. Only the quest object handler returns false, and it does so for bad data.
constexpr uint8_t kPartyLineMode = 12;
constexpr uint8_t kQuestLineMode = 11;
constexpr uint16_t kSummonAnswerType = 16348;
constexpr ChatLineFlags kPartyLineFlags{true, 2, true, false, false};
// Several codes share a text: 1 and 2 both give 401414, while 3 and 15 both give 401415. A code
// not listed, such as 16, falls back to kPartyReasonOtherText, so a new code still yields a line
// without an entry here.
constexpr ResultCodeText kPartyReasonTexts[] = {
    {0, 401419},   {1, 401414},   {2, 401414},   {3, 401415},   {15, 401415},  {4, 401412},  {5, 401413},
    {13, 401410},  {14, 401411},  {17, 401420},  {23, 401425},  {102, 401408}, {103, 401409}, {104, 401416},
    {105, 401418}, {106, 401423},
};
constexpr int32_t kPartyReasonOtherText = 401417;
constexpr ResultCodeText kPartyMessageTexts[] = {{2, 401404}, {7, 401421}, {8, 401403}};
constexpr int32_t kPartyMessageOtherText = 401405;

bool OnPartyDissolved(uint16_t, Kt::Stream&) {
  if (IPartyPort* party = Ports().party) party->ClearParty(true);
  return true;
}

bool OnGuildBoxResult(uint16_t, Kt::Stream& packet) {
  uint32_t result = 0;
  packet.Pop(result);
  // Only result 0 opens a box; other results are read and dropped silently.
  if (result == 0) ShowTextMsgBox(406107);
  return true;
}

bool OnMedalResult(uint16_t, Kt::Stream& packet) {
  SIntPair pair;
  pair.ReadFromPacket(packet);
  if (pair.iFirst == 0) {
    IQuestPort* quests = Ports().quest;
    // Without the quest port a zero result ends here with no text, while a nonzero result does not
    // need the port and still shows its warning.
    if (quests == nullptr) return true;
    quests->RefreshMedalBook(pair.iSecond, false);
  }
  // The code is an offset from text 3070: 0 shows 3070 and 2 shows 3072. The sum is unsigned so
  // that an extreme code wraps instead of overflowing a signed integer; -1 gives 3069.
  AddWarnDataByTextNo(static_cast<int32_t>(3070u + static_cast<uint32_t>(pair.iFirst)), 0, false);
  return true;
}

bool OnResultWithFlag(uint16_t, Kt::Stream& packet) {
  SResultWithFlag result;
  result.ReadFromPacket(packet);
  ShowTextMsgBox(result.iResult == 0 ? 2910 : 2909);
  return true;
}

bool OnPeopleSearch(uint16_t, Kt::Stream& packet) {
  std::vector<SPeopleSearchInfo> people;
  Kt::PopRecords(packet, people);
  // The window is opened before the community port fills it, and one that is already open is not
  // activated again but only gets the new list.
  if (FindOpenWindow(L"SFRM_PROPLE_SEARCH") == nullptr) {
    XUI::CXUI_Manager::Instance().Activate(L"SFRM_PROPLE_SEARCH", false, L"");
  }
  if (ICommunityPort* community = Ports().community) community->FillPeopleSearch(people);
  return true;
}

// An unknown quest or an object index outside 0 to 3 refuses the packet.
bool OnQuestObjectText(uint16_t, Kt::Stream& packet) {
  int32_t questNo = 0;
  int32_t index = 0;
  packet.Pop(questNo);
  packet.Pop(index);
  IQuestPort* quests = Ports().quest;
  if (quests == nullptr) return true;
  const QdQuestInfo* quest = quests->GetQuest(questNo);
  // The range check must come before GetObjectText, which receives the index as it came from the
  // packet.
  if (quest == nullptr || index < 0 || index > 3) return false;
  std::wstring text = TTW(798799);
  // Text 798799 is a template; its #OBJECT# mark is replaced by the quest's own text for this
  // index before the line reaches the chat.
  ReplaceAll(text, L"#OBJECT#", TTW(quest->GetObjectText(index)));
  AddChatLine(kQuestLineMode, text, {true, 0, true, false, false});
  return true;
}

bool OnPartyMessage(uint16_t, Kt::Stream& packet) {
  uint8_t kind = 0;
  packet.Pop(kind);
  // Kind 7 shows 401421; a kind without an entry, such as 3, shows 401405.
  ShowMsgBoxLogTT(TextOfResultCode(kPartyMessageTexts, kind, kPartyMessageOtherText));
  return true;
}

// A chat line of the text formatted with a member's name; members not in
// the party, and a text that does not fit the name, add nothing.
void AddMemberLine(IPartyPort& party, const Kt::GUID& member, int32_t textNo) {
  std::wstring name;
  std::wstring text;
  // The name has to be found first, since the format step uses it; the && keeps that order and
  // skips formatting for an unknown member.
  if (party.FindMemberName(member, name) && FormatText(text, textNo, name)) {
    AddChatLine(kPartyLineMode, text, kPartyLineFlags);
  }
}

// An empty list has its own message box. Otherwise the members get one chat line each, with the
// text chosen by their flag: 104 gives 401416, for example. The texts must accept a name, because
// AddMemberLine formats it in.
void ShowPartyNotices(IPartyPort& party, Kt::Stream& packet) {
  std::vector<SGuidFlag> notices;
  packet.Pop(notices);
  if (notices.empty()) {
    ShowMsgBoxLogTT(401422);
    return;
  }
  for (const SGuidFlag& notice : notices) AddMemberLine(party, notice.kGuid, TextOfResultCode(kPartyReasonTexts, notice.byFlag, kPartyReasonOtherText));
}

bool OnPartyNotice(uint16_t, Kt::Stream& packet) {
  uint8_t kind = 0;
  packet.Pop(kind);
  IPartyPort* party = Ports().party;
  Kt::GUID member;
  // The first byte decides what follows in the packet, so each case pops its own fields: a list
  // for 1, a GUID and a quest number for 5, a GUID for 10, nothing for 2 and 3. Other kinds, such
  // as 4, show the general text 401406.
  switch (kind) {
    case 1:
      if (party != nullptr) ShowPartyNotices(*party, packet);
      break;
    case 2: ShowMsgBoxLogTT(401404); break;
    case 3: ShowMsgBoxLogTT(401407); break;
    case 5: {
      int32_t questNo = 0;
      packet.Pop(member);
      packet.Pop(questNo);
      if (IQuestPort* quests = Ports().quest) quests->AskSharedQuest(member, questNo);
      break;
    }
    case 10:
      packet.Pop(member);
      if (party != nullptr) AddMemberLine(*party, member, 401424);
      break;
    default:
      ShowMsgBoxLogTT(401406);
      break;
  }
  return true;
}

// Builds the reply to a summons from the request it answers, with 1 for yes and 0 for no.
// OnPartySummons uses it both for the immediate refusal and for the two packets given to the box.
Kt::Stream SummonAnswerPacket(uint8_t answer, const SSummonPartyMember& request) {
  Kt::Stream packet(kSummonAnswerType);
  SSummonPartyAnswer(answer, request).WriteToPacket(packet);
  return packet;
}

// A member's summons: a box whose answers (yes, no) are the script's own
// packets; an empty name, or a text that does not fit it, answers no at once.
bool OnPartySummons(uint16_t, Kt::Stream& packet) {
  SSummonPartyMember request;
  request.ReadFromPacket(packet);
  IPartyPort* party = Ports().party;
  std::wstring name;
  // A caller who is not found in the party, or a missing port, ends here without any answer being
  // sent, unlike the empty name below, which sends a no.
  if (party == nullptr || !party->FindMemberName(request.kCallerGuid, name)) return true;
  std::wstring text;
  if (name.empty() || !FormatTextTT(text, 401311, kTextBuffer260, name, 15)) {
    SendToServer(SummonAnswerPacket(0, request));
    return true;
  }
  // Both answers are built before the player chooses, so the script only has to send one of them.
  // Any temporaries behind the c_str pointers last until this full expression ends, which covers
  // the call but nothing later.
  CallScriptBool("CommonNetSummonPartyMemberBox", MB(text).c_str(), MB(name).c_str(),
                 OwnedScriptPacket(SummonAnswerPacket(1, request)), OwnedScriptPacket(SummonAnswerPacket(0, request)));
  return true;
}

}  // namespace

// Each registration stands to the left of && ok, so it runs even after an earlier one failed, and
// the result is true only if all succeeded. With the operands swapped, the first failure would
// skip the registrations after it.
bool RegisterPartyCases(PacketRouter& router) {
  using R = EPacketReceiver;
  bool ok = RegisterPacketCases(router, {8225}, HandlerCase<Recv_CoupleState>);
  ok = RegisterPacketCases(router, {8251}, OnPartyDissolved) && ok;
  ok = RegisterPacketCases(router, {12428}, ForwardCase<R::QuestUpdate>) && ok;
  ok = RegisterPacketCases(router, {12432}, ForwardCase<R::QuestState>) && ok;
  ok = RegisterPacketCases(router, {16272}, OnGuildBoxResult) && ok;
  ok = RegisterPacketCases(router, {16303}, OnMedalResult) && ok;
  ok = RegisterPacketCases(router, {16304, 16281}, ForwardCase<R::AchievementNews>) && ok;
  ok = RegisterPacketCases(router, {16307}, ForwardCase<R::RankingBook>) && ok;
  ok = RegisterPacketCases(router, {16332}, OnResultWithFlag) && ok;
  ok = RegisterPacketCases(router, {16501, 16503}, ForwardCase<R::CallOrder>) && ok;
  ok = RegisterPacketCases(router, {16962, 16964, 16966, 16968, 16970, 16973, 16976, 16977},
                           ForwardCase<R::CharacterCard>) && ok;
  ok = RegisterPacketCases(router, {86, 17162, 17164}, ForwardCase<R::EventPacket>) && ok;
  ok = RegisterPacketCases(router, {16406, 16407, 16410, 16411, 16412, 16413, 16414, 16420}, ForwardCase<R::OXQuiz>) &&
       ok;
  ok = RegisterPacketCases(router, {15111}, OnPeopleSearch) && ok;
  ok = RegisterPacketCases(router, {16699}, OnQuestObjectText) && ok;
  ok = RegisterPacketCases(router, {12557}, OnPartyMessage) && ok;
  ok = RegisterPacketCases(router, {12555}, OnPartyNotice) && ok;
  ok = RegisterPacketCases(router, {16344}, OnPartySummons) && ok;
  return ok;
}
