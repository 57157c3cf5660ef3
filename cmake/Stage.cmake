# The staged host installation that the emulated host, the tests and the scenarios use:
#   stage/Libs/Seamline/libSeamline.vlb   the drawing library, with DataWeld/ beside it
#   stage/Libs/Bondara/libBondara.vlb     the 3D library (host folder kind 1 is stage/Libs)
#   stage/Config/                          the host configurations folder
set(SEAMLINE_STAGE_DIR ${CMAKE_BINARY_DIR}/stage)
set(SEAMLINE_STAGE_LIBS ${SEAMLINE_STAGE_DIR}/Libs)
set(SEAMLINE_STAGE_DATA ${SEAMLINE_STAGE_LIBS}/Seamline/DataWeld)
file(MAKE_DIRECTORY ${SEAMLINE_STAGE_LIBS}/Seamline ${SEAMLINE_STAGE_LIBS}/Bondara ${SEAMLINE_STAGE_DATA})

# A host application library: a loadable module named lib<name>.vlb, placed in stage/Libs/<folder>.
function(seamline_host_library target folder)
  set_target_properties(${target} PROPERTIES
    PREFIX "lib" SUFFIX ".vlb"
    LIBRARY_OUTPUT_DIRECTORY ${SEAMLINE_STAGE_LIBS}/${folder})
endfunction()

# What the build puts into the data root is recorded (a SHA-256 per file below
# ${SEAMLINE_SHIPPED_RECORDS}), so that a check after the tests finds a shipped file that a test
# or scenario changed.
set(SEAMLINE_SHIPPED_RECORDS ${CMAKE_BINARY_DIR}/shipped-data)

# seamline_shipped_record_command(<path below the data root> <variable>): the build command
# arguments that record a file staged there.
function(seamline_shipped_record_command relative_path variable)
  set(${variable} COMMAND ${CMAKE_COMMAND} "-DFILE=${SEAMLINE_STAGE_DATA}/${relative_path}"
    "-DRECORD=${SEAMLINE_SHIPPED_RECORDS}/${relative_path}.sha256" -P ${PROJECT_SOURCE_DIR}/cmake/ShippedDataRecord.cmake
    PARENT_SCOPE)
endfunction()

# seamline_stage_data_file(<source> <path below the data root>): a file staged as it stands, with
# its record.
function(seamline_stage_data_file source relative_path)
  configure_file(${source} "${SEAMLINE_STAGE_DATA}/${relative_path}" COPYONLY)
  file(SHA256 ${source} hash)
  file(CONFIGURE OUTPUT "${SEAMLINE_SHIPPED_RECORDS}/${relative_path}.sha256" CONTENT "${hash}\n")
endfunction()
