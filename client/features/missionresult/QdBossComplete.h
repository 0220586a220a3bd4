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

  static QdBossComplete& Instance();

  QdBossComplete();
  ~QdBossComplete() override;

  void Init();
  void ReleaseScene();
  void CloseResult();
  // Starts the sequence on a boss ground; false (nothing done) elsewhere.
  bool Start() override;
  void Draw(QdRenderer* pkRenderer, float fArg) override;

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

 private:
  bool OnBossGround() const;
  void DrawBoxLabels(QdRenderer* pkRenderer);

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
  NiPoint3 m_kCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fStateTime = 0.0f;
  int32_t m_iMemberCount = 0;
  // -1 while the player is not among the members.
  int32_t m_iMyIndex = -1;
  int32_t m_iShownBonus = -1;
  bool m_bResultFlag = false;
  bool m_bTimerSoundPlayed = false;
  std::array<SResultMemberInfo, kBoxCount> m_akMembers;
  std::array<QdRewardBox, kBoxCount> m_akBoxes;
  NiPointer<NiCamera> m_spCamera;
};
