/*
 * Turns the server's party list into rows of a list window and lets the player sort the rows, join
 * a party or ask to leave a dungeon. ReadPartyListPacket decodes the packet and
 * FillDungeonPartyList adds a row for each party that can still be joined. Each such row carries
 * its channel and whole record as custom data, and joining and sorting work from that data, with
 * no separate copy of the list kept here. The layout written by AddDungeonPartyItem must therefore
 * match what ReadEntry reads.
 */
#include "client/uiscript/UIDungeonGlobals.h"

#include <algorithm>
#include <utility>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The smallest record on the wire: two GUIDs, three empty texts, seven
// 32-bit values and three bytes.
constexpr uint64_t kSmallestPartyRecord = 16 + 16 + 3 * 4 + 7 * 4 + 3;
// A channel number and a party count, the least a channel takes when it has no parties.
constexpr uint64_t kSmallestChannelEntry = 2 + 4;

using PartyEntry = std::pair<uint16_t, SDungeonPartyInfo>;

std::wstring ReplacedText(const std::wstring& text, const std::wstring& key, const std::wstring& value) {
  std::wstring out;
  ReplaceAll(text, key, value, out);
  return out;
}

XUI::CXUI_Wnd* ItemBody(const XUI::tagListItem* item) {
  return item != nullptr && item->pWnd != nullptr ? item->pWnd->GetControl(L"SFRM_ITEM") : nullptr;
}

bool ReadEntry(XUI::CXUI_Wnd* body, PartyEntry& entry) {
  if (body == nullptr) return false;
  Kt::Stream data;
  body->GetCustomDataAsPacket(data);
  // The channel comes first and the record after it, the order in which AddDungeonPartyItem pushes
  // them.
  return data.Pop(entry.first) && entry.second.ReadFrom(data);
}

bool IsSelected(XUI::CXUI_Wnd* body) {
  XUI::CXUI_Wnd* button = body != nullptr ? body->GetControl(L"BTN_SELECT") : nullptr;
  XUI::CXUI_Wnd* mark = button != nullptr ? button->GetControl(L"IMG_SELECT") : nullptr;
  // The visible mark is itself the record of the selection; a row lacking the button or the mark
  // counts as not selected.
  return mark != nullptr && mark->VIsVisible();
}

XUI::CXUI_List* PartyList(XUI::CXUI_Wnd* window) {
  return window != nullptr ? dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LST_PARTY")) : nullptr;
}

}  // namespace

namespace UIDungeonGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "OnEnter_DungeonParty", &OnEnterDungeonParty);
  def(L, "OnSort_DungeonPartyList", &OnSortDungeonPartyList);
  def(L, "ReqExitInstanceDungeon", &ReqExitInstanceDungeon);
}

bool ReadPartyListPacket(Kt::Stream& packet, Kt::GUID& owner, int32_t& kind, PartyMap& parties) {
  // Parties are gathered here and moved out at the end, so a packet that breaks off halfway leaves
  // the caller's map as it was.
  PartyMap read;
  uint32_t channels = 0;
  if (!packet.Pop(owner) || !packet.Pop(kind) || !packet.Pop(channels)) return false;
  // Checking the count first keeps a bad number from driving a long loop. The product is taken in
  // 64 bits so that it cannot wrap: 1000 channels need at least 6000 bytes left.
  if (uint64_t{channels} * kSmallestChannelEntry > packet.RemainSize()) {
    NiLogger(9, "[ReadPartyListPacket] %u channels do not fit the packet\n", channels);
    return false;
  }
  for (uint32_t c = 0; c < channels; ++c) {
    uint16_t channel = 0;
    uint32_t count = 0;
    if (!packet.Pop(channel) || !packet.Pop(count)) return false;
    if (uint64_t{count} * kSmallestPartyRecord > packet.RemainSize()) {
      NiLogger(9, "[ReadPartyListPacket] %u parties do not fit the packet\n", count);
      return false;
    }
    // A channel that appears twice in the packet has its parties appended to the same vector.
    std::vector<SDungeonPartyInfo>& records = read[channel];
    for (uint32_t i = 0; i < count; ++i) {
      SDungeonPartyInfo record;
      if (!record.ReadFrom(packet)) return false;
      records.push_back(std::move(record));
    }
  }
  parties = std::move(read);
  return true;
}

void FillDungeonPartyList(const Kt::GUID& owner, const PartyMap& parties) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_DUNGEON_PARTY");
  // The owner GUID ties the reply to the window that is open now; a list meant for another owner
  // is dropped.
  if (window == nullptr || window->IsClosed() || window->OwnerGuid() != owner) return;
  // The loading frame goes away even when there are no parties to show.
  if (XUI::CXUI_Wnd* loading = window->GetControl(L"FRM_LOADING")) loading->VVisible(false);
  XUI::CXUI_List* list = PartyList(window);
  if (list == nullptr) return;
  for (const auto& channel : parties) {
    for (const SDungeonPartyInfo& record : channel.second) AddDungeonPartyItem(list, channel.first, record);
  }
}

void AddDungeonPartyItem(XUI::CXUI_List* list, uint16_t channel, const SDungeonPartyInfo& record) {
  // Full and closed parties get no row: 4 of 5 members is shown, 5 of 5 is not.
  if (list == nullptr || record.members >= record.maxMembers || record.closed != 0) return;
  XUI::tagListItem* item = list->AddItem(record.entryGuid.str(), 0);
  XUI::CXUI_Wnd* body = ItemBody(item);
  if (body == nullptr) return;
  Kt::Stream data;
  data.Push(channel);
  record.WriteTo(data);
  // Stored before the texts are made, this is what a later sort or join reads back.
  body->SetCustomDataAsPacket(data);
  std::wstring title;
  // The channel number is put before the title just for parties on a channel other than the
  // player's own.
  if (channel != UIScriptServices().ConnectedChannel()) {
    title = ReplacedText(TTW(401273), L"#NO#", std::to_wstring(channel));
  }
  UIMapInfo map;
  // Maps with one of these two attributes get a bracketed label between the channel and the title;
  // for others, or when the map is unknown, the label is left out.
  if (UIScriptServices().MapInfo(record.mapNo, map) && (map.attr == 5 || map.attr == 517)) {
    title += L"[" + TTW(map.attr == 5 ? 420059 : 420060) + L"]";
  }
  SetControlText(body, L"SFRM_TITLE", (title + record.title).c_str());
  const std::wstring users = ReplacedText(TTW(401272), L"#NOW#", std::to_wstring(record.members));
  SetControlText(body, L"SFRM_USER", ReplacedText(users, L"#MAX#", std::to_wstring(record.maxMembers)).c_str());
}

void SetControlText(XUI::CXUI_Wnd* window, const wchar_t* id, const wchar_t* text) {
  XUI::CXUI_Wnd* control = window != nullptr && id != nullptr ? window->GetControl(id) : nullptr;
  if (control != nullptr) control->VSetText(text != nullptr ? text : L"");
}

void OnEnterDungeonParty(lwUIWnd window) {
  XUI::CXUI_List* list = PartyList(window.GetWnd());
  if (list == nullptr) return;
  for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
    XUI::CXUI_Wnd* body = ItemBody(item);
    PartyEntry entry;
    // The first selected row with readable data is the one joined; without such a row nothing is
    // sent.
    if (!IsSelected(body) || !ReadEntry(body, entry)) continue;
    Kt::Stream packet(kJoinPartyPacket);
    packet.Push(entry.first);
    // The join names the party by its party GUID, while the list row is keyed by the entry GUID.
    packet.Push(entry.second.partyGuid);
    UIScriptServices().SendPacket(packet);
    return;
  }
}

void OnSortDungeonPartyList(lwUIWnd window, int32_t kind) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  // The window passed in is a sibling of the list, so the search starts from its parent.
  XUI::CXUI_List* list = target != nullptr ? PartyList(target->Parent()) : nullptr;
  // An unknown kind is turned away here, before the list is cleared.
  if (list == nullptr || (kind != 1 && kind != 2)) return;
  std::vector<PartyEntry> entries;
  for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
    PartyEntry entry;
    if (ReadEntry(ItemBody(item), entry)) entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const PartyEntry& a, const PartyEntry& b) {
    if (a.second.members != b.second.members) return a.second.members < b.second.members;
    // The entry GUID breaks ties, which gives parties of equal size the same order on each sort;
    // std::sort alone does not promise that.
    return a.second.entryGuid < b.second.entryGuid;
  });
  int32_t reversed = 0;
  // The direction is kept as a number in the clicked window's custom data and is just read here.
  // Member counts 2, 4, 1 become 1, 2, 4, or 4, 2, 1 when it is non-zero.
  target->CopyCustomDataTo(&reversed, sizeof reversed);
  if (reversed != 0) std::reverse(entries.begin(), entries.end());
  // The entries were copied out above because the rows holding their data go away here; a row
  // whose data could not be read is not put back.
  list->ClearList();
  for (const PartyEntry& entry : entries) {
    if (kind == 1) {
      AddDungeonPartyItem(list, entry.first, entry.second);
    } else {
      UIScriptServices().AddConstellationPartyItem(list, entry.first, entry.second);
    }
  }
}

void ReqExitInstanceDungeon() {
  // While an event script is blocking, the player gets a chat line in place of the question.
  if (UIScriptServices().EventScriptBlocking()) {
    UIScriptServices().AddChatLog(TTW(799223), 12);
    return;
  }
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(TTW(402013)).c_str(), lwPacket(), false, 95, nullptr, true);
}

}  // namespace UIDungeonGlobals
