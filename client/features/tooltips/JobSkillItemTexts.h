#pragma once
// The tooltip texts of job-skill items: materials, recipe books and tools.
// Each appends nothing for an item without a definition or without its
// row in the job-skill tables.
#include <string>

#include "base/util/IntKey.h"

class QdBase_Item;
struct ToolTipSource;

void MakeJobSkillMaterialToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                     const ToolTipSource& source, const IntKey& options);
// The title is left as it is.
void MakeJobSkillBookToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                 const ToolTipSource& source, const IntKey& options);
void MakeJobSkillToolToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                 const ToolTipSource& source);
