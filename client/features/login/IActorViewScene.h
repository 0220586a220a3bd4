#pragma once
// What the character previews ask of the UI scene and the actors: render
// models by name, the figure copied into a model under "ActorName", its
// framing, turning and drawing, and the equipment and colours of the
// player's figure. The client's start-up installs QdActorViewScene.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

// How a model frames its figure: anchors, size offset and mode.
struct SActorViewFit {
  float fHorizontal = 0.5f;
  float fVertical = 0.9f;
  float fSizeOffset = 0.0f;
  int32_t iMode = 1;
};

// What the previews read of an actor.
struct SActorViewSource {
  bool bPet = false;
  int32_t iClassCode = 0;         // ability 4009 of its pilot
  float fPetScale = 0.0f;         // a pet's own UI scale
  float fPetSizeOffset = 0.0f;    // a pet's second UI value
};

class IActorViewScene {
 public:
  virtual ~IActorViewScene() = default;

  virtual bool CreateModel(const std::string& kModel, XUI::CXUI_Wnd* pkWnd, bool bFlag) = 0;
  virtual bool HasModel(const std::string& kModel) const = 0;
  virtual bool FindActor(const Kt::GUID& kActor, SActorViewSource& kOut) const = 0;
  // The figure of the model: a character copy, else a pet copy.
  virtual bool AddCopy(const std::string& kModel, const Kt::GUID& kSource, bool bPet) = 0;
  virtual bool HasCopy(const std::string& kModel, bool bPet) const = 0;
  virtual void RemoveCopy(const std::string& kModel, bool bPet) = 0;
  virtual void SetZoomLimits(const std::string& kModel, float fMinimum, float fMaximum) = 0;
  virtual void SetZoom(const std::string& kModel, float fZoom, int32_t iX, int32_t iY) = 0;
  // Fits the camera on the copy's node "Bip01" when bPetNode and it has
  // one, else on its scene root.
  virtual void Fit(const std::string& kModel, const SActorViewFit& kFit, bool bPetNode, float fFactor) = 0;
  virtual void Rotate(const std::string& kModel, bool bPet, float fAngle) = 0;
  virtual void Draw(const std::string& kModel, XUI::CXUI_Wnd* pkWnd) = 0;
  virtual void AddToDrawList(const std::string& kModel) = 0;
  virtual void PlayAction(const std::string& kModel, const std::string& kAction) = 0;
  virtual bool CopyEquipment(const std::string& kModel, const Kt::GUID& kSource) = 0;
  virtual bool CopyPetAppearance(const std::string& kModel, const Kt::GUID& kPet) = 0;
  // The local player's actor, and the pet in the pet slot of the player
  // whose pilot has the GUID (null GUID: the local player); null GUIDs when
  // there is none.
  virtual Kt::GUID PlayerActor() const = 0;
  virtual Kt::GUID PetOfPlayer(const Kt::GUID& kPlayerPilot) const = 0;
  // The pet copy takes the colour of the pet (ability 4100) and refreshes.
  virtual void SyncPetColour(const std::string& kModel, const Kt::GUID& kPet) = 0;
  // Equipment previews on the figure of a model.
  virtual bool PreviewEquip(const std::string& kModel, int32_t iItemNo, int32_t iMode) = 0;
  virtual bool PreviewItemColor(const std::string& kModel, int32_t iKind, int32_t iItemNo) = 0;
  virtual void EquipAllItems(const std::string& kModel) = 0;
};
