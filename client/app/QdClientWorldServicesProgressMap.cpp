/*
 * Connects the world to the progress map: a callback shows the map from a header, and direct calls
 * reset it and add its points and ways. The map itself holds the state.
 */
#include "client/app/QdClientWorldServices.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/world/WorldSeams.h"

void QdClientWorldServices::InstallProgressMapSeam() {
  WorldSeams::Get().showProgressMap = [](const SProgressMapHeader& kHeader) {
    tagProgressMapDesc kDesc;
    kDesc.iW = kHeader.iW;
    kDesc.iH = kHeader.iH;
    kDesc.byShowNpcList = kHeader.bShowNpcList ? 1 : 0;
    // The header's title serves as the image path, so it has to name an image and not a text for
    // display.
    kDesc.kImagePath = kHeader.kTitle;
    QdProgressMap::Get().ShowMap(kDesc);
  };
}

void QdClientWorldServices::ResetProgressMap() { QdProgressMap::Get().Reset(); }

bool QdClientWorldServices::AddProgressPoint(int32_t iNo, int32_t iX, int32_t iY, int32_t iDirection, uint8_t byType) {
  tagProgressNode kNode;
  kNode.iX = iX;
  kNode.iY = iY;
  kNode.iDirection = iDirection;
  // The description's kind: 0 (no kind bit) for a type word it does not know.
  kNode.byFlags = byType;
  // The number is passed beside the node and not in it; ways refer to points by such numbers.
  return QdProgressMap::Get().AddNode(iNo, kNode);
}

bool QdClientWorldServices::AddProgressWay(int32_t iFrom, int32_t iTo, uint8_t byType) {
  return QdProgressMap::Get().AddWay(tagProgressWay{iFrom, iTo, byType});
}
