/*
 * Asks the server for pages of the guild inventory log and draws the page that comes back.
 * ShowGuildInventoryLog parses the answer with ReadPage and hands it to ShowPage, which fills the
 * page buttons and the lines. Page numbers are kept as custom data: the window holds the page
 * shown, from which GuildLogPageMove steps, and a button holds its own, which RequestGuildInvLog
 * can read from its caller. A request draws no line itself; the lines change when the answer is
 * shown.
 */
#include "client/features/community/GuildInventoryLog.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildDateText.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/MakeMoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/tables/DefString.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr wchar_t LOG_WINDOW[] = L"SFRM_GUILD_INVENTORY_LOG";
constexpr uint8_t COMMAND_LOG_PAGE = 52;
constexpr int32_t LOG_PAGE_BUTTONS = 5;
constexpr int32_t LOG_LINES = 10;
constexpr int32_t GOLD_TEXT_X = 56;
constexpr int32_t COUNT_TEXT_X = 76;
constexpr int32_t NAME_MARGIN = 10;
constexpr int32_t COUNT_TEXT = 401706;
constexpr const wchar_t* LINE_CELLS[] = {L"SFRM_DATE", L"SFRM_CHARACTER", L"SFRM_TYPE", L"SFRM_DETAILS", L"SFRM_COUNT"};

enum class ELogAmount { None, Gold, Items };

// What a log type shows; a text of 0 is empty.
struct SLogType {
  uint8_t type;
  int32_t typeText;
  int32_t detailText;
  ELogAmount amount;
};
// A type without a row here shows just its date and character name. Type 10 leaves the type cell
// blank but still has a detail text and gold.
constexpr SLogType LOG_TYPES[] = {
    {1, 401702, 401111, ELogAmount::Gold},  {2, 401703, 401111, ELogAmount::Gold},
    {3, 401702, 0, ELogAmount::Items},      {4, 401703, 0, ELogAmount::Items},
    {7, 401703, 401707, ELogAmount::Gold},  {8, 401702, 401708, ELogAmount::Gold},
    {9, 401702, 401709, ELogAmount::Gold},  {10, 0, 401111, ELogAmount::Gold},
};

const SLogType* FindLogType(uint8_t type) {
  const auto found =
      std::find_if(std::begin(LOG_TYPES), std::end(LOG_TYPES), [type](const SLogType& row) { return row.type == type; });
  return found != std::end(LOG_TYPES) ? found : nullptr;
}

std::wstring TextOrEmpty(int32_t number) { return number != 0 ? TTW(number) : std::wstring(); }

std::wstring DateText(const Kt::TimeStamp& date) {
  return (Kt::vstring(static_cast<int32_t>(date.year)) + L"/" + GuildDateText::TwoDigits(date.month) + L"/" + GuildDateText::TwoDigits(date.day) +
          L" " + GuildDateText::TwoDigits(date.hour) + L":" + GuildDateText::TwoDigits(date.minute) + L":" + GuildDateText::TwoDigits(date.second))
      .str();
}

void PlaceText(XUI::CXUI_Wnd& window, int32_t x) { window.SetTextPos(POINT2(x, window.TextPos().y)); }

// Shows the block of five pages that holds the current one. For page 7 of 8, first is 5 and
// selected is 1: the buttons carry 6 to 10, 7 is checked, and 9 and 10 stay hidden.
void DrawPageButtons(XUI::CXUI_Wnd& pager, int32_t pageCount, int32_t current) {
  // Wide enough for any page number the server sends.
  const int64_t first = (static_cast<int64_t>(current) - 1) / LOG_PAGE_BUTTONS * LOG_PAGE_BUTTONS;
  const int64_t selected = (static_cast<int64_t>(current) - 1) % LOG_PAGE_BUTTONS;
  for (int32_t j = 0; j < LOG_PAGE_BUTTONS; ++j) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(pager.GetControl(L"CBTN_NUM" + std::to_wstring(j)));
    if (button == nullptr) continue;
    button->VVisible(false);
    const int64_t number = first + j + 1;
    // The number can pass 32 bits near the top of the range while the custom data is a 32-bit
    // page, so it is clamped rather than wrapped.
    const int32_t stored = static_cast<int32_t>(std::clamp<int64_t>(number, std::numeric_limits<int32_t>::min(),
                                                                    std::numeric_limits<int32_t>::max()));
    button->SetCustomData(&stored, sizeof(stored));
    if (number > pageCount) continue;
    button->VVisible(true);
    button->VSetText(std::to_wstring(number));
    // The lock of an earlier draw is lifted before the check state is set; then just the current
    // page's button is locked.
    button->SetClickLock(false);
    button->SetCheckState(j == selected);
    button->SetClickLock(j == selected);
  }
}

void FillItem(XUI::CXUI_Wnd& detail, XUI::CXUI_Wnd& count, const SGuildInventoryLog& entry) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(entry.itemNo);
  const wchar_t* name = nullptr;
  // Without a definition or a name, both cells keep the blank text FillLine gave them.
  if (def == nullptr || !GetDefString(def->GetNameNo(), name) || name == nullptr) return;
  SetFitTextToWnd(&detail, name, L"...", detail.Width() - NAME_MARGIN);
  std::wstring text = TTW(COUNT_TEXT);
  ReplaceAll(text, L"#COUNT#", Kt::vstring(entry.amount));
  count.VSetText(text);
  PlaceText(count, COUNT_TEXT_X);
}

// False when one of the line's cells is missing.
bool FillLine(XUI::CXUI_Wnd& line, const SGuildInventoryLog* entry) {
  XUI::CXUI_Wnd* cells[std::size(LINE_CELLS)] = {};
  for (size_t i = 0; i < std::size(LINE_CELLS); ++i) {
    cells[i] = line.GetControl(LINE_CELLS[i]);
    if (cells[i] == nullptr) return false;
  }
  auto [date, character, type, detail, count] = cells;
  // Lines are reused from page to page, so text, count position and gold mark are reset before
  // anything is filled in. FillItem moves the count to 76, and a later gold line needs it back at
  // 56.
  for (XUI::CXUI_Wnd* cell : cells) cell->VSetText(std::wstring());
  PlaceText(*count, GOLD_TEXT_X);
  XUI::CXUI_Wnd* goldMark = count->GetControl(L"FRM_COUNT_GOLD");
  if (goldMark != nullptr) goldMark->VVisible(false);
  // A line without an entry stays blank: a page of 3 entries clears the other seven lines.
  if (entry == nullptr) return true;
  date->VSetText(DateText(entry->date));
  character->VSetText(entry->name);
  const SLogType* shown = FindLogType(entry->type);
  if (shown == nullptr) return true;
  type->VSetText(TextOrEmpty(shown->typeText));
  detail->VSetText(TextOrEmpty(shown->detailText));
  std::vector<std::wstring> money;
  // money[0] is read only after MakeMoneyTexts succeeded; when it fails, the count stays blank and
  // the gold mark hidden.
  if (shown->amount == ELogAmount::Gold && MakeMoneyTexts(entry->amount, money)) {
    count->VSetText(money[0]);
    if (goldMark != nullptr) goldMark->VVisible(true);
  } else if (shown->amount == ELogAmount::Items) {
    FillItem(*detail, *count, *entry);
  }
  return true;
}

void RequestPage(int64_t page) {
  GuildInventoryLog::RequestGuildInventoryLogPage(static_cast<int32_t>(
      std::clamp<int64_t>(page, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

}  // namespace

bool GuildInventoryLog::ReadPage(Kt::Stream& stream, SPage& page) {
  SPage read;
  uint32_t count = 0;
  // PopCount weighs the count against the bytes left at the smallest entry size, so a false count
  // cannot drive the resize below to a huge allocation.
  if (!stream.Pop(read.pageCount) || !stream.Pop(read.current) ||
      !stream.PopCount(count, SGuildInventoryLog::MIN_WIRE_SIZE)) {
    return false;
  }
  read.entries.resize(count);
  for (SGuildInventoryLog& entry : read.entries) {
    if (!entry.ReadFromPacket(stream)) return false;
  }
  page = std::move(read);
  return true;
}

void GuildInventoryLog::ShowPage(const SPage& page) {
  XUI::CXUI_Wnd* window = GuildWindows::ActiveOrActivated(LOG_WINDOW);
  if (window == nullptr) return;
  // Stored before the control checks, so GuildLogPageMove steps from this page even when the fill
  // stops early.
  window->SetCustomData(&page.current, sizeof(page.current));
  XUI::CXUI_Wnd* pager = window->GetControl(L"FRM_PAGE");
  if (pager == nullptr || dynamic_cast<XUI::CXUI_Builder*>(pager->GetControl(L"BLD_LINE")) == nullptr ||
      dynamic_cast<XUI::CXUI_Builder*>(pager->GetControl(L"BLD_NUM")) == nullptr) {
    return;
  }
  DrawPageButtons(*pager, page.pageCount, page.current);
  if (dynamic_cast<XUI::CXUI_Builder*>(window->GetControl(L"BLD_LOG_CONTENT")) == nullptr) return;
  for (int32_t k = 0; k < LOG_LINES; ++k) {
    XUI::CXUI_Wnd* line = window->GetControl(L"FRM_LOG_CONTENT" + std::to_wstring(k));
    // A missing line is skipped, while a line that lacks a cell ends the loop. Entries past the
    // tenth are not drawn.
    if (line == nullptr) continue;
    const SGuildInventoryLog* entry = static_cast<size_t>(k) < page.entries.size() ? &page.entries[k] : nullptr;
    if (!FillLine(*line, entry)) return;
  }
}

// The result tells whether the packet could be read, not whether the window could be shown.
bool GuildInventoryLog::ShowGuildInventoryLog(Kt::Stream& stream) {
  SPage page;
  if (!ReadPage(stream, page)) return false;
  ShowPage(page);
  return true;
}

void GuildInventoryLog::RequestGuildInventoryLogPage(int32_t page) {
  const Kt::GUID guild = GuildCommand::PlayerGuild();
  if (guild.IsNull()) return;
  GuildCommand command(COMMAND_LOG_PAGE);
  command.Body().Push(guild);
  command.Body().Push(page);
  command.Send();
}

void GuildInventoryLog::RequestGuildInvLog(XUI::CXUI_Wnd* caller) {
  if (caller == nullptr) return;
  // A closed window restarts at page 1: the caller's stored page is overwritten, so one left from
  // an earlier visit is not asked for. While the window is open, the stored page is used as it is.
  if (GuildWindows::Active(LOG_WINDOW) == nullptr) {
    if (GuildWindows::ActiveOrActivated(LOG_WINDOW) == nullptr) return;
    const int32_t first = 1;
    caller->SetCustomData(&first, sizeof(first));
  }
  int32_t page = 1;
  caller->CopyCustomDataTo(&page, sizeof(page));
  RequestGuildInventoryLogPage(page);
}

void GuildInventoryLog::GuildLogPageMove(int32_t delta) {
  XUI::CXUI_Wnd* window = GuildWindows::Active(LOG_WINDOW);
  if (window == nullptr) return;
  int32_t page = 0;
  window->CopyCustomDataTo(&page, sizeof(page));
  // Added in 64 bits: page 2147483647 plus 1 is clamped back to 2147483647 by RequestPage instead
  // of overflowing.
  RequestPage(static_cast<int64_t>(page) + delta);
}
