#include "base/memory/CAutoLock.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"

namespace {

constexpr uint16_t kBlockFlagsPacket = 21603;
constexpr int32_t kNotBlockedText = 404038;

}  // namespace

bool QdChatMgrClient::AddBlockUser(const std::wstring& kName, uint8_t flags) {
  Kt::CAutoLock kLock(m_kLock);
  return m_kBlockList.emplace(kName, flags).second;
}

bool QdChatMgrClient::IsBlocked(const std::wstring& kName, uint8_t mask) const {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kBlockList.find(kName);
  return it != m_kBlockList.end() && (it->second & mask) != 0;
}

bool QdChatMgrClient::IsInBlockList(const std::wstring& kName) const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kBlockList.count(kName) != 0;
}

void QdChatMgrClient::ModifyChatBlockMode(const std::wstring& kName, uint8_t mask) {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kBlockList.find(kName);
  if (it == m_kBlockList.end()) {
    SChatLog kLine(MODE_WARNING);
    AddLogMessage(kLine, TTW(kNotBlockedText), true, 1, 1, 0, 0);
    return;
  }
  const uint8_t flags = static_cast<uint8_t>(it->second ^ mask);
  Kt::Stream kPacket(kBlockFlagsPacket);
  kPacket.Push(kName);
  kPacket.Push(flags);
  if (g_kNetwork.SendPacket(kPacket)) it->second = flags;
}
