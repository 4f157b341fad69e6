#include "common/ui/messages_ui.h"
#include "blanks/sheet_blank_readers.h"
#include "tests/support/window_readers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace sheet_blank_window_test {

using namespace sheet_blank_controls;
using testing_support::clickOption;
using testing_support::open;
using testing_support::retype;
using window_readers::texts;

// A box of the window, as its reader reaches it.
using Box = QLineEdit* (*)(QWidget*);

// Active, so that a click moves the keyboard focus as it does for a user.
QWidget* sheetBlankWindow()
{
    QWidget* w = open(kWindow);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qFatal("the window does not become active");
    return w;
}
void press(QPushButton* key) { QTest::mouseClick(key, Qt::LeftButton); }

QStringList finished(QWidget* w) { return texts({ finishedThickness(w), finishedWidth(w), finishedLength(w) }); }
QStringList blank(QWidget* w)
{
    return texts({ blankThickness(w), blankWidth(w), blankLength(w), blankMass(w), massPerPart(w) });
}
QStringList masses(QWidget* w) { return texts({ blankMass(w), massPerPart(w) }); }

// Types into a box after clicking it, as a user does.
void enter(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    retype(box, text);
}

void enterFinished(QWidget* w, const QString& a, const QString& b, const QString& c)
{
    enter(finishedThickness(w), a);
    enter(finishedWidth(w), b);
    enter(finishedLength(w), c);
}

// The hidden picture the sketch on view was copied from.
QLabel* sketchSource(QWidget* w)
{
    const QImage shown = layoutSketch(w)->pixmap().toImage();
    for (QLabel* picture : { singlePartPicture(w), acrossPicture(w), alongPicture(w) }) {
        if (picture->pixmap().toImage() == shown)
            return picture;
    }
    return nullptr;
}

QStringList messages()
{
    QStringList out;
    for (const ShownMessage& m : testing_support::takeMessages())
        out << m.title + u'|' + m.text;
    return out;
}
QString inputError() { return kSorryTitle + u'|' + inputErrorText(); }
const QString kMassError = u"Ошибка!|Уточните размеры заготовки, плотность, количество!"_s;

} // namespace sheet_blank_window_test

Q_DECLARE_METATYPE(sheet_blank_window_test::Box)

namespace sheet_blank_window_test {

class SheetBlankWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensEmpty()
    {
        QWidget* w = sheetBlankWindow();
        QCOMPARE(w->windowTitle(), u"Лист (заготовка)"_s);
        QCOMPARE(finished(w), (QStringList { "", "", "" }));
        QCOMPARE(texts({ density(w), partCount(w) }), (QStringList { "7,85", "1" }));
        QCOMPARE(blank(w), (QStringList { "0", "", "", "0", "0" }));
        QVERIFY(!layoutAcross(w)->isChecked() && !layoutAlong(w)->isChecked());
        QCOMPARE(sketchSource(w), singlePartPicture(w));
        QVERIFY(!blankComputed(w)->isVisibleTo(w));
    }

    // Either key computes the theoretical blank first; then the user edits
    // the blank and has its masses computed.
    void theoreticalBlankThenEditedBlank_data()
    {
        QTest::addColumn<bool>("theoreticalKey");
        QTest::newRow("theoretical blank key") << true;
        QTest::newRow("compute key before any blank") << false;
    }
    void theoreticalBlankThenEditedBlank()
    {
        QFETCH(bool, theoreticalKey);
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"300"_s, u"10"_s, u"200"_s);
        press(theoreticalKey ? theoreticalBlankButton(w) : computeButton(w));
        QCOMPARE(finished(w), (QStringList { "10", "200", "300" }));
        QCOMPARE(blank(w), (QStringList { "10", "210", "310", "5,11", "5,358" }));

        // Editing the blank empties the masses until they are computed anew.
        enter(blankWidth(w), u"220"_s);
        QCOMPARE(masses(w), (QStringList { "", "" }));
        press(computeButton(w));
        QCOMPARE(blank(w), (QStringList { "10", "220", "310", "5,354", "5,606" }));

        // A finished dimension edited afterwards leaves the blank alone.
        enter(finishedLength(w), u"500"_s);
        QCOMPARE(blank(w), (QStringList { "10", "220", "310", "5,354", "5,606" }));
        press(computeButton(w));
        QCOMPARE(blank(w), (QStringList { "10", "220", "310", "5,354", "5,606" }));
        QCOMPARE(messages(), QStringList());
    }

    // Leaving the count chooses the layout; a layout clicked afterwards
    // computes its own blank. One message at most per step.
    void leavingTheCountChoosesTheLayout()
    {
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"12,5"_s, u"100"_s, u"150"_s);
        clickOption(layoutAlong(w));
        QCOMPARE(messages(), QStringList());
        enter(partCount(w), u"4"_s);
        QTest::mouseClick(density(w), Qt::LeftButton);
        QVERIFY(layoutAcross(w)->isChecked() && !layoutAlong(w)->isChecked());
        QCOMPARE(sketchSource(w), acrossPicture(w));
        QCOMPARE(blank(w), (QStringList { "14", "162", "457", "8,136", "2,137" }));

        clickOption(layoutAlong(w));
        QVERIFY(!layoutAcross(w)->isChecked() && layoutAlong(w)->isChecked());
        QCOMPARE(sketchSource(w), alongPicture(w));
        QCOMPARE(blank(w), (QStringList { "14", "112", "657", "8,087", "2,149" }));
        // The chosen layout clicked again stays chosen.
        clickOption(layoutAlong(w));
        QVERIFY(layoutAlong(w)->isChecked());

        enter(partCount(w), u"1"_s);
        QTest::mouseClick(finishedThickness(w), Qt::LeftButton);
        QVERIFY(!layoutAcross(w)->isChecked() && !layoutAlong(w)->isChecked());
        QCOMPARE(sketchSource(w), singlePartPicture(w));
        QCOMPARE(blank(w), (QStringList { "14", "112", "162", "1,994", "2,179" }));
        QCOMPARE(messages(), QStringList());
    }

    // A failed theoretical blank says so once and empties what it did not
    // write; the finished dimensions stay as typed, in the order typed.
    void failedBlankEmptiesWhatItDidNotWrite_data()
    {
        QTest::addColumn<QString>("countTyped");
        QTest::addColumn<QString>("densityTyped");
        QTest::addColumn<QStringList>("finishedAfter");
        QTest::addColumn<QStringList>("blankAfter");
        QTest::newRow("count 0") << "0"
                                 << "7,85" << QStringList { "300", "10", "200" } << QStringList { "", "", "", "", "" };
        QTest::newRow("count 256") << "256"
                                   << "7,85" << QStringList { "300", "10", "200" }
                                   << QStringList { "", "", "", "", "" };
        QTest::newRow("density with a point")
            << "1"
            << "7.85" << QStringList { "300", "10", "200" } << QStringList { "10", "210", "310", "", "" };
        QTest::newRow("density emptied") << "1"
                                         << "" << QStringList { "300", "10", "200" }
                                         << QStringList { "10", "210", "310", "", "" };
    }
    void failedBlankEmptiesWhatItDidNotWrite()
    {
        QFETCH(QString, countTyped);
        QFETCH(QString, densityTyped);
        QFETCH(QStringList, finishedAfter);
        QFETCH(QStringList, blankAfter);
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"100"_s, u"100"_s, u"100"_s);
        press(theoreticalBlankButton(w));
        QVERIFY(!blankMass(w)->text().isEmpty());
        enterFinished(w, u"300"_s, u"10"_s, u"200"_s);
        enter(density(w), densityTyped);
        enter(partCount(w), countTyped);
        // Leaving the count computes too; only the key's run is counted here.
        QTest::mouseClick(finishedThickness(w), Qt::LeftButton);
        messages();
        press(theoreticalBlankButton(w));
        QCOMPARE(messages(), QStringList { inputError() });
        QCOMPARE(finished(w), finishedAfter);
        QCOMPARE(blank(w), blankAfter);
    }

    void leavingTheCountWithoutDimensionsSaysSo()
    {
        QWidget* w = sheetBlankWindow();
        enter(partCount(w), u"2"_s);
        QTest::mouseClick(density(w), Qt::LeftButton);
        QCOMPARE(messages(), QStringList { inputError() });
        QVERIFY(layoutAcross(w)->isChecked());
    }

    // The masses of an edited blank that cannot be computed: the warning,
    // both masses empty, the blank as the user left it.
    void failedMassesEmptyBoth_data()
    {
        QTest::addColumn<Box>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("count 0") << Box(partCount) << "0";
        QTest::newRow("empty width") << Box(blankWidth) << "";
        QTest::newRow("density of two separators") << Box(density) << "7,8,5";
    }
    void failedMassesEmptyBoth()
    {
        QFETCH(Box, field);
        QFETCH(QString, text);
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"300"_s, u"10"_s, u"200"_s);
        press(theoreticalBlankButton(w));
        enter(field(w), text);
        QTest::mouseClick(blankLength(w), Qt::LeftButton);
        messages();
        const QStringList blankTyped = texts({ blankThickness(w), blankWidth(w), blankLength(w) });
        press(computeButton(w));
        QCOMPARE(messages(), QStringList { kMassError });
        QCOMPARE(testing_support::takeMessages().size(), 0);
        QCOMPARE(texts({ blankThickness(w), blankWidth(w), blankLength(w) }), blankTyped);
        QCOMPARE(masses(w), (QStringList { "", "" }));
    }
};

} // namespace sheet_blank_window_test

using sheet_blank_window_test::SheetBlankWindowTest;
LARBEN_TEST_MAIN(SheetBlankWindowTest)
#include "test_sheet_blank_window.moc"
