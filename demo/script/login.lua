-- The scripts of the demo's log-in road: the log-in dialog, the realm and
-- channel steps and the character list. A person types the account and
-- the password (Tab or a click moves between the boxes, Enter logs in),
-- picks the realm, the channel and the character with the mouse and
-- presses Start. When the command line gave an account the dialog logs in
-- by itself, the channel window connects to the proposed (least loaded)
-- channel and the character list starts the selected character, so the
-- road walks the same windows with no input.

-- Set when the dialog logged in by itself; the channel step and the start
-- each use theirs once.
Demo_AutoLogin = false
Demo_AutoStart = false
-- The dialog logs in by itself at its first showing only: after a lost
-- connection the player logs in again by hand.
Demo_LoginDlgShown = false
-- The demo server's one realm.
Demo_Realm = 1

function Demo_OnCallLoginDlg(window)
  OnCallLoginDlg(window)
  if not Demo_LoginDlgShown then
    Demo_AutoLogin = OnCallOnLoginDlg(window) == true
    Demo_AutoStart = Demo_AutoLogin
  end
  Demo_LoginDlgShown = true
  ODS("[Demo] the log-in window opens\n", false, 0)
end

-- Tab moves the keyboard to the other box, its text kept.
function Demo_FocusControl(form, control)
  local edit = form:GetControl(control)
  if not edit:IsNil() then
    edit:SetEditFocus(true)
  end
end

-- Enter in the account box logs in as Enter in the password box does;
-- with no password typed yet it moves the keyboard there instead.
function Demo_AccountEnter(dialog)
  local password = dialog:GetControl("PW")
  if not password:IsNil() and password:GetEditText():Length() == 0 then
    Demo_FocusControl(dialog, "PW")
    return false
  end
  return Demo_TryLogin(dialog)
end

-- A new try answers the refusal still shown: its notice goes, or it would
-- stand over the realm window that the try brings.
function Demo_TryLogin(dialog)
  local id = dialog:GetControl("ID")
  local password = dialog:GetControl("PW")
  if id:IsNil() or password:IsNil() then
    return false
  end
  if IsVisible("CommonMsgBox") then
    CloseUI("CommonMsgBox")
    ODS("[Demo] CommonMsgBox closes\n", false, 0)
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

-- A lost connection: the client's flush turned the interface off, left the
-- map and (cleared true) forgot the log-in; every window of the map
-- closes, the interface comes back on and the log-in screen shows with an
-- empty password box, where the lost-connection box then tells why. While a channel move keeps the
-- log-in (cleared false) the client logs in again by itself and the map
-- opens its windows again.
function OnDisconnectFlush(cleared)
  if not cleared then
    return
  end
  Demo_AutoLogin = false
  Demo_AutoStart = false
  Demo_StageWorld = nil
  Demo_ChatReady = false
  CloseAllUI(false)
  ActivateUI("LoginBg", false, nil)
  local dialog = ActivateUI("LoginDlg", false, nil)
  -- The password typed for the lost log-in is not kept for the next one.
  if dialog ~= nil and not dialog:IsNil() then
    local password = dialog:GetControl("PW")
    if not password:IsNil() then password:SetEditText("") end
  end
  ODS("[Demo] the log-in window shows again\n", false, 0)
end

-- A realm item: marks it and hands its number to the select button.
-- The realm screen's title, realm list and channel list stand where a 1024
-- x 768 screen has them, moved down by half of what the screen has more:
-- one block in the middle of any screen, the channel list under the realm
-- list.
function Demo_KeepToScreenMiddle(window, y)
  local at = window:GetLocation()
  window:SetLocation(Point2(at:GetX(), y + math.floor((GetScreenSize():GetY() - 768) / 2)))
end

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
  -- What goes out is the selected channel: the button's becomes it.
  ChannelWnd(button):SelectItem(button, false)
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
-- their places and selects one; the loading picture gives way to the list,
-- whose cards name the characters.
Demo_StageWorld = nil
-- The list's cards, one a slot from the first.
local Demo_CharacterCards = 4
local Demo_CardLook = {normal = 1, selected = 2}

function Net_AddReadyCharacter(world, packet)
  Demo_StageWorld = world
  world:Recv_AddReadyCharacter(packet)
  world:SetSelectStage(true):OnCallCharList()
  for _, step in ipairs({"FRM_LOADING_IMG", "FRM_DEFAULT_REALM", "FRM_DEFAULT_CHANNEL", "FRM_SV_CH_SELECT_TITLE",
                         "FRM_TRADE_CHANNEL_TIP", "FRM_SERVER_BG"}) do
    CloseUI(step)
  end
  ActivateUI("FRM_CHAR_LIST", false, nil)
  ODS("[Demo] the character list shows\n", false, 0)
end

-- The card of a slot shows the name of the character standing there, in
-- the selected look for the selected one; the cards of empty slots hide.
function Demo_DrawCharacterCards()
  local list = GetUIWnd("FRM_CHAR_LIST")
  if list:IsNil() or Demo_StageWorld == nil or Demo_StageWorld:IsNil() then
    return
  end
  local stage = Demo_StageWorld:SetSelectStage(true)
  local selected = stage:GetSelectedActor()
  for slot = 1, Demo_CharacterCards do
    local card = list:GetControl("FRM_CHAR_CARD" .. slot)
    local guid = stage:GetSpawnActor(slot)
    local pilot = guid:IsNil() and nil or PilotMan():FindPilot(guid)
    if not card:IsNil() then
      card:Visible(pilot ~= nil and not pilot:IsNil())
      if pilot ~= nil and not pilot:IsNil() then
        card:SetStaticTextW(pilot:GetName())
        card:SetUVIndex(guid:IsEqual(selected) and Demo_CardLook.selected or Demo_CardLook.normal)
      end
    end
  end
end

-- Each tick draws the cards (the characters' pilots come with their units);
-- an automatic log-in starts the selected character once, as its Start
-- button would.
function Demo_CharListTick(list)
  Demo_DrawCharacterCards()
  if Demo_AutoStart then
    Demo_AutoStart = false
    Demo_StartGame()
  end
end

-- A click on a card selects the character of its slot.
function Demo_SelectCharacter(slot)
  if Demo_StageWorld == nil or Demo_StageWorld:IsNil() then
    return
  end
  Demo_StageWorld:SetSelectStage(true):OnCardClick(slot - 1)
  ODS("[Demo] the character of slot " .. slot .. " is selected\n", false, 0)
end

-- The stage asks these when a character is selected and placed.
function OnSelectUI()
  Demo_DrawCharacterCards()
end

function DrawSpawnCharacter(slot)
end

-- The start button: enters the game with the selected character; the
-- loading picture shows until the map is there. While a deletion is asked
-- the list's Enter starts nothing.
function Demo_StartGame()
  if Demo_StageWorld == nil or Demo_StageWorld:IsNil() or IsVisible("BarrierForDeleteConfirm") then
    return
  end
  if SendSelectCharacter(Demo_StageWorld:SetSelectStage(true):GetSelectedActor()) then
    CloseUI("FRM_CHAR_LIST")
    ActivateUI("FRM_LOADING_IMG", false, nil)
    ODS("[Demo] the selected character starts\n", false, 0)
  end
end

-- Deleting the selected character: the list's Delete opens the
-- confirmation over the dimmed screen, its box with the keyboard; the
-- confirmation's Delete (or Enter in its box) can be pressed once a text is
-- typed, and asks once more when the text is the confirmation word, whose
-- Yes sends the request and closes the windows. A wrong word closes the
-- confirmation with a notice; its OK, and Cancel, take the backdrop away,
-- No goes back to the confirmation. The server's answer takes the card away
-- and selects the first slot.
function Demo_SelectStage()
  if Demo_StageWorld == nil or Demo_StageWorld:IsNil() then
    return nil
  end
  return Demo_StageWorld:SetSelectStage(true)
end

function Demo_AskDeletion()
  local stage = Demo_SelectStage()
  if stage == nil or stage:GetSelectedActor():IsNil() then
    return
  end
  stage:CallDeleteCharacterUI()
end

function Demo_StageWindowOpens(id)
  ODS("[Demo] " .. id .. " opens\n", false, 0)
end

function Demo_DeleteConfirmOpens(confirm)
  Demo_StageWindowOpens("DeleteConfirm")
  Demo_FocusControl(confirm, "EDITBOX_CERTIFICATE_STRING")
end

function Demo_DeleteConfirmTick(confirm)
  local stage = Demo_SelectStage()
  local button = confirm:GetControl("BTN_DO_DELETE")
  if stage ~= nil and not button:IsNil() then
    button:SetEnable(stage:GetIsActiveDeleteConfirmEditBox())
  end
end

function Demo_ConfirmDeletion(button)
  local stage = Demo_SelectStage()
  if stage ~= nil and not button:IsNil() and button:GetEnable() then
    stage:CallDeleteCharacterIfAble(button)
  end
end

function Demo_DeleteCharacter(button)
  local stage = Demo_SelectStage()
  if stage == nil then
    return
  end
  stage:DeleteCharacterIfAble(button)
  ODS("[Demo] the deletion's Yes is pressed\n", false, 0)
  Demo_CloseDeletion()
end

function Demo_CloseDeletion()
  for _, id in ipairs({"AskOneMoreDeleteConfirm", "WrongInputDeleteConfirm", "DeleteConfirm",
                       "BarrierForDeleteConfirm"}) do
    CloseUI(id)
  end
end

-- The characters waiting after the realm combine: the list's Waiting shows
-- their cards (the stage fills them, or takes the list away when nobody
-- waits). New name or Combine opens the combine request over the dimmed
-- screen, its name box with the keyboard; Check, or Enter in the box, asks
-- the server whether the name is free, and the answer lets OK be pressed
-- (or, for a taken name, Check again). OK sends the request and takes the
-- request away; Cancel takes it away. Delete on a card deletes that
-- character as the list's Delete does.
function Demo_ShowWaitingList()
  local stage = Demo_SelectStage()
  if stage == nil or IsVisible("BarrierForDeleteConfirm") then
    return
  end
  stage:OnCallDeleteWait()
end

function Demo_AskCombine(button)
  local stage = Demo_SelectStage()
  if stage ~= nil then
    stage:OnClickCombineCharacter(button)
  end
end

function Demo_AskWaitingDeletion(button)
  local stage = Demo_SelectStage()
  if stage ~= nil then
    stage:OnClickDeleteCharacter(button)
  end
end

-- OK waits for a checked name; the stage enables it at once for a
-- character that joins as it is.
function Demo_CombineRequestOpens(request)
  Demo_StageWindowOpens("SFRM_COMBINE_REQUEST")
  request:GetControl("BTN_OK"):SetEnable(false)
  Demo_FocusControl(request, "EDT_NAME")
end

function Demo_CheckCombineName(edit)
  local stage = Demo_SelectStage()
  local check = edit:GetParent():GetControl("BTN_RENAME_OK")
  if stage ~= nil and not check:IsNil() and check:GetEnable() and check:IsVisible() then
    stage:OnInputCombineChangeName(edit)
    ODS("[Demo] the combine request's name is checked\n", false, 0)
  end
end

function Demo_CombineOK(button)
  local stage = Demo_SelectStage()
  if stage == nil or not button:GetEnable() then
    return
  end
  stage:OnClickCombineOK(button)
  ODS("[Demo] the combine request's OK is pressed\n", false, 0)
  CloseUI("BarrierForDeleteConfirm")
end

function Demo_CloseCombineRequest()
  CloseUI("SFRM_COMBINE_REQUEST")
  CloseUI("BarrierForDeleteConfirm")
end

-- The stage asks it after a deletion; the demo's list has no locked slots.
function SetLockedExtendSlot(enabled)
end

-- A box called while a line or a box was typed into takes the keys from
-- that edit; as it closes the edit has them again, its text kept, unless
-- another edit has them by then or the edit is no longer shown. The edits
-- tell when they take the keys (their ON_FOCUS): the last one is kept by
-- its place, its window's ID and the IDs down to it, and found again there
-- each time, so that a window closed and freed meanwhile is never reached.
Demo_KeysTakenAt = nil
Demo_BoxTookKeysFrom = {}

function Demo_EditTakesKeys(edit)
  local top = edit:FindTopParent():GetID():GetStr()
  local place = {}
  local window = edit
  -- A window's parents are few: the walk stops at the top window.
  for _ = 1, 16 do
    local id = window:GetID():GetStr()
    table.insert(place, 1, id)
    if id == top then
      Demo_KeysTakenAt = place
      return
    end
    window = window:GetParent()
  end
end

-- The edit at the place, while its window is open; nil otherwise.
function Demo_EditAt(place)
  if place == nil or not IsUIWnd(place[1]) then return nil end
  local window = GetUIWnd(place[1])
  for i = 2, #place do
    window = window:GetControl(place[i])
    if window:IsNil() then return nil end
  end
  return window
end

function Demo_BoxOpens(box)
  local edit = Demo_EditAt(Demo_KeysTakenAt)
  if edit ~= nil and edit:IsFocus() then Demo_BoxTookKeysFrom[box:GetID():GetStr()] = Demo_KeysTakenAt end
end

function Demo_BoxCloses(box)
  local id = box:GetID():GetStr()
  local place = Demo_BoxTookKeysFrom[id]
  Demo_BoxTookKeysFrom[id] = nil
  if place == nil then return end
  -- The last edit to take the keys still has them: they are not the box's.
  local last = Demo_EditAt(Demo_KeysTakenAt)
  if last ~= nil and last:IsFocus() then return end
  local edit = Demo_EditAt(place)
  if edit == nil or not edit:IsVisible() or not IsVisible(place[1]) then return end
  edit:SetEditFocus(true)
end

-- The message box of the road's refusals and of the notices. Its OK, or
-- Enter, closes it; on the log-in screen the keyboard goes back to the
-- dialog: to the account box while it is empty, else to the password box,
-- emptied for the next try. A notice holds no window behind it (whatever
-- its caller asks): a click on an edit there still types into it.
function CommonMsgBox(text, modal, kind)
  local box = ActivateUI("CommonMsgBox", false, nil)
  if box ~= nil and not box:IsNil() then
    box:GetControl("FRM_MESSAGE"):SetStaticText(text)
    ODS("[Demo] CommonMsgBox shows: " .. text .. "\n", false, 0)
  end
end

function Demo_CloseMsgBox(box)
  box:Close()
  ODS("[Demo] CommonMsgBox closes\n", false, 0)
  -- On the map there is no log-in window to look for.
  if not IsVisible("LoginDlg") then
    return
  end
  local dialog = GetUIWnd("LoginDlg")
  local id = dialog:GetControl("ID")
  if id:IsNil() or id:GetEditText():Length() == 0 then
    Demo_FocusControl(dialog, "ID")
  else
    dialog:GetControl("PW"):SetEditFocus(false)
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
