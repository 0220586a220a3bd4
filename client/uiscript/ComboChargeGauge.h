#pragma once
// The local player's combo charge gauge ("FRM_COMBO_CHARGE_GAUGE"): opened
// and started over by a skill's entry, given its time by the skill's
// events and closed when the skill ends.
void ShowComboChargeGauge();
// Starts the bar over with the value's whole part as its length.
void SetComboChargeGaugeTime(float fValue);
void CloseComboChargeGauge();
