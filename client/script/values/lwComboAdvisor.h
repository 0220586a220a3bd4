#pragma once
// The script value of the combo advisor: no state, every value stands for
// the one advisor.
class lwComboAdvisor {};
