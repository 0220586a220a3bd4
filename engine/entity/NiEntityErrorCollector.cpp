/*
 * Appends each report at the end, so index 0 is the oldest since the last ClearErrors.
 */
#include "engine/entity/NiEntityErrorCollector.h"

void NiEntityErrorCollector::ReportError(const NiFixedString& message, const NiFixedString& description,
                                         const NiFixedString& entityName, const NiFixedString& propertyName) {
  m_records.push_back({message, description, entityName, propertyName});
}
