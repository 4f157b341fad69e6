// The designation scheme window: the scheme's words as the user meets them
// and the examples picked from the opened list.
#include "fasteners/scheme/designation_scheme.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using testing_support::open;
using testing_support::pickEntry;

namespace {

QString text(QWidget* w, const QString& name) { return child<QLabel>(w, name)->text(); }
QComboBox* examples(QWidget* w) { return child<QComboBox>(w, QStringLiteral("Комбо1")); }

} // namespace

class DesignationSchemeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithTheSchemeAndTheScrewExample()
    {
        QWidget* w = open(QStringLiteral("Cxema"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Схема обозначения метиза"));
        QCOMPARE(text(w, QStringLiteral("Метка1")), QStringLiteral("Схема условного обозначения болтов, винтов, шпилек и гаек"));
        for (const SchemeBox& box : schemeBoxes()) {
            QCOMPARE(text(w, QStringLiteral("Метка3(%1)").arg(box.captionIndex)), box.caption);
            if (box.separatorIndex >= 0) {
                auto* separator = child<QLabel>(w, QStringLiteral("Метка2(%1)").arg(box.separatorIndex));
                QCOMPARE(separator->text(), box.separator);
                QCOMPARE(separator->isVisibleTo(w), box.separatorShown);
            }
        }
        QCOMPARE(text(w, QStringLiteral("Метка4")), schemeNote());
        QCOMPARE(examples(w)->count(), 2);
        QCOMPARE(examples(w)->currentText(), QStringLiteral("Винт A2M12х1,25-6eх60.58.C.019 ГОСТ 17473-80"));
        QVERIFY(text(w, QStringLiteral("Метка7")).startsWith(QStringLiteral("Винт - по ГОСТ 17473-80 класса точности А")));
        QCOMPARE(text(w, QStringLiteral("Метка7")), schemeExampleWords(0));
    }

    void choosingAnExampleWritesItOut()
    {
        QWidget* w = open(QStringLiteral("Cxema"));
        const QString screwWords = text(w, QStringLiteral("Метка7"));
        pickEntry(examples(w), QStringLiteral("Гайка 2М12х1,25-LH-6Н.05.40Х.016 ГОСТ 5916-70"));
        QVERIFY(text(w, QStringLiteral("Метка7")).startsWith(QStringLiteral("Гайка - по ГОСТ 5916-70 исполнения 2")));
        QVERIFY(text(w, QStringLiteral("Метка7")).endsWith(QStringLiteral("толщиной 6 мкм")));
        pickEntry(examples(w), 0);
        QCOMPARE(text(w, QStringLiteral("Метка7")), screwWords);
    }

    // The example list takes no typed character but Backspace.
    void examplesTakeOnlyBackspace()
    {
        QWidget* w = open(QStringLiteral("Cxema"));
        const QString shown = examples(w)->currentText();
        testing_support::typeKeys(examples(w), QStringLiteral("a1,"));
        QCOMPARE(examples(w)->currentText(), shown);
        QCOMPARE(examples(w)->property("allowedKeys").toString(), QString());
        examples(w)->lineEdit()->end(false);
        testing_support::typeKeys(examples(w), QStringLiteral("\b"));
        QCOMPARE(examples(w)->currentText(), shown.chopped(1));
        QCOMPARE(text(w, QStringLiteral("Метка7")), QString());
    }

    // "Выход" ends the window; the next opening starts again from the screw.
    void exitAndReopen()
    {
        QPointer<QWidget> w = open(QStringLiteral("Cxema"));
        pickEntry(examples(w), 1);
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Комманда1")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QWidget* again = open(QStringLiteral("Cxema"));
        QCOMPARE(examples(again)->currentIndex(), 0);
        QCOMPARE(text(again, QStringLiteral("Метка7")), schemeExampleWords(0));
    }
};

LARBEN_TEST_MAIN(DesignationSchemeWindowTest)
#include "test_designation_scheme_window.moc"
