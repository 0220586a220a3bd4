#pragma once
// The flash the pet upgrade window shows over its pet once the server has
// raised it: the effect model of the window's "FRM_EFFECT_MODEL", a UI
// model view that the form's layout script sets up.
class PetUpgradeEffect {
 public:
  static constexpr const char* kView = "PET_UPGRADE_EFFECT";
  static constexpr const char* kModel = "Upgrade";

  // Shows the model and plays its animation from the start; nothing while
  // the view is not set up.
  static void Start();
};
