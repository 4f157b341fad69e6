// The cut-cylinder window as its user meets it: sizes typed key by key,
// "Считать", the lists picked from their opened lists, the two options and
// the always-on-top switch.
#include "common/ui/messages_ui.h"
#include "common/ui/topmost_ui.h"
#include "geometry/extras/cut_cylinder_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;

namespace cut_cylinder_window_test {

using namespace cut_cylinder_controls;

// The inputs a test row names; None: no input.
enum class Input { None, Diameter, Length, Angle, Material, Decimals };

} // namespace cut_cylinder_window_test

Q_DECLARE_METATYPE(cut_cylinder_window_test::Input)

namespace cut_cylinder_window_test {

class CutCylinderWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // Presses and releases the left button on the widget, as the user's click.
    static void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton); }
    // Results appear only after this click, because typing the sizes by itself leaves every result
    // box empty.
    void count() { click(computeButton(w)); }

    // h, full area, cut face, volume, mass.
    QStringList results() const
    {
        // Reads the result labels' text directly, so an uncomputed or refused result compares as
        // an empty string rather than as 0.
        return { shortSideResult(w)->text(), fullAreaResult(w)->text(), cutAreaResult(w)->text(),
            volumeResult(w)->text(), massResult(w)->text() };
    }
    // Gives the unit captions in the same order as results(). At opening and after a refused count
    // each caption is a single space. An edited input leaves them as they were.
    QStringList units() const
    {
        return { shortSideUnit(w)->text(), fullAreaUnit(w)->text(), cutAreaUnit(w)->text(), volumeUnit(w)->text(),
            massUnit(w)->text() };
    }
    // Sets only the three sizes the cylinder and the pipe share. The bore is left alone, so the
    // pipe tests type it separately.
    void typeCylinder(const QString& d, const QString& h, const QString& a)
    {
        retype(outerDiameter(w), d);
        retype(cut_cylinder_controls::length(w), h);
        retype(cutAngle(w), a);
    }
    // Lets data rows name their target widget. Input::None gives nullptr, which callers test
    // before they compare focus.
    QWidget* input(Input which) const
    {
        switch (which) {
        case Input::Diameter:
            return outerDiameter(w);
        case Input::Length:
            return cut_cylinder_controls::length(w);
        case Input::Angle:
            return cutAngle(w);
        case Input::Material:
            return materialList(w);
        case Input::Decimals:
            return decimalsList(w);
        case Input::None:
            break;
        }
        return nullptr;
    }

    // The comparison is exact, so this text keeps its double space and its trailing space.
    static QString angleMessage()
    {
        return u"Уточните параметры!\nУгол  должен быть в интервале -90° < A < 90°  ! "_s;
    }

private slots:
    // Each test starts from a fresh window. Messages raised while opening it are discarded, so
    // later checks see only their own.
    void init()
    {
        w = openCutCylinder();
        testing_support::takeMessages();
    }
    // Fails any test that leaves a message untaken, so each test must take every message it
    // causes.
    void cleanup()
    {
        testing_support::closeAllWindows();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // Checks the state at opening: the cylinder option is checked, and the bore field and its
    // caption are hidden. There are 59 materials with structural steel current, four length units
    // and 3 decimals.
    void opensOnTheCylinder()
    {
        QCOMPARE(w->windowTitle(), u"Цилиндр / труба срезанные"_s);
        QVERIFY(cylinderOption(w)->isChecked());
        QVERIFY(!boreDiameter(w)->isVisibleTo(w));
        QVERIFY(!boreCaption(w)->isVisibleTo(w));
        QVERIFY(cylinderSketch(w)->isVisibleTo(w));
        QVERIFY(!pipeSketch(w)->isVisibleTo(w));
        QCOMPARE(materialList(w)->currentText(), u"Сталь конструкционная"_s);
        QCOMPARE(materialList(w)->count(), 59);
        QCOMPARE(testing_support::entries(unitList(w)), (QStringList { "мм", "см", "дм", "м" }));
        QCOMPARE(decimalsList(w)->currentText(), u"3"_s);
        // The text at opening has no final dot, unlike the text written after the switch is turned
        // back.
        QCOMPARE(topmostSwitch(w)->text(), u"Поверх окон /вкл"_s);
        QCOMPARE(units(), QStringList(5, u" "_s));
        QCOMPARE(results(), QStringList(5, QString()));
    }

    void countsTheCutCylinderAndPipe()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        // Typing alone computes nothing.
        QCOMPARE(results(), QStringList(5, QString()));
        count();
        // With D 100, L 200 and A 30°, h = 200 − 100·tan 30° = 142,265. The cut face is an
        // ellipse, π·50·(50/cos 30°) = 9068,997. The volume is π·50²·(200 + 142,265)/2 =
        // 1344071,406 mm³, which weighs 10,551 kg at 7,85·10⁻⁶ kg/mm³.
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "10,551" }));
        QCOMPARE(units(), (QStringList { "мм", " кв. мм", " кв. мм", " куб. мм", " кг " }));

        // The unit list recomputes: the same numbers in centimetres weigh
        // a thousand times more.
        pickEntry(unitList(w), u"см"_s);
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "10550,961" }));
        QCOMPARE(units(), (QStringList { "см", " кв. см", " кв. см", " куб. см", " кг " }));
        // Sizes a tenth as large, now in centimetres, give a volume of 1344,071 cm³, so the mass
        // returns to 10,551 kg.
        typeCylinder(u"10"_s, u"20"_s, u"30"_s);
        count();
        QCOMPARE(results(), (QStringList { "14,226", "706,858", "90,69", "1344,071", "10,551" }));

        // "Труба" empties the results and shows the bore, whose text is
        // kept while hidden.
        pickEntry(unitList(w), u"мм"_s);
        // Switches back to millimetres so that the pipe figures below are in mm.
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        click(pipeOption(w));
        QVERIFY(boreDiameter(w)->isVisibleTo(w));
        QVERIFY(pipeSketch(w)->isVisibleTo(w));
        QVERIFY(!cylinderSketch(w)->isVisibleTo(w));
        // Choosing the pipe option moves focus to the outer diameter.
        QCOMPARE(w->focusWidget(), outerDiameter(w));
        typeKeys(boreDiameter(w), u"80"_s);
        count();
        // A bore of 80 leaves 1 − 0,8² = 0,36 of the solid. That gives 9068,997 × 0,36 = 3264,839,
        // 1344071,406 × 0,36 = 483865,706 and 10,551 × 0,36 ≈ 3,798 kg.
        QCOMPARE(results(), (QStringList { "142,265", "102865,413", "3264,839", "483865,706", "3,798" }));
        click(cylinderOption(w));
        // The results are emptied even though every size is unchanged.
        QCOMPARE(results(), QStringList(5, QString()));
        click(pipeOption(w));
        QCOMPARE(boreDiameter(w)->text(), u"80"_s);
        count();
        QCOMPARE(massResult(w)->text(), u"3,798"_s);

        // The decimals list recomputes.
        pickEntry(decimalsList(w), u"0"_s);
        // Each value is rounded to a whole number: 3264,839 shows as 3265 and 3,798 shows as 4.
        QCOMPARE(results(), (QStringList { "142", "102865", "3265", "483866", "4" }));
    }

    // A bar 0,02 m across and 0,1 m long: its areas and volume lie below
    // 0,0001 and show at 5 decimals, with no message.
    void resultsBelowTheTenThousandthAreShown()
    {
        pickEntry(unitList(w), u"м"_s);
        pickEntry(decimalsList(w), u"5"_s);
        typeCylinder(u"0,02"_s, u"0,1"_s, u"0"_s);
        count();
        // At A 0 the cut is square, so h equals the length 0,1, shown without trailing zeros. The
        // volume is π·0,01²·0,1 ≈ 0,0000314 m³, and at 7850 kg/m³ that is 0,24662 kg.
        QCOMPARE(results(), (QStringList { "0,1", "0,00691", "0,00031", "0,00003", "0,24662" }));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // Every typed input, the material and the decimals text: a result never
    // stays beside inputs it was not computed from.
    void anEditedInputEmptiesTheResults_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("key");
        QTest::newRow("diameter") << Input::Diameter << "0";
        QTest::newRow("length") << Input::Length << "1";
        QTest::newRow("angle") << Input::Angle << "\b";
        QTest::newRow("material") << Input::Material << "\b";
        QTest::newRow("decimals") << Input::Decimals << "1";
    }
    void anEditedInputEmptiesTheResults()
    {
        QFETCH(Input, input);
        QFETCH(QString, key);
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        count();
        QCOMPARE(massResult(w)->text(), u"10,551"_s);
        // A combo box is reached through its line edit, a plain field directly. end(false) moves
        // the cursor to the end without selecting, so the key appends a digit or, as "\b", removes
        // the last character.
        QWidget* target = this->input(input);
        if (auto* list = qobject_cast<QComboBox*>(target))
            list->lineEdit()->end(false);
        else
            static_cast<QLineEdit*>(target)->end(false);
        typeKeys(target, key);
        QCOMPARE(results(), QStringList(5, QString()));
        // The unit captions stay from the count; only the numbers are cleared.
        QCOMPARE(units(), (QStringList { "мм", " кв. мм", " кв. мм", " куб. мм", " кг " }));
    }

    void aTypedDensityTakesEffectOnCount()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        QComboBox* material = materialList(w);
        material->lineEdit()->end(false);
        // Sends one Backspace per character of the current name, which empties the box, and then
        // types the density 2,7.
        typeKeys(material, QString(material->currentText().size(), u'\b') + u"2,7"_s);
        QCOMPARE(results(), QStringList(5, QString()));
        count();
        // 1344071,406 mm³ × 2,7·10⁻⁶ kg/mm³ = 3,629 kg.
        QCOMPARE(massResult(w)->text(), u"3,629"_s);
    }

    // A material typed by keys into one of the list's names computes at once,
    // as a pick does, and its results stay; on the way the text that names
    // none empties them. Капролон less its "ол" is Капрон (1,16 and 1,2 kg/dm3).
    void aTypedMaterialNameComputesAndItsResultsStay()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        count();
        QComboBox* material = materialList(w);
        pickEntry(material, u"Капролон"_s);
        // Picking computes at once: 1344071,406 × 1,16·10⁻⁶ = 1,559 kg.
        QCOMPARE(massResult(w)->text(), u"1,559"_s);
        material->setFocus();
        // Home followed by four Right keys puts the cursor after "Капр", so each Delete removes
        // the next letter.
        QTest::keyClick(material, Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(material, Qt::Key_Right);
        QTest::keyClick(material, Qt::Key_Delete);
        QCOMPARE(material->currentText(), u"Капрлон"_s);
        QCOMPARE(results(), QStringList(5, QString()));
        QTest::keyClick(material, Qt::Key_Delete);
        QCOMPARE(material->currentText(), u"Капрон"_s);
        // At 1,2 kg/dm³ the mass is 1,613 kg, and neither step raised a message.
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "1,613" }));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // The messages, and what each leaves in the result boxes.
    void refusesWithTheMessage_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Input>("focus");
        QTest::newRow("angle of 90°") << false << "100"
                                      << ""
                                      << "200"
                                      << "90" << angleMessage() << Input::Angle;
        QTest::newRow("angle below -90°") << false << "100"
                                          << ""
                                          << "200"
                                          << "-91" << angleMessage() << Input::Angle;
        // 57,7 is just below 100·tan 30° ≈ 57,735, so h would be about −0,035.
        QTest::newRow("h negative") << false << "100"
                                    << ""
                                    << "57,7"
                                    << "30"
                                    << "Уточните параметры!\nРазмер ''h'' получается отрицательным! " << Input::None;
        // The angle 90 would be refused too, yet only the bore message appears, so the bore is
        // checked before the angle.
        QTest::newRow("bore as large as the diameter, angle not yet checked")
            << true << "100"
            << "100"
            << "200"
            << "90"
            << "Внутренний диаметр должен быть меньше наружного" << Input::None;
        // An empty size gives the general input message and leaves focus unchecked.
        QTest::newRow("empty angle") << false << "100"
                                     << ""
                                     << "200"
                                     << "" << inputErrorText() << Input::None;
        QTest::newRow("empty length") << false << "100"
                                      << ""
                                      << ""
                                      << "30" << inputErrorText() << Input::None;
    }
    void refusesWithTheMessage()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, diameter);
        QFETCH(QString, bore);
        QFETCH(QString, length);
        QFETCH(QString, angle);
        QFETCH(QString, message);
        QFETCH(Input, focus);
        // The option is clicked first because the bore field stays hidden until then.
        if (pipe) {
            click(pipeOption(w));
            typeKeys(boreDiameter(w), bore);
        }
        typeCylinder(diameter, length, angle);
        count();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { message });
        QCOMPARE(results(), QStringList(5, QString()));
        // A refusal also resets every unit caption to a single space, as at opening.
        QCOMPARE(units(), QStringList(5, u" "_s));
        // Focus is compared only for rows that name an input, which here are the angle rows.
        if (focus != Input::None)
            QCOMPARE(w->focusWidget(), input(focus));
    }

    void nothingTypedDoesNothing()
    {
        // Counting with every size empty raises no message, and picking a unit then computes
        // nothing.
        count();
        pickEntry(unitList(w), u"дм"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    // A pasted negative size is no size.
    void aPastedNegativeSizeIsRefused()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        // Pasting puts a negative length in the box. The compute step refuses it with the general
        // input message.
        testing_support::pasteText(cut_cylinder_controls::length(w), u"-200"_s);
        count();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(results(), QStringList(5, QString()));
    }

    // A material shortened with Backspace is no material: the message, the
    // sizes computed, and no mass rather than 0.
    void anUnknownMaterialGivesNoMass()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        materialList(w)->lineEdit()->end(false);
        // Removes the last letter of the chosen material's name.
        typeKeys(materialList(w), u"\b"_s);
        count();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        // The four size results are still computed; only the mass is left empty.
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "" }));
    }

    // The switch names the action of its next click; its state box is 1
    // while the window is an ordinary one.
    void theSwitchPutsTheWindowOnTopAndBack()
    {
        QLabel* onTop = topmostSwitch(w);
        auto* state = pinState(w);
        const QRect place = w->geometry();
        QVERIFY(!isTopmost(w));
        QVERIFY(state->isChecked());
        // The switch turns red while the button is held, and the window changes only on release.
        QTest::mousePress(onTop, Qt::LeftButton);
        QCOMPARE(onTop->palette().color(QPalette::Window), QColor(255, 0, 0));
        QTest::mouseRelease(onTop, Qt::LeftButton);
        QVERIFY(isTopmost(w));
        QVERIFY(!state->isChecked());
        QCOMPARE(onTop->text(), u"Поверх окон /откл."_s);
        QCOMPARE(onTop->toolTip(), u"Поверх всех окон /отключить"_s);
        QTest::mouseClick(onTop, Qt::LeftButton);
        QVERIFY(!isTopmost(w));
        QVERIFY(state->isChecked());
        QCOMPARE(onTop->text(), u"Поверх окон /вкл."_s);
        QCOMPARE(onTop->toolTip(), u"Поверх всех окон /включить"_s);
        // Toggling twice neither moves nor resizes the window.
        QCOMPARE(w->geometry(), place);
        // The pointer back on the window gives the switch its resting colour.
        QTest::mouseMove(w, QPoint(w->width() - 4, w->height() - 4));
        QCOMPARE(onTop->palette().color(QPalette::Window), QColor(255, 192, 192));
    }
};

} // namespace cut_cylinder_window_test

using cut_cylinder_window_test::CutCylinderWindowTest;

LARBEN_TEST_MAIN(CutCylinderWindowTest)
#include "test_cut_cylinder_window.moc"
