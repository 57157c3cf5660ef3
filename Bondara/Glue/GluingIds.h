#pragma once
// Resource ids of the glued-joint process, its panel and its property page.
#include "res/ResourceIds.h"

// The property page.
constexpr int ID_GLUING_PARAMS_GROUP_PROPERTY = 3002;
constexpr int ID_EDIT_GLUE_SYMBOLS = 3015;
constexpr int ID_GLUED_NUMBER_PROPERTY = 3016;
constexpr int ID_GLUING_CREATE_OBJ2D_PROPERTY = 3017;
constexpr int ID_GLUING_DRAW_SEAM_PROPERTY = 3018;
constexpr int ID_GLUE_MATERIAL_PROPERTY = 3019;
constexpr int ID_AREA_PROPERTY = 3020;
constexpr int ID_THICKNESS_PROPERTY = 3021;
constexpr int ID_KFILLING_PROPERTY = 3022;
constexpr int ID_GLUE_DENSITY_PROPERTY = 3023;
constexpr int ID_GLUE_MASS_PROPERTY = 3024;
constexpr int IDS_PROP_GROUP_GLUING = 10534;
// The panel's tabs.
constexpr int IDS_GLUED_AREA_TAB_NAME = 10485;
constexpr int IDS_GLUED_PARAMS_TAB_NAME = 10511;
// The texts of the glued parts' list (the welded-parts list of the other panels), its hint and
// tips after it.
constexpr int IDC_GLUED_PARTS_LIST = 10482;
// The joint area tab.
constexpr int IDC_GLUED_FACES_LIST = 10486;
constexpr int ID_GLUED_RESULT_GROUP = 10489;
constexpr int IDC_GLUED_RESULT_LIST = 10490;
constexpr int IDS_GLUED_METHOD_1_BTN = 10496;
constexpr int IDS_GLUED_METHOD_2_BTN = 10497;
constexpr int IDS_GLUED_METHOD_3_BTN = 10498;
constexpr int IDC_GLUED_CONTOUR_LIST = 10512;
// The glue tab.
constexpr int IDC_NAME_PROP_GRID = 10519;
constexpr int IDC_DENSITY_PROP_GRID = 10520;
constexpr int IDC_THICKNESS_PROP_GRID = 10521;
constexpr int IDC_AREA_PROP_GRID = 10522;
constexpr int IDC_MASS_PROP_GRID = 10523;
constexpr int IDC_KFILLING_PROP_GRID = 10524;
// The process's hints.
constexpr int IDS_GLUING_PROCESS_1_OBJECTS_HINT = 10573;
constexpr int IDS_GLUING_PROCESS_1_NO_CONT_HINT = 10574;
constexpr int IDS_GLUING_PROCESS_2_OBJECTS_HINT = 10575;
constexpr int IDS_GLUING_PROCESS_2_NO_CONT_HINT = 10576;
constexpr int IDS_GLUING_PROCESS_3_OBJECTS_HINT = 10577;
constexpr int IDS_GLUING_PROCESS_3_NO_CONT_HINT = 10578;
constexpr int IDS_GLUING_PROCESS_NO_CH_C_HINT = 10579;
constexpr int IDS_GLUING_PROCESS_HINT = 10580;
