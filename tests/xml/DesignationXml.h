/*
 * Supplies one fixed sample document as a wide string, so that tests can state the values they
 * expect as literals. The six elements stand side by side with no common root, so they are looked
 * up directly under the document node. Being inline, the function can be included by several test
 * sources.
 */
#pragma once
// A designation-parameter document as the 3D side builds it: the six top elements, every
// attribute with a starting value, and the designation properties with an id of 0.
#include <string>

// Tests compare with these exact values, so a change here needs the same change in their
// expectations. The two lengths differ (120.5 and 118.25), so swapped reads show up. The material
// texts hold entities, which a reader must decode to `"A"` and `lib & co`.
inline std::wstring DesignationXmlAttributes() {
  return LR"(<?xml version="1.0"?>
<ModuleParam EditLibFileName="" EditLibName="" EditCommand="0" />
<CommonParam DesignationType="1" SeamNumber="7" SeamsCount="3" WeldingType="2" />
<DesignationParam TextOnShelf="" TextUnderShelf="" TextOnBranch="" TextUnderBranch="" TextAfterShelf=""
  TextWithoutSpecSimbols="" TypeOfWeldedJoint="" SideSeam="0" Arround="0" SignType="0" IsCathetus="0"
  CathetusValue="0" IsCathetusObor="0" CathetusValueObor="0" DefaultSeamSize="4.5" DefaultSeamSizeObor="3"
  BilateralSeam="0" IntermittentWeld="0" ChessWeld="0" IntermittentWeldLengthValue="0"
  IntermittentWeldLengthAngl="0" IntermittentWeldStepValue="0" IntermittentWeldStepAngl="0" />
<CommonSeamParam SeamType="3" SeamLength="120.5" SeamLengthByWeldingSeam="118.25" SeamMassCalcMethod="2"
  SeamMass="0.375" TotalMassSeamNumDouble="1.5" TotalLengthSeamNumDouble="361.5" SeamDensity="0.00785"
  SeamMassPerMeter="0.25" SeamMaterialName="Сталь 09Г2С &quot;A&quot;" SeamMaterialLocation="lib &amp; co"
  SeamCrossSectionalArea="12.5" SeamSizesSets="false" SeamSizesSetsAbility="false" FrwShapePath="" />
<PropertiesParam>
  <PropAllDesignationName PropDesignationID="0" PropDesignation="" />
  <PropAllDesignationMetodStr PropDesignationID="0" PropDesignation="" />
  <PropAllDesignationSizeFront PropDesignationID="0" PropDesignation="0" />
  <PropAllDesignationCountLayers PropDesignationID="0" PropDesignation="0" />
  <StandardText PropDesignationID="0" PropDesignation="" />
</PropertiesParam>
<SystemParam ParamsType="0" />
)";
}
