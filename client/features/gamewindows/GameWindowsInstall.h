#pragma once
// Joins the network's script functions and the disconnect clean-up to the
// program: the frame runs the clean-up when the connection is lost (or a
// script asks for it) and the log-in a channel change put off.
void InstallGameWindows();
