/*
 * Runs the client's side of the pass-code check. A start packet is read into the shared
 * QdMacroCheck record, the player's check flag is raised, and the window is then filled from that
 * record rather than from the packet. An end packet closes the window if it is active. Filler
 * characters, their order, the colours and the window's place are drawn at random, so two checks
 * with the same key and count can look different.
 */
#include "client/uiscript/UIMacroCheck.h"

#include <algorithm>
#include <utility>

#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/app/QdError.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdUISound.h"
#include "client/uiscript/QdMacroCheck.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr int32_t kPassCodeLength = 10;
const uint32_t kPassCodeColours[8] = {0xFFFFFF00, 0xFFF40101, 0xFF12FF00, 0xFF402100,
                                      0xFFC60087, 0xFF00FFFF, 0xFF0042FF, 0xFFFFFFFF};

// Gives 34 characters. 0 and 1 are not among them, so MakePassCode answers either as a key with
// "Error".
std::wstring PassCodeAlphabet() {
  std::wstring alphabet;
  for (wchar_t ch = L'A'; ch <= L'Z'; ++ch) alphabet += ch;
  for (wchar_t ch = L'2'; ch <= L'9'; ++ch) alphabet += ch;
  return alphabet;
}

// The four fields of the start packet into the check record; a field the
// packet lacks stays 0. False, the record as it was, when it repeats the
// key more often than a code may (the count sizes the code's text).
bool ReadStartPacket(Kt::Stream& stream) {
  uint16_t key = 0;
  int32_t keyCount = 0;
  uint16_t failures = 0;
  int32_t timeLimit = 0;
  if (stream.Pop(key) && stream.Pop(keyCount) && stream.Pop(failures)) stream.Pop(timeLimit);
  // Negative counts are refused too: 100 passes, 101 and -1 do not. The test stands before Set
  // because a refused packet must not reach the record.
  if (keyCount < 0 || keyCount > UIMacroCheck::kMaxKeyCount) {
    NiLogger(12, "[UIMacroCheck] pass-code key count %d refused\n", keyCount);
    return false;
  }
  QdMacroCheck::Instance().Set(key, keyCount, failures, timeLimit);
  return true;
}

}  // namespace

std::wstring UIMacroCheck::MakePassCode(char16_t key, int32_t count) {
  std::wstring pool = PassCodeAlphabet();
  const size_t found = pool.find(static_cast<wchar_t>(key));
  if (found == std::wstring::npos) {
    _QdMessageBox("UIMacroCheck::MakePassCode", "Undefined pass key!");
    return L"Error";
  }
  // With the key out of the pool no filler can add to its number: key K with count 3 gives KKK and
  // seven other characters.
  pool.erase(found, 1);
  // The clamp covers callers that do not come through ProcessPacket, since a negative count would
  // convert to a huge size. A count of 10 or more gets no filler, so 12 gives a code of 12
  // characters.
  std::wstring code(static_cast<size_t>(std::clamp(count, 0, kMaxKeyCount)), static_cast<wchar_t>(key));
  while (code.size() < static_cast<size_t>(kPassCodeLength)) {
    code += pool[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(pool.size())))];
  }
  const int32_t length = static_cast<int32_t>(code.size());
  // Swapping moves characters without adding or losing any, so the key's count survives.
  for (int32_t i = 0; i < length; ++i) std::swap(code[static_cast<size_t>(i)], code[static_cast<size_t>(Kt::RandomBelow(length))]);
  std::wstring coloured;
  for (wchar_t ch : code) {
    // The colour is drawn per character without regard to the key, so the key's copies can differ.
    // A K may come out as "{C=ff00ffff/}K".
    coloured += crt::Format(L"{C=%x/}", kPassCodeColours[Kt::RandomBelow(8)]);
    coloured += ch;
  }
  return coloured;
}

void UIMacroCheck::ProcessPacket(uint16_t type, Kt::Stream& stream) {
  if (type == kStartPacket) {
    if (!ReadStartPacket(stream)) return;
    UIScriptServices().SetPlayerMacroCheckFlag(1);
    const QdMacroCheck& check = QdMacroCheck::Instance();
    CallPassCodeWnd(static_cast<char16_t>(check.GetKey()), check.GetAnswerCount(),
                    static_cast<uint16_t>(check.GetFailCount()));
  } else if (type == kEndPacket) {
    if (XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"FRM_CALL_ORDER")) window->VClose();
  }
}

namespace {

// The notice of the key: the text's one text conversion takes the key; a
// text whose conversions do not match shows as it is written.
std::wstring KeyNotice(char16_t key) {
  const std::wstring& format = TTW(790200);
  const wchar_t keyText[2] = {static_cast<wchar_t>(key), L'\0'};
  std::wstring notice;
  // A one-character key in place of a two-character "%s" makes the notice one shorter than the
  // format. A result over one character longer is dropped for the raw text.
  if (!crt::TryFormat(notice, format.c_str(), keyText) || notice.size() > format.size() + 1) return format;
  return notice;
}

// Counts of 0 and of 3 or more share the warning sound.
const wchar_t* FailureSound(uint16_t failures) {
  if (failures == 1) return L"Macro_Fail01";
  if (failures == 2) return L"Macro_Fail02";
  return L"Macro_Warning";
}

// The row shows the failure text: centred when it fits, else the row grows
// to it (10 pixels more the first time in the run, 30 every later time).
void FillFailureRow(XUI::CXUI_Wnd& row, XUI::CXUI_List& list, uint16_t failures) {
  const int32_t width = list.Width() - 5;
  const int32_t height = list.Height() - 5;
  row.SetSize(width, height, true);
  QdUISound::Instance().VPlayByID(FailureSound(failures));
  // The text number follows the count: 2404 for no failures, 2406 for two. The text must be set
  // before it is measured below.
  row.VSetText(TTW(2404 + failures));
  const POINT2 text = Qd2DString::CalcTextSize(row.StyleText(), -1, false);
  if (text.y > height) {
    // The flag lives in the script layer's state, not in the window, so it outlasts the window.
    bool& grown = UIScriptLayer().passCodeRowGrown;
    row.SetSize(text.x, text.y + (grown ? 30 : 10), true);
    grown = true;
  } else {
    row.SetTextPos(POINT2(row.TextPos().x, static_cast<int32_t>((height - text.y) * 0.5f)));
  }
  row.SetInvalidate(true);
}

}  // namespace

void UIMacroCheck::CallPassCodeWnd(char16_t key, int32_t count, uint16_t failures) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* window = manager.FindActive(L"FRM_CALL_ORDER");
  // A window still open is reused, so a repeated start packet moves and refills it.
  if (window == nullptr || window->IsClosed()) window = manager.Activate(L"FRM_CALL_ORDER", false, L"");
  if (window == nullptr) return;
  window->SetAlignX(Kt::RandomInRange(0, 100));
  window->SetAlignY(Kt::RandomInRange(0, 25));
  auto* list = dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LIST_TEXT"));
  XUI::CXUI_Wnd* code = window->GetControl(L"FRM_PASSCODE");
  XUI::CXUI_Wnd* time = window->GetControl(L"FRM_TIME");
  XUI::CXUI_Wnd* notice = window->GetControl(L"FRM_NFY_TEXT");
  if (list == nullptr || code == nullptr || time == nullptr || notice == nullptr) return;
  code->VSetText(MakePassCode(key, count));
  notice->VSetText(KeyNotice(key));
  // The first row is filled again when there is one, so repeated checks do not pile up rows.
  XUI::tagListItem* row = list->FirstItem();
  if (row == nullptr) row = list->AddItem(std::wstring(), 0);
  if (row == nullptr || row->pWnd == nullptr) return;
  FillFailureRow(*row->pWnd, *list, failures);
  const int64_t seconds = UIScriptServices().GameSeconds();
  uint8_t bytes[8];
  // The low byte goes first: 258 is stored as 2, 1 and six zeros. Whoever reads the custom data
  // must rebuild it in that order.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(seconds) >> (8 * i));
  time->SetCustomData(bytes, sizeof bytes);
  manager.ReleaseEditFocus();
}
