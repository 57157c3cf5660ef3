#pragma once
// Numeric ids of the resources the library's code asks for by name.
constexpr int IDR_LIBID = 2001;               // the library's menu
constexpr int IDS_ERR_VELTRA_VERSION = 10007;  // the host version is too old
constexpr int IDS_ERR_FILE = 10025;            // a file cannot be loaded ("{}": its path)
constexpr int IDS_FOLDER_NAME = 10168;         // the welding objects' folder of the model tree
constexpr int IDS_GLUING_FOLDER_NAME = 10499;  // the glued joints' folder of the model tree
constexpr int ID_WELDING_MENU = 10027;         // the processes' context menu
constexpr int IDS_WELDING_PROCESS_CAPTION = 10001;
constexpr int IDS_TEE_PROCESS_CAPTION = 10344;
constexpr int IDS_ANGLE_PROCESS_CAPTION = 10345;
constexpr int IDS_BUTT_PROCESS_CAPTION = 10346;
constexpr int IDS_OVERLAPPING_PROCESS_CAPTION = 10347;
constexpr int IDS_SEAM_TO_SOLID_PROCESS_CAPTION = 10302;
constexpr int IDS_CUT_SEAMS_PROCESS_CAPTION = 10422;
constexpr int IDS_SEAM_INFO_PROCESS_CAPTION = 10089;
constexpr int IDS_SEAM_INFO_PROCESS_HINT = 10092;
constexpr int IDS_CHECK_SEAMS_PROCESS_CAPTION = 10189;
constexpr int IDS_CHECK_SEAMS_PROCESS_HINT = 10187;
constexpr int IDS_RESISTANCE_PROCESS_CAPTION = 10541;
constexpr int IDS_GLUING_PROCESS_CAPTION = 10480;
constexpr int IDS_WELDING_PROCESS_PARTS_HINT = 10059;
// The seam-type buttons of the welded-joint process.
constexpr int IDB_CREATE_TEE_WELD = 10261;
constexpr int IDB_CREATE_ANGLE_WELD = 10262;
constexpr int IDB_CREATE_BUTT_WELD = 10263;
constexpr int IDB_CREATE_OVERLAPPING_WELD = 10264;
// The notes by which a welding object's variables are found.
constexpr int IDS_SEAM_MASS_VARIABLE_NAME = 10115;
constexpr int IDS_CURVE_SEAM_LENGTH_VARIABLE_NAME = 10116;
constexpr int IDS_SEAM_LENGTH_VARIABLE_NAME = 10117;
// The section-placement controls of the welded-joint process.
constexpr int IDC_SECTION_POSITION_GROUP = 10209;
constexpr int IDC_MIRROR_SECTION_CHECK_BOX = 10353;
constexpr int IDC_ROTATE_ANGLE = 10216;
constexpr int IDC_EDIT_OFFSET_X = 10219;
constexpr int IDC_EDIT_OFFSET_Y = 10222;
// The leader-line tab of the joints' panels.
constexpr int IDT_LEADER_LINE_TAB_NAME = 10266;
constexpr int IDC_CREATE_OBJ2D_CHECK_BOX = 10053;
constexpr int ID_LEADER_PLACING_GROUP = 10351;
constexpr int ID_LEADER_PARAMS_GROUP = 10352;
constexpr int IDS_LEADER_OBJECT_EDIT = 10500;
constexpr int IDS_PLANE_OBJECT_EDIT = 10014;
constexpr int IDS_OBJECT_AUTO_DETECT = 10018;
constexpr int IDB_CREATE_PLANE_BTN = 10143;
constexpr int IDS_CREATE_PLANE_BTN_TIPS = 10144;
constexpr int IDC_DESIGNATION_TYPE = 10329;
constexpr int IDB_STANDARD_TYPE_BTN = 10332;
constexpr int IDS_STANDARD_TYPE_BTN_TIPS = 10334;
constexpr int IDB_NOT_STANDARD_TYPE_BTN = 10335;
constexpr int IDS_NOT_STANDARD_TYPE_BTN_TIPS = 10337;
constexpr int IDB_SAME_TYPE_BTN = 10338;
constexpr int IDS_SAME_TYPE_BTN_TIPS = 10340;
constexpr int IDB_SIMPLIFIED_TYPE_BTN = 10341;
constexpr int IDS_SIMPLIFIED_TYPE_BTN_TIPS = 10343;
constexpr int IDC_WELD_SYMBOL_EDIT = 10022;
constexpr int IDB_WELD_SYMBOL_SETUP_BTN = 10137;  // the text-setup button of the designation text
constexpr int IDS_WELD_SYMBOL_EDIT_TIPS = 10024;
constexpr int IDC_GLUED_NUMBER_EDIT = 10508;
constexpr int IDC_GLUED_LEADER_BY_CONTOUR = 10505;
// The joint letters and the words of the seams' curve styles.
constexpr int IDS_JOINT_WELD_TYPE_NAME = 10173;
constexpr int IDS_ANGLE_WELD_TYPE_NAME = 10174;
constexpr int IDS_TEE_WELD_TYPE_NAME = 10181;
constexpr int IDS_OVERLAP_WELD_TYPE_NAME = 10182;
constexpr int IDS_JOINT_FULL_WELD_TYPE_NAME = 10175;
constexpr int IDS_ANGLE_FULL_WELD_TYPE_NAME = 10176;
constexpr int IDS_ZVS_NAME = 10177;
constexpr int IDS_ZVP_NAME = 10178;
constexpr int IDS_MVS_NAME = 10179;
constexpr int IDS_MVP_NAME = 10180;
// The property pages of welding objects: the group, the properties (a property's caption is
// the string of its id) and the mass methods.
constexpr int IDS_PROP_GROUP_WELDING = 10141;
constexpr int ID_WELDING_PARAMS_GROUP_PROPERTY = 3001;
constexpr int ID_EDIT_WELD_SYMBOLS = 3003;
constexpr int ID_CREATE_OBJ2D_PROPERTY = 3004;
constexpr int ID_DRAW_SEAM_PROPERTY = 3005;
constexpr int ID_MATERIAL_PROPERTY = 3006;
constexpr int ID_SEAM_CURVE_STYLES = 3007;
constexpr int ID_MASS_METHOD_PROPERTY = 3008;
constexpr int ID_DENSITY_PROPERTY = 3009;
constexpr int ID_CROSS_SECTIONAL_AREA_PROPERTY = 3010;
constexpr int ID_MASS_PER_METER_OF_SEAM_PROPERTY = 3011;
constexpr int ID_MASS_PROPERTY = 3012;
constexpr int ID_REORDER_SEAM = 3014;
constexpr int IDB_MASS_METHOD_SWITCHER = 10066;
constexpr int IDB_MASS_METHOD_SWITCHER_STATE2 = 10067;
constexpr int IDS_WELDING_DATA_UNREADABLE = 10575;  // a welding object's stored data cannot be read
