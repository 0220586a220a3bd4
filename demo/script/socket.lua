-- The socket system of the demo (xml/UI/SocketSystem.xml): numpad 8 opens
-- the socket window at the guide in its creation menu, beside its working
-- slots, and closes them again; the window's menu buttons turn it to the
-- card's removal, the failed socket's reset or the extraction. Make checks
-- the window and asks in the confirmation box; Try starts the spin, and the
-- window's tick sends the request when it is over. What the window names
-- and needs is told when it changes.

Demo_SocketNpc = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"
Demo_SocketCreateMenu = 1
Demo_SocketResetMenu = 3
Demo_SocketExtractMenu = 4
-- What each menu does, as the lines name it.
Demo_SocketWork = {"creation", "removal", "reset", "extraction"}

function Demo_SocketWorkName(socket)
  return Demo_SocketWork[socket:GetMenuType()] or "work"
end

function Demo01_Socket(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_SOCKET_SYSTEM") then
    Demo_CloseSocket()
  else
    local window = CallSocketSystemUI(GUID(Demo_SocketNpc), Demo_SocketCreateMenu)
    ItemSocketSystemWnd(window):Clear(false)
    ActivateUI("InvSocketWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    Demo_SocketShown = nil
    ODS("[Demo] the socket window opens\n", false, 0)
  end
  return true
end

function Demo_CloseSocket()
  if not IsVisible("SFRM_SOCKET_SYSTEM") then return end
  CloseUI("SFRM_MSG_SOCKETSYSTEM_REFINE")
  CloseUI("SFRM_SOCKET_SYSTEM")
  CloseUI("InvSocketWork")
  ODS("[Demo] the socket window closes\n", false, 0)
end

-- Called by the program when an item is put in: the menu may refuse it.
-- The extraction works on the last socket with a card until another is
-- ticked, and tells its value at once.
function CheckMenuSocketItem(icon)
  local socket = ItemSocketSystemWnd(icon:GetParent())
  local extracting = socket:GetMenuType() == Demo_SocketExtractMenu
  if extracting then socket:GetSelectOrderMenuCheck(socket:GetMenuTypeOrder()) end
  socket:CheckMenuSocketItem()
  if extracting and not socket:IsSocketItemEmpty() then socket:SetMateriaItemExtractionBtn(0, 0) end
end

-- The extraction's Add and Take off: one dust more or less.
function Demo_SocketExtraction(window, delta)
  local socket = ItemSocketSystemWnd(window)
  socket:SetMateriaItemExtractionBtn(delta, 1)
  Demo_SocketShown = nil
end

-- A menu button: the window is emptied and works in that menu.
function Demo_SocketMenu(window, menu)
  local socket = ItemSocketSystemWnd(window)
  if socket:InProgress() then return end
  socket:SetMenuType(menu)
  socket:SetSelectOrderMenu(0)
  socket:Clear(false)
  Demo_SocketShown = nil
  ODS("[Demo] the socket window turns to its " .. Demo_SocketWorkName(socket) .. "\n", false, 0)
end

-- A socket's mark: in the removal and the extraction the socket ticked is
-- the one worked on, when it holds a card; the extraction tells its value
-- anew.
function Demo_SocketSelect(window, index)
  local socket = ItemSocketSystemWnd(window)
  if socket:GetSelectOrderMenuCheck(index) and socket:GetMenuType() == Demo_SocketExtractMenu then
    socket:SetMateriaItemExtractionBtn(0, 0)
  end
  Demo_SocketShown = nil
end

-- A material line's button: the line's item is taken from the bags, or
-- given back; what the window then holds is told.
function Demo_SocketMaterial(button, line, unregister)
  local socket = ItemSocketSystemWnd(button)
  socket:SetMaterialItem(line, unregister, false)
  ODS("[Demo] the socket window holds insurance " .. tostring(socket:IsInsureItemPos()) .. ", probability " ..
      tostring(socket:IsProbabilityItemPos()) .. "\n", false, 0)
  Demo_SocketShown = nil
end

-- Called by the program after an item or a result: in the creation and the
-- reset the socket to be made or reset is the one chosen (the question
-- names it); the window is told again on its next tick.
function SocketSystemUIUpdate(icon, state)
  local socket = ItemSocketSystemWnd(icon:GetParent())
  local menu = socket:GetMenuType()
  if menu == Demo_SocketCreateMenu or menu == Demo_SocketResetMenu then
    socket:SetSelectOrderMenu(socket:GetMenuTypeOrder())
  end
  Demo_SocketShown = nil
end

function SetSocketIndexSelect(window, socket)
  ODS("[Demo] the socket window selects socket " .. socket .. "\n", false, 0)
end

-- Make: what is missing is said; else the confirmation asks.
function Demo_SocketMake(window)
  local socket = ItemSocketSystemWnd(window)
  local missing = socket:CheckOK()
  if missing ~= 0 then
    AddWarnDataTT(missing, false)
    ODS("[Demo] the socket " .. Demo_SocketWorkName(socket) .. " is refused: " .. GetTT(missing):GetStr() .. "\n",
        false, 0)
    return
  end
  socket:CallComfirmMessageBox(true)
  local asked = GetUIWnd("SFRM_MSG_SOCKETSYSTEM_REFINE")
  local question = ""
  if not asked:IsNil() then
    question = asked:GetControl("SFRM_COLOR"):GetControl("SFR_SDW"):GetStaticText():GetStr()
  end
  ODS("[Demo] the socket " .. Demo_SocketWorkName(socket) .. " asks: " .. question .. "\n", false, 0)
end

-- Try: the box closes and the spin starts.
function Demo_SocketTry()
  CloseUI("SFRM_MSG_SOCKETSYSTEM_REFINE")
  local window = GetUIWnd("SFRM_SOCKET_SYSTEM")
  if window:IsNil() then return end
  local socket = ItemSocketSystemWnd(window)
  socket:SendReqSocketSystem(false)
  ODS("[Demo] the socket " .. Demo_SocketWorkName(socket) .. " spins\n", false, 0)
end

Demo_SocketShown = nil

-- The tick sends the request at the spin's end; the item's name, the souls
-- held and needed and the price are told when they change.
function Demo_SocketTick(window)
  local socket = ItemSocketSystemWnd(window)
  local spinning = socket:InProgress()
  socket:OnTick(window)
  if spinning and not socket:InProgress() then
    ODS("[Demo] the socket " .. Demo_SocketWorkName(socket) .. " request leaves\n", false, 0)
  end
  local name = window:GetControl("FRM_DEST"):GetControl("SFRM_DEST_NAME"):GetStaticText():GetStr()
  local menu = socket:GetMenuType()
  local money, souls = socket:GetUpgradeCreateNeedMoney(), socket:GetSoulCreateCount()
  if menu == 2 then
    money, souls = socket:GetUpgradeRemoveNeedMoney(), socket:GetSoulRemoveCount()
  elseif menu == Demo_SocketResetMenu then
    money, souls = socket:GetUpgradeResetNeedMoney(), socket:GetSoulResetCount()
  end
  local shown = name .. " for " .. money .. " copper: souls " .. socket:GetHaveCount() .. "/" .. souls ..
      ", socket " .. socket:GetMenuTypeOrder()
  if menu == Demo_SocketExtractMenu then
    shown = name .. " for " .. socket:GetUpgradeExtractionNeedMoney() .. " copper: extraction " ..
        socket:GetExtractionCount() .. ", socket " .. socket:GetMenuTypeOrder()
  end
  if shown ~= Demo_SocketShown then
    Demo_SocketShown = shown
    ODS("[Demo] the socket window names " .. shown .. "\n", false, 0)
  end
end
