#include "client/world/home/QdHouse.h"

NiImplementTypeRecord(QdHouse, QdIWorldObject);
