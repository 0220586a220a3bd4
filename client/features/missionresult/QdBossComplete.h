#pragma once
// The boss result screen: the members' results, four reward cubes in front
// of the camera of which the player picks one, and the result form. A
// program-wide object; main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/features/missionresult/QdRewardBox.h"
#include "client/features/missionresult/SResultMemberInfo.h"
#include "client/ui/Qd2DString.h"
#include "client/world/render/QdResultScreens.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiAlphaProperty;
class NiCamera;
class NiMaterialProperty;
class NiNode;

namespace Kt {
class Stream;
}

namespace XUI {
class CXUI_Wnd;
}

class QdBossComplete : public QdResultScreen {
 public:
  static constexpr int32_t kBoxCount = 4;
  static constexpr int32_t kResultGround = 12;
  // The client's pick of a cube: one i32, the cube's index.
  static constexpr uint16_t PT_C_M_NFY_SELECTED_BOX = 13440;
  static constexpr int32_t kClickEvent = 1001;
  // The scene stands this far in front of the camera.
  static constexpr float kSceneDistance = 650.0f;

  static QdBossComplete& Instance();

  QdBossComplete();
  ~QdBossComplete() override;

  void Init();
  void ReleaseScene();
  void CloseResult();
  // Starts the sequence on a boss ground; false (nothing done) elsewhere.
  bool Start() override;
  void Draw(QdRenderer* pkRenderer, float fArg) override;
  // One frame of the sequence: the scene's fly-out, the cubes' drop, the
  // pick, the opening, the panels and the way out.
  bool Update(float fAccumTime, float fFrameTime) override;

  // The player's panel and the other members' blocks of the form, or their
  // empty records; false when the form has no such panel.
  bool FillMyInfo(XUI::CXUI_Wnd* pkForm, bool bClear);
  bool FillOtherInfo(XUI::CXUI_Wnd* pkForm, bool bClear);
  // The map's pictures on the cube scene's planes.
  void ApplyCubeTextures();

  // The members' record after the success byte: their count, then each.
  void ReadFromPacket(Kt::Stream& kPacket);
  void ReadFromPacketOpen();
  void ReadFromPacketSelect(Kt::Stream& kPacket);
  // A click (event 1001) on a cube sends the pick; moving over one
  // highlights it.
  void OnBoxClick(int32_t iEventCode) override;

  int32_t GetState() const override { return m_iState; }
  void SetState(int32_t iState) override { m_iState = iState; }
  float GetStateTime() const { return m_fStateTime; }
  void SetStateTime(float fTime) override { m_fStateTime = fTime; }
  int32_t GetMemberCount() const { return m_iMemberCount; }
  int32_t GetMyIndex() const { return m_iMyIndex; }
  int32_t GetSelectedBox() const { return m_iSelectedBox; }
  bool GetResultFlag() const { return m_bResultFlag; }
  void SetResultFlag(bool bFlag) { m_bResultFlag = bFlag; }
  bool GetTimerSoundPlayed() const { return m_bTimerSoundPlayed; }
  void SetTimerSoundPlayed(bool bPlayed) { m_bTimerSoundPlayed = bPlayed; }
  const SResultMemberInfo& GetMember(int32_t iIndex) const { return m_akMembers[iIndex]; }
  QdRewardBox& GetBox(int32_t iIndex) { return m_akBoxes[iIndex]; }
  // The picker's name on the cube; empty once the scene is released.
  std::wstring GetBoxLabel(int32_t iIndex) const;
  NiCamera* GetCamera() const { return m_spCamera; }
  void SetCamera(NiCamera* pkCamera);
  XUI::CXUI_Wnd* GetForm() const { return m_pkForm; }
  // Whether the sequence holds the screen: set when it took the interface,
  // the input, the camera and the hot keys, cleared when it gave them back.
  bool GetTookOver() const { return m_bTookOver; }

 private:
  // Init's work; without the font the labels take none and nothing is said.
  void InitScreen(bool bWithFont);
  // The view of the captured camera, taken each frame.
  struct SView {
    NiPoint3 kDir;
    NiPoint3 kUp;
    NiPoint3 kRight;
  };

  bool OnBossGround() const;
  void DrawBoxLabels(QdRenderer* pkRenderer);
  void EnterState(int32_t iState, float fNow);
  void RunState(const SView& kView, float fNow, float fElapsed, float fFrameTime);
  void TakeOver(float fNow);
  // Gives back the hot keys the start held and what TakeOver took, each
  // once; nothing when nothing was taken.
  void GiveBack();
  void PlaceScene(const SView& kView, float fDistance);
  void UpdateBoxes(float fNow, float fFrameTime);
  void LayOutBoxes(const SView& kView);
  void DropBoxes(const SView& kView, float fNow, float fElapsed);
  void OpenForm();
  void ShowCountdown(float fElapsed);
  void SlidePanels(float fIn, float fTitleStep);
  void ParkPanels();
  void ShowBonus(const SView& kView, float fNow, float fElapsed);
  void Finish();
  XUI::CXUI_Wnd* FormChild(const wchar_t* pcId) const;

  NiPointer<NiNode> m_spCubeScene;
  XUI::CXUI_Wnd* m_pkForm = nullptr;
  std::vector<NiPoint3> m_kBoxPos;
  // The name of the member who picked each cube, in the name font.
  std::vector<Qd2DString> m_kBoxLabels;
  NiPointer<NiNode> m_spBackground;
  // Its alpha fades the background quad.
  NiPointer<NiMaterialProperty> m_spBackgroundMaterial;
  NiPointer<NiAlphaProperty> m_spAlpha;
  int32_t m_iSelectedBox = -1;
  int32_t m_iState = 0;
  bool m_bFilterShown = false;  // the take-over's focus filter, until the cubes lay out
  NiPoint3 m_kCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fStateTime = 0.0f;
  int32_t m_iMemberCount = 0;
  // -1 while the player is not among the members.
  int32_t m_iMyIndex = -1;
  int32_t m_iShownBonus = -1;
  bool m_bResultFlag = false;
  bool m_bTimerSoundPlayed = false;
  // "MSC_Drop_Box" played for the cube.
  std::array<bool, kBoxCount> m_abDropSoundPlayed{};
  // The scripts' global hot keys held since the start.
  bool m_bHotKeysHeld = false;
  bool m_bTookOver = false;
  std::array<float, 4> m_afSavedCameraSpeed{};
  std::array<SResultMemberInfo, kBoxCount> m_akMembers;
  std::array<QdRewardBox, kBoxCount> m_akBoxes;
  NiPointer<NiCamera> m_spCamera;
};
