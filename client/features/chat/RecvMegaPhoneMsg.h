#pragma once
// A megaphone notice from the server: by its kind, the sender's line shown
// in the megaphone or event message window (or handed to the fire-love
// window or a script), logged as a chat line, and the window closed by a
// script timer six seconds later.
class SChatSender;
class SItemLinkList;

// The notice's scope (2 channel, 3 server), kind, sender's name, message,
// second name and item number, with the links that came with the message.
void RecvMegaPhoneMsg(const SChatSender& notice, const SItemLinkList& links);
