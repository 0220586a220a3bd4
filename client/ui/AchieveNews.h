#pragma once
// News of other players' achievements and of texts the server announces,
// slid through the news window one at a time, and the greeting a player
// sends to the player of an achievement news.
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "base/text/Stream.h"

namespace XUI {
class CXUI_Wnd;
}

// One news of the shared news queue: kind 1 an achievement (its data the
// player's name as a wide string), kind 2 an item won by another.
struct tagNewsSlide {
  int32_t kind = 0;
  std::wstring text;
  Kt::Stream data;
};
std::deque<tagNewsSlide>& NewsSlideQueue();

// Packet 16304 after its type: the achievement number and the player's
// name. False (nothing shown) for a packet too short for either.
bool HandleAchieveNewsPacket(Kt::Stream& kPacket);
// Packet 16281 after its type: a text number and pairs of wide strings,
// the count checked against the bytes left.
bool HandleTextNewsPacket(Kt::Stream& kPacket);
// The packet dispatcher's reader of both.
void RecvAchieveNewsPacket(uint16_t usType, Kt::Stream& kPacket);

// Text 2802 with the player's and the achievement's names.
void OnAchieveNewsPacket(int32_t iNumber, const std::wstring& kPlayer);
// The text of the number with each key replaced by its value; "#NAME#"
// names the player a greeting goes to.
void OnTextNewsPacket(int32_t iTextNo, const std::map<std::wstring, std::wstring>& kValues);
// Queues the news and opens the news window when it is not showing.
void PushAchieveNews(int32_t iKind, const std::wstring& kText, const Kt::Stream& kData);
// The oldest news into the news window; the window closes without one.
void ShowNextAchieveNews(XUI::CXUI_Wnd* pkNews);

// Opens the greeting window for the achievement news of the window.
void OnClickAddonButton(XUI::CXUI_Wnd* pkNews);
// Sends the typed greeting to the player as a whisper; a refused text
// leaves the window open with text 10014 in the chat log.
void SendAchieveGreetMessage(XUI::CXUI_Wnd* pkGreeting);
