#pragma once
// Joins the item processing windows to the answers of the common message
// boxes: the seal run's question and the upgrade confirmations.
void InstallItemBoxAnswers();
