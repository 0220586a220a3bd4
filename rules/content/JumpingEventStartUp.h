#pragma once
// Joins the jumping-character events to start-up: each load of the table
// dump rebuilds them from its event and class tables. Call once before the
// tables load.
void InstallJumpingCharEvents();
