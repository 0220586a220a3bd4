/*
 * Writes guild lines to the chat log; Text looks a text up by its number and passes it to Line.
 */
#include "client/features/community/GuildLog.h"

#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"

void GuildLog::Line(const std::wstring& text, uint8_t mode) {
  SChatLog line(mode);
  QdChatMgrClient::Instance().AddLogMessage(line, text, true, 0, 1, 0, 0);
}

void GuildLog::Text(int32_t textNo, uint8_t mode) { Line(TTW(textNo), mode); }
