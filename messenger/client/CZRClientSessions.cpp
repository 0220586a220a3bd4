// The client's operations that open sessions and chat rooms and send data
// to peers.
#include "messenger/caller/ZRCall.h"
#include "messenger/client/CZRClient.h"
#include "messenger/requests/ZRChatRoomRequests.h"
#include "messenger/requests/ZRPeerRequests.h"
#include "messenger/requests/ZRSessionSetupRequests.h"

namespace {

constexpr uint32_t kSessionToOther = 1;
constexpr uint32_t kSessionToOtherWithList = 2;

uint32_t MultiSend(const CZRKeyPair& sender, const CZRKeyPair* targets, uint32_t targetCount, const uint8_t* data,
                   uint32_t length, uint32_t* reply2, uint32_t context) {
  CZRP2PMultiSendDataFunc request(sender, targets, targetCount, data, length, context);
  SendZRRequest(request);
  if (reply2 != nullptr) *reply2 = request.m_reply2;
  return request.m_reply1;
}

}  // namespace

uint32_t CZRClient::RequestChatSession(const CZRShortUserKey& userKey) {
  return CallZRRequest<CZRRequestChatSessionFunc>(userKey, 0u);
}

uint32_t CZRClient::RequestChatSessionEx(const CZRFriendKey& userKey) {
  return CallZRRequest<CZRRequestChatSessionExFunc>(userKey, 0u);
}

uint32_t CZRClient::RequestMultiChatSession(uint32_t first, uint32_t second, const std::vector<CZRShortUserKey>& keys) {
  return CallZRRequest<CZRRequestMultiChatSessionFunc>(first, second, keys, 0u);
}

uint32_t CZRClient::RequestMultiChatSessionEx(uint32_t first, uint32_t second, const std::vector<CZRFriendKey>& keys) {
  return CallZRRequest<CZRRequestMultiChatSessionExFunc>(first, second, keys, 0u);
}

uint32_t CZRClient::RequestFileUploadSession(const CZRShortUserKey& userKey, const std::vector<CZRFilePath>& files) {
  return CallZRRequest<CZRRequestFileUploadSessionFunc>(userKey, 0u, files);
}

uint32_t CZRClient::RequestFileUploadSessionEx(const CZRFriendKey& userKey, const std::vector<CZRFilePath>& files) {
  return CallZRRequest<CZRRequestFileUploadSessionExFunc>(userKey, 0u, files);
}

uint32_t CZRClient::RequestSessionToOther(uint32_t number1, uint32_t number2, const char16_t* text) {
  return CallZRRequest<CZRRequestSessionToOtherFunc>(kSessionToOther, 1u, number1, number2, text, 0u, 0u);
}

uint32_t CZRClient::RequestSessionToOtherWithList(uint32_t number1, uint32_t number2, const char16_t* text,
                                                  const std::vector<CZRFilePath>& files) {
  return CallZRRequest<CZRRequestSessionToOtherFunc>(kSessionToOtherWithList, 1u, number1, number2, text, 0u, files);
}

uint32_t CZRClient::CreateChatRoomEx(uint32_t value1, uint32_t value2Low, uint32_t value2High,
                                     const char16_t* firstText, const char16_t* longText, uint32_t value7,
                                     uint32_t value8, uint32_t value9, const char16_t* secondText,
                                     const char16_t* address, uint16_t port, uint32_t last) {
  return CallZRRequest<CZRCreateChatRoomExFunc>(value1, value2Low, value2High, firstText, longText, value7, value8,
                                                value9, secondText, address, port, last);
}

uint32_t CZRClient::JoinToChatRoomEx(uint32_t value2Low, uint32_t value2High, uint32_t value3,
                                     const char16_t* secondText, const char16_t* address, uint16_t port,
                                     uint32_t value9, uint32_t last) {
  return CallZRRequest<CZRJoinToChatRoomExFunc>(value2Low, value2High, value3, secondText, address, port, value9,
                                                last);
}

uint32_t CZRClient::P2PLogin(const char16_t* text) {
  CZRP2PLoginFunc request(text);
  SendZRRequest(request);
  return request.m_reply;
}

uint32_t CZRClient::P2PLogout() {
  CZRP2PLogoutFunc request;
  SendZRRequest(request);
  return request.m_reply;
}

uint32_t CZRClient::P2PSendData(uint32_t serialKey, const CZRKeyPair& firstKey, const CZRKeyPair& secondKey,
                                const uint8_t* data, uint32_t length, uint32_t context) {
  CZRP2PSendDataFunc request(serialKey, CZRP2PMessage(firstKey, secondKey, data, length), context);
  SendZRRequest(request);
  return request.m_reply1;
}

uint32_t CZRClient::P2PMultiSendData(const CZRKeyPair& sender, const CZRKeyPair* targets, const uint8_t* data,
                                     uint32_t length, uint32_t* reply2, uint32_t context) {
  return MultiSend(sender, targets, 1, data, length, reply2, context);
}

uint32_t CZRClient::P2PMultiSendDataCount(const CZRKeyPair& sender, const CZRKeyPair* targets, uint32_t targetCount,
                                          const uint8_t* data, uint32_t length, uint32_t* reply2, uint32_t context) {
  return MultiSend(sender, targets, targetCount, data, length, reply2, context);
}
