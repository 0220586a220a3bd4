#include "rules/tables/TableDataSeams.h"

#include "base/util/NeutralEntries.h"

std::vector<std::string> TableDataSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(TableDataSeams, updateDefinitions, collectDataCheckMessages, rebuildSubPlayerIndex,
                            installResourceVariants, prepareXmlDocument, itemNameNo, effectNameNo, engineLog,
                            engineSeconds);
}
