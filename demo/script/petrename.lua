-- The pet rename of the demo (xml/UI/PetRename.xml): numpad 6 opens the
-- rename window for the pet of the pet slot, and closes it again. Rename
-- checks the name; a new one is stored in the window as the request for
-- the pet slot (the pet's place, then the name) and asked again in the
-- confirmation window, whose Yes sends it. The demo renames without an
-- item.

function Demo01_PetRename(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_PET_RENAME") then
    CloseUI("FRM_PET_RENAME_CONFIRM")
    CloseUI("FRM_PET_RENAME")
    ODS("[Demo] the pet rename closes\n", false, 0)
  elseif CheckPetNameChange(false) then
    ActivateUI("FRM_PET_RENAME", false, nil)
    ODS("[Demo] the pet rename opens\n", false, 0)
  end
  return true
end

function Demo_PetRenameOpened(window)
  window:GetControl("SFRM_PRICE"):SetStaticTextW(GetPetRenamePay())
  ODS("[Demo] the pet rename costs " .. window:GetControl("SFRM_PRICE"):GetStaticText():GetStr() .. "\n", false, 0)
end

-- CheckPetNameFiltering: 1 refused (its warning shows), 0 the name it has.
function Demo_PetRename(window)
  local name = window:GetControl("EDT_NAME"):GetEditText()
  local check = CheckPetNameFiltering(name)
  if check ~= 2 then
    ODS("[Demo] the pet's name is " .. (check == 0 and "the same" or "refused") .. "\n", false, 0)
    return
  end
  local place = NewPacket(0)
  place:PushByte(7)
  place:PushByte(26)
  Net_PT_C_M_REQ_PET_RENAME(place, name, window, false)
  DeletePacket(place)
  ActivateUI("FRM_PET_RENAME_CONFIRM", false, nil)
  ODS("[Demo] the pet rename asks: " .. name:GetStr() .. "\n", false, 0)
end

function Demo_PetRenameConfirm()
  local request = GetUIWnd("FRM_PET_RENAME"):GetCustomDataAsPacket()
  if Net_Send(request) then ODS("[Demo] the pet rename request leaves\n", false, 0) end
  DeletePacket(request)
  CloseUI("FRM_PET_RENAME_CONFIRM")
  CloseUI("FRM_PET_RENAME")
end
