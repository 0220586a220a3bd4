#pragma once
// The expedition result screen: the best team, player and supporter, the
// members' bonus items and the reward items the members bid for. It takes
// its packets from the dispatcher's chain of feature managers. A
// program-wide object; main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/missionresult/SExpeditionResult.h"
#include "client/world/render/QdResultScreens.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiAlphaProperty;
class NiCamera;
class NiMaterialProperty;
class NiNode;

namespace Kt {
class Stream;
}

struct lua_State;

namespace XUI {
class CXUI_Wnd;
struct tagListItem;
}

class QdExpeditionComplete : public QdResultScreen {
 public:
  static constexpr int32_t kResultGround = 0x10001;
  static constexpr int32_t kTenderSeconds = 20;
  // A winner known this early in a tender shortens what remains to this.
  static constexpr int32_t kWinnerRemain = 6;

  static QdExpeditionComplete& Instance();

  QdExpeditionComplete();
  ~QdExpeditionComplete() override;

  void Init();
  void ReleaseScene();
  void CloseResult();
  bool Start() override;
  void Draw(QdRenderer* pkRenderer, float fArg) override;
  // The result, next tender item, tender winner and tender end; false for
  // every other type.
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

  // The best team, player and supporter of the result.
  void FillBest(XUI::CXUI_Wnd* pkForm);
  // The rows of the highest checked expedition team with their bonus items.
  void FillRewardList(XUI::CXUI_Wnd* pkForm);
  // The notice naming the winner of the tender; nothing without one.
  void ShowEarnedNotice();

  // The tender list's rows, one per reward item, and the current item's
  // row with its outline, digits, buttons and winner.
  void RefreshTenderList(XUI::CXUI_Wnd* pkForm);
  void RefreshTenderWnd(XUI::CXUI_Wnd* pkForm);
  void UpdateTenderTimer(XUI::CXUI_Wnd* pkForm);
  void SetTenderButtons(XUI::CXUI_Wnd* pkForm, bool bDisableAll);
  // The winner's name, or with none the members' names in turn.
  void ShowTenderWinner(XUI::CXUI_Wnd* pkForm, const std::wstring* pkName);
  // The player's bid (using a chance) and pass on the current item.
  void RequestTenderItem();
  void GiveUpTender();
  // One frame of the tender's countdown.
  void UpdateTender(float fNow);
  // One frame of the sequence: states 1 to 16, the server's notices moving
  // the tender on.
  bool Update(float fAccumTime, float fFrameTime) override;
  static void RegisterTenderScripts(lua_State* L);

  int32_t GetState() const override { return m_iState; }
  void SetState(int32_t iState) override { m_iState = iState; }
  float GetStateTime() const { return m_fStateTime; }
  void SetStateTime(float fTime) override { m_fStateTime = fTime; }
  int32_t GetMemberCount() const { return m_iMemberCount; }
  int32_t GetRewardIndex() const { return m_iRewardIndex; }
  int32_t GetTenderRemain() const { return m_iTenderRemain; }
  void SetTenderRemain(int32_t iSeconds) { m_iTenderRemain = iSeconds; }
  void SetRewardIndex(int32_t iIndex) { m_iRewardIndex = iIndex; }
  int32_t GetTenderChance() const { return m_iTenderChance; }
  const Kt::GUID& GetWinnerGuid() const { return m_kWinnerGuid; }
  const std::wstring& GetWinnerName() const { return m_kWinnerName; }
  const SExpeditionBest& GetBest() const { return m_kBest; }
  const std::vector<SExpeditionMemberResult>& GetMembers() const { return m_kMembers; }
  const SExpeditionRewardList& GetRewards() const { return m_kRewards; }
  XUI::CXUI_Wnd* GetForm() const { return m_pkForm; }
  NiNode* GetCubeScene() const { return m_spCubeScene; }
  NiNode* GetBackground() const { return m_spBackground; }
  NiMaterialProperty* GetBackgroundMaterial() const { return m_spBackgroundMaterial; }
  void SetForm(XUI::CXUI_Wnd* pkForm) { m_pkForm = pkForm; }
  bool GetTookOver() const { return m_bTookOver; }
  // The player chose to leave the expedition: the screen's end tells the
  // server once.
  void SetSendLeave(bool bSend) { m_bSendLeave = bSend; }
  bool GetSendLeave() const { return m_bSendLeave; }

 private:
  // Every member but the scene, the camera position and the saved speed.
  void ResetResult();
  void ParkBlocks();
  int32_t TenderItemCount() const;
  XUI::tagListItem* CurrentTenderRow(XUI::CXUI_Wnd* pkForm) const;
  bool CanRequestTender() const;
  void SendTenderRequest(uint16_t usType);
  void ReadResult(Kt::Stream& kPacket);
  void NextTenderItem();
  void ReadWinner(Kt::Stream& kPacket);
  bool Finished() const { return m_iState == 15 || m_iState == 16; }
  // The tender's notices belong to a result on show: none while idle, none
  // once it is leaving.
  bool TakesTenderNotices() const { return m_iState != 0 && !Finished(); }

  void EnterState(int32_t iState, float fNow);
  void RunState(float fNow, float fElapsed, float fFrameTime);
  void TakeOver(float fNow);
  // Gives back what the start and TakeOver took, once.
  void GiveBack();
  void PlaceScene(float fDistance);
  void OpenForm();
  void ShowResultBlock(float fNow, float fElapsed);
  void SlideInBlock(float fNow, float fElapsed);
  void ShowBestBonus(float fNow, float fElapsed);
  void DropTender(float fNow, float fElapsed);
  // The countdown of a new item: twenty seconds from now.
  void RearmTender(float fNow);
  void SpinTenderRoulettes();
  void StopTenderRoulettes();
  void LeaveBlocks(float fNow, float fElapsed, float fFrameTime);
  void Finish();

  NiPointer<NiNode> m_spCubeScene;
  NiPointer<NiNode> m_spBackground;
  // Its alpha fades the background quad.
  NiPointer<NiMaterialProperty> m_spBackgroundMaterial;
  NiPointer<NiAlphaProperty> m_spAlpha;
  XUI::CXUI_Wnd* m_pkForm = nullptr;
  NiPointer<NiCamera> m_spCamera;
  NiPoint3 m_kCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  int32_t m_iState = 0;
  float m_fStateTime = 0.0f;
  std::array<float, 4> m_afSavedCameraSpeed{};
  int32_t m_iMemberCount = 0;
  int32_t m_iRewardIndex = -1;
  float m_fTenderTickTime = 0.0f;
  int32_t m_iTenderRemain = kTenderSeconds;
  float m_fWinnerBlinkTime = 0.0f;
  Kt::GUID m_kWinnerGuid;
  std::wstring m_kWinnerName;
  int32_t m_iTenderChance = 1;
  bool m_bResultSoundPlayed = false;
  bool m_bTenderSoundPlayed = false;
  SExpeditionBest m_kBest;
  std::vector<SExpeditionMemberResult> m_kMembers;
  SExpeditionRewardList m_kRewards;
  int32_t m_iBlinkNameIndex = 0;
  // Outlives Init and ReleaseScene: only the screen's end clears it.
  bool m_bSendLeave = false;
  bool m_bTookOver = false;
  bool m_bFilterShown = false;
  bool m_bHotKeysHeld = false;
  // The tender block's place in the layout, where it comes down to.
  int32_t m_iTenderHomeY = 0;
  bool m_bTenderRaised = false;
};
