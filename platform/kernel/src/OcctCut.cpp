#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

#include "OcctData.h"
#include "kernel/MbSolidCut.h"

namespace {

// A result without a solid in it (the modeller gives an empty compound) is nothing.
MbSolid SolidOrEmpty(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return MbSolid();
  TopExp_Explorer solids(shape, TopAbs_SOLID);
  if (!solids.More()) return MbSolid();
  return kernel::SolidFromShape(shape);
}

}  // namespace

MbSolid SubtractSolids(const MbSolid& solid, const std::vector<MbSolid>& tools) {
  if (solid.IsEmpty()) return MbSolid();
  TopTools_ListOfShape arguments, cutters;
  arguments.Append(solid.GetData().shape);
  for (const MbSolid& tool : tools)
    if (!tool.IsEmpty()) cutters.Append(tool.GetData().shape);
  if (cutters.IsEmpty()) return solid;
  try {
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(cutters);
    cut.Build();
    if (!cut.IsDone() || cut.HasErrors()) return MbSolid();
    return SolidOrEmpty(cut.Shape());
  } catch (const Standard_Failure&) {
    return MbSolid();
  }
}

MbSolid CommonSolid(const MbSolid& solid, const MbSolid& tool) {
  if (solid.IsEmpty() || tool.IsEmpty()) return MbSolid();
  try {
    BRepAlgoAPI_Common common(solid.GetData().shape, tool.GetData().shape);
    if (!common.IsDone() || common.HasErrors()) return MbSolid();
    return SolidOrEmpty(common.Shape());
  } catch (const Standard_Failure&) {
    return MbSolid();
  }
}
