/*
 * Test helpers that drive the solids window through the control readers of solids_readers.h
 * (input, result, resultCaption, computeButton, variantList, decimalsList) rather than through the
 * engine. The menu namespace gives each solid as a list of object names: a top menu, sometimes a
 * submenu, then the item, which testing_support::chooseFromMenu follows. Each opening helper takes
 * the same steps in the same order: open kWindow, activate it, choose the solid from the menu,
 * then click a variant, pick decimals and retype inputs as asked. Reading helpers then collect
 * result texts, either every row in a range or only the rows on view.
 */
#pragma once
// Helpers of the tests of solids_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace solids_controls {

// The menu of solids: each solid as the path of menus to its item, by the
// items' given names.
namespace menu {

    // Names of the top menus and submenus; each path below begins with one of the top menus, and a
    // nested path puts one submenu name between the top menu and the item.
    inline const QString kBoxesMenu = u"par_0"_s;
    inline const QString kPyramidsMenu = u"piram_0"_s;
    inline const QString kRegularPyramidsMenu = u"pir_0"_s;
    inline const QString kTruncatedPyramidsMenu = u"piram_u0"_s;
    inline const QString kEqualEdgePyramidsMenu = u"pir_b_0"_s;
    inline const QString kEqualAnglePyramidsMenu = u"Piramid3"_s;
    inline const QString kSpecialPyramidsMenu = u"Piramid4"_s;
    inline const QString kPrismsMenu = u"Priz_0"_s;
    inline const QString kRegularPrismsMenu = u"pr_0"_s;
    inline const QString kRightPrismsMenu = u"Priz_1"_s;
    inline const QString kPolyhedraMenu = u"mnog_0"_s;
    inline const QString kRevolutionMenu = u"wr_0"_s;

    // Two-step paths: the boxes and polyhedra items sit directly in their top menu, so the path is
    // the top menu name followed by the item name.
    inline const QStringList kRectangularBox { kBoxesMenu, u"par_pr"_s };
    inline const QStringList kObliqueBox { kBoxesMenu, u"par_n"_s };
    // Three-step paths: for example kRegularTriangularPyramid opens the pyramids menu, then the
    // regular pyramids submenu, then clicks the item "pir_3".
    inline const QStringList kRegularTriangularPyramid { kPyramidsMenu, kRegularPyramidsMenu, u"pir_3"_s };
    inline const QStringList kRegularQuadrangularPyramid { kPyramidsMenu, kRegularPyramidsMenu, u"pir_4"_s };
    inline const QStringList kRegularHexagonalPyramid { kPyramidsMenu, kRegularPyramidsMenu, u"pir_6"_s };
    inline const QStringList kRegularNGonalPyramid { kPyramidsMenu, kRegularPyramidsMenu, u"pir_n"_s };
    inline const QStringList kTruncatedTriangularPyramid { kPyramidsMenu, kTruncatedPyramidsMenu, u"piram_u3"_s };
    inline const QStringList kTruncatedQuadrangularPyramid { kPyramidsMenu, kTruncatedPyramidsMenu, u"pihfv_u4"_s };
    inline const QStringList kTruncatedHexagonalPyramid { kPyramidsMenu, kTruncatedPyramidsMenu, u"piram_u6"_s };
    inline const QStringList kTruncatedNGonalPyramid { kPyramidsMenu, kTruncatedPyramidsMenu, u"Piram_uN"_s };
    inline const QStringList kEqualEdgeOnEquilateralTriangle { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_1"_s };
    inline const QStringList kEqualEdgeOnIsoscelesTriangle { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_2"_s };
    inline const QStringList kEqualEdgeOnRightTriangle { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_3"_s };
    inline const QStringList kEqualEdgeOnTriangle { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_4"_s };
    inline const QStringList kEqualEdgeOnSquare { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_6"_s };
    inline const QStringList kEqualEdgeOnRectangle { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_5"_s };
    inline const QStringList kEqualEdgeOnTrapezoid { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_7"_s };
    inline const QStringList kEqualEdgeOnNGon { kPyramidsMenu, kEqualEdgePyramidsMenu, u"pir_b_8"_s };
    inline const QStringList kEqualAngleOnTriangle { kPyramidsMenu, kEqualAnglePyramidsMenu, u"Piramid34"_s };
    inline const QStringList kEqualAngleOnSquare { kPyramidsMenu, kEqualAnglePyramidsMenu, u"Piramid35"_s };
    inline const QStringList kEqualAngleOnRhombus { kPyramidsMenu, kEqualAnglePyramidsMenu, u"Piramid36"_s };
    inline const QStringList kEqualAngleOnNGon { kPyramidsMenu, kEqualAnglePyramidsMenu, u"Piramid37"_s };
    inline const QStringList kAcuteVertexPyramid { kPyramidsMenu, kSpecialPyramidsMenu, u"Piramid41"_s };
    inline const QStringList kRightVertexPyramid { kPyramidsMenu, kSpecialPyramidsMenu, u"Riram_o_3b"_s };
    inline const QStringList kRectanglePyramid { kPyramidsMenu, kSpecialPyramidsMenu, u"Piramid42"_s };
    inline const QStringList kRegularTriangularPrism { kPrismsMenu, kRegularPrismsMenu, u"pr_3"_s };
    inline const QStringList kRegularQuadrangularPrism { kPrismsMenu, kRegularPrismsMenu, u"pr_4"_s };
    inline const QStringList kRegularHexagonalPrism { kPrismsMenu, kRegularPrismsMenu, u"pr_6"_s };
    inline const QStringList kRegularNGonalPrism { kPrismsMenu, kRegularPrismsMenu, u"pr_n"_s };
    inline const QStringList kTrianglePrism { kPrismsMenu, kRightPrismsMenu, u"priz_o3"_s };
    inline const QStringList kRectanglePrism { kPrismsMenu, kRightPrismsMenu, u"priz_pryam"_s };
    inline const QStringList kParallelogramPrism { kPrismsMenu, kRightPrismsMenu, u"priz_paral"_s };
    inline const QStringList kTrapezoidPrism { kPrismsMenu, kRightPrismsMenu, u"priz_trap"_s };
    inline const QStringList kTetrahedron { kPolyhedraMenu, u"mn_1"_s };
    inline const QStringList kCube { kPolyhedraMenu, u"mn_2"_s };
    inline const QStringList kOctahedron { kPolyhedraMenu, u"mn_3"_s };
    inline const QStringList kDodecahedron { kPolyhedraMenu, u"mn_4"_s };
    inline const QStringList kIcosahedron { kPolyhedraMenu, u"mn_5"_s };
    // The revolution solids are again two-step paths, all under the same top menu.
    inline const QStringList kFillet { kRevolutionMenu, u"wr_1"_s };
    inline const QStringList kSprocket { kRevolutionMenu, u"pro_1"_s };
    inline const QStringList kCone { kRevolutionMenu, u"wr_2"_s };
    inline const QStringList kTruncatedCone { kRevolutionMenu, u"wr_3"_s };
    inline const QStringList kTorus { kRevolutionMenu, u"wr_4"_s };
    inline const QStringList kCylinder { kRevolutionMenu, u"wr_5"_s };
    inline const QStringList kBall { kRevolutionMenu, u"wr_6"_s };
    inline const QStringList kBallSegment { kRevolutionMenu, u"wr_7"_s };
    inline const QStringList kBallSector { kRevolutionMenu, u"wr_8"_s };
    inline const QStringList kBallLayer { kRevolutionMenu, u"wr_9"_s };

} // namespace menu

// The left-button click lands at the centre of the widget's own rectangle, so it hits the widget
// whatever its size or position.
inline void click(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}
// Computes the way a user does, by clicking the compute button, so the window itself reads the
// inputs and writes the rows.
inline void calculate(QWidget* w) { click(computeButton(w)); }

// The texts of result rows 0 to count - 1.
inline QStringList rowTexts(QWidget* w, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << result(w, i)->text();
    return texts;
}

// A new solids window, active, with the solid of the menu path chosen.
inline QWidget* chosenSolid(const QStringList& path)
{
    // A fresh window for each call; the caller gets the pointer returned by testing_support::open.
    QWidget* w = testing_support::open(kWindow);
    w->activateWindow();
    // A window that does not become active only gives a warning; the test carries on, and a later
    // mouse step may be what fails.
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    testing_support::chooseFromMenu(w, path);
    return w;
}

// The texts of the rows on view, in order, joined by "; ".
inline QString shownRows(QWidget* w)
{
    QStringList texts;
    for (int i = 0; i < kSolidRows; ++i) {
        // A row counts only when both its text field and its caption are visible relative to the
        // window, so rows that the chosen solid and variant hide are left out and leave no empty
        // gaps in the joined text, unlike rowTexts, which reads every row in its range.
        if (result(w, i)->isVisibleTo(w) && resultCaption(w, i)->isVisibleTo(w))
            texts << result(w, i)->text();
    }
    return texts.join(u"; "_s);
}

// The window, active, with the solid chosen from the menu along `path` and
// the variant clicked.
inline QWidget* openWithSolid(const QStringList& path, int variant)
{
    QWidget* w = testing_support::open(kWindow);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    testing_support::chooseFromMenu(w, path);
    // The variant is clicked by its index in the variant list, after the menu choice.
    testing_support::clickEntry(variantList(w), variant);
    return w;
}

// The values typed into the inputs from the first on, then "Считать".
inline void typeAndCalculate(QWidget* w, const QStringList& given)
{
    // Input i gets given[i], starting from input 0; inputs past the end of the list are not
    // touched.
    for (int i = 0; i < given.size(); ++i)
        testing_support::retype(input(w, i), given[i]);
    calculate(w);
}

// The window with a solid chosen from the menus, a variant clicked, the
// decimals picked and the inputs typed.
inline QWidget* solidWith(const QStringList& menuPath, const QString& decimals, const QStringList& given, int variant = 0)
{
    // Same opening steps as openWithSolid, with decimals and inputs added and no compute; the
    // caller clicks calculate itself.
    QWidget* w = testing_support::open(kWindow);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window is not active");
    testing_support::chooseFromMenu(w, menuPath);
    // Variant 0 is not clicked, so the window keeps the variant it shows after the menu choice;
    // variant 2 clicks the third entry.
    if (variant != 0)
        testing_support::clickEntry(variantList(w), variant);
    // The decimals entry is picked by its text, for example "3".
    testing_support::pickEntry(decimalsList(w), decimals);
    for (int i = 0; i < given.size(); ++i)
        testing_support::retype(input(w, i), given[i]);
    return w;
}

// Inclusive range: first 2 and last 4 read rows 2, 3 and 4, and first greater than last gives an
// empty list; rowTexts(w, 3) reads the same rows as rowTexts(w, 0, 2).
inline QStringList rowTexts(QWidget* w, int first, int last)
{
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << result(w, i)->text();
    return texts;
}

} // namespace solids_controls
