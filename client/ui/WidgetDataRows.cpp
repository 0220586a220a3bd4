#include "client/ui/WidgetDataRows.h"

#include "client/app/QdXmlObjectFactory.h"
#include "client/ui/QdBalloonImageMng.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/ui/QdResourceIcon.h"
#include "client/ui/QdStitchImageMng.h"
#include "client/ui/QdTextDialogMng.h"
#include "client/ui/QdTextTable.h"

void InstallWidgetDataRows(QdXmlObjectFactory& kFactory) {
  // The first "TEXT_TABLE" document makes the program's table; it belongs
  // to the application, which deletes it at shut-down.
  kFactory.Register("TEXT_TABLE", [] {
    if (!g_pkTT) g_pkTT = new QdTextTable;
    return static_cast<QdIXmlObject*>(InterfaceTextTable());
  }, true);
  for (const char* pcElement : {"MAP_TEXT_TABLE", "QUEST_TEXT_TABLE"})
    kFactory.Register(pcElement, [] { return static_cast<QdIXmlObject*>(TextTableToFill()); }, true);
  kFactory.Register("TEXT_DIALOG", [] { return static_cast<QdIXmlObject*>(&QdTextDialogMng::Instance()); }, true);
  kFactory.Register("STITCH_IMAGE", [] { return static_cast<QdIXmlObject*>(&QdStitchImageMng::Instance()); }, true);
  kFactory.Register("LINE_COMMAND", [] { return static_cast<QdIXmlObject*>(&QdEmotiMgr::Instance()); }, true);
  kFactory.Register("RESOURCE_ICON", [] { return static_cast<QdIXmlObject*>(&QdResourceIcon::Instance()); }, true);
  kFactory.Register("BALLOON_FORM",
                    [] { return static_cast<QdIXmlObject*>(&BalloonUtil::QdBalloonImageMng::Instance()); }, true);
}
