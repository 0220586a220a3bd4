/*
 * Keeps the current and previous chat mode, and maps input types 1 to 4 to prefixes and chat
 * windows, with 1 standing in for other values.
 */
#include <iterator>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/uiscript/UIChatWindowGlobals.h"

namespace {

constexpr const wchar_t* kInputPrefixes[] = {L"/s", L"/g", L"/p", L"/v"};

bool IsInputType(uint32_t type) { return type >= 1 && type <= std::size(kInputPrefixes); }

}  // namespace

void QdChatMgrClient::SetChatMode(uint32_t mode) {
  // Setting the same mode twice leaves the previous one intact.
  if (mode != m_uiChatMode) m_uiPrevChatMode = m_uiChatMode;
  m_uiChatMode = mode;
}

const wchar_t* QdChatMgrClient::ChatInputPrefix(uint32_t type) {
  return kInputPrefixes[IsInputType(type) ? type - 1 : 0];
}

void QdChatMgrClient::ArrangeChatWindows(uint32_t type) {
  m_uiChatInputType = IsInputType(type) ? type : 1;
  UIChatWindowGlobals::CallChatWindow(static_cast<int32_t>(m_uiChatInputType));
}
