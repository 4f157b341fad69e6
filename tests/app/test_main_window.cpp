#include "app/calculator/calculator_window.h"
#include "app/single_instance.h"
#include "app/startup_ui.h"
#include "app/windows_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/send_to_x_ui.h"
#include "common/settings_file.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "common/ui/window_registry_ui.h"
#include "linecalc/line_calculator_window.h"
#include "tests/app/calculator/calculator_controls.h"
#include "tests/geometry/figures/figures_driver.h"
#include "linecalc/line_calculator_readers.h"
#include "tests/support/test_support.h"
#include "tolerances/tapers_readers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace main_window_test {

using namespace calculator_controls;

class MainWindowTest : public QObject {
    Q_OBJECT

    static CalculatorWindow* openMain() { return static_cast<CalculatorWindow*>(testing_support::open(kMainWindow)); }
    static void removeSettings() { QFile::remove(SettingsFile::path()); }
    // The window's own surface, below the menu bar, in window coordinates.
    static QRect surface(QMainWindow* w) { return w->centralWidget()->geometry(); }
    // The lowest edge of the controls, in window coordinates.
    static int bottomOf(QMainWindow* w, const QList<QWidget*>& controls)
    {
        int bottom = 0;
        for (const QWidget* c : controls) {
            bottom = std::max(bottom, c->mapTo(w, QPoint(0, c->height())).y());
        }
        return bottom;
    }

private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void freshStartAndClose()
    {
        removeSettings();
        CalculatorWindow* w = openMain();
        QCOMPARE(w->windowTitle(), productTitle());
        QCOMPARE(outerSize(w), QSize(tw(7860), tw(3650)));
        QCOMPARE(registerX(w)->text(), u"0"_s);
        QCOMPARE(registerY(w)->text(), u"0"_s);
        w->close();
        QFile f(SettingsFile::path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), 1008);
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 7860.0);
    }

    void storedWidth_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("shown");
        QTest::newRow("exactly the minimum") << 7860.0 << 7860.0;
        QTest::newRow("one twip more") << 7861.0 << 7861.0;
        QTest::newRow("wider") << 9000.0 << 9000.0;
        QTest::newRow("narrower") << 5000.0 << 7860.0;
        QTest::newRow("zero") << 0.0 << 7860.0;
        QTest::newRow("negative") << -9000.0 << 7860.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 7860.0;
        QTest::newRow("damaged huge") << 1e300 << 7860.0;
        // A width wider than the available screen is a damaged record.
        const double screen = toTwips(QGuiApplication::primaryScreen()->availableGeometry().width());
        QTest::newRow("as wide as the screen") << screen << screen;
        QTest::newRow("a pixel wider than the screen") << screen + 15.0 << 7860.0;
        QTest::newRow("500000, far beyond the screen") << 500000.0 << 7860.0;
    }
    void storedWidth()
    {
        QFETCH(double, stored);
        QFETCH(double, shown);
        removeSettings();
        SettingsFile::writeDouble(SettingsPos::MainWidth, stored);
        CalculatorWindow* w = openMain();
        QCOMPARE(outerSize(w).width(), tw(shown));
        w->close();
        // The width goes back as it came when the user did not change it.
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), shown);
    }

    void resizedWidthIsKept()
    {
        removeSettings();
        CalculatorWindow* w = openMain();
        // The user drags the border out to 10500 twips.
        resizeTw(w, 10500, CalculatorWindow::kNormalHeight);
        w->close();
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 10500.0);
        w = openMain();
        QCOMPARE(outerSize(w).width(), tw(10500));
        // Again and again: the window neither grows nor shrinks by its frame.
        for (int run = 0; run < 3; ++run) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            w = openMain();
        }
        QCOMPARE(outerSize(w).width(), tw(10500));
    }

    void compactAndNormalHeight()
    {
        CalculatorWindow* w = openMain();
        QAction* minim = compactHeight(w);
        QAction* norm = normalHeight(w);
        QVERIFY(minim->isEnabled() && norm->isEnabled());
        const int width = w->width();
        minim->trigger();
        QCOMPARE(outerSize(w).height(), tw(1700));
        QCOMPARE(w->width(), width);
        QVERIFY(!minim->isEnabled() && norm->isEnabled());
        norm->trigger();
        QCOMPARE(outerSize(w).height(), tw(3650));
        QVERIFY(minim->isEnabled() && !norm->isEnabled());
        minim->trigger();
        w->close();
        w = openMain();
        QCOMPARE(outerSize(w).height(), tw(3650));
        QVERIFY(compactHeight(w)->isEnabled());
        QVERIFY(normalHeight(w)->isEnabled());
    }

    void closeBoxLeavesOtherWindowsOpen()
    {
        QWidget other;
        other.show();
        CalculatorWindow* w = openMain();
        w->close();
        QVERIFY(other.isVisible());
        QVERIFY(!existingWindow(kMainWindow) || !existingWindow(kMainWindow)->isVisible());
    }

    void exitSavesWidthAndEndsEverything()
    {
        removeSettings();
        QWidget other;
        other.show();
        CalculatorWindow* w = openMain();
        resizeTw(w, 9000, CalculatorWindow::kNormalHeight);
        exitItem(w)->trigger();
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 9000.0);
        QVERIFY(!other.isVisible());
        QVERIFY(!w->isVisible());
        delete w;
    }

    void reopenedMainWindowStartsAfresh()
    {
        CalculatorWindow* w = openMain();
        registerY(w)->setText(u"12"_s);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sendToX(u"12,5"_s);
        w = static_cast<CalculatorWindow*>(existingWindow(kMainWindow));
        QVERIFY(w && w->isVisible());
        QCOMPARE(registerX(w)->text(), u"12,5"_s);
        QCOMPARE(registerY(w)->text(), u"0"_s);
    }

    void pinSwitchesOnTop()
    {
        CalculatorWindow* w = openMain();
        auto* pin = topmostPin(w);
        auto* state = pinState(w);
        QCOMPARE(pin->bitmap(), 107);
        QVERIFY(!state->isChecked());
        QVERIFY(!isTopmost(w));
        const QRect before = w->geometry();

        QTest::mousePress(pin, Qt::LeftButton);
        QCOMPARE(pin->bitmap(), 109);
        QTest::mouseRelease(pin, Qt::LeftButton);
        QCOMPARE(pin->bitmap(), 106);
        QVERIFY(state->isChecked());
        QVERIFY(isTopmost(w));
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), before);

        QTest::mouseMove(pin);
        QCOMPARE(pin->toolTip(), u"Поверх всех окон /выключить"_s);
        QTest::mousePress(pin, Qt::LeftButton);
        QCOMPARE(pin->bitmap(), 108);
        QTest::mouseRelease(pin, Qt::LeftButton);
        QCOMPARE(pin->bitmap(), 107);
        QVERIFY(!isTopmost(w));
        QTest::mouseMove(pin, QPoint(2, 2));
        QCOMPARE(pin->toolTip(), u"Поверх всех окон /включить"_s);
        QCOMPARE(w->geometry(), before);
    }

    void menuItemKeepsItsOwnState()
    {
        CalculatorWindow* w = openMain();
        QAction* item = topmostItem(w);
        QCOMPARE(item->text(), u"Поверх всех окон/включить"_s);
        item->trigger();
        QCOMPARE(item->text(), u"Поверх всех окон /отключить"_s);
        QVERIFY(isTopmost(w));
        QCOMPARE(topmostPin(w)->bitmap(), 107);
        item->trigger();
        QCOMPARE(item->text(), u"Поверх всех окон /включить"_s);
        QVERIFY(!isTopmost(w));
        // The pin puts the window on top; the menu, still off, leaves it there.
        auto* pin = topmostPin(w);
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(isTopmost(w));
        item->trigger();
        QVERIFY(isTopmost(w));
        QCOMPARE(item->text(), u"Поверх всех окон /отключить"_s);
    }

    void menuBarStands()
    {
        CalculatorWindow* w = openMain();
        QStringList titles;
        for (QAction* a : w->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&Файл", "Масса", "&Геометрия", "&Сортамент", "Метиз", "Резьбы", "&Заготовки",
                                      "С&варка", "Пр&очее", "?"}));
        QCOMPARE(copyY(w)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(pasteX(w)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(compactHeight(w)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(normalHeight(w)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(planeFiguresItem(w)->text(), u"Плоские фигуры.  Призма, пирамида"_s);
        QCOMPARE(weldedPipesItem(w)->text(),
                 u" стальные электросварные (10704, 10706, 10707, 8696)"_s);
        QCOMPARE(ibeamsMenu(w)->title(), u"&Двутавры (балки) "_s);
        QCOMPARE(tolerancesMenu(w)->actions().size(), 4);
    }

    // The compact height keeps the registers and the keys beside them whole
    // and ends before the first row of keys below them.
    void compactHeightEndsBelowTheRegisters()
    {
        removeSettings();
        CalculatorWindow* w = openMain();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        compactHeight(w)->trigger();
        QCoreApplication::processEvents();
        const int bottom = surface(w).bottom() + 1;
        const int registers = bottomOf(w, {registerY(w), registerX(w), key(w, u"±X"),
                                           key(w, u"lineCalculator"), topmostPin(w),
                                           key(w, u"angleConversion")});
        const int keys = activeRegister(w)->mapTo(w, QPoint()).y();
        QVERIFY2(bottom >= registers && bottom <= keys,
                 qPrintable(u"ends at %1, registers end at %2, keys start at %3"_s
                                .arg(bottom).arg(registers).arg(keys)));
    }

    // At the normal height and the designed width the keys fill the window
    // with even margins: no empty band below them, no wide margin right.
    void marginsAreEven()
    {
        removeSettings();
        CalculatorWindow* w = openMain();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QRect area = surface(w);
        int left = area.width(), right = area.width(), bottom = area.height();
        for (QWidget* c : w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisible())
                continue;
            left = std::min(left, c->x());
            right = std::min(right, area.width() - c->geometry().right() - 1);
            bottom = std::min(bottom, area.height() - c->geometry().bottom() - 1);
        }
        // The register letters stand closer to the edge than the keys.
        const int keysLeft = activeRegister(w)->x();
        QVERIFY2(left >= 0 && right >= 0 && bottom >= 0, "a control runs past the window's edge");
        QVERIFY2(std::abs(right - keysLeft) <= 4 && std::abs(bottom - keysLeft) <= 4,
                 qPrintable(u"margins left %1, right %2, bottom %3"_s
                                .arg(keysLeft)
                                .arg(right)
                                .arg(bottom)));
    }

    // Each row of function keys, the digit keys and the other groups show
    // their captions in one size, every caption whole (also the captions a
    // key takes when register Y is active).
    void keyCaptionsShowWholeInOneSizePerGroup_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("trigonometric") << QStringList { "sin", "cos", "tg", "ctg" };
        QTest::newRow("inverse trigonometric") << QStringList { "asin", "acos", "atg", "actg" };
        QTest::newRow("logarithms and factorials") << QStringList { "ln", "n!", "1/X", "lg", "n!!" };
        QTest::newRow("digits") << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0" };
        QTest::newRow("memory") << QStringList { "addToMemory1", "recallMemory1", "storeToMemory2", "recallMemory2" };
        QTest::newRow("clearing") << QStringList { "clearX", "clearAll", "clearMemories" };
    }
    void keyCaptionsShowWholeInOneSizePerGroup()
    {
        QFETCH(QStringList, keys);
        CalculatorWindow* w = openMain();
        QPushButton* xy = activeRegister(w);
        for (bool yActive : {false, true}) {
            if (xy->isChecked() != yActive)
                QTest::mouseClick(xy, Qt::LeftButton);
            QCOMPARE(xy->isChecked(), yActive);
            const double size = key(w, keys.first())->font().pointSizeF();
            for (const QString& what : keys) {
                QPushButton* shown = key(w, what);
                QCOMPARE(shown->font().pointSizeF(), size);
                const QRect face = captionArea(shown);
                const QRect needed = shown->fontMetrics().boundingRect(face, Qt::AlignCenter, shown->text());
                QVERIFY2(face.contains(needed), qPrintable(what + u' ' + shown->text()));
            }
        }
    }

    // The double and triple zero keys show their digits in the digit keys'
    // face and weight, never squeezed sideways: "00" as large as a digit,
    // "000" as large as it fits its narrow key.
    void zeroKeysShowTheDigitsFace()
    {
        CalculatorWindow* w = openMain();
        auto* zero = key(w, u"0");
        auto* doubleZero = key(w, u"00");
        auto* tripleZero = key(w, u"000");
        QCOMPARE(doubleZero->font(), zero->font());
        QCOMPARE(doubleZero->text(), u"00"_s);
        QCOMPARE(tripleZero->text(), u"000"_s);
        QVERIFY(doubleZero->icon().isNull() && tripleZero->icon().isNull());
        const QFont face = tripleZero->font();
        QCOMPARE(face.families(), zero->font().families());
        QCOMPARE(face.weight(), zero->font().weight());
        QVERIFY(face.pointSizeF() <= zero->font().pointSizeF());
        for (QPushButton* key : {doubleZero, tripleZero}) {
            const QRect area = captionArea(key);
            QVERIFY2(area.contains(key->fontMetrics().boundingRect(area, Qt::AlignCenter, key->text())),
                     qPrintable(key->objectName()));
        }
        // No smaller than it needs to be: a point more would not fit.
        QFont larger = face;
        larger.setPointSizeF(face.pointSizeF() + 1);
        const QRect area = captionArea(tripleZero);
        QVERIFY(QFontMetrics(larger).boundingRect(area, Qt::AlignCenter, u"000"_s).width() > area.width());
    }

    // The equals sign stands in the middle of its double-width key.
    void equalsSignIsCentredOnItsKey()
    {
        CalculatorWindow* w = openMain();
        QPushButton* equals = key(w, u"=");
        const QImage face = equals->icon().pixmap(equals->iconSize()).toImage();
        int left = face.width(), right = -1;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (qAlpha(face.pixel(x, y)) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(right > left);
        QVERIFY2(std::abs((left + right + 1) - face.width()) <= 2,
                 qPrintable(u"drawn from %1 to %2 of %3"_s.arg(left).arg(right).arg(face.width())));
    }

    // Every top-level menu shows at the designed width: none hides behind
    // the menu bar's overflow key.
    void menuBarFits()
    {
        removeSettings();
        CalculatorWindow* w = openMain();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QMenuBar* bar = w->menuBar();
        for (QAction* item : bar->actions()) {
            const QRect place = bar->actionGeometry(item);
            QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(item->text()));
        }
        const auto* overflow = bar->findChild<QWidget*>(u"qt_menubar_ext_button"_s);
        QVERIFY(!overflow || !overflow->isVisible());
    }

    void windowItemsOpenTheirWindowOnce()
    {
        CalculatorWindow* w = openMain();
        for (const WindowEntry& e : windowEntries()) {
            // The line calculator is reached by its key, not by the menu; the
            // turned-part window by the part-mass window's key, the prism
            // window by the plane-figures window's keys.
            if (e.className == kMainWindow || e.className == line_calculator_controls::kWindow
                || e.className == u"TeloW"_s || e.className == u"prizma"_s)
                continue;
            // Every window has exactly one menu item, and it is enabled.
            QList<QAction*> items;
            for (QAction* a : w->findChildren<QAction*>()) {
                if (a->property("window").toString() == e.className)
                    items << a;
            }
            QVERIFY2(items.size() == 1, qPrintable(e.className));
            QVERIFY2(items.first()->isEnabled(), qPrintable(e.className));
            items.first()->trigger();
            QWidget* first = existingWindow(e.className);
            QVERIFY2(first && first->isVisible(), qPrintable(e.className));
            items.first()->trigger();
            QCOMPARE(existingWindow(e.className), first);
            first->close();
            testing_support::takeMessages();
        }
    }

    // The line calculator's key hands over to the line calculator, whose
    // main-calculator key hands back; the calculator's width is kept.
    void handsOverToAndFromTheLineCalculator()
    {
        removeSettings();
        QWidget* main = openMain();
        key(main, u"lineCalculator")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* calc = existingWindow(line_calculator_controls::kWindow);
        QVERIFY(calc && calc->isVisible());
        QVERIFY(!existingWindow(kMainWindow));

        // The user drags the border out to 4800 twips.
        resizeTw(calc, 4800, LineCalculatorWindow::kHeight);
        QTest::mouseClick(line_calculator_controls::mainCalculatorKey(calc), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingWindow(line_calculator_controls::kWindow));
        QWidget* back = existingWindow(kMainWindow);
        QVERIFY(back && back->isVisible());
        QCOMPARE(SettingsFile::readDouble(SettingsPos::LineCalcWidth), toTwips(tw(4800)));
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    // An angle of another window lands in register X in the unit the angle
    // switch is on, its text beside X; the main window is opened anew when
    // it was closed, and nothing takes the focus.
    void angleFromAnotherWindow()
    {
        const AngleForX angle { u"0,785398163397448"_s, u"45,0000000000001"_s,
                                u"45° 0' 0\""_s };
        CalculatorWindow* w = openMain();
        w->close();
        QVERIFY(!existingWindow(kMainWindow));
        sendAngleToX(angle);
        w = static_cast<CalculatorWindow*>(existingWindow(kMainWindow));
        QVERIFY(w && w->isVisible());
        QCOMPARE(registerX(w)->text(), angle.degrees);
        auto* shown = angleBesideX(w);
        QVERIFY(shown->isVisibleTo(w));
        QCOMPARE(shown->text(), angle.text);

        QTest::mouseClick(angleUnit(w), Qt::LeftButton);
        sendAngleToX(angle);
        QCOMPARE(registerX(w)->text(), angle.radians);
    }

    // The angle text beside a register stands in the place of the
    // register's exponent entry: whichever comes last, the two are never
    // drawn over each other. The steps are keypad keys or "taper" (the
    // taper 1 : 10's full angle double-clicked into X); the label named
    // stays shown over the exponent entry it hid.
    void angleTextAndExponentEntryNeverOverlap_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("labelShown");
        const QStringList exponentOnX { u"3"_s, u"powerX"_s, u"2"_s };
        QTest::newRow("taper angle over X's exponent") << exponentOnX + QStringList { u"taper"_s } << "X";
        QTest::newRow("arc sine over X's exponent")
            << QStringList { u","_s, u"5"_s, u"powerX"_s, u"2"_s, u"asin"_s } << "X";
        QTest::newRow("arc cosine over X's exponent")
            << QStringList { u","_s, u"5"_s, u"powerX"_s, u"2"_s, u"acos"_s } << "X";
        QTest::newRow("arc tangent over X's exponent") << exponentOnX + QStringList { u"atg"_s } << "X";
        QTest::newRow("arc cotangent of 0 over X's exponent")
            << QStringList { u"powerX"_s, u"actg"_s } << "X";
        QTest::newRow("arc sine over Y's exponent")
            << QStringList { u","_s, u"5"_s, u"="_s, u"switchRegister"_s, u"powerY"_s, u"2"_s, u"asin"_s } << "Y";
        QTest::newRow("arc cotangent of 0 over Y's exponent")
            << QStringList { u"="_s, u"switchRegister"_s, u"powerY"_s, u"actg"_s } << "Y";
        QTest::newRow("X's exponent after a taper angle") << QStringList { u"taper"_s, u"powerX"_s } << "";
        QTest::newRow("taper angle over X's exponent, Y's open too")
            << QStringList { u"5"_s, u"="_s, u"switchRegister"_s, u"powerY"_s, u"switchRegister"_s, u"powerX"_s,
                   u"taper"_s }
            << "X";
    }
    void angleTextAndExponentEntryNeverOverlap()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, labelShown);
        CalculatorWindow* main = openMain();
        QWidget* tapers = nullptr;
        for (const QString& step : steps) {
            if (step == u"taper"_s) {
                if (!tapers)
                    tapers = testing_support::open(tapers_controls::kWindow);
                testing_support::clickEntry(tapers_controls::taperList(tapers), u"1 : 10"_s);
                QTest::mouseDClick(tapers_controls::fullAngle(tapers), Qt::LeftButton);
            } else {
                QTest::mouseClick(key(main, step), Qt::LeftButton);
            }
        }
        testing_support::takeMessages();
        QCOMPARE(angleBesideX(main)->isVisibleTo(main), labelShown == u"X"_s);
        QCOMPARE(angleTextY(main)->isVisibleTo(main), labelShown == u"Y"_s);
        // Every control of the exponent entries against each label.
        const QList<QWidget*> exponentEntries { exponentX(main), exponentXMark(main), key(main, u"±exponentX"),
            exponentY(main), exponentYMark(main), key(main, u"±exponentY") };
        QStringList overlaps;
        for (QLabel* label : { angleBesideX(main), angleTextY(main) }) {
            if (!label->isVisibleTo(main))
                continue;
            const QRect drawn(label->mapTo(main, QPoint(0, 0)), label->size());
            for (QWidget* entry : exponentEntries) {
                if (entry->isVisibleTo(main) && drawn.intersects(QRect(entry->mapTo(main, QPoint(0, 0)), entry->size())))
                    overlaps << label->objectName() + u" over "_s + entry->objectName();
            }
        }
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u", "_s)));
        // An exponent entry still open on the other register stays shown.
        if (steps.contains(u"powerY"_s) && labelShown == u"X"_s)
            QVERIFY(exponentY(main)->isVisibleTo(main));
    }

    // A value arriving in X from another window ends the exponent being
    // typed for the value it replaces, whatever the way it comes: "=" and a
    // digit typed after it give what they give without that exponent, and
    // the exponent entry is closed.
    void anArrivingValueEndsTheExponentBeingTyped_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("a taper's full angle") << "taper";
        QTest::newRow("a plane figure's result row") << "figure";
        QTest::newRow("the line calculator's result") << "line calculator";
    }
    void anArrivingValueEndsTheExponentBeingTyped()
    {
        QFETCH(QString, way);
        const auto arrive = [&way] {
            if (way == u"taper"_s) {
                QWidget* tapers = testing_support::open(tapers_controls::kWindow);
                testing_support::clickEntry(tapers_controls::taperList(tapers), u"1 : 10"_s);
                QTest::mouseDClick(tapers_controls::fullAngle(tapers), Qt::LeftButton);
            } else if (way == u"figure"_s) {
                QWidget* figures = figures_controls::openPlaneFigures();
                figures_driver::computeFigure(figures, Figure::Square, 0, { u"10"_s });
                QTest::mouseDClick(figures_driver::result(figures, 1), Qt::LeftButton);
            } else {
                QWidget* line = testing_support::open(line_calculator_controls::kWindow);
                testing_support::retype(line_calculator_controls::expression(line), u"7*6"_s);
                QTest::keyClick(line_calculator_controls::expression(line), Qt::Key_Return);
                QTest::mouseDClick(line_calculator_controls::result(line), Qt::LeftButton);
            }
        };
        // X after the value arrived, X and Y after "=", and X after a digit.
        const auto run = [&](const QStringList& before) {
            CalculatorWindow* main = openMain();
            for (const QString& step : before)
                QTest::mouseClick(key(main, step), Qt::LeftButton);
            arrive();
            main = openMain();
            const QStringList seen { registerX(main)->text(),
                exponentX(main)->isVisibleTo(main) ? u"exponent shown"_s : u"no exponent"_s };
            QTest::mouseClick(key(main, u"="), Qt::LeftButton);
            const QStringList afterEquals { registerX(main)->text(), registerY(main)->text() };
            QTest::mouseClick(key(main, u"5"), Qt::LeftButton);
            const QStringList shown = seen + afterEquals + QStringList { registerX(main)->text() };
            testing_support::takeMessages();
            testing_support::closeAllWindows();
            return shown;
        };
        const QStringList plain = run({});
        const QStringList afterAnExponent = run({ u"2"_s, u"powerX"_s, u"3"_s });
        QVERIFY2(afterAnExponent == plain,
            qPrintable(afterAnExponent.join(u" | "_s) + u"\n  where without the exponent: "_s + plain.join(u" | "_s)));
    }

    // A taper angle double-clicked into X brings its text beside X; a value
    // double-clicked in from another window replaces the angle and its text
    // goes with it. In degrees the taper angle arrives as computed.
    void angleTextGoesWithTheAngle()
    {
        CalculatorWindow* main = openMain();
        auto* x = registerX(main);
        auto* angleText = angleBesideX(main);
        QVERIFY(!angleUnit(main)->isChecked());

        QWidget* tapers = testing_support::open(tapers_controls::kWindow);
        testing_support::clickEntry(tapers_controls::taperList(tapers), u"1 : 10"_s);
        QTest::mouseDClick(tapers_controls::fullAngle(tapers), Qt::LeftButton);
        QCOMPARE(x->text(), u"5,7248104522235"_s);
        QVERIFY(angleText->isVisibleTo(main));
        QCOMPARE(angleText->text(), u"5° 43' 29\""_s);

        // A square of side 10: its perimeter, 40.
        QWidget* figures = figures_controls::openPlaneFigures();
        figures_driver::computeFigure(figures, Figure::Square, 0, { u"10"_s });
        QTest::mouseDClick(figures_driver::result(figures, 1), Qt::LeftButton);
        QCOMPARE(x->text(), u"40"_s);
        QVERIFY(!angleText->isVisibleTo(main));

        // The next angle brings its own text back.
        testing_support::clickEntry(tapers_controls::taperList(tapers), u"-"_s);
        QTest::mouseDClick(tapers_controls::fullAngle(tapers), Qt::LeftButton);
        QCOMPARE(x->text(), u"74"_s);
        QVERIFY(angleText->isVisibleTo(main));
        QCOMPARE(angleText->text(), u"74°"_s);
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void secondCopyIsRefused()
    {
        // The lock lies in this test program's own runtime folder, so a copy
        // of the program open on the machine is never met. The first copy
        // runs from that folder too and keeps its settings file there.
        QVERIFY(instanceLockPath().startsWith(testing_support::runtimeFolder() + u'/'));
        const QString program = QDir(testing_support::runtimeFolder()).filePath(u"larben"_s);
        QFile::remove(program);
        QVERIFY(QFile::copy(QStringLiteral(LARBEN_EXE), program));
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        first.setProcessEnvironment(env);
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        // Wait until the first copy really holds the lock: it writes its
        // process number into the lock file once it holds it (probing by
        // locking would race it).
        const auto heldByFirst = [&] {
            QFile lockFile(instanceLockPath());
            return lockFile.open(QIODevice::ReadOnly) && lockFile.readAll().trimmed().toLongLong() == first.processId();
        };
        QTRY_VERIFY_WITH_TIMEOUT(heldByFirst(), 10000);

        removeSettings();
        QVERIFY(!startProgram());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList{u"калькулятор уже загружен!"_s});
        QVERIFY(!QFile::exists(SettingsFile::path()));
        QVERIFY(!existingWindow(kMainWindow));

        first.kill();
        first.waitForFinished();
        // Once the first copy is gone its lock is gone with it and a new start works.
        QVERIFY(acquireSingleInstance());
        QVERIFY(acquireSingleInstance());
    }
};

} // namespace main_window_test

using main_window_test::MainWindowTest;
LARBEN_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
