#include "client/world/BuildingSeams.h"

BuildingSeams& BuildingSeams::Get() {
  static BuildingSeams seams;
  return seams;
}
