#pragma once
// The tooltip texts of job-skill items: materials, recipe books and tools.
// Each appends nothing for an item without a definition or without its
// row in the job-skill tables.
#include <string>

#include "base/text/vstring.h"
#include "base/util/IntKey.h"

class QdBase_Item;
struct ToolTipSource;

// The interface text with every placeholder replaced by the value.
std::wstring TextWithValue(int32_t textNo, const wchar_t* placeholder, const Kt::vstring& value);
void MakeJobSkillMaterialToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                     const ToolTipSource& source, const IntKey& options);
// The title is left as it is.
void MakeJobSkillBookToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                 const ToolTipSource& source, const IntKey& options);
void MakeJobSkillToolToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                 const ToolTipSource& source);
