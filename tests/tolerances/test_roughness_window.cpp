#include "tests/support/test_support.h"
#include "tolerances/roughness.h"

#include <QComboBox>
#include <QLabel>

using testing_support::open;
using testing_support::pickEntry;

namespace {

QComboBox* list(QWidget* w, const char* name) { return child<QComboBox>(w, QString::fromUtf8(name)); }
QString ra(QWidget* w) { return child<QLabel>(w, QStringLiteral("Метка30"))->text(); }
QImage shown(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name))->pixmap().toImage(); }

} // namespace

class RoughnessWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnFlatFaceMilling()
    {
        QWidget* w = open(QStringLiteral("Форма27"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Шероховатость"));
        QCOMPARE(list(w, "Комбо1")->currentText(), QStringLiteral("Плоские поверхности"));
        QCOMPARE(list(w, "Комбо2")->currentText(), QStringLiteral("Торцевое фрезерование"));
        QCOMPARE(list(w, "Комбо3")->currentText(), QStringLiteral("черновое"));
        QVERIFY(list(w, "Комбо3")->isVisibleTo(w));
        QCOMPARE(ra(w), QStringLiteral("4,0 - 16,0"));
        QCOMPARE(list(w, "Комбо10")->currentText(), QStringLiteral("Параллельное"));
    }

    void choicesCascade()
    {
        QWidget* w = open(QStringLiteral("Форма27"));
        pickEntry(list(w, "Комбо2"), QStringLiteral("Вибронакатывание"));
        QVERIFY(!list(w, "Комбо3")->isVisibleTo(w));
        QCOMPARE(ra(w), QStringLiteral("0,16 - 2,5"));
        pickEntry(list(w, "Комбо2"), QStringLiteral("Притирка"));
        QVERIFY(list(w, "Комбо3")->isVisibleTo(w));
        QCOMPARE(list(w, "Комбо3")->currentText(), QStringLiteral("обычная"));
        QCOMPARE(ra(w), QStringLiteral("0,02 - 0,1"));
        pickEntry(list(w, "Комбо3"), QStringLiteral("плосковершинная"));
        QCOMPARE(ra(w), QStringLiteral("0,02 - 0,4"));

        // A new kind resets method and class.
        pickEntry(list(w, "Комбо1"), QStringLiteral("Наружные поверхности вращения"));
        QCOMPARE(list(w, "Комбо2")->currentText(), QStringLiteral("Обтачивание"));
        QCOMPARE(list(w, "Комбо3")->currentText(), QStringLiteral("черновое"));
        QCOMPARE(ra(w), QStringLiteral("12-40"));

        pickEntry(list(w, "Комбо1"), QStringLiteral("Рабочие поверхности зубьев"));
        QCOMPARE(list(w, "Комбо3")->count(), 3);
        QCOMPARE(ra(w), QStringLiteral("8,0 - 16"));
    }

    // Every row of the table is reachable by picking from the lists, and the
    // class list shows exactly for methods with named classes.
    void everyRowReachable()
    {
        QWidget* w = open(QStringLiteral("Форма27"));
        int rows = 0;
        for (int k = 0; k < list(w, "Комбо1")->count(); ++k) {
            pickEntry(list(w, "Комбо1"), k);
            for (int m = 0; m < list(w, "Комбо2")->count(); ++m) {
                pickEntry(list(w, "Комбо2"), m);
                const bool shownClasses = list(w, "Комбо3")->isVisibleTo(w);
                QCOMPARE(shownClasses, roughnessClassesShown(k, m));
                const int classes = shownClasses ? list(w, "Комбо3")->count() : 1;
                for (int c = 0; c < classes; ++c) {
                    if (shownClasses)
                        pickEntry(list(w, "Комбо3"), c);
                    QCOMPARE(ra(w), computeRoughness({ k, m, c }).ra);
                    ++rows;
                }
            }
        }
        QCOMPARE(rows, 95);
    }

    void layDirections()
    {
        QWidget* w = open(QStringLiteral("Форма27"));
        QComboBox* lay = list(w, "Комбо10");
        QCOMPARE(shown(w, "Изображение1"), shown(w, "Изображение2"));
        pickEntry(lay, QStringLiteral("Кругообразное"));
        QCOMPARE(shown(w, "Изображение1"), shown(w, "Изображение6"));
        QCOMPARE(shown(w, "Изображение8"), shown(w, "Изображение13"));
        // Typed characters are refused; Backspace shortens the text and
        // changes no picture.
        testing_support::typeKeys(lay->lineEdit(), QStringLiteral("ab"));
        QCOMPARE(lay->currentText(), QStringLiteral("Кругообразное"));
        lay->lineEdit()->end(false);
        testing_support::typeKeys(lay->lineEdit(), QStringLiteral("\b"));
        QCOMPARE(lay->currentText(), QStringLiteral("Кругообразно"));
        QCOMPARE(shown(w, "Изображение1"), shown(w, "Изображение6"));
    }
};

LARBEN_TEST_MAIN(RoughnessWindowTest)
#include "test_roughness_window.moc"
