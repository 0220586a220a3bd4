#pragma once
// The tooltip text of a companion item: the companion's name, level and
// grade, its skills with their time left, its growth towards the next
// level, its options and its time limit.
#include <string>

class QdBase_Item;

// Appends to body and title; nothing without a definition.
void MakePetItemToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title);
