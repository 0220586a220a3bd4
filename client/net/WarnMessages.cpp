/*
 * Turns the server's warning packets into a warning line, with a sound for some text numbers. A
 * handler pops its fields first and the level last, then builds the text and passes both to
 * AddWarnData. The helpers fill in a text's markers or numbers and pick the sound. They keep no
 * state of their own and reach the shop window and the quests through ports, which may be null.
 */
#include "client/net/WarnMessages.h"

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IItemWindowPort.h"
#include "client/net/ports/IQuestPort.h"
#include "rules/tables/DefString.h"

namespace {

constexpr int32_t kWarnChatLineText = 20028;
constexpr int32_t kWarnCashShopText = 700037;
constexpr int32_t kWarnCashShopMode = 2;
constexpr int32_t kWarnFullInventoryText = 400715;

// Call this after the fields that precede the level have been popped. The level starts at 1, which
// stays the answer when the packet carries none.
uint8_t PopWarnLevel(Kt::Stream& packet) {
  uint8_t level = 1;
  packet.Pop(level);
  return level;
}

void PlayWarnSound(int32_t textNo) {
  switch (textNo) {
    case 25001: case 25006: case 25012: case 25013: case 25014: case 25017: case 25018:
      PlayUISound(L"05.messager");
      break;
    case kWarnFullInventoryText:
      PlayPlayerSound(L"Full_Inven");
      break;
    default:
      break;
  }
}

bool IsCashShopInMode2() {
  IItemWindowPort* items = Ports().itemWindow;
  return items != nullptr && items->GetShopMode() == kWarnCashShopMode;
}

bool IsQuestTitleWarning(int32_t textNo) { return textNo >= 699991 && textNo <= 699994; }

// The quest's title in the text; an unknown quest leaves the text empty.
bool FormatQuestWarning(std::wstring& text, int32_t textNo, int32_t questNo) {
  text.clear();
  IQuestPort* quests = Ports().quest;
  int32_t titleNo = 0;
  // Returns true with the text still empty, so the caller does not take an unknown quest for a
  // failed format.
  if (quests == nullptr || !quests->GetQuestTitleNo(questNo, titleNo)) return true;
  return FormatTextTT(text, textNo, kTextBuffer260, TTW(titleNo));
}

// "#NAME#" of the definition-string list: each number's string with the
// number in brackets, the separator put before every number once the text
// is no longer empty.
std::wstring DefStringListText(const std::vector<uint32_t>& numbers, int32_t separatorNo) {
  // Separator number 0 selects "/": numbers 5 and 9 with the strings A and B then give
  // "A(5)/B(9)".
  const std::wstring separator = separatorNo != 0 ? TTW(separatorNo) : std::wstring(L"/");
  std::wstring text;
  for (uint32_t number : numbers) {
    if (!text.empty()) text += separator;
    const std::wstring* name = nullptr;
    if (GetDefString(static_cast<int>(number), name)) {
      text += *name + L"(" + Kt::vstring(number).str() + L")";
    }
  }
  return text;
}

// The text number decides which fields the block holds, and they must be popped in this order.
// Other numbers leave both the text and the block untouched.
void ReplaceWarnParams(std::wstring& text, int32_t textNo, Kt::Stream& block) {
  if (textNo == 8020) {
    std::wstring name;
    block.Pop(name);
    ReplaceAll(text, L"#NAME#", name);
  } else if (textNo == 18198) {
    int32_t time = 0;
    uint32_t hours = 0;
    uint32_t minutes = 0;
    block.Pop(time);
    block.Pop(hours);
    block.Pop(minutes);
    ReplaceAll(text, L"#TIME#", time);
    ReplaceAll(text, L"#HOUR#", hours);
    ReplaceAll(text, L"#MIN#", minutes);
  } else if (textNo >= 680000 && textNo <= 683999) {
    std::vector<uint32_t> numbers;
    int32_t separatorNo = 0;
    block.Pop(numbers);
    block.Pop(separatorNo);
    ReplaceAll(text, L"#NAME#", DefStringListText(numbers, separatorNo));
  }
}

}  // namespace

void Recv_WarnMessageText(Kt::Stream& packet) {
  std::wstring text;
  packet.Pop(text);
  AddWarnData(text, PopWarnLevel(packet), false);
}

void Recv_WarnMessage(Kt::Stream& packet) {
  int32_t textNo = 0;
  packet.Pop(textNo);
  const uint8_t level = PopWarnLevel(packet);
  if (textNo == kWarnChatLineText) {
    AddModeChatLine(TTW(textNo), level, true, true);
  } else if (textNo == kWarnCashShopText && IsCashShopInMode2()) {
    // Drops the notice whole in shop mode 2; in another mode, or without the item window port, the
    // same text becomes an ordinary warning line.
    return;
  } else {
    AddWarnData(TTW(textNo), level, false);
  }
  PlayWarnSound(textNo);
}

void Recv_WarnMessageNum(Kt::Stream& packet) {
  int32_t textNo = 0;
  int32_t number = 0;
  packet.Pop(textNo);
  packet.Pop(number);
  const uint8_t level = PopWarnLevel(packet);
  std::wstring text;
  // For 699991 to 699994 the number is a quest number and its title goes into the text; otherwise
  // the number itself is formatted in.
  const bool formatted = IsQuestTitleWarning(textNo) ? FormatQuestWarning(text, textNo, number)
                                                     : FormatTextTT(text, textNo, kTextBuffer260, number);
  // A text from the table that does not fit its number shows nothing.
  if (!formatted) return;
  AddWarnData(text, level, false);
  if (textNo == kWarnFullInventoryText) PlayPlayerSound(L"Full_Inven");
}

void Recv_WarnMessageParam(Kt::Stream& packet) {
  int32_t textNo = 0;
  std::vector<uint8_t> bytes;
  packet.Pop(textNo);
  packet.Pop(bytes);
  const uint8_t level = PopWarnLevel(packet);
  // The parameters get a stream of their own, so popping them cannot run on into the packet's
  // other fields. An empty block is not pushed, as its data pointer may be null.
  Kt::Stream block;
  if (!bytes.empty()) block.Push(bytes.data(), bytes.size());
  std::wstring text = TTW(textNo);
  ReplaceWarnParams(text, textNo, block);
  AddWarnData(text, level, false);
}
