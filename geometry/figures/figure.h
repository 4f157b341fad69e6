#pragma once
// The plane figures by name. Each figure's number is its value: the figures
// window shows it in its hidden number box (read by the prism window), names
// each thumbnail after it and lays the grid out by it.
enum class Figure : int {
    Square = 0,
    RegularPolygon = 1,
    Rectangle = 2,
    RoundedRectangle = 3,
    HollowRoundedRectangle = 4,
    Parallelogram = 5,
    Rhombus = 6,
    ConvexDeltoid = 7,
    IsoscelesTrapezoid = 8,
    Trapezoid = 9,
    Circle = 10,
    Ring = 11,
    Ellipse = 12,
    Oval = 13,
    TwoCirclesAdded = 14,
    Sector = 15,
    RingSector = 16,
    ConcaveDeltoid = 17,
    SixPointedStar = 18,
    Segment = 19,
    RightTriangle = 20,
    EquilateralTriangle = 21,
    IsoscelesTriangle = 22,
    Triangle = 23,
    Crescent = 24,
    Wave = 25,
    RegularStar = 26,
    MultipleWave = 27,
    FivePointedStar = 28,
    SawStar = 29,
    Pentagon = 30,
    Hexagon = 31,
    Octagon = 32,
    RightTrapezoid = 33,
    TwoCirclesSubtracted = 34,
    IBeam = 35,
    Channel = 36,
    BentChannel = 37,
    EqualAngle = 38,
    UnequalAngle = 39,
    BentEqualAngle = 40,
    BentUnequalAngle = 41,
};

// The figure's number.
constexpr int number(Figure figure)
{
    return static_cast<int>(figure);
}
