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

using testing_support::typeKeys;

namespace {

QWidget* figures()
{
    return testing_support::open(QStringLiteral("Figury"));
}

void clickNamed(QWidget* w, const QString& name)
{
    QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton);
}

// Chooses the figure, types its first variant's inputs and presses
// "Считать".
void compute(QWidget* w, int figure, const QStringList& inputs)
{
    clickNamed(w, QStringLiteral("И_0(%1)").arg(figure));
    for (int i = 0; i < inputs.size(); ++i)
        typeKeys(child<QLineEdit>(w, QStringLiteral("Текст2(%1)").arg(i)), inputs[i]);
    clickNamed(w, QStringLiteral("Комманда1"));
}

QStringList listRows(QWidget* prism)
{
    auto* list = child<QListWidget>(prism, QStringLiteral("Список1"));
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

QStringList shownResults(QWidget* prism)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i) {
        auto* box = child<QLineEdit>(prism, QStringLiteral("Текст5(%1)").arg(i));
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
        compute(w, 0, { QStringLiteral("10") });
        clickNamed(w, QStringLiteral("Комманда3"));
        QWidget* prism = existingWindow(QStringLiteral("prizma"));
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(prism->windowTitle(), QStringLiteral("Призма прямая"));
        QCOMPARE(testing_support::shownLabels(prism, QStringLiteral("Метка2"), 4),
            QStringList { QStringLiteral("0=Сторона ''a'' = 10") });
        QCOMPARE(testing_support::shownLabels(prism, QStringLiteral("Метка1"), 7),
            (QStringList { QStringLiteral("0=a"), QStringLiteral("1=d") }));
        QCOMPARE(listRows(prism),
            (QStringList { "Диагональ = 14,142", "Периметр = 40", "Площадь = 100" }));
        typeKeys(child<QLineEdit>(prism, QStringLiteral("L")), QStringLiteral("10"));
        QCOMPARE(shownResults(prism), (QStringList { "200", "400", "600", "1000", "0,008" }));

        // A later computation reaches the prism window only when it is
        // opened again.
        QLineEdit* side = child<QLineEdit>(w, QStringLiteral("Текст2(0)"));
        typeKeys(side, QStringLiteral("\b\b20"));
        clickNamed(w, QStringLiteral("Комманда1"));
        QCOMPARE(listRows(prism)[2], QStringLiteral("Площадь = 100"));
        QPointer<QWidget> old = prism;
        clickNamed(w, QStringLiteral("Комманда3"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        prism = existingWindow(QStringLiteral("prizma"));
        QCOMPARE(listRows(prism)[2], QStringLiteral("Площадь = 400"));
    }

    void rectangleGivesAPyramid()
    {
        QWidget* w = figures();
        compute(w, 2, { QStringLiteral("20"), QStringLiteral("10") });
        clickNamed(w, QStringLiteral("Комманда4"));
        QWidget* prism = existingWindow(QStringLiteral("prizma"));
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(prism->windowTitle(), QStringLiteral("Пирамида"));
        QCOMPARE(testing_support::shownLabels(prism, QStringLiteral("Метка2"), 4),
            (QStringList { QStringLiteral("0=Сторона ''a'' = 20"), QStringLiteral("1=Сторона ''b'' = 10") }));
        typeKeys(child<QLineEdit>(prism, QStringLiteral("L")), QStringLiteral("30"));
        // 30 x 200 / 3 mm3 of steel.
        QCOMPARE(shownResults(prism), (QStringList { "2000", "0,016" }));
    }

    // The wave's count N stands on the line of its own caption, level with
    // the list; the typed sizes keep their lines.
    void waveCountKeepsTheTypedSizes()
    {
        QWidget* w = figures();
        compute(w, 27, { QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1") });
        clickNamed(w, QStringLiteral("Комманда3"));
        QWidget* prism = existingWindow(QStringLiteral("prizma"));
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(testing_support::shownLabels(prism, QStringLiteral("Метка2"), 4),
            (QStringList { QStringLiteral("0=Длина ''L'' = 10"), QStringLiteral("1=Высота ''h'' = 2"),
                QStringLiteral("2=Размер ''a'' = 1"), QStringLiteral("3=Кол-во волн = 2") }));
    }
};

LARBEN_TEST_MAIN(PrismHandOffTest)
#include "test_prism_handoff.moc"
