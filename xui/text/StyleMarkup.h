#pragma once
// The rich-text markup: "{" key=value/ ... "}" tags that set colour (C),
// style letters (O), font (T), a run index (EP) and free properties for the
// text that follows. "{{" stands for one literal "{".
#include <string>
#include <vector>

#include "xui/text/tagStyleProperty.h"
#include "xui/text/tagStyleRun.h"
#include "xui/text/tagTextStyle.h"

namespace XUI {

// Splits text into runs; properties of tags are appended to `lists`. Nothing
// is parsed without a base font.
std::vector<tagStyleRun> ParseStyleMarkup(const std::wstring& text, const tagTextStyle& base,
                                          std::vector<StylePropertyList>& lists);

// Text that reads back as itself: every "{" doubled.
std::wstring EscapeMarkup(const std::wstring& text);

}  // namespace XUI
