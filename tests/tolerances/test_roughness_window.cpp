#include "tests/support/test_support.h"
#include "tolerances/roughness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;

namespace {

QComboBox* list(QWidget* w, const char* name) { return child<QComboBox>(w, QString::fromUtf8(name)); }
QString ra(QWidget* w) { return child<QLabel>(w, u"Метка30"_s)->text(); }
QImage shown(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name))->pixmap().toImage(); }

} // namespace

class RoughnessWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnFlatFaceMilling()
    {
        QWidget* w = open(u"Форма27"_s);
        QCOMPARE(w->windowTitle(), u"Шероховатость"_s);
        QCOMPARE(list(w, "Комбо1")->currentText(), u"Плоские поверхности"_s);
        QCOMPARE(list(w, "Комбо2")->currentText(), u"Торцевое фрезерование"_s);
        QCOMPARE(list(w, "Комбо3")->currentText(), u"черновое"_s);
        QVERIFY(list(w, "Комбо3")->isVisibleTo(w));
        QCOMPARE(ra(w), u"4,0 - 16,0"_s);
        QCOMPARE(list(w, "Комбо10")->currentText(), u"Параллельное"_s);
    }

    void choicesCascade()
    {
        QWidget* w = open(u"Форма27"_s);
        pickEntry(list(w, "Комбо2"), u"Вибронакатывание"_s);
        QVERIFY(!list(w, "Комбо3")->isVisibleTo(w));
        QCOMPARE(ra(w), u"0,16 - 2,5"_s);
        pickEntry(list(w, "Комбо2"), u"Притирка"_s);
        QVERIFY(list(w, "Комбо3")->isVisibleTo(w));
        QCOMPARE(list(w, "Комбо3")->currentText(), u"обычная"_s);
        QCOMPARE(ra(w), u"0,02 - 0,1"_s);
        pickEntry(list(w, "Комбо3"), u"плосковершинная"_s);
        QCOMPARE(ra(w), u"0,02 - 0,4"_s);

        // A new kind resets method and class.
        pickEntry(list(w, "Комбо1"), u"Наружные поверхности вращения"_s);
        QCOMPARE(list(w, "Комбо2")->currentText(), u"Обтачивание"_s);
        QCOMPARE(list(w, "Комбо3")->currentText(), u"черновое"_s);
        QCOMPARE(ra(w), u"12-40"_s);

        pickEntry(list(w, "Комбо1"), u"Рабочие поверхности зубьев"_s);
        QCOMPARE(list(w, "Комбо3")->count(), 3);
        QCOMPARE(ra(w), u"8,0 - 16"_s);
    }

    // Every row of the table is reachable by picking from the lists, and the
    // class list shows exactly for methods with named classes.
    void everyRowReachable()
    {
        QWidget* w = open(u"Форма27"_s);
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
        QWidget* w = open(u"Форма27"_s);
        QComboBox* lay = list(w, "Комбо10");
        QCOMPARE(shown(w, "Изображение1"), shown(w, "Изображение2"));
        pickEntry(lay, u"Кругообразное"_s);
        QCOMPARE(shown(w, "Изображение1"), shown(w, "Изображение6"));
        QCOMPARE(shown(w, "Изображение8"), shown(w, "Изображение13"));
        // Typed characters are refused; Backspace shortens the text and
        // changes no picture.
        testing_support::typeKeys(lay->lineEdit(), u"ab"_s);
        QCOMPARE(lay->currentText(), u"Кругообразное"_s);
        lay->lineEdit()->end(false);
        testing_support::typeKeys(lay->lineEdit(), u"\b"_s);
        QCOMPARE(lay->currentText(), u"Кругообразно"_s);
        QCOMPARE(shown(w, "Изображение1"), shown(w, "Изображение6"));
    }
};

LARBEN_TEST_MAIN(RoughnessWindowTest)
#include "test_roughness_window.moc"
