#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A window of three lists on one chain: the kind (two options) fills the
// sizes, a size fills the grades; the sizes list is editable. Each refill,
// with the list it was told changed, and each computation is written to a
// log.
class ChainedLists : public QWidget {
public:
    ChainedLists()
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*> { round, square, sizes, grades })
            layout->addWidget(w);
        round->setText(u"круг"_s);
        square->setText(u"квадрат"_s);
        round->setChecked(true);
        sizes->setEditable(true);
        sizes->setCompleter(nullptr);

        kindLink = lists.add({ round, square });
        sizesLink = lists.add(sizes, [this](ListLink changed) {
            log << u"sizes after "_s + name(changed);
            refillCombo(sizes, round->isChecked() ? QStringList { u"10"_s, u"12"_s } : QStringList { u"20"_s, u"25"_s });
            return Refilled::Changed;
        });
        lists.add(grades, [this](ListLink changed) {
            log << u"grades after "_s + name(changed);
            // A grade chosen by the user stays through a change of size.
            if (changed == sizesLink && grades->currentRow() > 0)
                return Refilled::Kept;
            refillList(grades, { sizes->currentText() + u" Ст3"_s, sizes->currentText() + u" 09Г2С"_s });
            return Refilled::Changed;
        });
        lists.refillAll();
        loadLog = log;
        log.clear();
    }

    QString name(ListLink link) const
    {
        if (link == kindLink)
            return u"kind"_s;
        if (link == sizesLink)
            return u"sizes"_s;
        return link == ListLink() ? u"load"_s : u"another list"_s;
    }

    QRadioButton* round = new QRadioButton;
    QRadioButton* square = new QRadioButton;
    QComboBox* sizes = new QComboBox;
    QListWidget* grades = new QListWidget;
    QStringList log;
    QStringList loadLog;
    ListChain lists { this, [this] { log << u"compute"_s; } };
    ListLink kindLink;
    ListLink sizesLink;
};

} // namespace

class ListChainTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    // A change refills the lists after it in order and computes once; each
    // refill is told the list that changed (none in the load step).
    void changeRefillsWhatFollowsAndComputesOnce()
    {
        ChainedLists w;
        QCOMPARE(w.loadLog, (QStringList { u"sizes after load"_s, u"grades after load"_s, u"compute"_s }));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.square, Qt::LeftButton, {}, QPoint(6, w.square->height() / 2));
        QCOMPARE(w.log, (QStringList { u"sizes after kind"_s, u"grades after kind"_s, u"compute"_s }));
        QCOMPARE(w.grades->item(0)->text(), u"20 Ст3"_s);

        w.log.clear();
        testing_support::pickEntry(w.sizes, u"25"_s);
        QCOMPARE(w.log, (QStringList { u"grades after sizes"_s, u"compute"_s }));
        QCOMPARE(w.grades->item(0)->text(), u"25 Ст3"_s);

        w.log.clear();
        testing_support::clickEntry(w.grades, 1);
        QCOMPARE(w.log, QStringList { u"compute"_s });

        // A refill that keeps its choice leaves it, and computes once.
        w.log.clear();
        testing_support::pickEntry(w.sizes, u"20"_s);
        QCOMPARE(w.log, (QStringList { u"grades after sizes"_s, u"compute"_s }));
        QCOMPARE(w.grades->currentRow(), 1);
        QCOMPARE(w.grades->item(1)->text(), u"25 09Г2С"_s);

        // A click on the chosen option changes nothing.
        w.log.clear();
        QTest::mouseClick(w.square, Qt::LeftButton, {}, QPoint(6, w.square->height() / 2));
        QVERIFY(w.log.isEmpty());
    }

    // Typing into an editable list: a text that is an entry counts as
    // choosing it, once; a text that is none only computes.
    void typedTextChoosesOnce()
    {
        ChainedLists w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.sizes->setFocus();
        w.sizes->lineEdit()->selectAll();
        QTest::keyClick(w.sizes, Qt::Key_Backspace);
        QCOMPARE(w.log, QStringList { u"compute"_s });
        w.log.clear();
        QTest::keyClicks(w.sizes, u"1"_s);
        QCOMPARE(w.log, QStringList { u"compute"_s });
        w.log.clear();
        QTest::keyClicks(w.sizes, u"2"_s);
        QCOMPARE(w.sizes->currentIndex(), 1);
        QCOMPARE(w.log, (QStringList { u"grades after sizes"_s, u"compute"_s }));
        QCOMPARE(w.grades->item(0)->text(), u"12 Ст3"_s);
    }

    // A list whose typed text waits: typing an entry runs only the edit's
    // action, once a key; Return on it runs the pick's action once, and so
    // does a pick, which is no edit.
    void typedTextWaitsForReturn()
    {
        QComboBox box;
        box.setEditable(true);
        box.setCompleter(nullptr);
        box.addItems({ u"2"_s, u"12"_s });
        int picks = 0;
        int edits = 0;
        onPick(&box, &box, [&picks] { ++picks; }, [&edits] { ++edits; });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.lineEdit()->selectAll();
        QTest::keyClicks(&box, u"12"_s);
        QCOMPARE(picks, 0);
        QCOMPARE(edits, 2);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(picks, 1);
        testing_support::pickEntry(&box, 0);
        QCOMPARE(picks, 2);
        QCOMPARE(edits, 2);
    }

    // A refill that leaves nothing to compute from stops the chain.
    void nothingChosenComputesNothing()
    {
        ChainedLists w;
        QComboBox finishes;
        QComboBox coatings;
        w.lists.add(&finishes, [&log = w.log](ListLink) {
            log << u"stop"_s;
            return Refilled::NothingChosen;
        });
        w.lists.add(&coatings, [&log = w.log](ListLink) {
            log << u"after stop"_s;
            return Refilled::Changed;
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        testing_support::clickEntry(w.grades, 1);
        QCOMPARE(w.log, QStringList { u"stop"_s });
    }

    // A link names a list of its own chain only: the link of another
    // chain's list, longer than this one, changes nothing here.
    void linkOfAnotherChainChangesNothing()
    {
        ChainedLists w;
        ChainedLists other;
        QComboBox finishes;
        const ListLink beyond = other.lists.add(&finishes);
        w.lists.changed(beyond);
        w.lists.changed(ListLink());
        QVERIFY(w.log.isEmpty());
        other.lists.changed(other.sizesLink);
        QCOMPARE(other.log, (QStringList { u"grades after sizes"_s, u"compute"_s }));
    }
};

LARBEN_TEST_MAIN(ListChainTest)
#include "test_list_chain.moc"
