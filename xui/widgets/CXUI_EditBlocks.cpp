// Text blocks of the single-line edit: markup for display, export with
// payloads, and the filters that keep blocks whole while typing.
#include <algorithm>

#include "platform/crt/Format.h"
#include "platform/ime/ImeApi.h"
#include "platform/ime/InputSystem.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CCSIME.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/StyleMarkup.h"
#include "xui/widgets/CXUI_Edit.h"

namespace XUI {
namespace {

constexpr uint32_t kLimitNotification = 0x0501;

// Key codes that count as typed characters here: KeyDown moves the blocks behind the caret for
// these, so a key missing from the ranges would be swallowed instead of typed.
bool IsPrintable(uint32_t key) {
  return (key >= 48 && key <= 90) || (key >= 106 && key <= 111) || (key >= 186 && key <= 192) ||
         (key >= 219 && key <= 222) || key == 226 || key == 32;
}

// Keys that type nothing but still reach the control, such as 37 (left arrow). KeyDown swallows
// the non-printable keys not listed here, apart from Delete and Backspace, which it handles first.
bool IsPassedControlKey(uint32_t key) {
  switch (key) {
    case 37: case 38: case 39: case 40: case 36: case 20: case 13: case 9: case 27:
    case 33: case 34: case 35: case 91: case 92: case 17: case 162:
      return true;
    default:
      return false;
  }
}

// The editing edit when it is a single-line edit with blocks.
CXUI_Edit* EditWithBlocks() {
  CXUI_Edit* edit = Globals().editingEdit;
  if (edit == nullptr || edit->VType() != 8 || edit->TextBlocks().empty()) return nullptr;
  return edit;
}

}  // namespace

void CXUI_Edit::AddTextBlock(uint32_t pos, const std::wstring& text, int32_t dataLen, const void* data,
                             uint32_t color) {
  // A block without a payload is not stored. The text of the edit is not touched either, so the
  // caller has to put the same characters at this position.
  if (dataLen <= 0 || data == nullptr) return;
  stTextBlock block;
  block.iPos = pos;
  block.dwColor = color;
  block.kText = text;
  block.iDataLen = dataLen;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  block.pData.assign(bytes, bytes + dataLen);
  // Keeps the list sorted by position, with equal positions in order of insertion. BlockMarkup
  // stops at the first block behind the window, and RemoveBlockAt moves the blocks after a removed
  // one, so both depend on this order.
  const auto at = std::find_if(blocks_.begin(), blocks_.end(), [pos](const stTextBlock& b) { return b.iPos > pos; });
  blocks_.insert(at, block);
}

// Walks the sorted blocks with a cursor in text indices, emitting the plain run before each block
// and then the block's own part. The part is taken from kText, so kText has to match the
// characters the edit holds at iPos.
std::wstring CXUI_Edit::BlockMarkup(const std::wstring& visibleText, int32_t windowStart, int32_t count) const {
  if (blocks_.empty()) return EscapeMarkup(visibleText);
  std::wstring out;
  int32_t cursor = windowStart;
  int32_t n = 0;
  for (const stTextBlock& block : blocks_) {
    const int32_t p = static_cast<int32_t>(block.iPos);
    const int32_t length = static_cast<int32_t>(block.kText.size());
    // A block at 2 with three characters ends at index 4, so a window starting at 5 skips it. It
    // is still counted, because n is the block's index in the whole list.
    if (p + length - 1 < windowStart) {
      ++n;
      continue;
    }
    if (p >= windowStart + count) break;
    int32_t offset = 0;
    std::wstring part;
    // Cut on the left: for a block at 2 of length 5 and a window of 10 starting at 4, the offset
    // is 2 and min(10, 5 + 2 - 4) = 3 characters remain.
    if (p < windowStart) {
      offset = windowStart - p;
      part = block.kText.substr(static_cast<size_t>(offset),
                                static_cast<size_t>(std::min(count, length + p - windowStart)));
    } else {
      // Cut on the right: a block at 4 of length 5 in a window of 6 from 0 shows min(5, 6 - 4) = 2
      // characters.
      part = block.kText.substr(0, static_cast<size_t>(std::min(length, windowStart + count - p)));
    }
    if (!part.empty()) {
      const int32_t m = p + offset;
      // The plain run is cut to the visible text, so it never reads past it.
      const size_t from = static_cast<size_t>(std::max(0, cursor - windowStart));
      std::wstring plain;
      if (m > cursor && from < visibleText.size()) plain = visibleText.substr(from, static_cast<size_t>(m - cursor));
      out += crt::Format(L"%s{C=%s/C=0x%08x/EP=%d/O=U/}%s{C=%s/O=0/}", EscapeMarkup(plain), L"__sc", block.dwColor,
                         n, EscapeMarkup(part), L"__rc");
      cursor = m + static_cast<int32_t>(part.size());
    }
    ++n;
  }
  const size_t rest = static_cast<size_t>(std::max(0, cursor - windowStart));
  if (rest < visibleText.size()) out += EscapeMarkup(visibleText.substr(rest));
  return out;
}

bool CXUI_Edit::BuildStyledText(CXUI_Style_String& styledText) const {
  CXUI_Font* font = CXUI_FontManager::Instance().GetFont(FontName());
  if (font == nullptr) return false;
  const std::wstring markup = BlockMarkup(EditText(), 0, static_cast<int32_t>(EditText().size()));
  styledText.Clear();
  styledText.SetText(tagTextStyle{0, 0xFFFFFFFF, font}, markup);
  // One property list per block, in list order, so the lists line up with the EP numbers
  // BlockMarkup wrote.
  for (const stTextBlock& block : blocks_) styledText.AddPropertyList({tagStyleProperty{L"IT", L"", block.pData}});
  return true;
}

// Turns a key's position on a US keyboard into a virtual key. Keypad keys keep their vk, since
// their scan codes would otherwise become navigation keys: scan 71 with vk 103 stays 103 and does
// not turn into 36 (Home).
uint32_t CXUI_Edit::RemapScanCode(uint32_t scan, uint32_t vk) {
  if (scan >= 88 || (vk >= 96 && vk <= 111)) return vk;
  static const char* const rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static const uint32_t rowStarts[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    const std::string letters = rows[row];
    if (scan >= rowStarts[row] && scan < rowStarts[row] + letters.size()) {
      return static_cast<uint32_t>(letters[scan - rowStarts[row]]);
    }
  }
  if (scan >= 2 && scan <= 10) return 47 + scan;
  if (scan >= 59 && scan <= 68) return 53 + scan;
  switch (scan) {
    case 1: return 27;
    case 11: return 48;
    case 14: return 8;
    case 15: return 9;
    case 28: return 13;
    case 57: return 32;
    case 71: return 36;
    case 72: return 38;
    case 73: return 33;
    case 75: return 37;
    case 76: return 12;
    case 77: return 39;
    case 79: return 35;
    case 80: return 40;
    case 81: return 34;
    case 82: return 45;
    case 83: return 46;
    case 87: return 122;
    default: return vk;
  }
}

// Returns true when a block was removed here and the key must not reach the control. False leaves
// the deletion to the control, after the blocks behind the caret have been moved to match it.
bool CXUI_Edit::RemoveBlockAt(bool backspace, int32_t caret, uint32_t repeat) {
  int32_t removed = -1;
  CS::CCSIME& ime = CS::CCSIME::SingleLine();
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    const int32_t p = static_cast<int32_t>(it->iPos);
    const int32_t length = static_cast<int32_t>(it->kText.size());
    if (removed >= 0) {
      it->iPos -= static_cast<uint32_t>(removed);
      ++it;
      continue;
    }
    // With a block at 3 of length 4 and a repeat of 1, Backspace hits for carets 4 to 7 and Delete
    // for carets 3 to 6.
    const bool hit = backspace ? (p < caret && caret < p + length + static_cast<int32_t>(repeat))
                               : (caret >= p - static_cast<int32_t>(repeat) + 1 && caret < p + length);
    if (!hit) {
      ++it;
      continue;
    }
    const std::wstring text = EditText();
    std::wstring next = text.substr(0, static_cast<size_t>(std::min<int32_t>(p, static_cast<int32_t>(text.size()))));
    if (static_cast<size_t>(p + length) < text.size()) next += text.substr(static_cast<size_t>(p + length));
    // Passes true for keepBlocks because the loop is still walking blocks_ and erases the entry
    // itself below.
    SetEditText(next, true);
    const int32_t at = backspace ? p : caret;
    ime.SetSelection(at, at);
    removed = length;
    it = blocks_.erase(it);
  }
  if (removed >= 0) return true;
  for (stTextBlock& block : blocks_) {
    if (static_cast<int32_t>(block.iPos) < caret) continue;
    // Backspace cannot remove more than stands before the caret: at caret 2 with a repeat of 5 the
    // shift is 2. The min on the next line keeps the unsigned position from wrapping below zero.
    const uint32_t shift = backspace ? std::min<uint32_t>(static_cast<uint32_t>(caret), repeat) : repeat;
    block.iPos -= std::min(block.iPos, shift);
  }
  return false;
}

// True swallows the key. Pasting, and deleting or typing over a selection, are refused, because
// the block positions are adjusted only for insertions and deletions at a bare caret.
bool CXUI_Edit::KeyDown(uint32_t key, uint32_t repeat) {
  if (key == 'V' && ime::InputSystem::Instance().LeftControlDown()) return true;
  if (key == 'C' && ime::InputSystem::Instance().LeftControlDown()) return false;
  const CS::CCSIME::SelectionRecord selection = CS::CCSIME::SingleLine().GetSelection();
  const int32_t c = selection.caret;
  const bool noSelection = std::abs(selection.start - selection.end) < 1;
  if (key == ime::VK_DELETE) return !noSelection || RemoveBlockAt(false, c, repeat);
  if (key == ime::VK_BACK) return !noSelection || c == 0 || RemoveBlockAt(true, c, repeat);
  if (!IsPrintable(key)) return !IsPassedControlKey(key);
  if (!noSelection) return true;
  int32_t k = static_cast<int32_t>(repeat);
  const int32_t length = static_cast<int32_t>(EditText().size());
  // The repeat is cut to the room left: 48 characters, a limit of 50 and a repeat of 5 give 2.
  // EditCommandFilter needs this count to take the shift back.
  if (length + k > Limit()) k = Limit() - length;
  if (k <= 0) return true;
  pendingInsert_ = k;
  for (stTextBlock& block : blocks_) {
    const int32_t p = static_cast<int32_t>(block.iPos);
    // Typing strictly inside a block is refused, while a caret at its start pushes the block
    // right. In the sorted list this test comes before any block has moved.
    if (p < c && c < p + static_cast<int32_t>(block.kText.size())) return true;
    if (p >= c) block.iPos += static_cast<uint32_t>(k);
  }
  return false;
}

bool CXUI_Edit::EditKeyFilter(ime::HWND, uint32_t&, uintptr_t& wparam, intptr_t& lparam) {
  CXUI_Edit* edit = EditWithBlocks();
  if (edit == nullptr) return false;
  const uint32_t key = RemapScanCode(static_cast<uint32_t>((lparam >> 16) & 0xFF), static_cast<uint32_t>(wparam & 0xFFFF));
  return edit->KeyDown(key, static_cast<uint32_t>(lparam & 0xFF));
}

bool CXUI_Edit::EditCommandFilter(ime::HWND, uint32_t&, uintptr_t& wparam, intptr_t&) {
  // On this notification the shift KeyDown applied for the last insertion is undone. The count is
  // then zeroed so that a second notification moves nothing; the max covers its initial value of
  // -1.
  if (((wparam >> 16) & 0xFFFF) != kLimitNotification) return true;
  CXUI_Edit* edit = EditWithBlocks();
  if (edit == nullptr) return true;
  const int32_t c = CS::CCSIME::SingleLine().GetSelection().caret;
  for (stTextBlock& block : edit->blocks_) {
    const int32_t p = static_cast<int32_t>(block.iPos);
    if (p < c && c < p + static_cast<int32_t>(block.kText.size())) return true;
    if (p >= c) block.iPos -= static_cast<uint32_t>(std::max(0, edit->pendingInsert_));
  }
  edit->pendingInsert_ = 0;
  return true;
}

}  // namespace XUI
