// The turned-part window: rows added and removed with their keys, sizes
// typed key by key, kinds and tapers picked from their opened lists.
#include "common/ui/form_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;

class TurnedPartWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QLineEdit* field(const QString& name) const { return child<QLineEdit>(w, name); }
    QLineEdit* rowBox(int column, int row) const { return field(u"Текст%1(%2)"_s.arg(column).arg(row)); }
    QComboBox* list(const QString& name, int row) const { return child<QComboBox>(w, u"%1(%2)"_s.arg(name).arg(row)); }
    QString mass() const { return field(u"Massa"_s)->text(); }
    QString length() const { return field(u"Текст4"_s)->text(); }
    void click(const char* key) { QTest::mouseClick(child<QPushButton>(w, QString::fromUtf8(key)), Qt::LeftButton); }
    int shownRows() const
    {
        int shown = 0;
        for (int i = 0; i < 15; ++i)
            shown += child<QFrame>(w, u"Frame1(%1)"_s.arg(i))->isVisibleTo(w);
        return shown;
    }
    void typeRow(int row, const QString& d, const QString& l)
    {
        retype(rowBox(1, row), d);
        retype(rowBox(2, row), l);
    }

private slots:
    void init()
    {
        w = open(u"TeloW"_s);
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensWithOneShaftRow()
    {
        QCOMPARE(w->windowTitle(), u"Тело вращения"_s);
        QCOMPARE(shownRows(), 1);
        QCOMPARE(list(u"Комбо3"_s, 0)->currentText(), u"вал"_s);
        QCOMPARE(list(u"Комбо4"_s, 0)->currentText(), u"нет"_s);
        QCOMPARE(list(u"Комбо4"_s, 0)->count(), 36);
        QCOMPARE(rowBox(3, 0)->text(), u"1"_s);
        QCOMPARE(child<QComboBox>(w, u"Комбо2"_s)->currentText(), u"сталь"_s);
        QCOMPARE(mass(), u"0"_s);
        QCOMPARE(length(), u"0"_s);
    }

    void shaftTaperAndBore()
    {
        typeRow(0, u"50"_s, u"100"_s);
        QCOMPARE(mass(), u"1,541"_s);
        QCOMPARE(length(), u"100"_s);
        pickEntry(list(u"Комбо4"_s, 0), u"1 : 10"_s);
        QCOMPARE(mass(), u"1,254"_s);
        pickEntry(list(u"Комбо4"_s, 0), u"нет"_s);
        click("Command1");
        pickEntry(list(u"Комбо3"_s, 1), u"отв."_s);
        typeRow(1, u"20"_s, u"100"_s);
        QCOMPARE(mass(), u"1,295"_s);
        QCOMPARE(length(), u"100"_s);
        // Two parts: 2 x 1,29473 kg; the length stays that of one part.
        retype(field(u"K"_s), u"2"_s);
        QCOMPARE(mass(), u"2,589"_s);
        QCOMPARE(length(), u"100"_s);
        // A removed row keeps its values and counts again when shown.
        click("Command3");
        QCOMPARE(mass(), u"3,083"_s);
        click("Command1");
        QCOMPARE(rowBox(1, 1)->text(), u"20"_s);
        QCOMPARE(mass(), u"2,589"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void uncomputableInputsEmptyBothResults_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("taper beyond a point") << "Комбо4(0)" << "170";
        QTest::newRow("empty count of parts") << "K" << "";
        QTest::newRow("empty diameter") << "Текст1(0)" << "";
        QTest::newRow("material no number") << "Комбо2" << ",";
    }

    void uncomputableInputsEmptyBothResults()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        typeRow(0, u"50"_s, u"100"_s);
        QWidget* target = child<QWidget>(w, box);
        retype(target, text);
        QCOMPARE(mass(), QString());
        QCOMPARE(length(), QString());
        retype(target, box == u"Комбо2"_s ? u"7,85"_s
                       : box.startsWith(u"Комбо4"_s) ? u"0"_s
                       : box == u"K"_s ? u"1"_s : u"50"_s);
        QCOMPARE(mass(), u"1,541"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // A kind shortened with Backspace is neither kind: no results.
    void editedKindEmptiesTheResults()
    {
        typeRow(0, u"50"_s, u"100"_s);
        QComboBox* kind = list(u"Комбо3"_s, 0);
        kind->setFocus();
        QTest::keyClick(kind->lineEdit(), Qt::Key_End);
        QTest::keyClick(kind->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(kind->currentText(), u"ва"_s);
        QCOMPARE(mass(), QString());
        pickEntry(kind, u"вал"_s);
        QCOMPARE(mass(), u"1,541"_s);
    }

    void rowsFromOneToFifteen()
    {
        const auto outerHeight = [this] { return outerSize(w).height(); };
        QCOMPARE(outerHeight(), tw(5205));
        click("Command3");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"должен быть хотя бы 1 элемент!"_s });
        QCOMPARE(shownRows(), 1);
        const int heights[] = { 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5275, 5650, 6025, 6400, 6775 };
        for (const int height : heights) {
            click("Command1");
            QCOMPARE(outerHeight(), tw(height));
        }
        QCOMPARE(shownRows(), 15);
        QCOMPARE(mass(), u"0"_s);
        click("Command1");
        QCOMPARE(testing_support::takeMessageTexts(),
            QStringList { u"программой предусмотрено только 15 элементов!"_s });
        QCOMPARE(shownRows(), 15);
        click("Command3");
        QCOMPARE(shownRows(), 14);
        QCOMPARE(outerHeight(), tw(6400));
    }
};

LARBEN_TEST_MAIN(TurnedPartWindowTest)
#include "test_turned_part_window.moc"
