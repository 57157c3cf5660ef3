# The library settings (built into SeamlineCore): the settings dialog, its pages and profiles,
# forms beside their classes. Every page source QDialogParam<number>.cpp registers its page; the
# list of registrations is written here, so that pages of any number join without a list to edit.
file(GLOB SEAMLINE_SETTINGS_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
file(GLOB SEAMLINE_SETTINGS_PAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/QDialogParam*.cpp)
set(declarations "")
set(calls "")
foreach(source IN LISTS SEAMLINE_SETTINGS_PAGE_SOURCES)
  get_filename_component(name ${source} NAME)
  if(name MATCHES "^QDialogParam([0-9]+)\\.cpp$")
    string(APPEND declarations "void RegisterSettingsPage${CMAKE_MATCH_1}(SettingsPageRegistry& registry);\n")
    string(APPEND calls "  RegisterSettingsPage${CMAKE_MATCH_1}(registry);\n")
  endif()
endforeach()
set(registrations ${CMAKE_CURRENT_BINARY_DIR}/Settings/SettingsPageList.cpp)
file(CONFIGURE OUTPUT ${registrations} CONTENT
"// Written by the build from the page sources of Seamline/Settings.
#include \"Settings/SettingsPageRegistry.h\"

${declarations}
void RegisterShippedSettingsPages(SettingsPageRegistry& registry) {
${calls}  (void)registry;
}
")
list(APPEND SEAMLINE_SETTINGS_SOURCES ${registrations})
# The pictures of the pages (drawn by scripts/settings-pictures.py) in the resources ":/images/res/".
file(GLOB SEAMLINE_SETTINGS_IMAGES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/res/*.png ${CMAKE_CURRENT_LIST_DIR}/res/*.ico)
