// The designation scheme window: the scheme's words as the user meets them
// and the examples picked from the opened list.
#include "fasteners/scheme/designation_scheme.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;

namespace {

QString text(QWidget* w, const QString& name) { return child<QLabel>(w, name)->text(); }
QComboBox* examples(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }

} // namespace

class DesignationSchemeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithTheSchemeAndTheScrewExample()
    {
        QWidget* w = open(u"Cxema"_s);
        QCOMPARE(w->windowTitle(), u"Схема обозначения метиза"_s);
        QCOMPARE(text(w, u"Метка1"_s), u"Схема условного обозначения болтов, винтов, шпилек и гаек"_s);
        for (const SchemeBox& box : schemeBoxes()) {
            QCOMPARE(text(w, u"Метка3(%1)"_s.arg(box.captionIndex)), box.caption);
            if (box.separatorIndex >= 0) {
                auto* separator = child<QLabel>(w, u"Метка2(%1)"_s.arg(box.separatorIndex));
                QCOMPARE(separator->text(), box.separator);
                QCOMPARE(separator->isVisibleTo(w), box.separatorShown);
            }
        }
        QCOMPARE(text(w, u"Метка4"_s), schemeNote());
        QCOMPARE(examples(w)->count(), 2);
        QCOMPARE(examples(w)->currentText(), u"Винт A2M12х1,25-6eх60.58.C.019 ГОСТ 17473-80"_s);
        QVERIFY(text(w, u"Метка7"_s).startsWith(u"Винт - по ГОСТ 17473-80 класса точности А"_s));
        QCOMPARE(text(w, u"Метка7"_s), schemeExampleWords(0));
    }

    void choosingAnExampleWritesItOut()
    {
        QWidget* w = open(u"Cxema"_s);
        const QString screwWords = text(w, u"Метка7"_s);
        pickEntry(examples(w), u"Гайка 2М12х1,25-LH-6Н.05.40Х.016 ГОСТ 5916-70"_s);
        QVERIFY(text(w, u"Метка7"_s).startsWith(u"Гайка - по ГОСТ 5916-70 исполнения 2"_s));
        QVERIFY(text(w, u"Метка7"_s).endsWith(u"толщиной 6 мкм"_s));
        pickEntry(examples(w), 0);
        QCOMPARE(text(w, u"Метка7"_s), screwWords);
    }

    // The example list takes no typed character but Backspace.
    void examplesTakeOnlyBackspace()
    {
        QWidget* w = open(u"Cxema"_s);
        const QString shown = examples(w)->currentText();
        testing_support::typeKeys(examples(w), u"a1,"_s);
        QCOMPARE(examples(w)->currentText(), shown);
        QCOMPARE(examples(w)->property("allowedKeys").toString(), QString());
        examples(w)->lineEdit()->end(false);
        testing_support::typeKeys(examples(w), u"\b"_s);
        QCOMPARE(examples(w)->currentText(), shown.chopped(1));
        QCOMPARE(text(w, u"Метка7"_s), QString());
    }

    // "Выход" ends the window; the next opening starts again from the screw.
    void exitAndReopen()
    {
        QPointer<QWidget> w = open(u"Cxema"_s);
        pickEntry(examples(w), 1);
        QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_s), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QWidget* again = open(u"Cxema"_s);
        QCOMPARE(examples(again)->currentIndex(), 0);
        QCOMPARE(text(again, u"Метка7"_s), schemeExampleWords(0));
    }
};

LARBEN_TEST_MAIN(DesignationSchemeWindowTest)
#include "test_designation_scheme_window.moc"
