#pragma once
// What the overlays over actors ask of the running client: the pilot
// registry and the local player, and the personal-shop balloon's message
// box and its question whether to visit the owner's shop.
#include "client/ui/QdOverlayServices.h"

class QdClientOverlayServices : public QdOverlayServices {
 public:
  IActor* FindActor(const Kt::GUID& kGuid) override;
  CUnit* PlayerUnit() override;
  IActor* PlayerActor() override;
  bool PlayerRunsShop() override;
  void ShowMessageBox(int32_t iTextNo) override;
  // The yes/no box of kind 65, its owner the shop's; its yes answer asks
  // to enter the owner's shop.
  void AskVisitShop(const std::wstring& kQuestion, const Kt::GUID& kOwner) override;
  // The warning flag of the actor of the GUID's pilot.
  bool CanShowBossWarning(const Kt::GUID& kGuid) override;
};
