// The turned-part window: rows added and removed with their keys, sizes
// typed key by key, kinds and tapers picked from their opened lists.
#include "common/ui/form_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;

class TurnedPartWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QLineEdit* field(const QString& name) const { return child<QLineEdit>(w, name); }
    QLineEdit* rowBox(int column, int row) const { return field(QStringLiteral("Текст%1(%2)").arg(column).arg(row)); }
    QComboBox* list(const QString& name, int row) const { return child<QComboBox>(w, QStringLiteral("%1(%2)").arg(name).arg(row)); }
    QString mass() const { return field(QStringLiteral("Massa"))->text(); }
    QString length() const { return field(QStringLiteral("Текст4"))->text(); }
    void click(const char* key) { QTest::mouseClick(child<QPushButton>(w, QString::fromUtf8(key)), Qt::LeftButton); }
    int shownRows() const
    {
        int shown = 0;
        for (int i = 0; i < 15; ++i)
            shown += child<QFrame>(w, QStringLiteral("Frame1(%1)").arg(i))->isVisibleTo(w);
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
        w = open(QStringLiteral("TeloW"));
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void opensWithOneShaftRow()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Тело вращения"));
        QCOMPARE(shownRows(), 1);
        QCOMPARE(list(QStringLiteral("Комбо3"), 0)->currentText(), QStringLiteral("вал"));
        QCOMPARE(list(QStringLiteral("Комбо4"), 0)->currentText(), QStringLiteral("нет"));
        QCOMPARE(list(QStringLiteral("Комбо4"), 0)->count(), 36);
        QCOMPARE(rowBox(3, 0)->text(), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("Комбо2"))->currentText(), QStringLiteral("сталь"));
        QCOMPARE(mass(), QStringLiteral("0"));
        QCOMPARE(length(), QStringLiteral("0"));
    }

    void shaftTaperAndBore()
    {
        typeRow(0, QStringLiteral("50"), QStringLiteral("100"));
        QCOMPARE(mass(), QStringLiteral("1,541"));
        QCOMPARE(length(), QStringLiteral("100"));
        pickEntry(list(QStringLiteral("Комбо4"), 0), QStringLiteral("1 : 10"));
        QCOMPARE(mass(), QStringLiteral("1,254"));
        pickEntry(list(QStringLiteral("Комбо4"), 0), QStringLiteral("нет"));
        click("Command1");
        pickEntry(list(QStringLiteral("Комбо3"), 1), QStringLiteral("отв."));
        typeRow(1, QStringLiteral("20"), QStringLiteral("100"));
        QCOMPARE(mass(), QStringLiteral("1,295"));
        QCOMPARE(length(), QStringLiteral("100"));
        // Two parts: 2 x 1,29473 kg; the length stays that of one part.
        retype(field(QStringLiteral("K")), QStringLiteral("2"));
        QCOMPARE(mass(), QStringLiteral("2,589"));
        QCOMPARE(length(), QStringLiteral("100"));
        // A removed row keeps its values and counts again when shown.
        click("Command3");
        QCOMPARE(mass(), QStringLiteral("3,083"));
        click("Command1");
        QCOMPARE(rowBox(1, 1)->text(), QStringLiteral("20"));
        QCOMPARE(mass(), QStringLiteral("2,589"));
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
        typeRow(0, QStringLiteral("50"), QStringLiteral("100"));
        QWidget* target = child<QWidget>(w, box);
        retype(target, text);
        QCOMPARE(mass(), QString());
        QCOMPARE(length(), QString());
        retype(target, box == QStringLiteral("Комбо2") ? QStringLiteral("7,85")
                       : box.startsWith(QStringLiteral("Комбо4")) ? QStringLiteral("0")
                       : box == QStringLiteral("K") ? QStringLiteral("1") : QStringLiteral("50"));
        QCOMPARE(mass(), QStringLiteral("1,541"));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // A kind shortened with Backspace is neither kind: no results.
    void editedKindEmptiesTheResults()
    {
        typeRow(0, QStringLiteral("50"), QStringLiteral("100"));
        QComboBox* kind = list(QStringLiteral("Комбо3"), 0);
        kind->setFocus();
        QTest::keyClick(kind->lineEdit(), Qt::Key_End);
        QTest::keyClick(kind->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(kind->currentText(), QStringLiteral("ва"));
        QCOMPARE(mass(), QString());
        pickEntry(kind, QStringLiteral("вал"));
        QCOMPARE(mass(), QStringLiteral("1,541"));
    }

    void rowsFromOneToFifteen()
    {
        const auto outerHeight = [this] { return outerSize(w).height(); };
        QCOMPARE(outerHeight(), tw(5205));
        click("Command3");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { QStringLiteral("должен быть хотя бы 1 элемент!") });
        QCOMPARE(shownRows(), 1);
        const int heights[] = { 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5205, 5275, 5650, 6025, 6400, 6775 };
        for (const int height : heights) {
            click("Command1");
            QCOMPARE(outerHeight(), tw(height));
        }
        QCOMPARE(shownRows(), 15);
        QCOMPARE(mass(), QStringLiteral("0"));
        click("Command1");
        QCOMPARE(testing_support::takeMessageTexts(),
            QStringList { QStringLiteral("программой предусмотрено только 15 элементов!") });
        QCOMPARE(shownRows(), 15);
        click("Command3");
        QCOMPARE(shownRows(), 14);
        QCOMPARE(outerHeight(), tw(6400));
    }
};

LARBEN_TEST_MAIN(TurnedPartWindowTest)
#include "test_turned_part_window.moc"
