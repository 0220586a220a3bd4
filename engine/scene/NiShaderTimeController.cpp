/*
 * Registers the controller's type record and opens its key range to the finite float limits.
 */
#include "engine/scene/NiShaderTimeController.h"

NiImplementTypeRecord(NiShaderTimeController, NiTimeController);

NiShaderTimeController::NiShaderTimeController() {
  m_fLoKeyTime = -3.4028235e38f;
  m_fHiKeyTime = 3.4028235e38f;
}
