/*
 * Passes option, chat, warning and filter calls on to program-wide objects and free functions, and
 * keeps no state of its own.
 */
#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdOption.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/net/DispatchOutput.h"
#include "client/net/records/SItemLinkList.h"

int32_t QdClientOverlayServices::OptionValue(const std::string& kSection, const std::string& kKey) {
  return QdOption::Instance().GetValue(kSection, kKey);
}

void QdClientOverlayServices::AddChatLog(const std::wstring& kText, int32_t iLogType) {
  // The type travels on as one byte: 255 still fits, but 256 would wrap to 0 and pass for another
  // type, so a value out of range drops the line silently.
  if (iLogType < 0 || iLogType > 0xFF) return;
  AddChatLine(static_cast<uint8_t>(iLogType), kText);
}

// The leading :: in the body selects the free function; without it the call would find this method
// again and recurse without end.
void QdClientOverlayServices::AddWarnData(const std::wstring& kText, int32_t iLevel, bool bFlag) {
  ::AddWarnData(kText, iLevel, bFlag);
}

int32_t QdClientOverlayServices::ChatWindowMode() { return QdChatMgrClient::Instance().GetChatStation(); }

void QdClientOverlayServices::SendWhisper(const std::wstring& kPlayer, const std::wstring& kMessage) {
  QdChatMgrClient::Instance().SendChat_Message(4, kMessage, SItemLinkList(), kPlayer);
}

bool QdClientOverlayServices::IsForbiddenChat(const std::wstring& kText) {
  // Filter gets a copy, so the caller's text stays unchanged whatever the filter does to its
  // argument.
  std::wstring kChecked = kText;
  return QdCilentFilterString::Instance().Filter(
      kChecked, false, Kt::QdFilterString::kBadWords | Kt::QdFilterString::kBlockNickNames);
}

bool QdClientOverlayServices::PassesUnicodeFilter(const std::wstring& kText, int32_t iFilterType) {
  return !Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(static_cast<uint32_t>(iFilterType), kText);
}
