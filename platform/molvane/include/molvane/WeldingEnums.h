#pragma once
// Enumerations of the weld parameters. Their numbers are stored in host objects and in the
// document configuration, so they never change.
#include <cstdint>

enum class WeldingSeamTypeEnum : int32_t { All = 0, Joint = 1, Angle = 2, Tee = 3, Overlap = 4 };

enum DesignationType : int32_t {
  dt_Error = -1,
  dt_Standart = 0,
  dt_No_Standart = 1,
  dt_Same_Seams = 2,
  dt_Simplified = 3,
};

enum class SectionWay : int32_t { conventionally = 0, realistic = 1 };

enum class IntermittentType : int32_t { continuous = 0, intermittent = 1, chessIntermittent = 2 };

enum IntermittentWeldDirection : int32_t { iwd_Inverse = 0, iwd_Normal = 1 };

enum CrossSectionalAreaMethod : int32_t { csa_Unknown = 0, csa_ManualInput = 1, csa_ByModule2D = 2 };

enum MassCalculationMethod : int32_t {
  mcm_Unknown = 0,
  mcm_ByDensityAndCrossSectionalArea = 1,
  mcm_ByWeightPerMeterOfSeam = 2,
};

enum ParamsType : int32_t { pt_forCreate = 0, pt_forEdit = 1 };

enum LeaderSignType : int32_t { lst_unknown = 0, lst_montageJoint = 6 };

// How the extension of a surface input was set: by nobody yet, by the user, automatically.
enum class ExtensionType : int32_t { Default = 0, Manual = 1, Auto = 2 };

// The places of a leader's texts.
enum LeaderTextType : int32_t {
  ltt_TextOnShelf = 0,
  ltt_TextUnderShelf = 1,
  ltt_TextOnBranch = 2,
  ltt_TextUnderBranch = 3,
  ltt_TextAfterShelf = 4,
};

// The path mode: what the user picks to make seam paths.
enum class WeldingModeType : int32_t {
  unknown = 0,
  trajectories = 1,
  surfaces = 2,
  sets_of_curves = 3,
  sets_of_surfaces = 4,
};

enum WeldingBuildType : int32_t {
  wbt_Unknown = 0,
  wbt_WeldingPath = 1,
  wbt_GeometryOfTheWeld = 2,
  wbt_surfaces = 3,
  wbt_Spot = 4,
};

enum WeldingDensityType : int32_t { wdt_Unknown = 0, wdt_ManualInput = 1, wdt_FromMaterial = 2 };

enum SpecificPointType : int32_t {
  sp_Unknown = 0,
  sp_Fisrt = 1,
  sp_Second = 2,
  sp_Third = 3,
  sp_Fourth = 4,
  sp_Fifth = 5,
  sp_Sixth = 6,
  sp_Seventh = 7,
  sp_Eighth = 8,
  sp_Ninth = 9,
  sp_WeightCentre = 10,
};

// How seams are cut out of the welded parts: with the contours of the realistic section, or
// along the seam's way.
enum SeamCutType : int32_t { scm_CutContours = 1, scm_ByWay = 2 };

// How a glued joint finds its glued area.
enum GluingBuildType : int32_t { gbt_Unknown = 0, gbt_ByFaces = 1, gbt_ByBodies = 2, gbt_ByContours = 3 };

// How spot welds are placed.
enum ResistanceMethodType : int32_t { rmt_Unknown = 0, rmt_BySurfaces = 1, rmt_ByCurves = 2, rmt_ByPointes = 3 };
