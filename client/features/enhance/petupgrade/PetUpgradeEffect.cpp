/*
 * Makes the effect model visible, starts its animation and turns on the view's updates; a missing
 * view is ignored.
 */
#include "client/features/enhance/petupgrade/PetUpgradeEffect.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"

void PetUpgradeEffect::Start() {
  UIModelView* pkView = UIScriptServices().FindUIModel(kView);
  if (pkView == nullptr) return;
  pkView->SetModelVisible(kModel, true);
  pkView->StartNIFAnimation(kModel);
  pkView->SetEnableUpdate(true);
}
