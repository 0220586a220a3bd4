#pragma once
// The option store's entries the login road keeps: the remembered account
// ID (value 0 or 1, the ID as text) and the remembered realm (value 1, its
// number as text), written to the options file in group SAVE_INFO.
constexpr char kLoginSaveGroup[] = "SAVE_INFO";
constexpr char kSavedAccountID[] = "ID_AUTO_SAVE";
constexpr char kSavedServer[] = "CONNECT_SERVER_SAVE";
