#pragma once
// The solids by name. Each solid's number is its value: the solids menu
// chooses a solid by it and the window reports it (solidNo()). The second
// variants of the ball segment and the ball layer are their first's number
// plus 100.
enum class Solid : int {
    TriangularPyramid = 0,
    QuadrangularPyramid = 1,
    HexagonalPyramid = 2,
    NGonalPyramid = 3,
    Cube = 4,
    Cone = 5,
    Ball = 6,
    BallSegmentA = 7,
    TriangularPrism = 8,
    HexagonalPrism = 9,
    Cylinder = 10,
    RectangularBox = 11,
    Tetrahedron = 12,
    Octahedron = 13,
    Dodecahedron = 14,
    Icosahedron = 15,
    QuadrangularPrism = 16,
    TruncatedCone = 17,
    ObliqueBox = 18,
    BallLayerA = 19,
    BallSector = 20,
    Sprocket = 21,
    Torus = 22,
    NGonalPrism = 23,
    Fillet = 24,
    TruncatedTriangularPyramid = 25,
    TruncatedQuadrangularPyramid = 26,
    TruncatedHexagonalPyramid = 27,
    TruncatedNGonalPyramid = 28,
    EqualEdgeRectanglePyramid = 29,
    EqualEdgeRightTrianglePyramid = 30,
    EqualEdgeIsoscelesTrianglePyramid = 31,
    EqualEdgeTrianglePyramid = 32,
    EqualEdgeTrapezoidPyramid = 33,
    TrianglePrism = 34,
    ParallelogramPrism = 35,
    TrapezoidPrism = 36,
    AcuteVertexPyramid = 37,
    RightVertexPyramid = 38,
    RectanglePyramid = 39,
    EqualAngleTrianglePyramid = 40,
    EqualAngleRhombusPyramid = 41,
    BallSegmentB = 107,
    BallLayerB = 119,
};

// The solid's number.
constexpr int number(Solid solid)
{
    return static_cast<int>(solid);
}
