/*
 * Lists the hooks of TableDataSeams by name and registers that list for the singleton under the
 * struct's name, so a hook added to the struct has to be named here too.
 */
#include "rules/tables/TableDataSeams.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

std::vector<std::string> TableDataSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(TableDataSeams, updateDefinitions, collectDataCheckMessages, rebuildJumpingEvents,
                            installResourceVariants, prepareXmlDocument, itemNameNo, effectNameNo, engineLog,
                            engineSeconds);
}

NEUTRAL_TABLE(TableDataSeams, "TableDataSeams",
              [] { return Kt::TSingleton<TableDataSeams>::Instance().NeutralEntries(); });
