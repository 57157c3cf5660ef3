// Solids of the kernel: plates of the tee, their exact bytes, their grids.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>

#include "kernel/MbSolid.h"

// Builds boxes and prisms with the factories of MbSolid and compares their counts, volumes and
// positions with values worked out by hand. The byte tests take the output of ToBytes() as good
// input, damage copies of it and pass them to FromBytes(), which has to give an empty result and a
// message instead of a solid. The grid test expects one grid for each face of a box.
TEST(KernelSolid, PlatesOfTheTee) {
  struct Case {
    MbPlacement3D place;
    double dx, dy, dz, volume;
    MbCartPoint3D centre;
  };
  // A box grows from the origin of its placement along the placement's axes. The second plate
  // starts at {0, 45, 10}, so its centre is {0 + 100, 45 + 5, 10 + 40} and its volume 200 * 10 *
  // 80 = 160000.
  for (const Case& c : {Case{MbPlacement3D(), 200, 100, 10, 200000, {100, 50, 5}},
                        Case{MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80, 160000, {100, 50, 50}}}) {
    const MbSolid plate = MbSolid::MakeBox(c.place, c.dx, c.dy, c.dz);
    EXPECT_EQ(plate.FacesCount(), 6u);
    EXPECT_EQ(plate.EdgesCount(), 12u);
    EXPECT_EQ(plate.VerticesCount(), 8u);
    EXPECT_NEAR(plate.Volume(), c.volume, 1e-6);
    EXPECT_TRUE(plate.CentreOfMass().IsSame(c.centre, 1e-9));
    for (size_t face = 0; face < plate.FacesCount(); ++face) EXPECT_EQ(plate.FaceEdges(face).size(), 4u);
  }
}

TEST(KernelSolid, BytesReadBackExactlyAndDamageIsReported) {
  // The fractional origin and the tilted axis give coordinates with no short exact form, so any
  // rounding on the way through the bytes would show in the exact comparisons below.
  const MbSolid plate = MbSolid::MakeBox(MbPlacement3D({1.1, 2.2, 3.3}, {0, 0.6, 0.8}, {1, 0, 0}), 200, 10, 80);
  const std::vector<uint8_t> bytes = plate.ToBytes();
  std::string error;
  const auto read = MbSolid::FromBytes(bytes, error);
  ASSERT_TRUE(read) << error;
  // Written again, the bytes no longer change.
  const auto again = MbSolid::FromBytes(read->ToBytes(), error);
  ASSERT_TRUE(again);
  // The comparison starts from the solid that was read, not from the first bytes: one pass may
  // change the form of the data, but a second must not.
  EXPECT_EQ(again->ToBytes(), read->ToBytes());
  EXPECT_EQ(read->Volume(), plate.Volume());
  for (size_t i = 0; i < plate.VerticesCount(); ++i) EXPECT_EQ(read->GetVertex(i), plate.GetVertex(i));

  for (const std::vector<uint8_t>& damaged :
       {std::vector<uint8_t>{}, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)),
        std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's', 'h', 'a', 'p', 'e'}}) {
    // Cleared for each case, so that the message of the case before cannot stand in for a missing
    // one.
    error.clear();
    EXPECT_FALSE(MbSolid::FromBytes(damaged, error));
    EXPECT_FALSE(error.empty());
  }
}

// Shape data of a few KB whose tables declare hundreds of millions of entries is refused before
// the reader reserves anything for them.
TEST(KernelSolid, ShapeDataDeclaringMoreThanItHoldsIsRefusedWithoutALargeAllocation) {
  const std::vector<uint8_t> bytes = MbSolid::MakeBox(MbPlacement3D(), 200, 10, 80).ToBytes();
  const std::string data(bytes.begin(), bytes.end());
  // The trailing space makes the name end right where the count of the table begins.
  for (const std::string table : {"Locations ", "Curve2ds ", "Curves ", "Surfaces ", "TShapes "}) {
    SCOPED_TRACE(table);
    const size_t count = data.find(table);
    ASSERT_NE(count, std::string::npos);
    std::string damaged = data;
    // Replaces the text from the end of the table's name to the end of its line, which is the
    // declared count; the entries themselves stay as they were. Even at one byte each, 900000000
    // entries would take about 858 MiB.
    damaged.replace(count + table.size(), damaged.find('\n', count) - count - table.size(), "900000000");
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    std::string error;
    EXPECT_FALSE(MbSolid::FromBytes({damaged.begin(), damaged.end()}, error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the highest memory use of the process so far, in KiB on Linux. It does not fall
    // when memory is released, so a large block that was reserved and freed again would still be
    // seen. The limit is 64 MiB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "KiB of peak memory grew";
  }
}

TEST(KernelSolid, GridsPerFaceAtTheSag) {
  const MbSolid plate = MbSolid::MakeBox(MbPlacement3D(), 200, 100, 10);
  std::vector<MbFloatGrid> grids;
  plate.CalculateGrids(0.05, grids);
  ASSERT_EQ(grids.size(), 6u);
  for (const MbFloatGrid& grid : grids) {
    // A flat rectangle needs just two triangles, however small the sag.
    EXPECT_EQ(grid.TrianglesCount(), 2u);
    EXPECT_EQ(grid.PointsCount(), grid.NormalsCount());
    EXPECT_TRUE(grid.IsVisible());
  }
}

TEST(KernelSolid, PrismOverARegularPolygon) {
  struct Case {
    size_t sides;
    size_t faces, edges;
  };
  // A prism over n sides has n + 2 faces and 3n edges, n round each base and n between them: for 6
  // sides, 8 and 18.
  for (const Case& c : {Case{3, 5, 9}, Case{6, 8, 18}, Case{1000, 1002, 3000}}) {
    SCOPED_TRACE(c.sides);
    const MbSolid prism = MbSolid::MakePrism(MbPlacement3D({10, 0, 5}, {0, 0, 1}, {1, 0, 0}), c.sides, 50, 20);
    ASSERT_FALSE(prism.IsEmpty());
    EXPECT_EQ(prism.FacesCount(), c.faces);
    EXPECT_EQ(prism.EdgesCount(), c.edges);
    const double n = static_cast<double>(c.sides);
    // The base is n triangles of area 0.5 * 50 * 50 * sin(2 * PI / n), times the height of 20. For
    // 6 sides that is about 129904. The tolerance scales with the volume.
    EXPECT_NEAR(prism.Volume(), 0.5 * n * 50 * 50 * std::sin(2 * Math::PI / n) * 20, 1e-6 * prism.Volume());
    MbCartPoint3D min, max;
    prism.GetBox(min, max);
    // The origin at x = 10 plus the radius of 50.
    EXPECT_NEAR(max.x, 60, 1e-6);  // the first corner on the X axis
    EXPECT_NEAR(min.z, 5, 1e-6);
    EXPECT_NEAR(max.z, 25, 1e-6);
  }
  // Fewer than three sides, or no radius, gives an empty solid.
  EXPECT_TRUE(MbSolid::MakePrism(MbPlacement3D(), 2, 50, 20).IsEmpty());
  EXPECT_TRUE(MbSolid::MakePrism(MbPlacement3D(), 6, 0, 20).IsEmpty());
}
