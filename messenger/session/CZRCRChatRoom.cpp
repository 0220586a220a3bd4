#include "messenger/session/CZRCRChatRoom.h"

CZRCRChatRoom::CZRCRChatRoom() = default;

CZRCRChatRoom::~CZRCRChatRoom() = default;
