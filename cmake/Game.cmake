# The game itself: every game folder joins one library that stands on the engine only.
set(PATROL_GAME_FOLDERS framework fsm player criminals station city events ui cameras tutorial services
    CACHE STRING "Game folders built into patrol_game")
set(game_sources)
foreach(dir IN LISTS PATROL_GAME_FOLDERS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND game_sources ${found})
endforeach()
if(game_sources)
  add_library(patrol_game STATIC ${game_sources})
  target_include_directories(patrol_game PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(patrol_game PUBLIC patrol_engine)
  patrol_warnings(patrol_game)
endif()
