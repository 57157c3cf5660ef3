# Designations of soldered, glued, riveted, sewn and bracket joints (built into SeamlineCore).
set(SEAMLINE_OTHER_JOINT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CTextOtherConnect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectOther.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectOtherPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectOtherPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectOtherObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectSoldering.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectGlue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectRiveting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectSewing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConnectBrackets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OtherJointCommands.cpp
)
