#pragma once
// The common base of the quest windows made from layouts: a plain form.
#include "xui/widgets/CXUI_Form.h"

class QdQuestUI : public XUI::CXUI_Form {};
