#pragma once
// Petitions to the game masters: the request for how many are left, the
// petition itself, and the server's answers shown in the petition window
// "SFRM_PETITIONDLG" or in the common message box. A player sends at most
// six; the count comes from the server.
#include <cstdint>
#include <string>

class QdPetitionMgr {
 public:
  static constexpr int32_t MAX_PETITIONS = 6;
  static constexpr int32_t SENT_TEXT = 810039;
  static constexpr int32_t NONE_LEFT_TEXT = 810040;
  static constexpr int32_t ERROR_TEXT = 810041;

  static QdPetitionMgr& Instance();

  // False, sending nothing, without a player.
  bool RequestPetitionCount();
  bool SendPetition(const std::wstring& kTitle, const std::wstring& kNote);

  // The used count: the window shows what is left, or the box says none is.
  // False when a window of the display is missing.
  bool OnPetitionCount(int32_t iUsed);
  // Shown only while the petition window is open; it closes.
  bool OnPetitionResult(int32_t iValue);
  void OnPetitionError();
};
