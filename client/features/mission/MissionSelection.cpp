/*
 * Hands out one selection, built when Get is first called.
 */
#include "client/features/mission/MissionSelection.h"

MissionSelection& MissionSelection::Get() {
  static MissionSelection kSelection;
  return kSelection;
}
