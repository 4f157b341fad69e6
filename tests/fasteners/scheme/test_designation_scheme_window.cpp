// The designation scheme window: the scheme's words as the user meets them
// and the examples picked from the opened list.
#include "fasteners/scheme/designation_scheme.h"
#include "fasteners/scheme/designation_scheme_readers.h"

#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace designation_scheme_window_test {

using namespace designation_scheme_controls;
using testing_support::open;
using testing_support::pickEntry;

class DesignationSchemeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithTheSchemeAndTheScrewExample()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Схема обозначения метиза"_s);
        QCOMPARE(title(w)->text(), u"Схема условного обозначения болтов, винтов, шпилек и гаек"_s);
        // Each box's caption is found by its captionIndex. Separators are checked only for boxes
        // that have an index, and each must be visible exactly when separatorShown is set.
        for (const SchemeBox& box : schemeBoxes()) {
            QCOMPARE(boxCaption(w, box.captionIndex)->text(), box.caption);
            if (box.separatorIndex >= 0) {
                const QLabel* shown = separator(w, box.separatorIndex);
                QCOMPARE(shown->text(), box.separator);
                QCOMPARE(shown->isVisibleTo(w), box.separatorShown);
            }
        }
        QCOMPARE(schemeNote(w)->text(), schemeNote());
        QCOMPARE(exampleList(w)->count(), 2);
        QCOMPARE(exampleList(w)->currentText(), u"Винт A2M12х1,25-6eх60.58.C.019 ГОСТ 17473-80"_s);
        QVERIFY(exampleWords(w)->text().startsWith(u"Винт - по ГОСТ 17473-80 класса точности А"_s));
        QCOMPARE(exampleWords(w)->text(), schemeExampleWords(0));
    }

    void choosingAnExampleWritesItOut()
    {
        QWidget* w = open(kWindow);
        const QString screwWords = exampleWords(w)->text();
        pickEntry(exampleList(w), u"Гайка 2М12х1,25-LH-6Н.05.40Х.016 ГОСТ 5916-70"_s);
        QVERIFY(exampleWords(w)->text().startsWith(u"Гайка - по ГОСТ 5916-70 исполнения 2"_s));
        QVERIFY(exampleWords(w)->text().endsWith(u"толщиной 6 мкм"_s));
        // Picking index 0 again must restore the screw's words exactly as first shown.
        pickEntry(exampleList(w), 0);
        QCOMPARE(exampleWords(w)->text(), screwWords);
    }

    // The example list takes no typed character but Backspace.
    void examplesTakeOnlyBackspace()
    {
        QWidget* w = open(kWindow);
        const QString shown = exampleList(w)->currentText();
        // Letters, digits and a comma are all refused, leaving the text unchanged, and the
        // allowedKeys property is empty.
        testing_support::typeKeys(exampleList(w), u"a1,"_s);
        QCOMPARE(exampleList(w)->currentText(), shown);
        QCOMPARE(exampleList(w)->property("allowedKeys").toString(), QString());
        // The cursor goes to the end so that Backspace drops the last character; the shortened
        // text matches no example, and the test expects the words to go empty.
        exampleList(w)->lineEdit()->end(false);
        testing_support::typeKeys(exampleList(w), u"\b"_s);
        QCOMPARE(exampleList(w)->currentText(), shown.chopped(1));
        QCOMPARE(exampleWords(w)->text(), QString());
    }

    // "Выход" ends the window; the next opening starts again from the screw.
    void exitAndReopen()
    {
        QPointer<QWidget> w = open(kWindow);
        pickEntry(exampleList(w), 1);
        QTest::mouseClick(exitKey(w), Qt::LeftButton);
        // Processes pending deferred deletions, so a window removed through deleteLater is
        // destroyed and the QPointer is null before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QWidget* again = open(kWindow);
        // The nut picked earlier does not carry over: the reopened window is back at index 0 with
        // the screw's words.
        QCOMPARE(exampleList(again)->currentIndex(), 0);
        QCOMPARE(exampleWords(again)->text(), schemeExampleWords(0));
    }
};

} // namespace designation_scheme_window_test

using designation_scheme_window_test::DesignationSchemeWindowTest;
LARBEN_TEST_MAIN(DesignationSchemeWindowTest)
#include "test_designation_scheme_window.moc"
