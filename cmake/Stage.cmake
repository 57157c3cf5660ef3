# The staged host installation that the emulated host, the tests and the scenarios use:
#   stage/Libs/Seamline/libSeamline.vlb   the drawing library, with DataWeld/ beside it
#   stage/Libs/Bondara/libBondara.vlb     the 3D library (host folder kind 1 is stage/Libs)
#   stage/Config/                          the host configurations folder
#   stage/Libs/Seamline/Profiles/          the settings profiles (written by the user)
set(SEAMLINE_STAGE_DIR ${CMAKE_BINARY_DIR}/stage)
set(SEAMLINE_STAGE_LIBS ${SEAMLINE_STAGE_DIR}/Libs)
set(SEAMLINE_STAGE_DATA ${SEAMLINE_STAGE_LIBS}/Seamline/DataWeld)
file(MAKE_DIRECTORY ${SEAMLINE_STAGE_LIBS}/Seamline ${SEAMLINE_STAGE_LIBS}/Bondara ${SEAMLINE_STAGE_DATA}
  ${SEAMLINE_STAGE_LIBS}/Seamline/Profiles)

# A host application library: a loadable module named lib<name>.vlb, placed in stage/Libs/<folder>.
function(seamline_host_library target folder)
  set_target_properties(${target} PROPERTIES
    PREFIX "lib" SUFFIX ".vlb"
    LIBRARY_OUTPUT_DIRECTORY ${SEAMLINE_STAGE_LIBS}/${folder})
endfunction()
