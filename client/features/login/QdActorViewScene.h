#pragma once
// The previews' scene in the running client: each view is a UI model of
// the model container, its figure a copy the model makes of a live actor
// (the pilot registry's) and keeps under "ActorName", in its player slots
// for characters and its pet slots for pets.
#include <cstdint>
#include <string>

#include "client/features/login/IActorViewScene.h"

class QdActor;
class QdUIModel;

class QdActorViewScene : public IActorViewScene {
 public:
  static constexpr const char* kFigureName = "ActorName";

  static QdActorViewScene& Instance();

  bool CreateModel(const std::string& kModel, XUI::CXUI_Wnd* pkWnd, bool bFlag) override;
  bool HasModel(const std::string& kModel) const override;
  bool FindActor(const Kt::GUID& kActor, SActorViewSource& kOut) const override;
  bool AddCopy(const std::string& kModel, const Kt::GUID& kSource, bool bPet) override;
  bool HasCopy(const std::string& kModel, bool bPet) const override;
  void RemoveCopy(const std::string& kModel, bool bPet) override;
  void SetZoomLimits(const std::string& kModel, float fMinimum, float fMaximum) override;
  void SetZoom(const std::string& kModel, float fZoom, int32_t iX, int32_t iY) override;
  void Fit(const std::string& kModel, const SActorViewFit& kFit, bool bPetNode, float fFactor) override;
  void Rotate(const std::string& kModel, bool bPet, float fAngle) override;
  void Draw(const std::string& kModel, XUI::CXUI_Wnd* pkWnd) override;
  void AddToDrawList(const std::string& kModel) override;
  void PlayAction(const std::string& kModel, const std::string& kAction) override;
  bool CopyEquipment(const std::string& kModel, const Kt::GUID& kSource) override;
  bool CopyPetAppearance(const std::string& kModel, const Kt::GUID& kPet) override;
  Kt::GUID PlayerActor() const override;
  Kt::GUID PetOfPlayer(const Kt::GUID& kPlayerPilot) const override;
  void SyncPetColour(const std::string& kModel, const Kt::GUID& kPet) override;
  bool PreviewEquip(const std::string& kModel, int32_t iItemNo, int32_t iMode) override;
  bool PreviewItemColor(const std::string& kModel, int32_t iKind, int32_t iItemNo) override;
  void EquipAllItems(const std::string& kModel) override;

  // The figure of a view, null when the view or its figure is missing.
  static QdActor* Copy(const std::string& kModel, bool bPet);

 private:
  static QdUIModel* Model(const std::string& kModel);
};
