-- The demo's movies (xml/movie.xml): 8 on the map plays "glade" over the
-- whole window, the next 8 the page "notice", and so on in turn; the log
-- tells whether each plays.

local g_demoMovies = { "glade", "notice" }
local g_demoNextMovie = 1

function Demo01_Movie(world, pressed)
  if not pressed then return true end
  local movies = GetMovieMgr()
  if movies:IsPlay() then return true end
  local name = g_demoMovies[g_demoNextMovie]
  g_demoNextMovie = g_demoNextMovie % #g_demoMovies + 1
  movies:Play(name)
  if movies:IsPlay() then
    ODS("[Demo] the " .. name .. " movie plays\n", false, 0)
  else
    ODS("[Demo] the " .. name .. " movie does not play\n", false, 0)
  end
  return true
end
