#pragma once
// The event list window: the groups of events listed by category and
// content kind, each line marked open, enterable or refused.
class lwUIWnd;

// A null category or a window without LST_SEARCH_EVENT_LIST lists nothing;
// a null filter lists every kind.
void SetEventList(lwUIWnd kWnd, const char* pcCategory, const char* pcFilter);
