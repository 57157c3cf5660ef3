/*
 * Fuses the non-empty solids in one boolean operation, falling back to a compound of the unfused
 * input if it does not complete.
 */
#include <BRepAlgoAPI_Fuse.hxx>
#include <TopTools_ListOfShape.hxx>

#include "OcctData.h"
#include "kernel/MbSolidUnion.h"

MbSolid UniteSolids(const std::vector<MbSolid>& solids) {
  TopTools_ListOfShape shapes;
  for (const MbSolid& solid : solids)
    if (!solid.IsEmpty()) shapes.Append(solid.GetData().shape);
  if (shapes.IsEmpty()) return MbSolid();
  if (shapes.Extent() == 1) return kernel::SolidFromShape(shapes.First());
  TopTools_ListOfShape first, rest;
  first.Append(shapes.First());
  // IsSame compares geometry and location but not orientation, so A, B, A leaves only B as a tool.
  for (auto it = TopTools_ListIteratorOfListOfShape(shapes); it.More(); it.Next())
    if (!it.Value().IsSame(shapes.First())) rest.Append(it.Value());
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(first);
  fuse.SetTools(rest);
  fuse.Build();
  if (!fuse.IsDone()) return MbSolid::MakeCompound(solids);
  return kernel::SolidFromShape(fuse.Shape());
}
