#pragma once
// The "#" codes players type into chat lines and their markup: a letter
// colours the rest of the code, a number shows that number's character of
// the font switch table in the given font. One table serves the sending and
// the receiving road; and the item links a line carries.
#include <cstdint>
#include <string>
#include <vector>

#include "xui/text/tagStyleProperty.h"

std::wstring ConvertEmoticonCommandToHex(const std::wstring& kText, const std::wstring& kFontName);
bool CodeToMarkup(const std::wstring& kCode, std::wstring& kOut, const std::wstring& kFontName);
// A line whose words the filter finds only once its "#" codes are out: the
// masked line with its codes back in place; any other line as it is.
std::wstring FilterColorCodedWords(const std::wstring& kText);
class SItemLinkList;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Style_String;
}

// Whether a link of the list is an item link ("IT").
bool HasItemLink(const SItemLinkList& kLinks);
// "{C=%#x/}" of the colour.
void ColorTag(std::wstring& kOut, uint32_t uiColor);
// The styled text's property lists are its links: a group each.
SItemLinkList StyleItemLinks(const XUI::CXUI_Style_String& kText);
// The other way: each link group one property list of a styled text.
std::vector<XUI::StylePropertyList> ItemLinkPropertyLists(const SItemLinkList& kLinks);
// The link list as chat packets carry it.
void PushItemLinks(Kt::Stream& kPacket, const SItemLinkList& kLinks);
