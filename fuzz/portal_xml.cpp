// Portal access (XML): a trigger element read against a map table of
// grounds 1 to 20, then a fresh player asked to pass, with its report, the
// move target and the quest redirections. The rule logs are dropped.
#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "fuzz/FuzzTarget.h"
#include "rules/player/QdPlayer.h"
#include "rules/world/QdPortalAccess.h"

namespace {

QdPortalAccess::CONT_MAP PortalGrounds() {
  QdPortalAccess::CONT_MAP kMaps;
  for (int32_t iGround = 1; iGround <= 20; ++iGround) {
    tagTblDefMap kRow;
    kRow.mapNo = iGround;
    kRow.f2[1] = iGround % 2 == 0 ? 0x10000 : 0;
    kMaps[tagTBL_KEY<int>(iGround)] = kRow;
  }
  return kMaps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QdPortalAccess::CONT_MAP kMaps = PortalGrounds();
  static const QdPortalAccess::CONT_QUEST kQuests;
  TiXmlDocument kDocument;
  if (!Kt::ParseXmlText(std::string(reinterpret_cast<const char*>(data), size), kDocument)) return 0;
  const TiXmlElement* pkRoot = kDocument.RootElement();
  QdPortalAccess kAccess;
  if (pkRoot == nullptr || !kAccess.Build(*pkRoot, kMaps, kQuests)) return 0;
  QdPlayer kPlayer;
  CONT_ITEM_MODIFY_ORDER kOrders;
  kAccess.IsAccess(&kPlayer, true, &kOrders);
  kAccess.IsAccess(&kPlayer, false, nullptr);
  SPortalAccessReport kReport;
  kAccess.GetAccessReport(&kPlayer, false, kReport);
  kAccess.ApplyQuestTarget(&kPlayer);
  SPortalMoveTarget kTarget;
  kAccess.WriteMoveTarget(kTarget);
  return 0;
}
