#pragma once
// The two ways an item tooltip opens: for an item held somewhere, and for
// an item number alone. Neither opens while the cursor carries an icon.
// Cards, image items and skill-extension cards open forms of their own;
// job-skill tools, materials and recipe books, premium-service items and
// companions get texts of their own; every other item the general item
// text.
#include <cstdint>

#include "base/util/IntKey.h"
#include "base/util/POINT2.h"

class QdBase_Item;
struct ToolTipSource;

// A null form id lets the text tooltip choose its form; the prefix goes in
// front of the text.
void CallItemToolTip(const QdBase_Item* item, const POINT2& position, const ToolTipSource& source,
                     const char* formId, const wchar_t* prefix, uint8_t setFlag, const IntKey& options,
                     uint8_t compare);
// The item's text opened in a text tooltip whatever the cursor carries;
// false, nothing opened, when the item makes no text.
bool OpenItemTextToolTip(const QdBase_Item& item, const POINT2& position, const ToolTipSource& source,
                         const char* formId, const wchar_t* prefix, uint8_t setFlag, const IntKey& options);
// timeUnit below 0 or a period of 0: no time limit.
void CallItemToolTipByNo(int32_t itemNo, const POINT2& position, bool createFlag, bool hideGrade, uint8_t setFlag,
                         int32_t timeUnit, int32_t timePeriod);
