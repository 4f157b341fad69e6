#include "common/ui/messages_ui.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::retype;
using testing_support::typeKeys;

namespace {

// Active, so that a click moves the keyboard focus as it does for a user.
QWidget* sheetBlankWindow()
{
    QWidget* w = open(u"Форма53"_s);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qFatal("the window does not become active");
    return w;
}
QLineEdit* box(QWidget* w, int n) { return child<QLineEdit>(w, u"Текст%1"_s.arg(n)); }
QRadioButton* option(QWidget* w, int n) { return child<QRadioButton>(w, u"Опция%1"_s.arg(n)); }
void press(QWidget* w, const char* key)
{
    QTest::mouseClick(child<QPushButton>(w, QString::fromUtf8(key)), Qt::LeftButton);
}
void clickOption(QWidget* w, int n) { QTest::mouseClick(option(w, n), Qt::LeftButton, {}, QPoint(6, 8)); }

// Texts of the given boxes, in order.
QStringList texts(QWidget* w, std::initializer_list<int> boxes)
{
    QStringList out;
    for (int n : boxes)
        out << box(w, n)->text();
    return out;
}
QStringList finished(QWidget* w) { return texts(w, { 1, 2, 3 }); }
QStringList blank(QWidget* w) { return texts(w, { 6, 7, 8, 9, 10 }); }

// Types into a box after clicking it, as a user does.
void enter(QWidget* w, int n, const QString& text)
{
    QTest::mouseClick(box(w, n), Qt::LeftButton);
    retype(box(w, n), text);
}

void enterFinished(QWidget* w, const QString& a, const QString& b, const QString& c)
{
    enter(w, 1, a);
    enter(w, 2, b);
    enter(w, 3, c);
}

// The sketch shown, by the hidden picture it was taken from.
QString sketch(QWidget* w)
{
    const QImage shown = child<QLabel>(w, u"Изображение1"_s)->pixmap().toImage();
    for (int n = 2; n <= 4; ++n) {
        const QString name = u"Изображение%1"_s.arg(n);
        if (child<QLabel>(w, name)->pixmap().toImage() == shown)
            return name;
    }
    return QString();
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

} // namespace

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
        QCOMPARE(texts(w, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }),
            (QStringList { "", "", "", "7,85", "1", "0", "", "", "0", "0" }));
        QVERIFY(!option(w, 1)->isChecked() && !option(w, 2)->isChecked());
        QCOMPARE(sketch(w), u"Изображение2"_s);
        QVERIFY(!child<QCheckBox>(w, u"Проверка1"_s)->isVisibleTo(w));
    }

    // Either key computes the theoretical blank first; then the user edits
    // the blank and has its masses computed.
    void theoreticalBlankThenEditedBlank_data()
    {
        QTest::addColumn<QString>("firstKey");
        QTest::newRow("theoretical blank key") << "Комманда3";
        QTest::newRow("compute key before any blank") << "Комманда2";
    }
    void theoreticalBlankThenEditedBlank()
    {
        QFETCH(QString, firstKey);
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"300"_s, u"10"_s, u"200"_s);
        press(w, firstKey.toUtf8().constData());
        QCOMPARE(finished(w), (QStringList { "10", "200", "300" }));
        QCOMPARE(blank(w), (QStringList { "10", "210", "310", "5,11", "5,358" }));

        // Editing the blank empties the masses until they are computed anew.
        enter(w, 7, u"220"_s);
        QCOMPARE(texts(w, { 9, 10 }), (QStringList { "", "" }));
        press(w, "Комманда2");
        QCOMPARE(blank(w), (QStringList { "10", "220", "310", "5,354", "5,606" }));

        // A finished dimension edited afterwards leaves the blank alone.
        enter(w, 3, u"500"_s);
        QCOMPARE(blank(w), (QStringList { "10", "220", "310", "5,354", "5,606" }));
        press(w, "Комманда2");
        QCOMPARE(blank(w), (QStringList { "10", "220", "310", "5,354", "5,606" }));
        QCOMPARE(messages(), QStringList());
    }

    // Leaving the count chooses the layout; a layout clicked afterwards
    // computes its own blank. One message at most per step.
    void leavingTheCountChoosesTheLayout()
    {
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"12,5"_s, u"100"_s, u"150"_s);
        clickOption(w, 2);
        QCOMPARE(messages(), QStringList());
        enter(w, 5, u"4"_s);
        QTest::mouseClick(box(w, 4), Qt::LeftButton);
        QVERIFY(option(w, 1)->isChecked() && !option(w, 2)->isChecked());
        QCOMPARE(sketch(w), u"Изображение3"_s);
        QCOMPARE(blank(w), (QStringList { "14", "162", "457", "8,136", "2,137" }));

        clickOption(w, 2);
        QVERIFY(!option(w, 1)->isChecked() && option(w, 2)->isChecked());
        QCOMPARE(sketch(w), u"Изображение4"_s);
        QCOMPARE(blank(w), (QStringList { "14", "112", "657", "8,087", "2,149" }));
        // The chosen layout clicked again stays chosen.
        clickOption(w, 2);
        QVERIFY(option(w, 2)->isChecked());

        enter(w, 5, u"1"_s);
        QTest::mouseClick(box(w, 1), Qt::LeftButton);
        QVERIFY(!option(w, 1)->isChecked() && !option(w, 2)->isChecked());
        QCOMPARE(sketch(w), u"Изображение2"_s);
        QCOMPARE(blank(w), (QStringList { "14", "112", "162", "1,994", "2,179" }));
        QCOMPARE(messages(), QStringList());
    }

    // A failed theoretical blank says so once and empties what it did not
    // write; the finished dimensions stay as typed unless ordered.
    void failedBlankEmptiesWhatItDidNotWrite_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QStringList>("finishedAfter");
        QTest::addColumn<QStringList>("blankAfter");
        QTest::newRow("count 0") << "0"
                                 << "7,85" << QStringList { "300", "10", "200" } << QStringList { "", "", "", "", "" };
        QTest::newRow("count 256") << "256"
                                   << "7,85" << QStringList { "300", "10", "200" }
                                   << QStringList { "", "", "", "", "" };
        QTest::newRow("density with a point")
            << "1"
            << "7.85" << QStringList { "10", "200", "300" } << QStringList { "10", "210", "310", "", "" };
    }
    void failedBlankEmptiesWhatItDidNotWrite()
    {
        QFETCH(QString, count);
        QFETCH(QString, density);
        QFETCH(QStringList, finishedAfter);
        QFETCH(QStringList, blankAfter);
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"100"_s, u"100"_s, u"100"_s);
        press(w, "Комманда3");
        QVERIFY(!box(w, 9)->text().isEmpty());
        enterFinished(w, u"300"_s, u"10"_s, u"200"_s);
        enter(w, 4, density);
        enter(w, 5, count);
        // Leaving the count computes too; only the key's run is counted here.
        QTest::mouseClick(box(w, 1), Qt::LeftButton);
        messages();
        press(w, "Комманда3");
        QCOMPARE(messages(), QStringList { inputError() });
        QCOMPARE(finished(w), finishedAfter);
        QCOMPARE(blank(w), blankAfter);
    }

    void leavingTheCountWithoutDimensionsSaysSo()
    {
        QWidget* w = sheetBlankWindow();
        enter(w, 5, u"2"_s);
        QTest::mouseClick(box(w, 4), Qt::LeftButton);
        QCOMPARE(messages(), QStringList { inputError() });
        QVERIFY(option(w, 1)->isChecked());
    }

    // The masses of an edited blank that cannot be computed: the warning,
    // both masses empty, the blank as the user left it.
    void failedMassesEmptyBoth_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("count 0") << 5 << "0";
        QTest::newRow("empty width") << 7 << "";
        QTest::newRow("density of two separators") << 4 << "7,8,5";
    }
    void failedMassesEmptyBoth()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QWidget* w = sheetBlankWindow();
        enterFinished(w, u"300"_s, u"10"_s, u"200"_s);
        press(w, "Комманда3");
        enter(w, field, text);
        QTest::mouseClick(box(w, 8), Qt::LeftButton);
        messages();
        const QStringList blankTyped = texts(w, { 6, 7, 8 });
        press(w, "Комманда2");
        QCOMPARE(messages(), QStringList { kMassError });
        QCOMPARE(testing_support::takeMessages().size(), 0);
        QCOMPARE(texts(w, { 6, 7, 8 }), blankTyped);
        QCOMPARE(texts(w, { 9, 10 }), (QStringList { "", "" }));
    }
};

LARBEN_TEST_MAIN(SheetBlankWindowTest)
#include "test_sheet_blank_window.moc"
