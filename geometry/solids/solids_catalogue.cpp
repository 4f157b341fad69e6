/*
 * Builds the solids window's fixed tables and joins them into SolidEntry records: the menu tree,
 * the given-data variant lists, the extra choices and one row per solid. makeEntries pairs each
 * kSolids row with the kBuilt row of the same solid, which adds the picture, captions, solver and
 * refusal message. solidEntry builds that list once, on first use, and finds solids by number.
 * choiceEntries and choiceEntryAt turn a SolidChoice into the texts of its list, and a picked
 * place back into a number or a last row. faceEntries lists the lateral-face counts for a number
 * of sides, and solidOfChoice maps the А/Б choice to one of the paired ball solids.
 */
#include "geometry/solids/solids_catalogue.h"

#include "common/keyed_rows.h"
#include "geometry/solids/ball.h"
#include "geometry/solids/ball_parts.h"
#include "geometry/solids/cones.h"
#include "geometry/solids/polyhedra.h"
#include "geometry/solids/regular_prisms.h"
#include "geometry/solids/rings_sprocket.h"
#include "geometry/solids/equal_edge_pyramids.h"
#include "geometry/solids/regular_pyramids.h"
#include "geometry/solids/truncated_pyramids.h"
#include "geometry/solids/equal_angle_pyramids.h"
#include "geometry/solids/parallelepipeds.h"
#include "geometry/solids/right_prisms.h"
#include "geometry/solids/special_pyramids.h"

#include <vector>

namespace {

// clang-format off
constexpr SolidMenuItem kMenu[] = {
    {"par_0", u"Параллелепипеды", "", std::nullopt, nullptr},
    {"par_pr", u"Прямоугольный параллелепипед", "par_0", Solid::RectangularBox, u"Прямоугольный параллелепипед"},
    {"par_n", u"Наклонный параллелепипед", "par_0", Solid::ObliqueBox, u"Наклонный параллелепипед"},
    {"piram_0", u"Пирамиды", "", std::nullopt, nullptr},
    {"pir_0", u"Правильные пирамиды", "piram_0", std::nullopt, nullptr},
    {"pir_3", u"Правильная трехугольная пирамида", "pir_0", Solid::TriangularPyramid, u"Правильная треугольная пирамида"},
    {"pir_4", u"Правильная четырехугольная пирамида", "pir_0", Solid::QuadrangularPyramid, u"Правильная четырехугольная пирамида"},
    {"pir_6", u"Правильная шестиугольная пирамида", "pir_0", Solid::HexagonalPyramid, u"Правильная шестиугольная пирамида"},
    {"pir_n", u"Правильная N-угольная пирамида", "pir_0", Solid::NGonalPyramid, u"Правильная N-угольная пирамида"},
    {"piram_u0", u"Правильные усеченные пирамиды", "piram_0", std::nullopt, nullptr},
    {"piram_u3", u"Правильная усеченная треугольная пирамида", "piram_u0", Solid::TruncatedTriangularPyramid, u"Правильная усеченная треугольная пирамида"},
    {"pihfv_u4", u"Правильная усеченная четырехугольная пирамида", "piram_u0", Solid::TruncatedQuadrangularPyramid, u"Правильная усеченная четырехугольная пирамида"},
    {"piram_u6", u"Правильная усеченная шестиугольная пирамида", "piram_u0", Solid::TruncatedHexagonalPyramid, u"Правильная усеченная шестиугольная пирамида"},
    {"Piram_uN", u"Правильная усеченная N-угольная пирамида", "piram_u0", Solid::TruncatedNGonalPyramid, u"Правильная усеченная N-угольная пирамида"},
    {"pir_b_0", u"Пирамиды с равными боковыми ребрами ", "piram_0", std::nullopt, nullptr},
    {"pir_b_1", u"в основании равносторонний треугольник ", "pir_b_0", Solid::TriangularPyramid, u"Пирамида с равными боковыми сторонами в основании равност. треугольник"},
    {"pir_b_2", u"в основании равнобедренный треугольник ", "pir_b_0", Solid::EqualEdgeIsoscelesTrianglePyramid, u"Пирамида с равными боковыми сторонами в основании равнобед. треугольник"},
    {"pir_b_3", u"в основании прямоугольный треугольник", "pir_b_0", Solid::EqualEdgeRightTrianglePyramid, u"Пирамида с равными боковыми сторонами в основании прямоуг. треугольник"},
    {"pir_b_4", u"в основании произвольный треугольник ", "pir_b_0", Solid::EqualEdgeTrianglePyramid, u"Пирамида с равными боковыми сторонами в основании произв. треугольник"},
    {"pir_b_6", u"в основании квадрат ", "pir_b_0", Solid::QuadrangularPyramid, u"Пирамида с равными боковыми сторонами в основании квадрат"},
    {"pir_b_5", u"в основании прямоугольник", "pir_b_0", Solid::EqualEdgeRectanglePyramid, u"Пирамида с равными боковыми сторонами в основании прямоугольник"},
    {"pir_b_7", u"в основании равнобедренная трапеция ", "pir_b_0", Solid::EqualEdgeTrapezoidPyramid, u"Пирамида с равными боковыми сторонами в основании равнобед. трапеция"},
    {"pir_b_8", u"в основании правильный N-угольник", "pir_b_0", Solid::NGonalPyramid, u"Пирамида с равными боковыми сторонами в основании правильный N-угольник"},
    {"Piramid3", u"Пирамиды с равными углами между основанием и боковыми гранями", "piram_0", std::nullopt, nullptr},
    {"Piramid34", u"в основании треугольник", "Piramid3", Solid::EqualAngleTrianglePyramid, u"Пирамида с равными углами между основанием и боковыми гранями в основании треугольник"},
    {"Piramid35", u"в основании квадрат", "Piramid3", Solid::QuadrangularPyramid, u"Пирамида с равными углами между основанием и боковыми гранями, а в основании квадрат"},
    {"Piramid36", u"в основании ромб", "Piramid3", Solid::EqualAngleRhombusPyramid, u"Пирамида с равными углами между основанием и боковыми гранями в основании ромб"},
    {"Piramid37", u"в основании правильная n - угольная пирамида", "Piramid3", Solid::NGonalPyramid, u"Пирамида с равными углами между основанием и боковыми гранями в основании правильная N-угольная пирамида"},
    {"Piramid4", u"Особые пирамиды", "piram_0", std::nullopt, nullptr},
    {"Piramid41", u"Пирамида, в основании которой прямоугольный треугольник и высота проходит через вершину острого угла", "Piramid4", Solid::AcuteVertexPyramid, u"Пирамида, в основании которой прямоугольный треугольник и высота проходит через вершину острого угла"},
    {"Riram_o_3b", u"Пирамида, в основании которой прямоугольный треугольник, а высота проходит через вершину прямого угла", "Piramid4", Solid::RightVertexPyramid, u"Пирамида, в основании которой прямоугольный треугольник, а высота проходит через вершину прямого угла"},
    {"Piramid42", u"Пирамида, в основании которой прямоугольник, а высота пирамиды проходит через одну из вершин этого прямоугольника ", "Piramid4", Solid::RectanglePyramid, u"Пирамида, в основании которой прямоугольник, а высота пирамиды проходит через одну из вершин этого прямоугольника "},
    {"Priz_0", u"Призмы", "", std::nullopt, nullptr},
    {"pr_0", u"Правильные призмы", "Priz_0", std::nullopt, nullptr},
    {"pr_3", u"в основании равносторонний треугольник", "pr_0", Solid::TriangularPrism, u"Правильная треугольная призма"},
    {"pr_4", u"в основании квадрат", "pr_0", Solid::QuadrangularPrism, u"Правильная четырехугольная призма"},
    {"pr_6", u"в основании правильный шестиугольник", "pr_0", Solid::HexagonalPrism, u"Правильная шестиугольная призма"},
    {"pr_n", u"в основании правильный N-угольник", "pr_0", Solid::NGonalPrism, u"Правильная N-угольная призма"},
    {"Priz_1", u"Прямые призмы", "Priz_0", std::nullopt, nullptr},
    {"priz_o3", u"в основании треугольник", "Priz_1", Solid::TrianglePrism, u"Прямая призма в основании треугольник"},
    {"priz_pryam", u"в основании прямоугольник", "Priz_1", Solid::RectangularBox, u"Прямая призма в основании прямоугольник"},
    {"priz_paral", u"в основании параллелограмм", "Priz_1", Solid::ParallelogramPrism, u"Прямая призма в основании параллелограмм"},
    {"priz_trap", u"в основании трапеция", "Priz_1", Solid::TrapezoidPrism, u"Прямая призма в основании трапеция"},
    {"mnog_0", u"Правильные многогранники", "", std::nullopt, nullptr},
    {"mn_1", u"Тетраэдр", "mnog_0", Solid::Tetrahedron, u"Тетраэдр"},
    {"mn_2", u"Гексаэдр (куб)", "mnog_0", Solid::Cube, u"Куб"},
    {"mn_3", u"Октаэдр", "mnog_0", Solid::Octahedron, u"Октаэдр"},
    {"mn_4", u"Додекаэдр", "mnog_0", Solid::Dodecahedron, u"Додекаэдр"},
    {"mn_5", u"Икосаэдр", "mnog_0", Solid::Icosahedron, u"Икосаэдр"},
    {"wr_0", u"Тела вращения", "", std::nullopt, nullptr},
    {"wr_1", u"Галтель", "wr_0", Solid::Fillet, u"Галтель"},
    {"pro_1", u"Звездочка коническая", "wr_0", Solid::Sprocket, u"Звездочка коническая"},
    {"wr_2", u"Конус", "wr_0", Solid::Cone, u"Конус"},
    {"wr_3", u"Конус усеченный", "wr_0", Solid::TruncatedCone, u"Усеченный конус"},
    {"wr_4", u"Тор", "wr_0", Solid::Torus, u"Тор"},
    {"wr_5", u"Цилиндр", "wr_0", Solid::Cylinder, u"Цилиндр"},
    {"wr_6", u"Шар", "wr_0", Solid::Ball, u"Шар"},
    {"wr_7", u"Шаровой сегмент", "wr_0", Solid::BallSegmentA, u"Шаровой сегмент"},
    {"wr_8", u"Шаровой сектор", "wr_0", Solid::BallSector, u"Шаровой сектор"},
    {"wr_9", u"Шаровой слой", "wr_0", Solid::BallLayerA, u"Шаровой слой"},
};

// Variants of given data.
constexpr const char16_t* kRegularPyramids[] = {
    u"Сторона основания и высота пирамиды",
    u"Сторона основания и боковое ребро",
    u"Сторона основания и угол между боковым ребром и основанием",
    u"Сторона основания и угол между боковой гранью и основанием",
    u"Высота пирамиды и боковое ребро",
    u"Высота пирамиды и угол между боковым ребром и основанием",
    u"Высота пирамиды и угол между боковой гранью и основанием",
    u"Боковое ребро и угол между боковым ребром и основанием",
    u"Боковое ребро и угол между боковой гранью и основанием",
};
// Eight variants, one quantity each; the cube's row has lastInput 0, so the chosen quantity is
// read from given[0] alone.
constexpr const char16_t* kCube[] = {
    u"Ребро куба", u"Площадь одной грани", u"Площадь поверхности", u"Объем куба",
    u"Диагональ грани", u"Диагональ куба", u"Радиус вписанного шара", u"Радиус описанного шара",
};
// Four variants of two values each, read from given[0] and given[1] (the cone's lastInput is 1);
// the list index is the variant the solver receives.
constexpr const char16_t* kCone[] = {
    u"Радиус основания и высота",
    u"Радиус основания и образующая",
    u"Высота и образующая",
    u"Образующая и угол между образующей и основанием",
};
// Three single-value variants; the ball reads only given[0], and the chosen row says whether that
// value is a radius, a surface area or a volume.
constexpr const char16_t* kBall[] = {u"Радиус шара", u"Площадь поверхности", u"Объем шара"};
// Shared by BallSegmentA and BallSegmentB, so both solids offer the same three variants;
// kVariantChoice, through solidOfChoice, picks which of the two solids runs.
constexpr const char16_t* kBallSegment[] = {
    u"Радиус шара и расстояние от центра до плоскости сечения ",
    u"Радиус шара и радиус сечения",
    u"Радиус сечения и высота сегмента шара",
};
// Shared by the triangular, quadrangular and hexagonal prisms, two values each. The N-gonal prism
// has its own list, kPrismN, because it also takes a side count.
constexpr const char16_t* kRegularPrisms[] = {
    u"Сторона основания и высота призмы",
    u"Сторона основания и площадь боковой поверхности",
    u"Сторона основания и объем",
    u"Высота призмы и объем",
};
// Five variants of two values each, read from given[0] and given[1].
constexpr const char16_t* kCylinder[] = {
    u"Радиус основания и высота",
    u"Площадь основания и площадь боковой поверхности",
    u"Площадь основания и площадь полной поверхности",
    u"Площадь основания и объем",
    u"Площадь боковой поверхности и объем",
};
// Five variants of three values each (lastInput 2); the list is reached from two menu rows, the
// rectangular parallelepiped and the right prism on a rectangle, since both name
// Solid::RectangularBox.
constexpr const char16_t* kRectangularBox[] = {
    u"Смежные стороны основания и высота ",
    u"Смежные стороны основания и диагональ параллелепипеда AG",
    u"Площадь основания и площади смежных боковых граней",
    u"Площадь основания, площадь боковой грани и объем",
    u"Смежные стороны основания и угол между диагональю AG и основанием",
};
// Seven single-value variants read from given[0]; the tetrahedron's and octahedron's lists differ
// only at index 1, height against diagonal.
constexpr const char16_t* kTetrahedron[] = {
    u"Ребро", u"Высота", u"Радиус вписанного шара", u"Радиус описанного шара",
    u"Площадь одной грани", u"Площадь полной поверхности", u"Объем",
};
// The octahedron's seven single-value variants, index for index like the tetrahedron's except at
// 1.
constexpr const char16_t* kOctahedron[] = {
    u"Ребро", u"Диагональ", u"Радиус вписанного шара", u"Радиус описанного шара",
    u"Площадь одной грани", u"Площадь полной поверхности", u"Объем",
};
// Six single-value variants, used by the icosahedron too; in kBuilt the icosahedron also shares
// the dodecahedron's captions.
constexpr const char16_t* kDodecahedron[] = {
    u"Ребро", u"Радиус вписанного шара", u"Радиус описанного шара",
    u"Площадь одной грани", u"Площадь полной поверхности", u"Объем",
};
// Three values per variant (lastInput 2): either both radii with a height or a slant, or one
// radius with the height and the slant angle.
constexpr const char16_t* kTruncatedCone[] = {
    u"Радиусы оснований и высота",
    u"Радиусы оснований и образующая",
    u"Радиус верхнего основания, высота, угол между образующей и основанием",
    u"Радиус нижнего основания, высота, угол между образующей и основанием",
};
// Two variants of six values each; the box's lastInput is 5, the last index of the kSolidInputs
// inputs, so every given box is read.
constexpr const char16_t* kObliqueBox[] = {
    u"3 ребра, угол в основании, углы между бок. ребром  и 2 смежными ребрами",
    u"Боков. ребра, высота, угол в основ., углы между основ. и боковыми гранями",
};
// Three-value variants shared by BallLayerA and BallLayerB; kVariantChoice picks which of the two
// solids computes.
constexpr const char16_t* kBallLayer[] = {
    u"Радиус шара, хорда ''a'', высота слоя",
    u"Радиус шара, хорда ''b'', высота слоя",
    u"Хорда ''a'', хорда ''b'', высота слоя",
};
// One variant of two values: the ball radius and the section radius.
constexpr const char16_t* kBallSector[] = {u"Радиус шара и радиус сечения ''r''"};
// The one variant names five quantities, but the row reads four given values (lastInput 3); the
// tooth count comes from the kTeeth choice instead, as SolverInput.choiceNumber.
constexpr const char16_t* kSprocket[] = {
    u"К-во зубьев, диаметр ''d3'', диаметр основания по впадинам, высота, угол ''B''"};
// One variant with two diameters, read from given[0] and given[1].
constexpr const char16_t* kTorus[] = {u"Диаметр ''D'' и диаметр ''d''"};
// Each variant names two values and the side count. Only the two values are given inputs
// (lastInput 1); the count arrives through kPrismSides as SolverInput.choiceNumber.
constexpr const char16_t* kPrismN[] = {
    u"Сторона основания, высота призмы, количество сторон N-угольника",
    u"Сторона основания, площадь боковой поверхности, кол-во сторон N-угольника",
    u"Сторона основания, объем призмы, количество сторон N-угольника",
    u"Высота призмы, объем призмы, количество сторон N-угольника",
};
// One variant of three values (lastInput 2): sphere diameter, cylinder diameter and overall
// length.
constexpr const char16_t* kFillet[] = {
    u"Диаметр сферы ''D'', диаметр цилиндра ''d'', общая длина ''L''"};
// Five three-value variants shared by the four truncated pyramids; the N-gonal one takes its side
// count from kTruncatedSides.
constexpr const char16_t* kTruncatedPyramids[] = {
    u"Стороны оснований и боковое ребро",
    u"Стороны оснований и высота",
    u"Сторона нижнего основания, высота, боковое ребро",
    u"Сторона нижнего основания, высота, угол между бок. ребром и нижним основ.",
    u"Сторона нижнего основания, высота, угол между бок. гранью и нижним основ. ",
};
// Shared by four equal-edge pyramids whose rows read different counts: lastInput 2 for the
// rectangle and isosceles bases, and 3 for the scalene-triangle and trapezoid bases.
constexpr const char16_t* kEqualEdgePyramids[] = {
    u"Стороны основания и боковое ребро",
    u"Стороны основания и высота",
    u"Стороны основания и угол между боковым ребром и плоскостью основания",
};
// Six three-value variants: two ways to give the right-triangle base (both legs, or a leg and the
// hypotenuse), each with three ways to give the apex.
constexpr const char16_t* kEqualEdgeRightTriangle[] = {
    u"Катеты основания и боковое ребро",
    u"Катеты основания и высота",
    u"Катеты основания и угол между боковым ребром и плоскостью основания",
    u"Катет и гипотенуза основания и боковое ребро",
    u"Катет и гипотенуза основания и высота",
    u"Катет и гипотенуза основания и угол между боковым ребром и плоск. основания",
};
// Three variants of four values (lastInput 3). The base comes as three sides, as two sides and
// their angle, or as one side and its two angles, each with the prism's height.
constexpr const char16_t* kTrianglePrism[] = {
    u"Стороны основания и высота призмы",
    u"2 стороны основания, угол между ними и высота призмы",
    u"Сторона основания, два прилежащих к ней угла и высота призмы",
};
// One four-value variant: two sides, the angle between them and the height.
constexpr const char16_t* kParallelogramPrism[] = {
    u"Две смежные стороны основания, угол между ними и высота призмы"};
// One variant; the row reads five values (lastInput 4), the base's sides and the height.
constexpr const char16_t* kTrapezoidPrism[] = {u"Стороны основания и высота призмы"};
// Shared by the acute-vertex and right-vertex pyramids; both have lastInput 2, so each variant is
// read as three values.
constexpr const char16_t* kRightTrianglePyramids[] = {
    u"Катеты основания и высота пирамиды",
    u"Катет и гипотенуза основания, высота пирамиды",
    u"Катет и прилежащий острый угол основания, высота пирамиды",
    u"Катет и противолежащий острый угол основания, высота пирамиды",
    u"Гипотенуза и острый угол основания, высота пирамиды",
    u"Боковые ребра",
};
// One three-value variant: two base sides and the height.
constexpr const char16_t* kRectanglePyramid[] = {u"Стороны основания и высота пирамиды"};
// Six four-value variants (lastInput 3). The first three end in the height and the last three in
// the face angle, over the same three ways to give the base triangle.
constexpr const char16_t* kEqualAngleTriangle[] = {
    u"Стороны основания и высота пирамиды",
    u"Две стороны основания, угол между ними и высота пирамиды",
    u"Сторона основания, 2 прилежащих к ней угла и высота пирамиды",
    u"Стороны основания, угол между боковой гранью и основанием",
    u"Две стороны основания, угол между ними и угол между бок. гранью и  основан.",
    u"Сторона основания, 2 прилеж. к ней угла и угол между бок. гранью и основан.",
};
// Four three-value variants (lastInput 2): the base by side and angle or by its diagonals, then
// the height or the face angle.
constexpr const char16_t* kEqualAngleRhombus[] = {
    u"Сторона, угол основания и высота пирамиды",
    u"Диагонали основания и высота пирамиды",
    u"Сторона, угол основания и угол между боковой гранью и основанием",
    u"Диагонали основания  и угол между боковой гранью и основанием",
};

// Extra choices.
constexpr SolidChoice kPyramidSides {5, 200, {}, 240, 600, 735, u"Количество сторон", 240, 1440};
// first and last are 0, so choiceEntries lists these three texts rather than a number range.
// choiceEntryAt returns each text's paired number as lastRow: place 0 gives 13, place 1 gives 5,
// place 2 gives 9.
constexpr SolidChoice kObliqueSets {0, 0,
    {{{u"Результат без площадей и диагоналей", 13}, {u"Площади в параллелепипеде", 5},
        {u"Диагонали в параллелепипеде", 9}}},
    960, 3300, 4200};
// Two text entries at places 0 and 1, which solidOfChoice turns into the А or Б solid of a ball
// segment or layer; readChoices records them with choiceNumber 0.
constexpr SolidChoice kVariantChoice {0, 0, {{{u"Вариант А"}, {u"Вариант Б"}}}, 960, 6000, 1500};
// A number range from 3 to 300: the list holds "3" to "300", and choiceEntryAt returns the picked
// entry as its number, so place 0 gives 3. kPyramidSides above works the same way over 5 to 200.
constexpr SolidChoice kTeeth {3, 300, {}, 240, 4000, 750, u"Количество зубьев", 240, 4800};
// Sides 5 to 300 for the N-gonal prism; a picked "5" becomes choiceNumber 5.
constexpr SolidChoice kPrismSides {5, 300, {}, 960, 540, 800, u"Количество сторон", 960, 1400, true};
// The same 5 to 300 range as kPrismSides, for the truncated N-gonal pyramid.
constexpr SolidChoice kTruncatedSides {5, 300, {}, 240, 4300, 800, u"Количество сторон", 240, 5200, true};
// Unlike kTrapezoidSets, these texts pair no number, so choiceEntryAt reports SolidChoiceText's
// default lastRow for both.
constexpr SolidChoice kParallelogramSets {0, 0,
    {{{u"Результат без углов и диагоналей"}, {u"Углы и диагонали в  призме"}}}, 960, 3300, 4200};
// Text entries with last rows 10 and 13; the first equals the trapezoid prism's lastRow of 10 in
// kSolids.
constexpr SolidChoice kTrapezoidSets {0, 0,
    {{{u"Результат без углов и диагоналей", 10}, {u"Углы и диагонали в  призме", 13}}}, 960, 3300, 4200};
// Two text entries without paired rows, for the rectangle-based pyramid.
constexpr SolidChoice kRectanglePyramidSets {0, 0,
    {{{u"Результат без площадей и объема"}, {u"Площади и объем в пирамиде"}}}, 960, 3300, 4200};
// Last rows 13 and 6; the first equals the equal-angle triangle pyramid's lastRow of 13 in
// kSolids.
constexpr SolidChoice kTrianglePyramidSets {0, 0,
    {{{u"Результат без площадей и объема", 13}, {u"Площади и объем в пирамиде", 6}}}, 960, 3300, 4200};
// Last rows 10 and 6; the first equals the equal-angle rhombus pyramid's lastRow of 10.
constexpr SolidChoice kRhombusPyramidSets {0, 0,
    {{{u"Результат без площадей и объема", 10}, {u"Площади и объем в пирамиде", 6}}}, 600, 3300, 4200};

// Descriptions of the five regular polyhedra, linked from their kSolids rows; every other row
// there has a null description.
constexpr const char16_t* kAboutCube = u"Гексаэдр (куб) - правильный выпуклый многогранник, составленный из шести квадратов. Каждая его вершина является вершиной трех квадратов. Он имеет 8 вершин и 12 ребер.";
constexpr const char16_t* kAboutTetrahedron = u"Правильный тетраэдр - выпуклый многогранник, составленный из четырех правильных треугольников, в каждой из вершин которого сходятся по 3 грани. Он имеет 4 вершины и 6 рёбер.";
constexpr const char16_t* kAboutOctahedron = u"Октаэдр - правильный выпуклый многогранник, составленный из восьми равносторонних треугольников. Каждая его вершина является вершиной четырех треугольников. Он имеет 6 вершин и 12 ребер. ";
constexpr const char16_t* kAboutDodecahedron = u"Додекаэдр - правильный выпуклый многогранник, составленный из двенадцати правильных пятиугольников. Каждая вершина додекаэдра является вершиной трёх правильных  пятиугольников. Он имеет 30 рёбер и 20 вершин. ";
constexpr const char16_t* kAboutIcosahedron = u"Икосаэдр - правильный выпуклый многогранник, составленный из двадцати равносторонних треугольников. Каждая его вершина является вершиной пяти треугольников. Он имеет 12 вершин и 30 ребер.";

// Solid, variants, last input, last row, extra choice, description.
struct SolidRowData {
    // The key that solidEntry searches by and that makeEntries matches against kBuilt.
    Solid solid;
    // Its size bounds the variant that computeSolid accepts, and a list index is the variant the
    // solver receives.
    std::span<const char16_t* const> variants;
    // The highest given index read: computeSolid parses given[0] to given[lastInput], so 2 means
    // three values. The largest value used is 5, the last of kSolidInputs.
    int lastInput;
    // Copied into the entry unchanged; the values here run from 1 (Ball) to 13, below kSolidRows
    // of 14.
    int lastRow;
    // Null when the solid has no extra choice; readChoices then reads neither a choice nor a face
    // count.
    const SolidChoice* choice;
    // Null except for the five regular polyhedra.
    const char16_t* description;
};
// One row per solid, 44 in all with none repeated. makeEntries keeps this order, but solidEntry
// finds solids by number, so the order carries no meaning of its own.
const SolidRowData kSolids[] = {
    {Solid::TriangularPyramid, kRegularPyramids, 1, 12, nullptr, nullptr},
    {Solid::QuadrangularPyramid, kRegularPyramids, 1, 12, nullptr, nullptr},
    {Solid::HexagonalPyramid, kRegularPyramids, 1, 12, nullptr, nullptr},
    {Solid::NGonalPyramid, kRegularPyramids, 1, 12, &kPyramidSides, nullptr},
    {Solid::Cube, kCube, 0, 6, nullptr, kAboutCube},
    {Solid::Cone, kCone, 1, 9, nullptr, nullptr},
    {Solid::Ball, kBall, 0, 1, nullptr, nullptr},
    {Solid::BallSegmentA, kBallSegment, 1, 6, &kVariantChoice, nullptr},
    {Solid::BallSegmentB, kBallSegment, 1, 6, &kVariantChoice, nullptr},
    {Solid::TriangularPrism, kRegularPrisms, 1, 8, nullptr, nullptr},
    {Solid::HexagonalPrism, kRegularPrisms, 1, 12, nullptr, nullptr},
    {Solid::Cylinder, kCylinder, 1, 7, nullptr, nullptr},
    {Solid::RectangularBox, kRectangularBox, 2, 13, nullptr, nullptr},
    {Solid::Tetrahedron, kTetrahedron, 0, 8, nullptr, kAboutTetrahedron},
    {Solid::Octahedron, kOctahedron, 0, 7, nullptr, kAboutOctahedron},
    {Solid::Dodecahedron, kDodecahedron, 0, 6, nullptr, kAboutDodecahedron},
    {Solid::Icosahedron, kDodecahedron, 0, 6, nullptr, kAboutIcosahedron},
    {Solid::QuadrangularPrism, kRegularPrisms, 1, 12, nullptr, nullptr},
    {Solid::TruncatedCone, kTruncatedCone, 2, 8, nullptr, nullptr},
    {Solid::ObliqueBox, kObliqueBox, 5, 13, &kObliqueSets, nullptr},
    {Solid::BallLayerA, kBallLayer, 2, 5, &kVariantChoice, nullptr},
    {Solid::BallLayerB, kBallLayer, 2, 5, &kVariantChoice, nullptr},
    {Solid::BallSector, kBallSector, 1, 5, nullptr, nullptr},
    {Solid::Sprocket, kSprocket, 3, 9, &kTeeth, nullptr},
    {Solid::Torus, kTorus, 1, 3, nullptr, nullptr},
    {Solid::NGonalPrism, kPrismN, 1, 10, &kPrismSides, nullptr},
    {Solid::Fillet, kFillet, 2, 6, nullptr, nullptr},
    {Solid::TruncatedTriangularPyramid, kTruncatedPyramids, 2, 12, nullptr, nullptr},
    {Solid::TruncatedQuadrangularPyramid, kTruncatedPyramids, 2, 12, nullptr, nullptr},
    {Solid::TruncatedHexagonalPyramid, kTruncatedPyramids, 2, 13, nullptr, nullptr},
    {Solid::TruncatedNGonalPyramid, kTruncatedPyramids, 2, 12, &kTruncatedSides, nullptr},
    {Solid::EqualEdgeRectanglePyramid, kEqualEdgePyramids, 2, 13, nullptr, nullptr},
    {Solid::EqualEdgeRightTrianglePyramid, kEqualEdgeRightTriangle, 2, 13, nullptr, nullptr},
    {Solid::EqualEdgeIsoscelesTrianglePyramid, kEqualEdgePyramids, 2, 13, nullptr, nullptr},
    {Solid::EqualEdgeTrianglePyramid, kEqualEdgePyramids, 3, 13, nullptr, nullptr},
    {Solid::EqualEdgeTrapezoidPyramid, kEqualEdgePyramids, 3, 13, nullptr, nullptr},
    {Solid::TrianglePrism, kTrianglePrism, 3, 12, nullptr, nullptr},
    {Solid::ParallelogramPrism, kParallelogramPrism, 3, 8, &kParallelogramSets, nullptr},
    {Solid::TrapezoidPrism, kTrapezoidPrism, 4, 10, &kTrapezoidSets, nullptr},
    {Solid::AcuteVertexPyramid, kRightTrianglePyramids, 2, 13, nullptr, nullptr},
    {Solid::RightVertexPyramid, kRightTrianglePyramids, 2, 13, nullptr, nullptr},
    {Solid::RectanglePyramid, kRectanglePyramid, 2, 9, &kRectanglePyramidSets, nullptr},
    {Solid::EqualAngleTrianglePyramid, kEqualAngleTriangle, 3, 13, &kTrianglePyramidSets, nullptr},
    {Solid::EqualAngleRhombusPyramid, kEqualAngleRhombus, 2, 10, &kRhombusPyramidSets, nullptr},
};

// The solids built, one line each in any order: solid, picture, captions,
// solver, and the solid's message for a given value that cannot be read.
struct SolidBuilt {
    // Matched against kSolids rows by makeEntries.
    Solid solid;
    // A Qt resource path; a solid with no row here would keep the empty picture that makeEntries
    // starts with.
    const char16_t* picture;
    // Solids may share one captions function; all four regular pyramids use
    // regularPyramidCaptions, while the truncated pyramids use one template instance per solid.
    SolidCaptionsOf captions;
    // Solids may share a solver, such as solvePolyhedron for all five polyhedra; the solver still
    // gets its solid, because computeSolid fills SolverInput.solid from the entry.
    SolidSolver solver;
    // Left null by rows that give four fields; seven rows set it: the four regular pyramids, both
    // boxes and the trapezoid prism. A null leaves cannotGoOn in computeSolid without a message.
    Refusal (*unreadable)() = nullptr;
};
// Each of the 44 kSolids solids has exactly one row here; the А and Б ball solids share captions
// and a solver but differ in picture.
const SolidBuilt kBuilt[] = {
    {Solid::Ball, u":/geometry_solids/ball.svg", ballCaptions, solveBall},
    {Solid::Cone, u":/geometry_solids/cone.svg", coneCaptions, solveCone},
    {Solid::TruncatedCone, u":/geometry_solids/truncated_cone.svg", truncatedConeCaptions, solveTruncatedCone},
    {Solid::Cylinder, u":/geometry_solids/cylinder.svg", cylinderCaptions, solveCylinder},
    {Solid::BallSegmentA, u":/geometry_solids/ball_segment_a.svg", ballSegmentCaptions, solveBallSegment},
    {Solid::BallSegmentB, u":/geometry_solids/ball_segment_b.svg", ballSegmentCaptions, solveBallSegment},
    {Solid::BallLayerA, u":/geometry_solids/ball_layer_a.svg", ballLayerCaptions, solveBallLayer},
    {Solid::BallLayerB, u":/geometry_solids/ball_layer_b.svg", ballLayerCaptions, solveBallLayer},
    {Solid::BallSector, u":/geometry_solids/ball_sector.svg", ballSectorCaptions, solveBallSector},
    {Solid::Torus, u":/geometry_solids/torus.svg", torusCaptions, solveTorus},
    {Solid::Fillet, u":/geometry_solids/fillet.svg", filletCaptions, solveFillet},
    {Solid::Sprocket, u":/geometry_solids/sprocket.svg", sprocketCaptions, solveSprocket},
    {Solid::Cube, u":/geometry_solids/cube.svg", cubeCaptions, solvePolyhedron},
    {Solid::Tetrahedron, u":/geometry_solids/tetrahedron.svg", tetrahedronCaptions, solvePolyhedron},
    {Solid::Octahedron, u":/geometry_solids/octahedron.svg", octahedronCaptions, solvePolyhedron},
    {Solid::Dodecahedron, u":/geometry_solids/dodecahedron.svg", dodecahedronCaptions, solvePolyhedron},
    {Solid::Icosahedron, u":/geometry_solids/icosahedron.svg", dodecahedronCaptions, solvePolyhedron},
    {Solid::TriangularPrism, u":/geometry_solids/prism_triangular.svg", triangularPrismCaptions, solveRegularPrism},
    {Solid::QuadrangularPrism, u":/geometry_solids/prism_quadrangular.svg", quadrangularPrismCaptions, solveRegularPrism},
    {Solid::HexagonalPrism, u":/geometry_solids/prism_hexagonal.svg", hexagonalPrismCaptions, solveRegularPrism},
    {Solid::NGonalPrism, u":/geometry_solids/prism_n.svg", nGonalPrismCaptions, solveNGonalPrism},
    {Solid::TriangularPyramid, u":/geometry_solids/pyramid_3.svg", regularPyramidCaptions, solveRegularPyramid, regularPyramidFailure},
    {Solid::QuadrangularPyramid, u":/geometry_solids/pyramid_4.svg", regularPyramidCaptions, solveRegularPyramid, regularPyramidFailure},
    {Solid::HexagonalPyramid, u":/geometry_solids/pyramid_6.svg", regularPyramidCaptions, solveRegularPyramid, regularPyramidFailure},
    {Solid::NGonalPyramid, u":/geometry_solids/pyramid_n.svg", regularPyramidCaptions, solveRegularPyramid, regularPyramidFailure},
    {Solid::TruncatedTriangularPyramid, u":/geometry_solids/truncated_3.svg", truncatedPyramidCaptions<Solid::TruncatedTriangularPyramid>, solveTruncatedPyramid},
    {Solid::TruncatedQuadrangularPyramid, u":/geometry_solids/truncated_4.svg", truncatedPyramidCaptions<Solid::TruncatedQuadrangularPyramid>, solveTruncatedPyramid},
    {Solid::TruncatedHexagonalPyramid, u":/geometry_solids/truncated_6.svg", truncatedPyramidCaptions<Solid::TruncatedHexagonalPyramid>, solveTruncatedPyramid},
    {Solid::TruncatedNGonalPyramid, u":/geometry_solids/truncated_n.svg", truncatedPyramidCaptions<Solid::TruncatedNGonalPyramid>, solveTruncatedPyramid},
    {Solid::AcuteVertexPyramid, u":/geometry_solids/pyramid_acute_vertex.svg", acuteVertexPyramidCaptions, solveAcuteVertexPyramid},
    {Solid::RightVertexPyramid, u":/geometry_solids/pyramid_right_vertex.svg", rightVertexPyramidCaptions, solveRightVertexPyramid},
    {Solid::RectanglePyramid, u":/geometry_solids/pyramid_rectangle_vertex.svg", rectanglePyramidCaptions, solveRectanglePyramid},
    {Solid::EqualAngleTrianglePyramid, u":/geometry_solids/pyramid_equal_angles_triangle.svg", equalAngleTrianglePyramidCaptions, solveEqualAngleTrianglePyramid},
    {Solid::EqualAngleRhombusPyramid, u":/geometry_solids/pyramid_equal_angles_rhombus.svg", equalAngleRhombusPyramidCaptions, solveEqualAngleRhombusPyramid},
    {Solid::RectangularBox, u":/geometry_solids/box_rectangular.svg", rectangularBoxCaptions, solveRectangularBox, rectangularBoxFailure},
    {Solid::ObliqueBox, u":/geometry_solids/box_oblique.svg", obliqueBoxCaptions, solveObliqueBox, obliqueBoxFailure},
    {Solid::TrianglePrism, u":/geometry_solids/prism_triangle.svg", trianglePrismCaptions, solveTrianglePrism},
    {Solid::ParallelogramPrism, u":/geometry_solids/prism_parallelogram.svg", parallelogramPrismCaptions, solveParallelogramPrism},
    {Solid::TrapezoidPrism, u":/geometry_solids/prism_trapezoid.svg", trapezoidPrismCaptions, solveTrapezoidPrism, trapezoidPrismFailure},
    {Solid::EqualEdgeRectanglePyramid, u":/geometry_solids/equal_edges_29.svg", equalEdgeRectanglePyramidCaptions, solveEqualEdgeRectanglePyramid},
    {Solid::EqualEdgeRightTrianglePyramid, u":/geometry_solids/equal_edges_30.svg", equalEdgeRightTrianglePyramidCaptions, solveEqualEdgeRightTrianglePyramid},
    {Solid::EqualEdgeIsoscelesTrianglePyramid, u":/geometry_solids/equal_edges_31.svg", equalEdgeIsoscelesTrianglePyramidCaptions, solveEqualEdgeIsoscelesTrianglePyramid},
    {Solid::EqualEdgeTrianglePyramid, u":/geometry_solids/equal_edges_32.svg", equalEdgeTrianglePyramidCaptions, solveEqualEdgeTrianglePyramid},
    {Solid::EqualEdgeTrapezoidPyramid, u":/geometry_solids/equal_edges_33.svg", equalEdgeTrapezoidPyramidCaptions, solveEqualEdgeTrapezoidPyramid},
};
// clang-format on

std::vector<SolidEntry> makeEntries()
{
    std::vector<SolidEntry> entries;
    // Each kSolids row becomes one entry; the inner lookup is a full scan of kBuilt, which runs
    // only once because solidEntry keeps the result.
    for (const SolidRowData& row : kSolids) {
        // Picture starts empty and captions and solver null, so a row without a kBuilt match keeps
        // no solver, and computeSolid returns an empty outcome for it.
        SolidEntry entry {row.solid, row.variants, row.lastInput, row.lastRow, row.choice, row.description,
                          u"", nullptr, nullptr};
        // No break: a solid listed twice in kBuilt would take its later row.
        for (const SolidBuilt& built : kBuilt) {
            if (built.solid == row.solid) {
                entry.picture = built.picture;
                entry.captions = built.captions;
                entry.solver = built.solver;
                entry.unreadable = built.unreadable;
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

// The menu rows in table order. Groups carry no solid and a null caption, and each child names its
// group's id in the third field, after that group. A solid can sit under several groups;
// QuadrangularPyramid appears three times.
std::span<const SolidMenuItem> solidsMenu()
{
    return kMenu;
}

QStringList choiceEntries(const SolidChoice& choice)
{
    QStringList entries;
    // A positive last marks a number range of every integer from first to last, inclusive, as
    // text; kPyramidSides yields 196 entries, "5" to "200".
    if (choice.last > 0) {
        for (int n = choice.first; n <= choice.last; ++n)
            entries << QString::number(n);
        return entries;
    }
    // Otherwise the texts in order, passing over any slot that has no text.
    for (const SolidChoiceText& text : choice.texts) {
        if (text.text)
            entries << QString::fromUtf16(text.text);
    }
    return entries;
}

std::optional<SolidChoiceEntry> choiceEntryAt(const SolidChoice& choice, int place)
{
    // The list is rebuilt on each call, so a place refers to the same entry as in the list that
    // choiceEntries gives.
    const QStringList entries = choiceEntries(choice);
    // Places outside the list, including -1 for no pick, give nothing.
    if (place < 0 || place >= entries.size())
        return std::nullopt;
    // A numeric entry comes back with its text read as an int and lastRow 0; kTeeth at place 0
    // gives "3", 3, 0.
    if (choice.last > 0)
        return SolidChoiceEntry { entries[place], entries[place].toInt(), 0 };
    // A text entry gets number 0 and the text's own lastRow; kObliqueSets at place 2 gives 9.
    return SolidChoiceEntry { entries[place], 0, choice.texts[std::size_t(place)].lastRow };
}

QStringList faceEntries(int sides)
{
    QStringList entries;
    // Counts from 2 to sides - 2: 6 sides give "2", "3", "4"; 4 sides give "2"; 3 or fewer give an
    // empty list, which makes readChoices reject any faces text.
    for (int n = 2; n <= sides - 2; ++n)
        entries << QString::number(n);
    return entries;
}

const SolidEntry* solidEntry(int solidNo)
{
    // Built on the first call and kept for the program's life; the vector never changes
    // afterwards, so returned pointers stay valid.
    static const std::vector<SolidEntry> entries = makeEntries();
    for (const SolidEntry& entry : entries) {
        // A linear scan comparing number(entry.solid) with the number asked for.
        if (number(entry.solid) == solidNo)
            return &entry;
    }
    // An unknown number gives null, and computeSolid then returns an empty outcome.
    return nullptr;
}

const SolidEntry& solidEntry(Solid solid)
{
    // Requires a solid that has a kSolids row, because the pointer from the numeric lookup is
    // dereferenced directly; all 44 solids listed there qualify.
    return *solidEntry(number(solid));
}

Solid solidOfChoice(Solid solid, int choice)
{
    // The solids of the two variants, in the order of the choice's entries:
    // "Вариант А", "Вариант Б".
    constexpr Solid kVariantPairs[][2] = { { Solid::BallSegmentA, Solid::BallSegmentB },
        { Solid::BallLayerA, Solid::BallLayerB } };
    // Both pairs are tried, so a segment solid and a layer solid each find their own pair.
    for (const auto& variants : kVariantPairs) {
        // No entry chosen reads as "Вариант Б".
        if (placeOf(variants, solid) >= 0)
            return entryAt(variants, choice).value_or(variants[1]);
    }
    // A solid in neither pair comes back unchanged, whatever the choice, e.g. Cone.
    return solid;
}
