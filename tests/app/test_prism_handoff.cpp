// The plane-figures window hands its computed base to the prism window: the
// prism and pyramid buttons close the prism window and open it anew on the
// base computed last, which it takes once.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

using testing_support::typeKeys;

namespace {

QWidget* figures()
{
    return testing_support::open(u"Figury"_s);
}

void clickNamed(QWidget* w, const QString& name)
{
    QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton);
}

// Chooses the figure, types its first variant's inputs and presses
// "Считать".
void compute(QWidget* w, int figure, const QStringList& inputs)
{
    clickNamed(w, u"И_0(%1)"_s.arg(figure));
    for (int i = 0; i < inputs.size(); ++i)
        typeKeys(child<QLineEdit>(w, u"Текст2(%1)"_s.arg(i)), inputs[i]);
    clickNamed(w, u"Комманда1"_s);
}

QStringList listRows(QWidget* prism)
{
    auto* list = child<QListWidget>(prism, u"Список1"_s);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

QStringList shownResults(QWidget* prism)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i) {
        auto* box = child<QLineEdit>(prism, u"Текст5(%1)"_s.arg(i));
        if (box->isVisibleTo(prism))
            texts << box->text();
    }
    return texts;
}

} // namespace

class PrismHandOffTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void squareGivesAPrism()
    {
        QWidget* w = figures();
        compute(w, 0, { u"10"_s });
        clickNamed(w, u"Комманда3"_s);
        QWidget* prism = existingWindow(u"prizma"_s);
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(prism->windowTitle(), u"Призма прямая"_s);
        QCOMPARE(testing_support::shownLabels(prism, u"Метка2"_s, 4),
            QStringList { u"0=Сторона ''a'' = 10"_s });
        QCOMPARE(testing_support::shownLabels(prism, u"Метка1"_s, 7),
            (QStringList { u"0=a"_s, u"1=d"_s }));
        QCOMPARE(listRows(prism),
            (QStringList { "Диагональ = 14,142", "Периметр = 40", "Площадь = 100" }));
        typeKeys(child<QLineEdit>(prism, u"L"_s), u"10"_s);
        QCOMPARE(shownResults(prism), (QStringList { "200", "400", "600", "1000", "0,008" }));

        // A later computation reaches the prism window only when it is
        // opened again.
        QLineEdit* side = child<QLineEdit>(w, u"Текст2(0)"_s);
        typeKeys(side, u"\b\b20"_s);
        clickNamed(w, u"Комманда1"_s);
        QCOMPARE(listRows(prism)[2], u"Площадь = 100"_s);
        QPointer<QWidget> old = prism;
        clickNamed(w, u"Комманда3"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        prism = existingWindow(u"prizma"_s);
        QCOMPARE(listRows(prism)[2], u"Площадь = 400"_s);
    }

    void rectangleGivesAPyramid()
    {
        QWidget* w = figures();
        compute(w, 2, { u"20"_s, u"10"_s });
        clickNamed(w, u"Комманда4"_s);
        QWidget* prism = existingWindow(u"prizma"_s);
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(prism->windowTitle(), u"Пирамида"_s);
        QCOMPARE(testing_support::shownLabels(prism, u"Метка2"_s, 4),
            (QStringList { u"0=Сторона ''a'' = 20"_s, u"1=Сторона ''b'' = 10"_s }));
        typeKeys(child<QLineEdit>(prism, u"L"_s), u"30"_s);
        // 30 x 200 / 3 mm3 of steel.
        QCOMPARE(shownResults(prism), (QStringList { "2000", "0,016" }));
    }

    // The wave's count N stands on the line of its own caption, level with
    // the list; the typed sizes keep their lines.
    void waveCountKeepsTheTypedSizes()
    {
        QWidget* w = figures();
        compute(w, 27, { u"10"_s, u"2"_s, u"1"_s });
        clickNamed(w, u"Комманда3"_s);
        QWidget* prism = existingWindow(u"prizma"_s);
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(testing_support::shownLabels(prism, u"Метка2"_s, 4),
            (QStringList { u"0=Длина ''L'' = 10"_s, u"1=Высота ''h'' = 2"_s,
                u"2=Размер ''a'' = 1"_s, u"3=Кол-во волн = 2"_s }));
    }
};

LARBEN_TEST_MAIN(PrismHandOffTest)
#include "test_prism_handoff.moc"
