#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/ui/window_registry_ui.h"
#include "rolled/sections/bent_angle.h"
#include "tests/rolled/sections/section_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::takeMessageTexts;
using testing_support::typeKeys;

Q_DECLARE_METATYPE(BentAngleFailure)

namespace {

using section_test::localized;

using section_test::pick;

QString field(QWidget* window, const char* name) { return section_test::fieldText(window, QString::fromUtf8(name)); }

} // namespace

class BentAnglesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    void tableRowsHaveTheirLayout_data()
    {
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("steel");
        QTest::addColumn<int>("rows");
        QTest::newRow("equal, up to 460") << int(AngleLegs::Equal) << int(AngleSteel::UpTo460) << 19;
        QTest::newRow("equal, over 460") << int(AngleLegs::Equal) << int(AngleSteel::Over460) << 10;
        QTest::newRow("unequal, up to 460") << int(AngleLegs::Unequal) << int(AngleSteel::UpTo460) << 13;
        QTest::newRow("unequal, over 460") << int(AngleLegs::Unequal) << int(AngleSteel::Over460) << 9;
    }
    void tableRowsHaveTheirLayout()
    {
        QFETCH(int, legs);
        QFETCH(int, steel);
        QFETCH(int, rows);
        const auto kind = AngleLegs(legs);
        const QStringList& list = bentAngleRows(kind, AngleSteel(steel));
        QCOMPARE(list.size(), rows);
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), rows);
        const int width = kind == AngleLegs::Equal ? 14 : 20;
        double previousLeg = 0;
        for (const QString& row : list) {
            QCOMPARE(row.size(), width);
            const BentAngleCut cut = cutBentAngleRow(row, kind);
            const auto leg = parseTableNumber(kind == AngleLegs::Equal ? cut.b : cut.b1);
            const auto thickness = parseTableNumber(cut.s);
            const auto radius = parseTableNumber(cut.radius);
            QVERIFY2(leg && thickness && radius, qPrintable(row));
            QVERIFY2(*leg >= previousLeg, qPrintable(row));
            QVERIFY2(*thickness > 0 && *thickness < *leg / 4 && *radius >= *thickness, qPrintable(row));
            if (kind == AngleLegs::Unequal)
                QVERIFY2(parseTableNumber(cut.b).value_or(1e9) <= *leg, qPrintable(row));
            previousLeg = *leg;
        }
    }

    // The computation: row, count and length (or mass) to the six boxes.
    void computesFromTheRow_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("massMode");
        QTest::addColumn<QStringList>("boxes"); // b, b1, s, R1, area, result
        QTest::addColumn<BentAngleFailure>("failure");
        const auto none = BentAngleFailure::None;
        const auto error = BentAngleFailure::InputError;
        const QStringList cut36 { " 36", " 36", "3  ", "Rmax 4 " };
        QTest::newRow("no size chosen") << false << "не выбрано"
                                        << "1"
                                        << "1000" << true << QStringList { "", "", "", "", "", "" }
                                        << BentAngleFailure::NoSize;
        QTest::newRow("equal 36-3-4") << false << " 36 - 3   - 4 "
                                      << "1"
                                      << "1000" << true << cut36 + QStringList { "199,9", "1,57" } << none;
        QTest::newRow("equal 40-2,5-3") << false << " 40 - 2,5 - 3 "
                                        << "1"
                                        << "1000" << true
                                        << QStringList { " 40", " 40", "2,5", "Rmax 3 ", "189,2", "1,49" } << none;
        QTest::newRow("equal over 460, 160-4-10")
            << false << "160 - 4   - 10"
            << "1"
            << "1000" << true << QStringList { "160", "160", "4  ", "Rmax 10", "1243,4", "9,76" } << none;
        QTest::newRow("unequal, dash one column early")
            << true << "120 - 100 - 8   - 12"
            << "1"
            << "1000" << true << QStringList { "100", "120", "8  ", "Rmax 12", "1641,1", "12,88" } << none;
        QTest::newRow("length of 1 kg") << false << " 36 - 3   - 4 "
                                        << "1"
                                        << "1" << false << cut36 + QStringList { "199,9", "637" } << none;
        QTest::newRow("two pieces share the mass") << false << " 36 - 3   - 4 "
                                                   << "2"
                                                   << "1" << false << cut36 + QStringList { "199,9", "319" } << none;
        QTest::newRow("zero count, mass from length") << false << " 36 - 3   - 4 "
                                                      << "0"
                                                      << "1000" << true << cut36 + QStringList { "199,9", "0" } << none;
        QTest::newRow("zero count, length from mass") << false << " 36 - 3   - 4 "
                                                      << "0"
                                                      << "1" << false << cut36 + QStringList { "199,9", "" } << error;
        QTest::newRow("empty count") << false << " 36 - 3   - 4 "
                                     << ""
                                     << "1000" << true << cut36 + QStringList { "199,9", "" } << error;
        QTest::newRow("two separators") << false << " 36 - 3   - 4 "
                                        << "1"
                                        << "1,2,3" << true << cut36 + QStringList { "199,9", "" } << error;
        QTest::newRow("count beyond plain decimals") << false << " 36 - 3   - 4 "
                                                     << "9999999999999999"
                                                     << "1000" << true << cut36 + QStringList { "199,9", "" } << error;
        QTest::newRow("typed text without numbers")
            << false << "уголок"
            << "1"
            << "1000" << true << QStringList { "уго", "уго", "", "Rmax ок", "", "" } << error;
    }
    void computesFromTheRow()
    {
        QFETCH(bool, unequal);
        QFETCH(QString, row);
        QFETCH(QString, count);
        QFETCH(QString, given);
        QFETCH(bool, massMode);
        QFETCH(QStringList, boxes);
        QFETCH(BentAngleFailure, failure);
        const BentAngleOutcome out = computeBentAngle(
            { row, unequal ? AngleLegs::Unequal : AngleLegs::Equal, count, localized(given), massMode });
        QCOMPARE(out.failure, failure);
        QCOMPARE((QStringList { out.b, out.b1, out.s, out.R1, out.area, out.result }),
            (QStringList { boxes[0], boxes[1], boxes[2], boxes[3], localized(boxes[4]), localized(boxes[5]) }));
    }

    void optionCaptionsShowWhole()
    {
        section_test::verifyOptionCaptionsFit(testing_support::open(u"Форма42"_s));
    }

    void startsWithNothingChosen()
    {
        QWidget* w = open(u"Форма42"_s);
        auto* n = child<QComboBox>(w, "N");
        QCOMPARE(n->currentText(), u"не выбрано"_s);
        QCOMPARE(n->count(), 19);
        QCOMPARE(n->itemText(0), u" 36 - 3   - 4 "_s);
        QVERIFY(child<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(child<QRadioButton>(w, "Опция3")->isChecked());
        QVERIFY(child<QRadioButton>(w, "Опция5")->isChecked());
        QCOMPARE(child<QLabel>(w, "Метка1")->text(), u"b  -  s  -  R"_s);
        QCOMPARE(field(w, "L"), u"1000"_s);
        QCOMPARE(field(w, "K"), u"1"_s);
        for (const char* name : { "b", "b1", "s", "R1", "FF", "MM" })
            QVERIFY2(field(w, name).isEmpty(), name);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).toImage().allGray());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    void computesAreaAndMass_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("sketch"); // b, b1, s, R1
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("mass");
        QTest::newRow("equal 36-3-4") << false << false << " 36 - 3   - 4 "
                                      << QStringList { " 36", " 36", "3  ", "Rmax 4 " } << "199,9"
                                      << "1,57";
        QTest::newRow("equal 40-2,5-3") << false << false << " 40 - 2,5 - 3 "
                                        << QStringList { " 40", " 40", "2,5", "Rmax 3 " } << "189,2"
                                        << "1,49";
        QTest::newRow("equal over 460, 160-4-10")
            << false << true << "160 - 4   - 10" << QStringList { "160", "160", "4  ", "Rmax 10" } << "1243,4"
            << "9,76";
        QTest::newRow("unequal 32-25-2,5-3")
            << true << false << " 32 -  25 - 2,5  - 3" << QStringList { " 25", " 32", "2,5", "Rmax  3" } << ""
            << "";
        QTest::newRow("unequal, dash one column early")
            << true << false << "120 - 100 - 8   - 12" << QStringList { "100", "120", "8  ", "Rmax 12" } << "1641,1"
            << "12,88";
        QTest::newRow("unequal over 460, R glued to dash")
            << true << true << " 70 -  50 - 4    -10" << QStringList { " 50", " 70", "4  ", "Rmax 10" } << "443,4"
            << "";
    }
    void computesAreaAndMass()
    {
        QFETCH(bool, unequal);
        QFETCH(bool, high);
        QFETCH(QString, row);
        QFETCH(QStringList, sketch);
        QFETCH(QString, area);
        QFETCH(QString, mass);
        QWidget* w = open(u"Форма42"_s);
        if (unequal)
            child<QRadioButton>(w, "Опция4")->click();
        if (high)
            child<QRadioButton>(w, "Опция6")->click();
        pick(child<QComboBox>(w, "N"), row);
        QCOMPARE(field(w, "b"), sketch[0]);
        QCOMPARE(field(w, "b1"), sketch[1]);
        QCOMPARE(field(w, "s"), sketch[2]);
        QCOMPARE(field(w, "R1"), sketch[3]);
        if (!area.isEmpty())
            QCOMPARE(field(w, "FF"), localized(area));
        if (!mass.isEmpty())
            QCOMPARE(field(w, "MM"), localized(mass));
        QVERIFY(!field(w, "FF").isEmpty() && !field(w, "MM").isEmpty());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    void lengthFromMassMode()
    {
        QWidget* w = open(u"Форма42"_s);
        pick(child<QComboBox>(w, "N"), u" 36 - 3   - 4 "_s);
        child<QRadioButton>(w, "Опция2")->click();
        QCOMPARE(field(w, "L"), u"1"_s);
        QVERIFY(field(w, "MM").isEmpty());
        QCOMPARE(field(w, "FF"), localized("199,9"));
        QCOMPARE(child<QLabel>(w, "Метка2")->text(), u"масса, кг"_s);
        QCOMPARE(child<QLabel>(w, "Метка3")->text(), u"длина, мм"_s);
        pick(child<QComboBox>(w, "N"), u" 36 - 3   - 4 "_s);
        QCOMPARE(field(w, "MM"), u"637"_s);
        // Two pieces share the mass.
        child<QLineEdit>(w, "K")->setText(u"2"_s);
        QCOMPARE(field(w, "MM"), u"319"_s);

        child<QRadioButton>(w, "Опция1")->click();
        QCOMPARE(field(w, "L"), u"1000"_s);
        QVERIFY(field(w, "MM").isEmpty());
        QCOMPARE(child<QLabel>(w, "Метка2")->text(), u"длина, мм"_s);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    void changingKindOrClassRefillsAndEmpties_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("legend");
        QTest::newRow("unequal legs") << "Опция4" << 13 << "b  -  b1 -  s  -  R";
        QTest::newRow("over 460") << "Опция6" << 10 << "b  -  s  -  R";
    }
    void changingKindOrClassRefillsAndEmpties()
    {
        QFETCH(QString, option);
        QFETCH(int, rows);
        QFETCH(QString, legend);
        QWidget* w = open(u"Форма42"_s);
        pick(child<QComboBox>(w, "N"), u" 40 - 3   - 4 "_s);
        QVERIFY(!field(w, "MM").isEmpty());
        child<QRadioButton>(w, option)->click();
        auto* n = child<QComboBox>(w, "N");
        QCOMPARE(n->count(), rows);
        QCOMPARE(n->currentText(), u"не выбрано"_s);
        QCOMPARE(child<QLabel>(w, "Метка1")->text(), legend);
        for (const char* name : { "b", "b1", "s", "R1", "FF", "MM" })
            QVERIFY2(field(w, name).isEmpty(), name);
        // The other group keeps its choice.
        QVERIFY(child<QRadioButton>(w, option == "Опция4" ? "Опция5" : "Опция3")->isChecked());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    void badCountOrLengthShowsTheInputError_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("emptied count") << false << "K"
                                       << "";
        QTest::newRow("emptied length") << false << "L"
                                        << "";
        QTest::newRow("pasted two separators") << false << "L"
                                               << "1,2,3";
        QTest::newRow("zero count, length from mass") << true << "K"
                                                      << "0";
        QTest::newRow("pasted count beyond plain decimals") << false << "K"
                                                            << "9999999999999999";
        QTest::newRow("pasted negative count") << false << "K"
                                               << "-1";
        QTest::newRow("pasted negative mass") << true << "L"
                                              << "-1";
    }
    void badCountOrLengthShowsTheInputError()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QWidget* w = open(u"Форма42"_s);
        if (lengthMode)
            child<QRadioButton>(w, "Опция2")->click();
        pick(child<QComboBox>(w, "N"), u" 36 - 3   - 4 "_s);
        QVERIFY(!field(w, "MM").isEmpty());
        takeMessageTexts();
        testing_support::pasteText(child<QLineEdit>(w, box), text);
        QCOMPARE(takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(field(w, "FF"), localized("199,9"));
        QVERIFY(field(w, "MM").isEmpty());
        QVERIFY(!field(w, "L").isEmpty() || box == "L");
    }

    void zeroCountGivesNoMass()
    {
        QWidget* w = open(u"Форма42"_s);
        pick(child<QComboBox>(w, "N"), u" 36 - 3   - 4 "_s);
        child<QLineEdit>(w, "K")->setText(u"0"_s);
        QCOMPARE(field(w, "MM"), u"0"_s);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // A text typed into the size list that is none of its rows empties the
    // sketch and the results at each key, without a message; picking a row
    // computes again.
    void typedTextThatIsNoRowEmptiesAtOnce()
    {
        QWidget* w = open(u"Форма42"_s);
        auto* n = child<QComboBox>(w, "N");
        pick(n, u" 36 - 3   - 4 "_s);
        QCOMPARE(field(w, "MM"), localized("1,57"));
        n->lineEdit()->end(false);
        typeKeys(n->lineEdit(), u"\b\b7"_s);
        QCOMPARE(n->currentText(), u" 36 - 3   - 7"_s);
        for (const char* name : { "b", "b1", "s", "R1", "FF", "MM" })
            QVERIFY2(field(w, name).isEmpty(), name);
        QVERIFY(takeMessageTexts().isEmpty());
        pick(n, u" 40 - 3   - 4 "_s);
        QCOMPARE(field(w, "b"), u" 40"_s);
        QVERIFY(!field(w, "FF").isEmpty() && !field(w, "MM").isEmpty());
    }

    void typedSizeIsUsedOrRefused()
    {
        QWidget* w = open(u"Форма42"_s);
        auto* n = child<QComboBox>(w, "N");
        pick(n, u" 36 - 3   - 4 "_s);
        n->setEditText(u" 36 - 4   - 4 "_s);
        child<QLineEdit>(w, "K")->setText(u"2"_s);
        QCOMPARE(field(w, "s"), u"4  "_s);
        QVERIFY(takeMessageTexts().isEmpty());

        n->setEditText(u"уголок"_s);
        child<QLineEdit>(w, "K")->setText(u"1"_s);
        QCOMPARE(takeMessageTexts(), QStringList { inputErrorText() });
        QVERIFY(field(w, "FF").isEmpty());
        QVERIFY(field(w, "MM").isEmpty());
    }

    void keyFilters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("count takes digits only") << "K"
                                                 << "\b2a.,5"
                                                 << "25";
        QTest::newRow("length takes digits and separators") << "L"
                                                            << "\b\b\b\b1a,5.-"
                                                            << "1,5.";
    }
    void keyFilters()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QWidget* w = open(u"Форма42"_s);
        auto* edit = child<QLineEdit>(w, box);
        edit->setFocus();
        edit->end(false);
        typeKeys(edit, typed);
        QCOMPARE(edit->text(), kept);
        takeMessageTexts();
    }

    void resultBoxesOnlyLetBackspaceThrough()
    {
        QWidget* w = open(u"Форма42"_s);
        pick(child<QComboBox>(w, "N"), u" 36 - 3   - 4 "_s);
        auto* area = child<QLineEdit>(w, "FF");
        area->end(false);
        typeKeys(area, u"7,"_s);
        QCOMPARE(area->text(), localized("199,9"));
        typeKeys(area, u"\b"_s);
        QCOMPARE(area->text(), localized("199,"));
    }
};

LARBEN_TEST_MAIN(BentAnglesTest)
#include "test_bent_angles.moc"
