/*
 * Creates the one settings object on the first call to Get.
 */
#include "engine/scene/NiMaterialSystemSettings.h"

NiMaterialSystemSettings& NiMaterialSystemSettings::Get() {
  static NiMaterialSystemSettings s_kSettings;
  return s_kSettings;
}
