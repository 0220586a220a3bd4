-- The seal process of the demo (xml/UI/Seal.xml): a click on a line's icon
-- ticks or unticks the line, and the log is told the line and whether it
-- took; Unseal starts the run. The window's title and guidance are told
-- when they change.

function Demo_SealShown(window)
  Demo_TellTexts(window:GetControl("SFRM_TITLEBAR"), "seal", {"SFRM_NAME_BG"})
  Demo_TellTexts(window:GetControl("SFRM_BACKGROUND"), "seal", {"IMG_ARROW"})
end

function Demo_SealTick(icon)
  local took = ItemSealProcessListSelect(icon, 0)
  local name = icon:GetParent():GetControl("SFRM_ITEM_NAME"):GetStaticText():GetStr()
  ODS("[Demo] the seal window ticks " .. name .. ": " .. tostring(took) .. "\n", false, 0)
end

function Demo_SealStart(window)
  if ItemSealProcessSendPacket(window) then
    ODS("[Demo] the seal run starts\n", false, 0)
  else
    ODS("[Demo] the seal run does not start\n", false, 0)
  end
end
