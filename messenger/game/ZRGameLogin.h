#pragma once
// The game's use of the messenger: in the service region that has it, the
// start-up initialises the library, and every account log-in goes through
// the messenger, which checks the account and hands back a passport.
#include <cstdint>
#include <string>

class MessengerHost;

// Service region whose accounts log in through the messenger.
constexpr int32_t kZRServiceRegion = 7;
// The number by which the messenger service knows this game.
constexpr uint32_t kZRGameCode = 16810502;
// The window message under which the library posts its events.
constexpr uint32_t WM_ZREVENT = 1041;

// Runs the start-up (locale, game, servers, event window) once, on the
// loader thread; log-in is refused until it has finished. Does nothing
// outside the messenger's service region.
void InitZRClient(MessengerHost& host);
// Logs in by account and password; true hands the passport over. Every
// call after the first logs out first; before an accepted locale nothing is
// sent.
bool ZRLoginAuth(MessengerHost& host, const char16_t* account, const char16_t* password, std::u16string& passport);
bool ZRLoginAuthByPassport(MessengerHost& host, const char16_t* passportIn, std::u16string& passport);
// Shows the game's text for a log-in result.
void ShowZRLoginError(MessengerHost& host, uint32_t code);
