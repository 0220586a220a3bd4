-- The point copy machine of the demo's defence (xml/UI/PointCopyMachine.xml):
-- the panel opens with the defence's centre window; the client fills it
-- from the server's notices and calls these as the machine's use starts,
-- changes and ends. What the panel shows is told when it changes.

-- A point form shows the number the client keeps in it.
function UpdateCopyPointNumber(form)
  if form:IsNil() then return end
  form:SetStaticText(tostring(form:GetCustomDataAsInt()))
end

function SetUsingCopyMachine(using)
  ODS("[Demo] the point copy machine is " .. (using == 1 and "in use" or "idle") .. "\n", false, 0)
end

-- The charges' animation is the client's own; the demo has none.
function StartAnimateCopyMax()
end

Demo_CopyMachineShown = nil

-- The marble's cell, the two numbers and the buttons, on one line.
function Demo_CopyMachineTick(panel)
  local function button(id)
    local control = panel:GetControl(id)
    return control:GetStaticText():GetStr() .. (control:GetEnable() and " on" or " off")
  end
  local shown = "marble " .. panel:GetControl("FRM_MARBLE"):GetUVIndex() .. ", " ..
      panel:GetControl("FRM_CURRENT_POINT"):GetStaticText():GetStr() .. " / " ..
      panel:GetControl("FRM_NEXT_POINT"):GetStaticText():GetStr() .. ", " .. button("FRM_POINT_EXCHANGE") ..
      ", " .. button("FRM_KILL_MONSTER") .. ", charges " .. GetCopyPointChargeCount() .. " of " ..
      GetMaxCopyPointChargeCount()
  if shown == Demo_CopyMachineShown then return end
  Demo_CopyMachineShown = shown
  ODS("[Demo] the point copy machine shows " .. shown .. "\n", false, 0)
end
