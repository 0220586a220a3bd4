#pragma once
// The login road on the client's side: the login attempt from the login
// window, the realm window filled from the realm list, the channel cards
// filled from a channel list with a proposed channel, the connect request
// that hands the client to the switch server, the end of a channel change,
// and the request that enters the game with the chosen character. The
// selection (realm, channel, account, character) lives in the client
// network object; the realms in the road's realm manager. Main thread only:
// a failed connect reaches OnLoginConnectFailed through the main thread's
// task queue.
//
// The password is held by the client network object alone (kept for the
// switch log-ins of later channel changes, wiped at log-out and exit); the
// road wipes its own copies and never logs or saves it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/realm/QdRealmManager.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

// What the road asks of parts that stand beside it; an empty hook means the
// part is not there.
struct SLoginRoadHooks {
  // The messenger log-in (by passport when bByPassport); false when it
  // failed; the passport it answers goes into kPassport.
  std::function<bool(const std::wstring& kID, const std::wstring& kPassword, bool bByPassport,
                     std::wstring& kPassport)>
      messengerLogin;
  // The HUD's buff list is emptied before a character enters.
  std::function<void()> clearBuffList;
  // The entering character's level and class line reach the level holder
  // and the camera.
  std::function<void(int32_t iLevel, int32_t iBaseClass)> characterEntering;
  // Plays the character's introduction movie and then runs the callback;
  // absent, the callback runs at once.
  std::function<void(const Kt::GUID& kCharacter, std::function<void()> kAfter)> playIntroMovie;
  // Asks whether a new character plays the tutorial (text 400636, box 26):
  // the box's answers enter the game, playing it or not; absent, it plays.
  std::function<void(const Kt::GUID& kCharacter)> askTutorial;
  // The mail manager forgets its state.
  std::function<void()> resetMail;
  // The end of the frame runs the client's disconnect clean-up.
  std::function<void()> disconnectFlush;
  // The channel list of the chosen realm arrived: the per-character files
  // live under that realm's name.
  std::function<void(uint16_t usRealm)> channelListShown;

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

class QdLoginRoad {
 public:
  static QdLoginRoad& Instance();
  QdLoginRoad() = default;
  QdLoginRoad(const QdLoginRoad&) = delete;
  QdLoginRoad& operator=(const QdLoginRoad&) = delete;

  SLoginRoadHooks& Hooks() { return m_kHooks; }
  QdRealmManager& RealmManager() { return m_kRealms; }

  // --- Realms and channels --------------------------------------------------
  // Also starts the count of log-in failures afresh.
  void OnRecvRealmList(Kt::Stream& kPacket);
  void OnRecvChannelList(Kt::Stream& kPacket);
  // The channel list of the realm the player is in (12519).
  void OnRecvConnectedChannelList(Kt::Stream& kPacket);
  void RequestChannelList(uint16_t usRealm);
  void UpdateRealmList(const QdRealmManager::CONT_REALM& kRealms, uint16_t usSelectedRealm, bool bRelayout);
  void ResetChannelCards();
  void SaveConnectServer();
  // A realm is open when its state has bit 0, or with the contents
  // configuration off; a closed one warns (text 182) when bWarn.
  bool IsRealmOpen(uint16_t usRealm, bool bWarn);
  static std::wstring GetRealmDisplayName(const std::wstring& kRealmName);
  bool IsManyRealmMode() const { return m_bManyRealm; }
  float GetTurnStartTime() const { return m_fTurnStartTime; }

  // The methods of "ChannelWnd" on its window.
  void BackToRealmSelect();
  void SelectItem(XUI::CXUI_Wnd* pkSelf, XUI::CXUI_Wnd* pkTarget, bool bRealm);
  void SendRealm(XUI::CXUI_Wnd* pkSelf);
  void ReqChannelInfo(XUI::CXUI_Wnd* pkSelf);
  void SendChannel(XUI::CXUI_Wnd* pkSelf);
  void LoginToChannel(XUI::CXUI_Wnd* pkSelf);
  // The scripts' deselection of a realm item or a channel item.
  static void UIItemDeSelect(XUI::CXUI_Wnd* pkWnd, const std::string& kPrefix, int32_t iCount);
  static void UIItemDeSelect2(XUI::CXUI_Wnd* pkWnd, const std::string& kPrefix, int32_t iCount);
  static void CloseServerTuringCard();

  // --- Login window and character entry -------------------------------------
  bool TryLogin(std::wstring kID, std::wstring kPassword, bool bForceSave, bool bSaveID);
  void OnLoginConnectFailed();
  // Ends a channel change: back to the channel step, or to the login
  // window; false when no change was under way.
  bool ClearAutoLogin();
  bool SendSelectCharacter(const Kt::GUID& kCharacter);
  void SendSelectCharacterPacket(const Kt::GUID& kCharacter, bool bPassTutorial);
  static bool IsIntroMovieRegion();
  bool OnCallOnLoginDlg(XUI::CXUI_Wnd* pkWnd);
  void OnCallLoginDlg(XUI::CXUI_Wnd* pkWnd);
  void LoginIDSave(bool bSave, const std::wstring& kID);
  bool DisconnectLoginServer();
  void SetDisConnectFlush();
  // The switch of the client configuration [Game] UseWebLinkage.
  static bool UseWebLinkage();

 private:
  // The login server's address and port as the attempt chooses them.
  void ChooseLoginAddress(std::wstring& kAddress, uint32_t& uiPort) const;
  void ApplyRealmItem(XUI::CXUI_Wnd* pkItem, int32_t iIndex, const QdRealmManager::CONT_REALM& kRealms,
                      uint16_t usSelectedRealm, XUI::CXUI_Wnd* pkSelectButton);
  void ShowChannelStep(bool bRealmWindowMissing);
  void FillChannelCards(XUI::CXUI_Wnd* pkWindow, const QdRealm::CONT_CHANNEL& kChannels);

  SLoginRoadHooks m_kHooks;
  QdRealmManager m_kRealms;
  bool m_bManyRealm = false;
  float m_fTurnStartTime = 0.0f;
};
