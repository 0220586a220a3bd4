/*
 * Connects the community features to the rest of the client by filling tables that other parts
 * read: packet receivers, script functions, resets, ports and hooks. InstallCommunity is the
 * single entry and does no community work itself. Most entries are small functions that fetch
 * their manager when they are called, so they see its state at that moment. The ports are
 * function-local statics, because the tables keep only their addresses.
 */
#include "client/features/community/CommunityInstall.h"

#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/community/CharacterCardScript.h"
#include "client/features/community/CommunityItemPort.h"
#include "client/features/community/CommunityPort.h"
#include "client/features/community/GuildChatPort.h"
#include "client/features/community/GuildColor.h"
#include "client/features/community/GuildInventoryScriptPort.h"
#include "client/features/community/GuildMarkChange.h"
#include "client/features/community/PartyFeeQuestion.h"
#include "client/features/community/PartyListWindows.h"
#include "client/features/community/PartyOptionWindow.h"
#include "client/features/community/PartyStateWindow.h"
#include "client/features/community/PartyTabButtons.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/community/QdTradeMgr.h"
#include "client/features/community/RecvCharacterCardPacket.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/community/TradeScriptPort.h"
#include "client/features/community/lwFriendItem.h"
#include "client/features/community/lwFriendMgr.h"
#include "client/features/community/lwGuild.h"
#include "client/features/maps/MiniMapCommunitySource.h"
#include "client/features/quest/QuestSeams.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

// Scripts hand over texts and GUIDs in lw wrappers, so a function taking one needs an adapter like
// this that unwraps them. Functions without such arguments are registered directly below.
void CallYesNoMsgBox(lwWString kText, lwGUID kOwner, int32_t iBoxType, int32_t iCustomValue, bool bPositionBound) {
  ShowYesNoMsgBox(kText.GetWString(), kOwner.GetGUID(), iBoxType, iCustomValue, bPositionBound);
}

// The script gets the answer as a number; a mark is a byte, its low 8 bits.
int32_t CallChangeMarkYesNo(lwUIWnd kChoice, uint8_t byMark) {
  // GuildMarkChange takes the window by reference, so a wrapper without a window is answered with
  // 0 before it is dereferenced.
  if (kChoice.GetWnd() == nullptr) return 0;
  return GuildMarkChange::CallChangeMarkYesNo(*kChoice.GetWnd(), byMark) ? 1 : 0;
}

void FranYesNoMsgBox(lwGUID kOwner) { PartyFeeQuestion::FranYesNoMsgBox(kOwner.GetGUID()); }

// Scripts find these functions by the quoted names, so a name can change only together with the
// scripts that call it.
void RegisterCommunityScripts(lua_State* L) {
  lua_tinker::def(L, "CallYesNoMsgBox", &CallYesNoMsgBox);
  RegisterCharacterCardScript(L);
  lua_tinker::def(L, "CallChangeMarkYesNo", &CallChangeMarkYesNo);
  lua_tinker::def(L, "Refresh_Part_People_FindWnd", &PartyTabButtons::Refresh_Part_People_FindWnd);
  lua_tinker::def(L, "RefreshPartyInfoWnd", &PartyListWindows::RefreshPartyInfoWnd);
  lua_tinker::def(L, "RefreshPartyPeopleFindWnd", &PartyListWindows::RefreshPartyPeopleFindWnd);
  lua_tinker::def(L, "RefreshPartyStateWnd", &PartyStateWindow::RefreshPartyStateWnd);
  lua_tinker::def(L, "EnablePartyBreakIn", &PartyStateWindow::EnablePartyBreakIn);
  lua_tinker::def(L, "PartyStateCloseBtnDown", &PartyStateWindow::PartyStateCloseBtnDown);
  lua_tinker::def(L, "RefreshPartyTitleWnd", &PartyOptionWindow::RefreshPartyTitleWnd);
  lua_tinker::def(L, "SetPartyOptionArea", &PartyOptionWindow::SetPartyOptionArea);
  lua_tinker::def(L, "FranYesNoMsgBox", &FranYesNoMsgBox);
  lwFriendItem::RegisterWrapper(L);
  lwFriendMgr::RegisterWrapper(L);
  lwGuild::RegisterGuildScript(L);
}

// Only the answer counts; the item is there because FindFriend needs somewhere to put what it
// finds.
bool IsFriend(const Kt::GUID& kGuid) {
  SFriendItem kItem;
  return QdFriendMgr::Instance().FindFriend(kGuid, kItem);
}

bool IsMyGuildMember(const Kt::GUID& kGuid) {
  QdClientGuildMgr& kGuilds = QdClientGuildMgr::Instance();
  SGuildMember kMember;
  // The guild is tested first, so without one the member lookup is not made and the answer is
  // false.
  return kGuilds.HaveGuild() && kGuilds.IsMyGuildMember(kGuid, kMember);
}

// A guild not met yet is asked for; its members redraw when it comes.
bool GuildRecord(const Kt::GUID& kGuild, const Kt::GUID& kMember, ActorNameServices::SGuildRecord& kOut) {
  QdClientGuildMgr& kGuilds = QdClientGuildMgr::Instance();
  SGuildBrief kBrief;
  // On a miss kOut stays untouched and the caller gets false, so it must not use the record then.
  // The request goes out on each such call; nothing here remembers that one was already made.
  if (!kGuilds.GetGuildBrief(kGuild, kMember, kBrief)) {
    kGuilds.RequestGuildBrief(kGuild, kMember);
    return false;
  }
  kOut.kName = kBrief.name;
  kOut.byEmblem = kBrief.mark;
  kOut.byStar = kBrief.flag;
  // The colour is worked out from the guild's GUID and not taken from the brief, which supplies
  // only the name, mark and flag.
  GuildColorFromGuid(kGuild, kOut.kColor);
  return true;
}

// The exchange between two players: its item, ready and result packets
// and its script port, all the trade manager's.
void InstallPlayerTradeExchange() {
  // The receivers ignore their first argument, since each is installed for a single kind of
  // packet. The trade manager takes the stream by address, unlike the friend and guild managers.
  Ports().Install(EPacketReceiver::TradeItem, [](uint16_t, Kt::Stream& kPacket) {
    QdTradeMgr::Instance().Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM(&kPacket);
  });
  Ports().Install(EPacketReceiver::TradeReady, [](uint16_t, Kt::Stream& kPacket) {
    QdTradeMgr::Instance().Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY(&kPacket);
  });
  Ports().Install(EPacketReceiver::TradeResult, [](uint16_t, Kt::Stream& kPacket) {
    QdTradeMgr::Instance().Recv_PT_M_C_NFY_EXCHANGE_ITEM_RESULT(&kPacket);
  });
  // Static because the script services are given its address and use it after this function has
  // returned.
  static TradeScriptPort kTradePort;
  QdClientUIScriptServices::InstallTradePort(&kTradePort);
}

}  // namespace

void InstallCommunity() {
  // No Lua state is at hand here, so the registration is handed over as a function that takes one.
  AddScriptRegistration(&RegisterCommunityScripts);
  QdResetRegistry& kResets = QdResetRegistry::Instance();
  // Each reset is filed under its own key and reaches its manager only when the registry runs it.
  kResets.Add(QdResetRegistry::CHARACTER_CARD, [] { QdCharacterCardMgr::Instance().Reset(); });
  kResets.Add(QdResetRegistry::GUILD, [] { QdClientGuildMgr::Instance().Clear(); });
  // Takes the same guild and member pair that GuildRecord uses to look up and request a brief, so
  // a character that left the map is dropped from that guild's brief.
  QdClientWorldServices::InstallGuildMemberLeftMap([](const Kt::GUID& kGuild, const Kt::GUID& kMember) {
    QdClientGuildMgr::Instance().RemoveCharacterFromBrief(kGuild, kMember);
  });
  lwFriendMgr::SetGlobalBody();
  Ports().Install(EPacketReceiver::FriendCommand,
                  [](uint16_t, Kt::Stream& kPacket) { QdFriendMgr::Instance().RecvFriend_Command(kPacket); });
  // The actors and the minimap share one friend test, so both judge a player alike; a change to
  // IsFriend reaches both.
  ActorServices::Get().isFollowFriend = &IsFriend;
  MiniMapCommunitySource::Get().isFriend = &IsFriend;
  MiniMapCommunitySource::Get().isGuildMember = &IsMyGuildMember;
  static CommunityPort kCommunityPort;
  // Ports() serves the packet dispatcher and FeaturePorts() the UI scripts. Both keep plain
  // pointers, so these objects must outlive this call.
  Ports().community = &kCommunityPort;
  static GuildChatPort kGuildPort;
  FeaturePorts().chatGuild = &kGuildPort;
  static CommunityItemPort kItemPort;
  FeaturePorts().communityItems = &kItemPort;
  // The guild is asked for on each call and not captured now, so joining or leaving one later
  // needs no new installation.
  ChatSeams::Get().guildGuid = [] { return QdClientGuildMgr::Instance().GetGuildGuid(); };
  QuestSeams::Get().guildName = [] { return QdClientGuildMgr::Instance().GetGuildName(); };
  QuestSeams::Get().pendingGuildName = [] { return QdClientGuildMgr::Instance().GetTempGuildName(); };
  // The same box the script opens through CallYesNoMsgBox, except that a quest cannot choose the
  // last argument: it is always false.
  QuestSeams::Get().showYesNoBox = [](const std::wstring& kText, const Kt::GUID& kOwner, int32_t iBoxType,
                                      int32_t iCustomValue) {
    ShowYesNoMsgBox(kText, kOwner, iBoxType, iCustomValue, false);
  };
  ActorNameServices::Get().guildRecord = &GuildRecord;
  // The held trigger's question is one more yes/no box of the next free id.
  ActorServices::Get().showYesNoMsgBox = [](int32_t iTextNo, const Kt::GUID& kOwner, int32_t iBoxType) {
    ShowYesNoMsgBox(TTW(iTextNo), kOwner, iBoxType, 0, false);
  };
  // The guild manager has two receivers, one for answers to guild commands and one for the
  // entrance board's list; they must not be swapped, as each method reads its own kind of packet.
  Ports().Install(EPacketReceiver::GuildCommand,
                  [](uint16_t, Kt::Stream& kPacket) { QdClientGuildMgr::Instance().Recv_GuildAnswer(kPacket); });
  Ports().Install(EPacketReceiver::GuildEntranceOpenList,
                  [](uint16_t, Kt::Stream& kPacket) { QdClientGuildMgr::Instance().Recv_EntranceOpenList(kPacket); });
  InstallPlayerTradeExchange();
  // This handler already has the receiver's signature, so it needs no lambda around it.
  Ports().Install(EPacketReceiver::CharacterCard, &RecvCharacterCardPacket);
  static GuildInventoryScriptPort kGuildInventoryPort;
  QdClientUIScriptServices::InstallGuildInventoryPort(&kGuildInventoryPort);
}
