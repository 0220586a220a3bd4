#pragma once
// Joins the event schedule tooltip to the program: its script function.
void InstallEventSchedule();
