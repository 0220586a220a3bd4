-- The scripts of the demo's log-in road: the log-in dialog, the realm and
-- channel steps and the character list. When the command line gave an
-- account the dialog logs in by itself, the channel step connects to the
-- proposed (least loaded) channel and the selected character starts, so the
-- road reaches the world with no input.

-- Set when the dialog logged in by itself; the channel step and the start
-- each use theirs once.
Demo_AutoLogin = false
Demo_AutoStart = false
-- The demo server's one realm.
Demo_Realm = 1

function Demo_OnCallLoginDlg(window)
  OnCallLoginDlg(window)
  Demo_AutoLogin = OnCallOnLoginDlg(window) == true
  Demo_AutoStart = Demo_AutoLogin
end

function Demo_FocusControl(form, control)
  SetEditFocus("LoginDlg", control)
end

function Demo_TryLogin(dialog)
  local id = dialog:GetControl("ID")
  local password = dialog:GetControl("PW")
  if id:IsNil() or password:IsNil() then
    return false
  end
  return TryLogin(id:GetEditText(), password:GetEditText(), false, false)
end

function Demo_BackToLogin()
  DisconnectLoginServer()
  CloseUI("FRM_DEFAULT_REALM")
  CloseUI("FRM_DEFAULT_CHANNEL")
  CloseUI("FRM_SV_CH_SELECT_TITLE")
  CloseUI("FRM_TRADE_CHANNEL_TIP")
  CloseUI("FRM_SERVER_BG")
  ActivateUI("LoginBg", false, nil)
  ActivateUI("LoginDlg", false, nil)
end

-- A realm item: marks it and hands its number to the select button.
function Demo_SelectRealm(item)
  local realms = item:GetParent()
  UIItemDeSelect(realms, "FRM_SERVER_ITEM", 6)
  ChannelWnd(item):SelectItem(realms:GetControl("BTN_SELECT"), true)
end

-- A channel item: marks it and hands its number to the connect button.
function Demo_SelectChannel(item)
  local channels = item:GetParent()
  UIItemDeSelect2(channels, "FRM_CHANNEL_ITEM", 10)
  ChannelWnd(item):SelectItem(channels:GetControl("BTN_CONNECT"), false)
end

-- A move from the map to another channel of the realm the player is on:
-- the button carries the realm's number, then the channel's, as the
-- channel window's items do. The client logs in again by itself and, its
-- character kept, comes back onto the map.
function Demo_MoveChannel(button, channel)
  button:SetCustomDataAsShort(Demo_Realm)
  ChannelWnd(button):SelectItem(button, true)
  button:SetCustomDataAsShort(channel)
  ODS("[Demo] the player moves to channel " .. channel .. "\n", false, 0)
  ChannelWnd(button):SendChannel()
end

-- Back from the map to the character selection: the client leaves the
-- switch server for the channel it is on, logs in again by itself and, no
-- character kept, shows the character list with its Start button.
function Demo_ViewSelectCharacter()
  ODS("[Demo] the player goes back to the character selection\n", false, 0)
  ViewSelectCharacter()
end

-- The channel window: the turn card ends after a second; an automatic
-- log-in then connects to the proposed channel once.
function Demo_ChannelTick(window)
  if GetTurnStartTime() > 0 then
    CloseServerTuringCard()
  end
  if Demo_AutoLogin then
    Demo_AutoLogin = false
    ChannelWnd(window:GetControl("BTN_CONNECT")):SendChannel()
  end
end

-- The character list: the stage's world stands the account's characters on
-- their places and selects one.
Demo_StageWorld = nil

function Net_AddReadyCharacter(world, packet)
  Demo_StageWorld = world
  world:Recv_AddReadyCharacter(packet)
  world:SetSelectStage(true):OnCallCharList()
  if Demo_AutoStart then
    Demo_AutoStart = false
    Demo_StartGame()
    return
  end
  -- The list with its Start button stands in place of the loading picture
  -- of the switch log-in.
  CloseUI("FRM_LOADING_IMG")
  ActivateUI("FRM_CHAR_LIST", false, nil)
  ODS("[Demo] the character list shows\n", false, 0)
end

-- The stage asks these when a character is selected and placed.
function OnSelectUI()
end

function DrawSpawnCharacter(slot)
end

-- The start button: enters the game with the selected character.
function Demo_StartGame()
  if Demo_StageWorld == nil or Demo_StageWorld:IsNil() then
    return
  end
  SendSelectCharacter(Demo_StageWorld:SetSelectStage(true):GetSelectedActor())
end

-- The message box of the road's refusals.
function CommonMsgBox(text, modal, kind)
  local box = ActivateUI("CommonMsgBox", true, nil)
  if box ~= nil and not box:IsNil() then
    box:GetControl("FRM_MESSAGE"):SetStaticText(text)
  end
end

function QuitMsgBox_ZV(text, modal)
  CommonMsgBox(text, modal, 0)
end

function CallLockMsg(text, modal)
  CommonMsgBox(text, modal, 0)
end

function NoticeRestExp(kind)
end

function UI_ChannelChanging(text, channel)
end

-- The realm window's layout hooks: up to six realms, one row.
function IsNeedManyRealmUI(count)
  return false
end

function CheckRealmDisplayLimit(count)
  return 6
end

function OnBuild_Realm(item, count)
end

function UseContentsConfig()
  return true
end

function ChangeRealmImgInChannelUI(card, realm)
end
