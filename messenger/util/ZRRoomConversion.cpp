#include "messenger/util/ZRRoomConversion.h"

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChatRoomInfoEx.h"
#include "messenger/records/CZRClientChannelInfo.h"
#include "messenger/util/ZRClientUtil.h"
#include "messenger/util/ZRGameCodes.h"

namespace {

// The lower half of a room's user code marks a channel member.
constexpr uint32_t kChannelUserMark = 0x10000;

}  // namespace

void ChannelToChatRoomInfo(const CZRClientChannelInfo& channel, CZRChatRoomInfoEx& room) {
  room.m_value1 = channel.m_value3;
  room.m_value2 = MakeKey64(GameCodeToRoomCategory(channel.m_value4), channel.m_value12);
  room.m_value3 = channel.m_value1;
  room.m_value4 = channel.m_value4;
  CopyZRText(room.m_firstText, channel.m_text13.GetText());
  CopyZRText(room.m_longText, channel.m_longText.GetText());
  room.m_value8 = channel.m_value8;
  room.m_value9 = channel.m_value9;
  CopyZRText(room.m_secondText, channel.m_text7.GetText());
  room.m_userCode = MakeKey64(channel.m_value10, kChannelUserMark);
  room.m_value12 = channel.m_value14;
  room.m_value13 = channel.m_value15;
}

void ChatRoomToChannelInfo(const CZRChatRoomInfoEx& room, CZRClientChannelInfo& channel) {
  channel.m_value3 = room.m_value1;
  channel.m_value5 = GetKeyHigh(room.m_value2);
  channel.m_value12 = GetKeyLow(room.m_value2);
  channel.m_value4 = room.m_value4;
  channel.m_text13.Set(room.m_firstText);
  channel.m_longText.Set(room.m_longText);
  channel.m_value8 = room.m_value8;
  channel.m_value9 = room.m_value9;
  channel.m_text7.Set(room.m_secondText);
  channel.m_value10 = GetKeyHigh(room.m_userCode);
  channel.m_value14 = room.m_value12;
  channel.m_value15 = room.m_value13;
}
