/*
 * Stands in for the actor preview scene and keeps no state, so calls in any order leave no trace
 * and no query reflects an earlier change. CreateModel fails and HasModel goes on answering false,
 * which shows the caller a scene where no view was ever made. A case that needs a view has to
 * override both, so that their answers agree.
 */
#pragma once
// A preview scene for tests: every operation does nothing and answers
// false or the null GUID; a test overrides what its case needs.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/login/IActorViewScene.h"

class QuietViewScene : public IActorViewScene {
 public:
  bool CreateModel(const std::string&, XUI::CXUI_Wnd*, bool) override { return false; }
  bool HasModel(const std::string&) const override { return false; }
  // Leaves the caller's source struct as it was passed in; only the false tells that there is
  // nothing in it.
  bool FindActor(const Kt::GUID&, SActorViewSource&) const override { return false; }
  bool AddCopy(const std::string&, const Kt::GUID&, bool) override { return false; }
  bool HasCopy(const std::string&, bool) const override { return false; }
  void RemoveCopy(const std::string&, bool) override {}
  void SetZoomLimits(const std::string&, float, float) override {}
  void SetZoom(const std::string&, float, int32_t, int32_t) override {}
  void Fit(const std::string&, const SActorViewFit&, bool, float) override {}
  void Rotate(const std::string&, bool, float) override {}
  void Draw(const std::string&, XUI::CXUI_Wnd*) override {}
  void AddToDrawList(const std::string&) override {}
  void PlayAction(const std::string&, const std::string&) override {}
  bool CopyEquipment(const std::string&, const Kt::GUID&) override { return false; }
  bool CopyPetAppearance(const std::string&, const Kt::GUID&) override { return false; }
  // A default GUID is the null one, so callers see neither a player's actor nor, below, a pet.
  Kt::GUID PlayerActor() const override { return Kt::GUID(); }
  Kt::GUID PetOfPlayer(const Kt::GUID&) const override { return Kt::GUID(); }
  void SyncPetColour(const std::string&, const Kt::GUID&) override {}
  bool PreviewEquip(const std::string&, int32_t, int32_t) override { return false; }
  bool PreviewItemColor(const std::string&, int32_t, int32_t) override { return false; }
  void EquipAllItems(const std::string&) override {}
};
