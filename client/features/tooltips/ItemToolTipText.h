#pragma once
// The whole text of the tooltip of an item that has no builder of its own:
// the body, cut later at "#CUTTOOLTIP#" into the part shown at once and
// the extended part, and additions to the title line.
#include <cstdint>
#include <string>

#include "base/util/IntKey.h"

class CItemDef;
class QdBase_Item;
struct ToolTipSource;

// Option bits: 0x1 hides the stack line, 0x2 the consumable sections.
// False, body untouched, without a definition, a local player or an
// inventory; the title may already hold additions then.
bool MakeItemToolTipText(const QdBase_Item& item, std::wstring& body, const ToolTipSource& source,
                         std::wstring& title, bool hideGrade, uint8_t setFlag, const IntKey& options);
// Expired, the days, hours and minutes left, or (type flag 32) a limit not
// yet running; empty for an item without a time limit.
std::wstring MakeItemTimeLimitText(const QdBase_Item& item, bool typeFlag32);
// The names of the maps the item is found on, two to a line after a
// heading, in the order of their name numbers; false, nothing appended,
// when no map has a name number.
bool MakeItemMapList(const CItemDef& def, std::wstring& text);
