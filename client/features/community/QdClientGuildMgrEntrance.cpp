// The guild entrance board: the guilds that take applicants, ten a page,
// with the player's application or the player's own guild on top.
#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/CAutoLock.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t GUILDS_PER_PAGE = 10;
constexpr int32_t PAGE_BUTTONS = 10;
constexpr uint16_t PT_CANCEL_ENTRANCE = 50123;

// The controls showing one guild: the top row's ("TOP_" in their ids) or
// a list item's.
struct SEntranceRow {
  // Borrowed pointers into the window tree, not deleted here. The drawing code uses them without
  // null tests, so a row may be used only after FindEntranceRow returned true.
  XUI::CXUI_Wnd* rank = nullptr;
  XUI::CXUI_Wnd* mark = nullptr;
  XUI::CXUI_Wnd* name = nullptr;
  XUI::CXUI_Wnd* level = nullptr;
  XUI::CXUI_Wnd* master = nullptr;
  XUI::CXUI_Wnd* members = nullptr;
  XUI::CXUI_Wnd* pr = nullptr;
  XUI::CXUI_Wnd* button = nullptr;
};

// The prefix goes into the middle of each id: "TOP_" gives FRM_TOP_RANK, an empty one FRM_RANK.
// The mark sits one level deeper, inside its own frame. On false, out may be partly filled.
bool FindEntranceRow(XUI::CXUI_Wnd& parent, const std::wstring& top, SEntranceRow& out) {
  XUI::CXUI_Wnd* markForm = parent.GetControl(L"FRM_" + top + L"GUILD_MARK");
  out.rank = parent.GetControl(L"FRM_" + top + L"RANK");
  out.mark = markForm != nullptr ? markForm->GetControl(L"IMG_" + top + L"GUILD_MARK") : nullptr;
  out.name = parent.GetControl(L"FRM_" + top + L"GUILD_NAME");
  out.level = parent.GetControl(L"FRM_" + top + L"GUILD_LEVEL");
  out.master = parent.GetControl(L"FRM_" + top + L"GUILD_MASTER");
  out.members = parent.GetControl(L"FRM_" + top + L"GUILD_MEMBER");
  out.pr = parent.GetControl(L"FRM_" + top + L"GUILD_PR");
  out.button = parent.GetControl(L"BTN_" + top + L"APPLICATION");
  return out.rank != nullptr && out.mark != nullptr && out.name != nullptr && out.level != nullptr &&
         out.master != nullptr && out.members != nullptr && out.pr != nullptr && out.button != nullptr;
}

// Leaves rank and button to the caller, because the top row and the list items treat them
// differently.
void FillEntranceRow(const SEntranceRow& row, const SGuildEntranceOpenInfo& info) {
  // The picture index runs one ahead of the stored mark: mark 0 shows index 1, mark 4 index 5.
  row.mark->SetUVIndex(info.mark + 1);
  row.mark->SetInvalidate(true);
  row.name->VSetText(info.name);
  row.level->VSetText(std::to_wstring(info.level));
  row.master->VSetText(info.master);
  std::wstring members = TTW(400467);
  ReplaceAll(members, L"#COUNT#", Kt::vstring(info.memberCount));
  row.members->VSetText(members);
  row.pr->VSetText(info.publicText);
}

// The button carries the index of its guild in the full open list.
void SetEntranceButton(XUI::CXUI_Wnd& button, int32_t index) {
  // The index is zero-based, as OpenGuildAt expects it; a guild of rank 1 carries 0.
  button.VVisible(true);
  button.SetCustomData(&index, sizeof(index));
}

// State 0 has a text of its own; all other states share the second one.
int32_t ApplicationText(uint8_t state) { return state == 0 ? 401080 : 401081; }

void DisableEntranceButton(XUI::CXUI_Wnd& button, bool disabled) {
  if (auto* pushButton = dynamic_cast<XUI::CXUI_Button*>(&button)) pushButton->VDisable(disabled);
}

// Opens the window when it is not active, so drawing the board can bring it up. Null only if there
// is no manager or the activation fails.
XUI::CXUI_Wnd* GuildWarWindow() {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  if (manager == nullptr) return nullptr;
  XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_GUILDWAR");
  return window != nullptr ? window : manager->Activate(L"FRM_GUILDWAR", false, L"");
}

// Ten numbered buttons centred on the board, numbered from the page's
// tens; the one whose place equals the page is selected.
void DrawEntrancePageButtons(XUI::CXUI_Wnd& board, XUI::CXUI_Wnd& pager, const XUI::CXUI_Builder& builder, int32_t page,
                     int32_t count) {
  XUI::CXUI_Wnd* first = pager.GetControl(L"CBTN_PAGE0");
  const int32_t buttonWidth = first != nullptr ? first->Width() : 0;
  // Steps back from the middle by half the span of the buttons and half a button. With a board 400
  // wide, a gap of 30, 3 buttons and a width of 20: 200 - 30 - 10 = 160, so they start at 160, 190
  // and 220 and end at 240, evenly around 200.
  const int32_t x = board.Width() / 2 - (builder.GapX() / 2) * (count - 1) - buttonWidth / 2;
  pager.VSetLocation(x, pager.Location().y, true);
  for (int32_t i = 0; i < PAGE_BUTTONS; ++i) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(pager.GetControl(L"CBTN_PAGE" + std::to_wstring(i)));
    if (button == nullptr) continue;
    // The integer division drops the units: page 3 labels the buttons 1 to 10, page 12 labels them
    // 11 to 20.
    button->VSetText(std::to_wstring(page / PAGE_BUTTONS * PAGE_BUTTONS + i + 1));
    // The click lock is lifted before the check state is set and put back on the selected button
    // alone.
    button->SetClickLock(false);
    button->SetCheckState(i == page);
    button->SetClickLock(i == page);
    button->VVisible(i < count);
  }
}

}  // namespace

// Reads the whole packet into locals and swaps at the end, so a packet that breaks off halfway
// leaves the old list and position as they were.
bool QdClientGuildMgr::Recv_EntranceOpenList(Kt::Stream& stream) {
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) {
    return false;
  }
  Kt::CAutoLock kLock(m_kLock);
  uint32_t count = 0;
  // A count that PopCount rejects never gets to size the vector.
  if (!stream.PopCount(count, SGuildEntranceOpenInfo::MIN_WIRE_SIZE)) return false;
  std::vector<SGuildEntranceOpenInfo> read(count);
  for (SGuildEntranceOpenInfo& info : read) {
    if (!info.ReadFromPacket(stream)) return false;
  }
  int32_t position = 0;
  if (!stream.Pop(position)) return false;
  m_kOpenList.swap(read);
  m_iMyGuildListPosition = position;
  // Runs with m_kLock still held, and UpdateEntranceBoard takes it again on the same thread, so
  // the lock has to be re-entrant.
  UpdateEntranceBoard(0);
  return true;
}

// Search results win as long as there are any, so the board keeps to them until a new search or
// ClearEntranceSearch empties them. The list is copied under the lock and drawn after this
// function's own hold on it ends.
int32_t QdClientGuildMgr::UpdateEntranceBoard(int32_t page) {
  std::vector<SGuildEntranceOpenInfo> shown;
  {
    Kt::CAutoLock kLock(m_kLock);
    shown = m_kSearchResults.empty() ? m_kOpenList : m_kSearchResults;
  }
  return DrawEntranceBoard(page, shown);
}

// The result has three meanings: the number of pages if the page is out of range, 0 if a control
// is missing, otherwise the index just past the last record drawn.
int32_t QdClientGuildMgr::DrawEntranceBoard(int32_t page, const std::vector<SGuildEntranceOpenInfo>& list) {
  const int32_t records = static_cast<int32_t>(list.size());
  // Rounds up: 23 records give 32 / 10 = 3 pages, and page 2 shows records 20 to 22. An empty list
  // gives 0 pages, so even page 0 returns below, before the window is looked up or opened.
  const int32_t pages = (records + GUILDS_PER_PAGE - 1) / GUILDS_PER_PAGE;
  if (page < 0 || page >= pages) return pages;
  XUI::CXUI_Wnd* war = GuildWarWindow();
  XUI::CXUI_Wnd* board = war != nullptr ? war->GetControl(L"FRM_ENTRANCE_BOARD") : nullptr;
  XUI::CXUI_Wnd* pager = board != nullptr ? board->GetControl(L"FRM_PAGE") : nullptr;
  XUI::CXUI_Wnd* current = pager != nullptr ? pager->GetControl(L"FRM_HIDDEN_CURRENT_PAGE") : nullptr;
  auto* builder = pager != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(pager->GetControl(L"BLD_PAGE")) : nullptr;
  if (current == nullptr || builder == nullptr) return 0;
  current->SetCustomData(&page, sizeof(page));
  DrawEntrancePageButtons(*board, *pager, *builder, page, std::min(pages, PAGE_BUTTONS));
  // The top row goes first because it may find the application outdated and redraw the whole board
  // itself. It then returns false, and stopping here keeps that newer drawing from being
  // overwritten with this older list.
  if (!DrawEntranceTop(*board)) return 0;

  auto* guilds = dynamic_cast<XUI::CXUI_List*>(board->GetControl(L"LST_GUILD_OPEN"));
  if (guilds == nullptr) return 0;
  guilds->ClearList();
  const bool haveGuild = HaveGuild();
  const int32_t end = std::min(page * GUILDS_PER_PAGE + GUILDS_PER_PAGE, records);
  for (int32_t i = page * GUILDS_PER_PAGE; i < end; ++i) {
    const SGuildEntranceOpenInfo& info = list[static_cast<size_t>(i)];
    XUI::tagListItem* item = guilds->AddItem(std::wstring(), 0);
    SEntranceRow row;
    if (item == nullptr || item->pWnd == nullptr || !FindEntranceRow(*item->pWnd, L"", row)) return 0;
    row.rank->VSetText(std::to_wstring(info.rank));
    FillEntranceRow(row, info);
    // Uses the rank, not i, since i counts in the list being shown. A guild of rank 37 that is the
    // first search hit has i = 0 but must carry 36, its place in the open list. This relies on the
    // open list being in rank order without gaps.
    SetEntranceButton(*row.button, info.rank - 1);
    // A player in a guild cannot apply, so the buttons of all rows are switched off.
    DisableEntranceButton(*row.button, haveGuild);
    if (!haveGuild && HaveEntranceApplication() && info.guild == m_kApplication.guild) {
      row.button->VSetText(TTW(ApplicationText(m_kApplication.state)));
    }
  }
  return end;
}

// An application takes precedence over the player's own listed guild. With neither, the texts of
// the row stay as they are and only the button's disabled state is set.
bool QdClientGuildMgr::DrawEntranceTop(XUI::CXUI_Wnd& board) {
  XUI::CXUI_Wnd* top = board.GetControl(L"FRM_TOP_GUILD");
  XUI::CXUI_Wnd* recommendForm = top != nullptr ? top->GetControl(L"FRM_TOP_RECOMMEND") : nullptr;
  SEntranceRow row;
  if (recommendForm == nullptr || recommendForm->GetControl(L"IMG_TOP_RECOMMEND") == nullptr ||
      !FindEntranceRow(*top, L"TOP_", row)) {
    return false;
  }
  SGuildEntranceOpenInfo shown;
  if (HaveEntranceApplication()) {
    // Looks in the full open list, so a search that hides the guild does not count as its leaving
    // the board.
    if (!FindOpenGuild(m_kApplication.guild, shown)) {
      // The guild applied to left the board: the application goes too.
      g_kNetwork.SendPacket(Kt::Stream(PT_CANCEL_ENTRANCE));
      // Must come before the redraw: UpdateEntranceBoard leads back into this function, which
      // would find the same application, miss its guild again and recurse without end.
      ClearEntranceApplication();
      UpdateEntranceBoard(0);
      QdChatMgrClient::Instance().AddWarnData(TTW(403407), 1, 0);
      // The nested redraw has done the work; false tells the outer DrawEntranceBoard to stop.
      return false;
    }
    // The rank and the recommend mark trade places: one is shown and the other hidden in both
    // branches, since the row may last have been drawn for the other case.
    recommendForm->VVisible(false);
    row.rank->VSetText(std::to_wstring(shown.rank));
    row.rank->VVisible(true);
    FillEntranceRow(row, shown);
    SetEntranceButton(*row.button, shown.rank - 1);
    row.button->VSetText(TTW(ApplicationText(m_kApplication.state)));
  } else if (MyListedGuild(shown)) {
    row.rank->VVisible(false);
    recommendForm->VVisible(true);
    FillEntranceRow(row, shown);
    // The position counts from 1 and the button's index from 0: position 5 becomes 4.
    SetEntranceButton(*row.button, m_iMyGuildListPosition - 1);
    row.button->VSetText(TTW(400466));
  }
  DisableEntranceButton(*row.button, HaveGuild());
  return true;
}

// Copies the record out under the lock, so no reference into the list outlives it; out is
// untouched when the guild is not found.
bool QdClientGuildMgr::FindOpenGuild(const Kt::GUID& guild, SGuildEntranceOpenInfo& out) const {
  Kt::CAutoLock kLock(m_kLock);
  const auto found = std::find_if(m_kOpenList.begin(), m_kOpenList.end(),
                                  [&guild](const SGuildEntranceOpenInfo& info) { return info.guild == guild; });
  if (found == m_kOpenList.end()) return false;
  out = *found;
  return true;
}

// A position past the list names no guild.
bool QdClientGuildMgr::MyListedGuild(SGuildEntranceOpenInfo& out) const {
  Kt::CAutoLock kLock(m_kLock);
  // Positions are one-based, so 0 and below also mean no listed guild, and testing that first
  // keeps a negative value out of the unsigned cast. In a list of 12, position 12 reads element 11
  // and 13 is refused.
  if (m_iMyGuildListPosition < 1 || static_cast<size_t>(m_iMyGuildListPosition) > m_kOpenList.size()) return false;
  out = m_kOpenList[static_cast<size_t>(m_iMyGuildListPosition) - 1];
  return true;
}
