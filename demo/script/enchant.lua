-- The enchant shift of the demo (xml/UI/EnchantShift.xml): E opens the
-- window with the working slots of its blades and scroll, the window's
-- step machine and run are the client's own; the demo's log is told what
-- the window and the questions say.

-- E opens the window (the bag beside it), the working slots and the cursor
-- that carries their icons, and closes them again.
function Demo01_EnchantShift(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_ENCHANT_SHIFT") then
    CloseUI("SFRM_ENCHANT_SHIFT")
    CloseUI("InvShiftWork")
    CloseEnchantShift()
    ODS("[Demo] the enchant shift window closes\n", false, 0)
  else
    CallEnchantShift()
    ActivateUI("InvShiftWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the enchant shift window opens\n", false, 0)
  end
  return true
end

-- The bag beside a processing window shows the view group it works on.
function PreChangeInvViewGroupTop(group)
  ChangeInvViewGroup(group)
end

local Demo_ShiftShown = {}

-- Tells the log when the window's step line or its button's caption
-- changes, and when a result slot's rate-up item is registered or taken
-- back (its deregister button shown or hidden).
function Demo_ShiftTick(window)
  for _, id in ipairs({"SFRM_STEP_TEXT", "BTN_SHIFT"}) do
    local text = window:GetControl(id):GetStaticText():GetStr()
    if text ~= Demo_ShiftShown[id] then
      Demo_ShiftShown[id] = text
      ODS("[Demo] the enchant shift window shows " .. id .. ": " .. text .. "\n", false, 0)
    end
  end
  for slot = 0, 5 do
    local result = window:GetControl("FRM_RESULT_SLOT" .. slot)
    local registered = result:GetControl("BTN_DEREG"):IsVisible()
    local key = "rate-up " .. slot
    if registered ~= (Demo_ShiftShown[key] or false) then
      Demo_ShiftShown[key] = registered
      local item = result:GetControl("ICN_RATEUP"):GetCustomDataAsInt()
      local what = registered and ("registers item " .. item) or "has no rate-up item"
      ODS("[Demo] the enchant shift's result slot " .. slot .. " " .. what .. "\n", false, 0)
    end
  end
end

local Demo_QuestionsTold = {}

-- A yes/no box tells its question once.
function Demo_TellQuestion(box)
  local id = box:GetID():GetStr()
  local text = box:GetControl("FRM_MESSAGE"):GetStaticText():GetStr()
  if Demo_QuestionsTold[id] == text then return end
  Demo_QuestionsTold[id] = text
  ODS("[Demo] the box asks: " .. text .. "\n", false, 0)
end

-- Yes answers the button's box by its type; either button closes it.
function Demo_AnswerQuestion(button, yes)
  local box = button:GetParent()
  Demo_QuestionsTold[box:GetID():GetStr()] = nil
  if yes then button:OnOk() else button:OnCancel() end
  box:Close()
end
