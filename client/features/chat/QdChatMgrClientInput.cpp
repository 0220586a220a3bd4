/*
 * Turns typed lines into chat commands. ParseXml fills m_kCommands with upper-case words, and a
 * slash line is split into tokens whose first word is looked up there. CheckChatCommand switches
 * the bar's mode and whisper target, CheckChatOutCommand handles the command aimed at a named
 * character, ParseChatLine only reports what a line means, and CheckLineCommand passes lines to
 * emotions or the script. Command pointers lead into m_kCommands, so they are used while m_kLock
 * is held. Word filtering and the search for markup tags are here as well.
 */
#include <cstring>
#include <tinyxml.h>

#include "base/memory/CAutoLock.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Integer.h"
#include "xui/ToUpper.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint8_t kCharacterCommandMode = 40;
constexpr int32_t kNamedWhisper = 3;
constexpr size_t kWhisperNameUnits = 10;
constexpr int32_t kNameTooLongText = 404024;
constexpr int32_t kNoSuchCharacterText = 201212;

// The words of a typed line after its first character, split at blanks;
// the whole line as one word when there are none.
std::vector<std::wstring> ChatTokens(const std::wstring& kLine) {
  std::vector<std::wstring> kTokens;
  std::wstring kWord;
  for (size_t i = 1; i < kLine.size(); ++i) {
    if (kLine[i] != L' ') {
      kWord.push_back(kLine[i]);
    } else if (!kWord.empty()) {
      kTokens.push_back(std::move(kWord));
      // A moved-from string has no defined content, so it is cleared before the next word.
      kWord.clear();
    }
  }
  if (!kWord.empty()) kTokens.push_back(std::move(kWord));
  if (kTokens.empty()) kTokens.push_back(kLine);
  return kTokens;
}

// The line from the first place its token n occurs in it.
std::wstring RestFromToken(const std::wstring& kLine, const std::vector<std::wstring>& kTokens, size_t n) {
  const size_t at = kLine.find(kTokens[n]);
  return at != std::wstring::npos ? kLine.substr(at) : std::wstring();
}

// Counts a character above 0xFFFF as two, so the name limit means the same whether wchar_t has 16
// or 32 bits: nine plain letters and one such character make 11, over the limit of 10.
size_t Utf16Length(const std::wstring& kText) {
  size_t units = 0;
  for (wchar_t c : kText) units += static_cast<uint32_t>(c) > 0xFFFF ? 2 : 1;
  return units;
}

bool PlayerUnitExists() {
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  return pkPilot != nullptr && pkPilot->GetUnit() != nullptr;
}

// The chat filter tab a mode command shows: party, guild, trade or all.
int32_t FilterTabOfMode(uint8_t mode) {
  switch (mode) {
    case 3: return 3;
    case 6: return 2;
    case 39: return 4;
    default: return 1;
  }
}

bool IsSlashLine(const std::wstring& kLine) { return kLine.size() >= 2 && kLine[0] == L'/'; }

}  // namespace

// Walks the siblings from pkNode on and registers a command for each TEXT element that has a TEXT
// attribute; a missing MODE or MINCOUNT counts as 0. The result is true even when nothing was
// read.
bool QdChatMgrClient::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  if (pkNode == nullptr || pkNode->ToElement() == nullptr) return true;
  Kt::CAutoLock kLock(m_kLock);
  while (pkNode != nullptr) {
    const char* pcName = pkNode->Value();
    if (std::strcmp(pcName, "CHAT_COMMAND") == 0) {
      // Steps down to the children and goes on along them; the walk does not climb back up.
      pkNode = pkNode->FirstChild();
      continue;
    }
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (pkElement != nullptr && std::strcmp(pcName, "TEXT") == 0) {
      const char* pcText = nullptr;
      int32_t iMode = 0;
      int32_t iMinCount = 0;
      for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
        if (std::strcmp(pkAttr->Name(), "TEXT") == 0) {
          pcText = pkAttr->Value();
        } else if (std::strcmp(pkAttr->Name(), "MODE") == 0) {
          iMode = std::atoi(pkAttr->Value());
        } else if (std::strcmp(pkAttr->Name(), "MINCOUNT") == 0) {
          iMinCount = std::atoi(pkAttr->Value());
        } else {
          NiLogger(16, "[ASSERT](%s-%d) !\"invalid attribute\"\n", "QdChatMgrClient::ParseXml", __LINE__);
        }
      }
      if (pcText != nullptr) {
        std::wstring kWord = UNI(pcText);
        // FindCommand looks up upper-case keys, so the word has to be stored that way for typed
        // case not to matter.
        XUI::ToUpper(kWord);
        AddChatCommand(kWord, static_cast<uint8_t>(iMode), iMinCount);
      }
    }
    pkNode = pkNode->NextSibling();
  }
  return true;
}

bool QdChatMgrClient::AddChatCommand(const std::wstring& kText, uint8_t mode, int32_t iMinCount) {
  Kt::CAutoLock kLock(m_kLock);
  // For a word registered twice the first entry stays, though the result is true either way.
  m_kCommands.emplace(kText, SChatCommand{kText, mode, iMinCount});
  return true;
}

const SChatCommand* QdChatMgrClient::FindCommand(const std::wstring& kWord) const {
  std::wstring kKey = kWord;
  XUI::ToUpper(kKey);
  auto it = m_kCommands.find(kKey);
  return it != m_kCommands.end() ? &it->second : nullptr;
}

const SChatCommand* QdChatMgrClient::FindCommandByMode(uint8_t mode) const {
  for (const auto& kEntry : m_kCommands) {
    const SChatCommand& kCommand = kEntry.second;
    // Among the whispers by name, the form with a minCount of 2 is passed over, so a lookup by
    // number lands on another form.
    if (kCommand.mode == mode && !(mode == MODE_WHISPER_BY_NAME && kCommand.minCount == 2)) return &kCommand;
  }
  return nullptr;
}

// Accepts a command by word or by number. "/MODE 6 hi" looks up mode 6 and removes the 6, leaving
// MODE and hi, so the text starts at token 1 just as after a plain command word. MODE has to be
// typed in capitals.
const SChatCommand* QdChatMgrClient::TakeCommandWord(std::vector<std::wstring>& kTokens) const {
  if (kTokens[0] != L"MODE" || kTokens.size() < 2) return FindCommand(kTokens[0]);
  const SChatCommand* pkCommand = FindCommandByMode(static_cast<uint8_t>(crt::_wtoi(kTokens[1].c_str())));
  kTokens.erase(kTokens.begin() + 1);
  return pkCommand;
}

// A colour set for the mode in m_kModeFontColors goes before the built-in one. It reads
// m_uiChatMode, so the mode has to be stored first.
void QdChatMgrClient::ApplyModeFontColor() {
  for (const auto& kPair : m_kModeFontColors) {
    if (kPair.first == m_uiChatMode) {
      m_uiFontColor = kPair.second;
      return;
    }
  }
  m_uiFontColor = ChatInputColor(static_cast<uint8_t>(m_uiChatMode));
}

void QdChatMgrClient::SetModeAndRest(uint8_t mode, const std::wstring& kTarget,
                                     const std::vector<std::wstring>& kTokens, size_t restToken,
                                     const std::wstring& kLine, std::wstring& kRest) {
  m_kWhisperTarget = kTarget;
  m_uiChatMode = mode;
  ApplyModeFontColor();
  // kRest is left untouched when nothing follows the command.
  if (kTokens.size() > restToken) kRest = RestFromToken(kLine, kTokens, restToken);
}

// On true the line was taken as a command; after a mode switch kLine holds just the remaining
// text, so "/w Bob hi" leaves "hi" if w is the named whisper. It needs an active ChatOut window
// and otherwise returns false without changing anything.
bool QdChatMgrClient::CheckChatCommand(std::wstring& kLine) {
  Kt::CAutoLock kLock(m_kLock);
  if (!IsSlashLine(kLine)) return false;
  std::vector<std::wstring> kTokens = ChatTokens(kLine);
  const SChatCommand* pkCommand = TakeCommandWord(kTokens);
  if (pkCommand == nullptr) return false;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkChatOut = pkManager != nullptr ? pkManager->FindActive(L"ChatOut") : nullptr;
  if (pkChatOut == nullptr) return false;
  XUI::CXUI_Wnd* pkChatBg = pkChatOut->GetControl(L"CHAT_BG");
  std::wstring kRest;
  // Leaves before the mode is stored, so this number never becomes the current chat mode here;
  // CheckChatOutCommand does the work.
  if (pkCommand->mode == kCharacterCommandMode) return kTokens.size() >= 2;
  if (pkCommand->mode == MODE_WHISPER_BY_NAME && pkCommand->minCount == kNamedWhisper) {
    if (kTokens.size() < 2) return false;
    if (Utf16Length(kTokens[1]) > kWhisperNameUnits) {
      AddWarnData(TTW(kNameTooLongText), 1, 0);
      // Handled, yet kLine, mode and target stay as they were, so the player can correct the name.
      return true;
    }
    SetModeAndRest(MODE_WHISPER_BY_NAME, kTokens[1], kTokens, 2, kLine, kRest);
    if (PlayerUnitExists()) AddWhisperList(m_kWhisperTarget, false);
  } else if (pkCommand->mode == MODE_WHISPER_BY_NAME) {
    if (m_kWhisperHistory.empty()) return false;
    // The form without a name answers the last entry of the whisper history, and its text
    // therefore starts at token 1 instead of 2.
    SetModeAndRest(MODE_WHISPER_BY_NAME, m_kWhisperHistory.back(), kTokens, 1, kLine, kRest);
  } else {
    SetModeAndRest(pkCommand->mode, L"", kTokens, 1, kLine, kRest);
    if (pkChatBg != nullptr) CallScript("ChatMode_FilterSet", lwUIWnd(pkChatBg), FilterTabOfMode(pkCommand->mode));
  }
  ApplyModeFontColor();
  SetChatBarHead(static_cast<uint8_t>(m_uiChatMode), m_kWhisperTarget, kRest);
  // Replaced only after the tokens and kRest were taken from it.
  kLine = kRest;
  return true;
}

// Sends a duel request to the character named in the second token. An unknown name gives a warning
// but still counts as handled; false means the line is not this command or lacks a name.
bool QdChatMgrClient::CheckChatOutCommand(const std::wstring& kLine) {
  Kt::CAutoLock kLock(m_kLock);
  if (!IsSlashLine(kLine)) return false;
  std::vector<std::wstring> kTokens = ChatTokens(kLine);
  const SChatCommand* pkCommand = TakeCommandWord(kTokens);
  if (pkCommand == nullptr || pkCommand->mode != kCharacterCommandMode || kTokens.size() < 2) return false;
  const ChatSeams& kSeams = ChatSeams::Get();
  if (QdPilot* pkPilot = QdPilotMan::Get().FindPilotByName(kTokens[1], false)) {
    if (kSeams.requestDuel) kSeams.requestDuel(pkPilot->GetGuid());
  } else {
    AddWarnData(TTW(kNoSuchCharacterText), 1, 0);
  }
  return true;
}

// Leaves the bar's mode and target alone, though a named whisper still enters the whisper list.
// kRest is written only when there is text after the command, so the caller should pass it in
// empty; iMode may already be set when the result is false.
bool QdChatMgrClient::ParseChatLine(const std::wstring& kLine, int32_t& iMode, std::wstring& kTarget,
                                    std::wstring& kRest) {
  Kt::CAutoLock kLock(m_kLock);
  if (kLine.empty() || kLine[0] != L'/') return false;
  const std::vector<std::wstring> kTokens = ChatTokens(kLine);
  const SChatCommand* pkCommand = FindCommand(kTokens[0]);
  if (pkCommand == nullptr) return false;
  iMode = pkCommand->mode;
  if (pkCommand->mode != MODE_WHISPER_BY_NAME) {
    kTarget.clear();
    if (kTokens.size() >= 2) kRest = RestFromToken(kLine, kTokens, 1);
  } else if (pkCommand->minCount == kNamedWhisper) {
    if (kTokens.size() < 2) return false;
    kTarget = kTokens[1];
    AddWhisperList(kTarget, false);
    if (kTokens.size() >= 3) kRest = RestFromToken(kLine, kTokens, 2);
  } else {
    if (m_kWhisperHistory.empty()) return false;
    kTarget = m_kWhisperHistory.back();
    if (kTokens.size() >= 2) kRest = RestFromToken(kLine, kTokens, 1);
  }
  return true;
}

bool QdChatMgrClient::CheckLineCommand(const std::wstring& kLine) {
  Kt::CAutoLock kLock(m_kLock);
  const ChatSeams& kSeams = ChatSeams::Get();
  // Asked first and for every line, since emotion commands need not begin with a slash here.
  if (kSeams.emotionCommand && kSeams.emotionCommand(kLine)) return true;
  if (kLine.empty() || kLine[0] != L'/') return false;
  std::wstring kUpper = kLine;
  XUI::ToUpper(kUpper);
  if (kUpper == L"/MEMORIZE") {
    if (kSeams.memorizePlace) kSeams.memorizePlace();
    // Reported as not handled even though the place was memorized.
    return false;
  }
  // A typed line never runs as a script: only a function allowed for
  // outside text is called, with the line's words as strings.
  QdScripting::CallOutsideText(MB(kLine.substr(1)));
  return true;
}

bool QdChatMgrClient::EmotionKeyword(const std::wstring& kText) {
  Kt::CAutoLock kLock(m_kLock);
  const ChatSeams& kSeams = ChatSeams::Get();
  return kSeams.emotionKeyword && kSeams.emotionKeyword(kText);
}

bool QdChatMgrClient::BadWordCheck(std::wstring& kText) {
  Kt::CAutoLock kLock(m_kLock);
  std::wstring kCopy = kText;
  // Filter works on a copy, so kText changes only when the result is true.
  if (!QdCilentFilterString::Instance().Filter(kCopy, true, Kt::QdFilterString::kBadWords)) return false;
  kText = kCopy;
  return true;
}

// Looks for signs of markup such as "{C=": the first brace, the first T or, lacking that, the
// first C, and the first equals sign. In "{C=" they stand at 0, 1 and 2, in order, which is a
// match.
bool QdChatMgrClient::CheckChatTag(const std::wstring& kText) {
  const size_t l = kText.find(L'{');
  if (l == std::wstring::npos) return false;
  size_t k = kText.find(L'T');
  if (k == std::wstring::npos) k = kText.find(L'C');
  if (k == std::wstring::npos) return false;
  const size_t e = kText.find(L'=');
  if (e == std::wstring::npos) return false;
  if (l < k && k < e) return true;
  // When the order does not fit, the letter still counts if nothing but blanks separates it from
  // an equals sign, as in "T  =".
  size_t i = k + 1;
  while (i < kText.size() && kText[i] == L' ') ++i;
  return i < kText.size() && kText[i] == L'=';
}
