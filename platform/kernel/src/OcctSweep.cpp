// Seam bodies swept along paths of curves.
#include <BRepAdaptor_Curve.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>
#include <GProp_GProps.hxx>
#include <BRepGProp.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Circ.hxx>

#include "OcctData.h"
#include "kernel/MbSweep.h"

// One curve of a path over its parameters in the path's direction, with its length.
struct PathPiece {
  Handle(Geom_Curve) curve;
  // Start and end in the path's direction. Running backwards is expressed by a reversed curve
  // rather than by swapping these, so the parameter still grows from t1 to t2.
  double t1 = 0, t2 = 0;
  // Kept with the piece because measuring a general curve takes numerical integration.
  double length = 0;
};

struct MbSweepPath::Data {
  std::vector<PathPiece> pieces;
  // The sum of the lengths of the pieces; whatever changes the pieces must bring it up to date.
  double length = 0;
};

namespace {


PathPiece MakePiece(Handle(Geom_Curve) curve, double t1, double t2) {
  PathPiece piece{std::move(curve), t1, t2, 0};
  // The adaptor reads piece.curve, since the argument was moved from on the line above.
  GeomAdaptor_Curve adaptor(piece.curve, t1, t2);
  piece.length = GCPnts_AbscissaPoint::Length(adaptor, t1, t2);
  return piece;
}

// The geometry is copied, so the original piece is untouched. A line over 0..10 becomes the
// opposite line over -10..0: the old end gives the new start, and the length carries over.
PathPiece Reversed(const PathPiece& piece) {
  Handle(Geom_Curve) back = piece.curve->Reversed();
  return {back, piece.curve->ReversedParameter(piece.t2), piece.curve->ReversedParameter(piece.t1), piece.length};
}

// The curve of a kernel curve, forward or reversed.
PathPiece PieceOf(const MbCurve3D& curve, bool reversed) {
  const TopoDS_Edge edge = kernel::EdgeOfCurve(curve);
  double first = 0, last = 0;
  // A piece with a null curve marks a curve that has no geometry; the path constructor drops such
  // pieces.
  if (edge.IsNull()) return {};
  Handle(Geom_Curve) geometry = BRep_Tool::Curve(edge, first, last);
  if (geometry.IsNull()) return {};
  // The curve runs as its parameter grows, whatever the orientation of the edge behind it, as
  // every curve that is not an edge does.
  const PathPiece piece = MakePiece(geometry, first, last);
  return reversed ? Reversed(piece) : piece;
}

gp_Pnt Start(const PathPiece& piece) { return piece.curve->Value(piece.t1); }
gp_Pnt End(const PathPiece& piece) { return piece.curve->Value(piece.t2); }

// The parameter at the length from the piece's start.
double ParameterAt(const PathPiece& piece, double length) {
  // The ends are answered exactly, without a numerical search, so a point asked at a joint is the
  // true end of its piece.
  if (length <= 0) return piece.t1;
  if (length >= piece.length) return piece.t2;
  GeomAdaptor_Curve adaptor(piece.curve, piece.t1, piece.t2);
  GCPnts_AbscissaPoint abscissa(adaptor, length, piece.t1);
  // If the search fails, the parameter is shared out evenly by length: over 0..2 with a length of
  // 10, a request for 5 gives 1.
  return abscissa.IsDone() ? abscissa.Parameter() : piece.t1 + (piece.t2 - piece.t1) * length / piece.length;
}

// Only the kind of curve counts: a spline that happens to be straight is not a line here, though
// Pipe does catch that case by its length.
bool IsStraight(const PathPiece& piece) {
  return GeomAdaptor_Curve(piece.curve, piece.t1, piece.t2).GetType() == GeomAbs_Line;
}

// The wire of the path between two lengths from its start; null when nothing of it is left.
TopoDS_Wire SubWire(const MbSweepPath::Data& path, double from, double to) {
  BRepBuilderAPI_MakeWire wire;
  double start = 0;
  bool any = false;
  for (const PathPiece& piece : path.pieces) {
    // The part of this piece inside the range, in lengths from the path's start. With pieces of
    // 100 and 50 and a range of 80..120, the first gives 80..100 and the second 100..120, which is
    // 0..20 of its own length.
    const double a = std::max(from, start), b = std::min(to, start + piece.length);
    // From here on start is the end of this piece, so the lines below subtract the length again to
    // find where it began.
    start += piece.length;
    // Pieces outside the range come out negative or zero here, and slivers too short for an edge
    // go with them.
    if (b - a <= Math::LengthEps) continue;
    const double t1 = ParameterAt(piece, a - (start - piece.length));
    const double t2 = ParameterAt(piece, b - (start - piece.length));
    if (t1 <= t2) {
      wire.Add(BRepBuilderAPI_MakeEdge(piece.curve, t1, t2).Edge());
    } else {
      // A piece run backwards gets a reversed copy of its curve: the sweep follows a forward edge.
      const Handle(Geom_Curve) back = piece.curve->Reversed();
      wire.Add(BRepBuilderAPI_MakeEdge(back, piece.curve->ReversedParameter(t1), piece.curve->ReversedParameter(t2)).Edge());
    }
    any = true;
  }
  // A range with nothing in it and edges the builder could not join both give a null wire, which
  // SweepSection skips.
  if (!any || !wire.IsDone()) return {};
  return wire.Wire();
}

// The contour is given in the x and y of the placement. Its first point need not be repeated, as
// Close adds the last side.
TopoDS_Wire PolygonWire(const std::vector<std::array<double, 2>>& contour, const MbPlacement3D& place) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const auto& point : contour) polygon.Add(kernel::ToGp(place.PointOn(point[0], point[1])));
  polygon.Close();
  return polygon.IsDone() ? polygon.Wire() : TopoDS_Wire();
}

// The placement's z becomes the circle's axis, so the circle lies in the same plane as a polygon
// section would.
TopoDS_Wire CircleWire(double radius, const std::array<double, 2>& centre, const MbPlacement3D& place) {
  const MbVector3D& z = place.GetAxisZ();
  const MbVector3D& x = place.GetAxisX();
  const gp_Pnt origin = kernel::ToGp(place.PointOn(centre[0], centre[1]));
  const gp_Circ circle(gp_Ax2(origin, gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z)), radius);
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
}

std::vector<TopoDS_Wire> SectionWires(const MbSweepSection& section, const MbPlacement3D& place) {
  std::vector<TopoDS_Wire> wires;
  for (const auto& contour : section.contours)
    if (contour.size() >= 3) {
      const TopoDS_Wire wire = PolygonWire(contour, place);
      if (!wire.IsNull()) wires.push_back(wire);  // a contour of coincident points gives none
    }
  // The radius counts only when no contours are given at all; contours that prove unusable do not
  // bring the circle back.
  if (section.contours.empty() && section.radius > Math::LengthEps)
    wires.push_back(CircleWire(section.radius, section.centre, place));
  return wires;
}

}  // namespace

// Even an empty path has its data, which the methods read without a null check.
MbSweepPath::MbSweepPath() : data_(std::make_shared<Data>()) {}

namespace {

// The pieces of a curve in the direction asked: a path's own pieces, or the curve as one.
std::vector<PathPiece> PiecesOf(const MbCurve3D& curve, bool reversed) {
  // A path curve is taken apart into its own pieces. As a single curve it would be fitted with a
  // spline by EdgeOfCurve and lose its corners.
  const auto* path = dynamic_cast<const MbPathCurve*>(&curve);
  if (!path) return {PieceOf(curve, reversed)};
  std::vector<PathPiece> pieces = path->GetPath().GetData().pieces;
  if (!reversed) return pieces;
  std::vector<PathPiece> back;
  // Both the order and each piece are turned round; doing only one would break the joints.
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) back.push_back(Reversed(*piece));
  return back;
}

}  // namespace

// Chains the curves end to end, turning each one where needed. Null curves are passed over. Curves
// that do not touch are still taken, in their own direction.
MbSweepPath::MbSweepPath(const std::vector<std::shared_ptr<const MbCurve3D>>& curves) {
  auto data = std::make_shared<Data>();
  // Ends closer than this count as the same point.
  const double joint = 10 * Math::region;
  for (size_t i = 0; i < curves.size(); ++i) {
    if (!curves[i]) continue;
    // The first curve runs towards the second; every further one away from its predecessor.
    bool reversed = false;
    if (data->pieces.empty()) {
      if (i + 1 < curves.size() && curves[i + 1]) {
        const gp_Pnt start = kernel::ToGp(curves[i]->GetLimitPoint(1));
        const gp_Pnt next1 = kernel::ToGp(curves[i + 1]->GetLimitPoint(1)), next2 = kernel::ToGp(curves[i + 1]->GetLimitPoint(2));
        // If the first curve starts where the second has either end, it must run the other way. A
        // first curve from (0,0) to (10,0) followed by one from (0,0) to (0,5) is turned to run
        // from (10,0) to (0,0).
        reversed = std::min(start.Distance(next1), start.Distance(next2)) < joint;
      }
    } else {
      // A curve whose far end touches the end of the path so far is listed backwards.
      reversed = kernel::ToGp(curves[i]->GetLimitPoint(2)).Distance(End(data->pieces.back())) < joint;
    }
    for (PathPiece& piece : PiecesOf(*curves[i], reversed)) {
      // Pieces without geometry or length are left out, so later code can evaluate each piece's
      // curve and divide by its length.
      if (piece.curve.IsNull() || piece.length <= Math::LengthEps) continue;
      data->length += piece.length;
      data->pieces.push_back(std::move(piece));
    }
  }
  data_ = std::move(data);
}

bool MbSweepPath::IsEmpty() const { return data_->pieces.empty(); }
double MbSweepPath::Length() const { return data_->length; }

// Finds the piece that holds the length and evaluates it there. Lengths before the start or past
// the end give the end points. An empty path leaves both outputs as they were.
void MbSweepPath::PointAt(double length, MbCartPoint3D& point, MbVector3D& tangent) const {
  double start = 0;
  for (size_t i = 0; i < data_->pieces.size(); ++i) {
    const PathPiece& piece = data_->pieces[i];
    // At a joint the earlier piece answers. With pieces of 100 and 50, a length of 100 is the end
    // of the first, 100.5 lies 0.5 into the second, and 200 stops at the end of the second.
    if (length > start + piece.length && i + 1 < data_->pieces.size()) {
      start += piece.length;
      continue;
    }
    gp_Pnt at;
    gp_Vec derivative;
    piece.curve->D1(ParameterAt(piece, length - start), at, derivative);
    point = {at.X(), at.Y(), at.Z()};
    // The derivative's size depends on how the curve is parameterised, so only its direction is
    // kept.
    tangent = MbVector3D(derivative.X(), derivative.Y(), derivative.Z()).Normalize();
    return;
  }
}

MbPlacement3D MbSweepPath::PlacementAt(double length) const {
  if (IsEmpty()) return {};
  MbCartPoint3D point;
  MbVector3D z;
  PointAt(length, point, z);
  // The second direction must not be parallel to the tangent. World z serves until the path is
  // within about 26 degrees of vertical, where the cosine passes 0.9; then world x takes over.
  const MbVector3D across = std::fabs(z.z) > 0.9 ? MbVector3D(1, 0, 0) : MbVector3D(0, 0, 1);
  return MbPlacement3D(point, z, across);
}

void MbPathCurve::PointOn(double& t, MbCartPoint3D& point) const {
  // The parameter of a path curve is the length from its start, and the clamped value is written
  // back to the caller.
  t = std::clamp(t, GetTMin(), GetTMax());
  MbVector3D tangent;
  path_.PointAt(t, point, tangent);
}

void MbPathCurve::FirstDer(double& t, MbVector3D& derivative) const {
  MbCartPoint3D point;
  // The tangent has unit length, which is the right derivative for a parameter that is itself a
  // length. Here t is not written back.
  path_.PointAt(std::clamp(t, GetTMin(), GetTMax()), point, derivative);
}

double MbPathCurve::CalculateLength(double t1, double t2) const {
  // With length as the parameter, the length between two parameters is their difference.
  return std::fabs(std::clamp(t2, GetTMin(), GetTMax()) - std::clamp(t1, GetTMin(), GetTMax()));
}

bool MbPathCurve::DistanceAlong(double& t, double length, int direction, double /*eps*/) const {
  const double target = t + (direction >= 0 ? length : -length);
  t = std::clamp(target, GetTMin(), GetTMax());
  // True only if the whole length fitted. From 90 on a path of 100, a step of 20 stops at 100 and
  // gives false.
  return t == target;
}

// Replaces corners between two straight pieces by tangent arcs. Other corners, and those without
// room for the arc, stay as they are.
MbSweepPath MbSweepPath::WithRoundedCorners(double radius) const {
  if (radius <= Math::LengthEps || data_->pieces.size() < 2) return *this;
  auto data = std::make_shared<Data>();
  // A working copy, because each corner shortens both its neighbours. A middle piece of 100 with a
  // cut of 20 at either end is 80 after the first corner and 60 after the second, and the room
  // left is checked against the shortened length.
  std::vector<PathPiece> pieces = data_->pieces;
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    PathPiece& in = pieces[i];
    PathPiece& out = pieces[i + 1];
    if (!IsStraight(in) || !IsStraight(out)) {
      data->pieces.push_back(in);
      continue;
    }
    const gp_Vec a(Start(in), End(in)), b(Start(out), End(out));
    const double turn = a.Angle(b);
    // The distance from the corner to where the arc touches each line: with a radius of 10, a turn
    // of 90 degrees cuts 10 and a turn of 60 degrees about 5.77.
    const double cut = radius * std::tan(turn / 2);
    // Next to no turn leaves nothing to round, and at a full turn back the tangent grows without
    // bound. The cut must also leave some of both pieces.
    if (turn < 1e-9 || turn > Math::PI - 1e-9 || cut >= in.length || cut >= out.length) {
      data->pieces.push_back(in);
      continue;
    }
    // The corner is read before the pieces are replaced, since their ends move away from it.
    const gp_Pnt corner = End(in);
    const gp_Pnt arcStart = corner.Translated(-a.Normalized() * cut);
    const gp_Pnt arcEnd = corner.Translated(b.Normalized() * cut);
    in = MakePiece(new Geom_Line(Start(in), gp_Dir(a)), 0, in.length - cut);
    // The outgoing piece now begins at the arc and keeps its old end; on the next round it is the
    // incoming one.
    out = MakePiece(new Geom_Line(arcEnd, gp_Dir(b)), 0, out.length - cut);
    data->pieces.push_back(in);
    GC_MakeArcOfCircle arc(arcStart, a, arcEnd);
    if (arc.IsDone()) {
      Handle(Geom_TrimmedCurve) curve = arc.Value();
      data->pieces.push_back(MakePiece(curve, curve->FirstParameter(), curve->LastParameter()));
    }
  }
  // The loop stores only the incoming piece of each pair, so the last one is added here.
  data->pieces.push_back(pieces.back());
  // Measured afresh because an arc is shorter than the corner it replaces: with a radius of 10 at
  // a right angle, 20 of the lines become about 15.7.
  for (const PathPiece& piece : data->pieces) data->length += piece.length;
  MbSweepPath rounded;
  rounded.data_ = std::move(data);
  return rounded;
}

namespace {

size_t EdgesOf(const TopoDS_Wire& wire) {
  size_t count = 0;
  for (TopExp_Explorer explorer(wire, TopAbs_EDGE); explorer.More(); explorer.Next()) ++count;
  return count;
}

// The section swept along the spine; at a sharp corner of a spine of several edges the two
// sweeps meet in a mitre. Null when the section cannot follow the spine.
TopoDS_Shape Pipe(const TopoDS_Wire& spine, const TopoDS_Wire& contour) {
  // One edge has no corner to treat, so a filled face is swept directly into a body. Several edges
  // need the shell builder below with its corner mode.
  if (EdgesOf(spine) < 2) {
    BRepBuilderAPI_MakeFace face(contour, true);
    if (!face.IsDone()) return TopoDS_Shape();
    TopExp_Explorer edge(spine, TopAbs_EDGE);
    if (edge.More()) {
      // Along a straight spine the section is carried by a prism, start to end.
      const BRepAdaptor_Curve line(TopoDS::Edge(edge.Current()));
      GProp_GProps props;
      BRepGProp::LinearProperties(edge.Current(), props);
      const double chord = line.Value(line.FirstParameter()).Distance(line.Value(line.LastParameter()));
      // A curve whose length equals its chord is straight even if stored as a spline. A quarter
      // circle of radius 10 has a length of 15.7 against a chord of 14.1 and goes on to the pipe.
      if (line.GetType() == GeomAbs_Line || std::abs(props.Mass() - chord) <= Math::LengthEps) {
        const gp_Pnt start = line.Value(line.FirstParameter()), end = line.Value(line.LastParameter());
        // The adaptor's parameters ignore the edge's orientation, so it is applied here to make
        // the prism run with the spine.
        const bool forward = edge.Current().Orientation() != TopAbs_REVERSED;
        const gp_Vec along = forward ? gp_Vec(start, end) : gp_Vec(end, start);
        if (along.Magnitude() <= Math::LengthEps) return TopoDS_Shape();
        BRepPrimAPI_MakePrism prism(face.Face(), along);
        return prism.IsDone() ? prism.Shape() : TopoDS_Shape();
      }
    }
    BRepOffsetAPI_MakePipe pipe(spine, face.Face(), GeomFill_IsCorrectedFrenet);
    return pipe.IsDone() ? pipe.Shape() : TopoDS_Shape();
  }
  BRepOffsetAPI_MakePipeShell shell(spine);
  // This selects the corrected Frenet frame, as for the single edge, which avoids the sudden
  // twists of the plain one where curvature vanishes or changes side.
  shell.SetMode(false);
  shell.SetTransitionMode(BRepBuilderAPI_RightCorner);
  shell.Add(contour);
  shell.Build();
  // The build gives only the swept skin; MakeSolid closes its ends, and without that there would
  // be no body.
  if (!shell.IsDone() || !shell.MakeSolid()) return TopoDS_Shape();
  return shell.Shape();
}

}  // namespace

// The pairs are ranges of length along the path. Each range and each section wire give a body of
// their own, so an inner contour is not a hole but another body.
MbSolid SweepSection(const MbSweepPath& path, const MbSweepSection& section,
                     const std::vector<std::pair<double, double>>& pieces) {
  BRep_Builder builder;
  TopoDS_Compound bodies;
  builder.MakeCompound(bodies);
  size_t count = 0;
  TopoDS_Shape single;
  for (const auto& [from, to] : pieces) {
    // Ranges are cut to the path: on a path of 100, the range -5..30 becomes 0..30, while 100..120
    // has nothing left and is skipped.
    const double a = std::max(0.0, from), b = std::min(path.Length(), to);
    if (b - a <= Math::LengthEps) continue;
    const TopoDS_Wire spine = SubWire(path.GetData(), a, b);
    if (spine.IsNull()) continue;
    for (const TopoDS_Wire& contour : SectionWires(section, path.PlacementAt(a))) {
      // The failure is caught for each contour alone, so the bodies already made and those still
      // to come are kept.
      try {
        const TopoDS_Shape pipe = Pipe(spine, contour);
        if (pipe.IsNull()) continue;
        builder.Add(bodies, pipe);
        single = pipe;
        ++count;
      } catch (const Standard_Failure&) {
        continue;  // a section that cannot follow the path gives no body
      }
    }
  }
  if (count == 0) return MbSolid();
  // A lone body is returned as itself, without a compound around it.
  return kernel::SolidFromShape(count == 1 ? single : bodies);
}
