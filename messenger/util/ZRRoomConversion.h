#pragma once
// A chat room and a channel describe the same room in two forms; these
// carry the fields both have from one to the other. The room's key holds
// the room category of the channel's game in its upper half.
class CZRChatRoomInfoEx;
class CZRClientChannelInfo;

void ChannelToChatRoomInfo(const CZRClientChannelInfo& channel, CZRChatRoomInfoEx& room);
void ChatRoomToChannelInfo(const CZRChatRoomInfoEx& room, CZRClientChannelInfo& channel);
