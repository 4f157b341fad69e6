// The electrode consumption window as its user meets it.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "welding/electrode_consumption.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using namespace testing_support;

namespace {

struct Step {
    QString list; // a list's name, or "Текст1" to retype the length
    QString text;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class ElectrodeConsumptionTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void opensOnTheFirstJoint()
    {
        QWidget* w = open(u"Форма39"_s);
        QCOMPARE(child<QComboBox>(w, u"Комбо1"_s)->currentText(), u"С2"_s);
        QCOMPARE(entries(child<QComboBox>(w, u"Комбо1"_s)), weldJointNames());
        QCOMPARE(entries(child<QComboBox>(w, u"Комбо2"_s)), QStringList({ u"1"_s, u"2"_s, u"3"_s, u"4"_s }));
        QCOMPARE(child<QComboBox>(w, u"Комбо2"_s)->currentText(), u"1"_s);
        QCOMPARE(child<QComboBox>(w, u"Комбо3"_s)->currentText(), u"Нижнее"_s);
        QCOMPARE(child<QComboBox>(w, u"Комбо4"_s)->currentText(), u"сплошной"_s);
        QCOMPARE(child<QComboBox>(w, u"Комбо6"_s)->currentText(), u"МР-3"_s);
        QCOMPARE(child<QComboBox>(w, u"Комбо6"_s)->count(), 21);
        QCOMPARE(child<QLabel>(w, u"Метка13"_s)->text(), u"Э46"_s);
        QCOMPARE(child<QLineEdit>(w, u"Текст1"_s)->text(), u"1000"_s);
        QCOMPARE(child<QLineEdit>(w, u"Текст2"_s)->text(), u"0,06"_s);
        auto* sketch = child<QLabel>(w, u"Рисунок1"_s);
        QVERIFY(!sketch->pixmap().isNull());
        QCOMPARE(sketch->toolTip(), u"Стыковое. Одностороннее. Без скоса кромок"_s);
    }

    // The header's wrapped lines stand clear of its border.
    void headerLinesClearTheBorder()
    {
        QWidget* w = open(u"Форма39"_s);
        auto* header = child<QLabel>(w, u"Метка5"_s);
        const QRect inside = header->contentsRect();
        const QRect text = header->fontMetrics().boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, header->text());
        QCOMPARE(text.height() / header->fontMetrics().lineSpacing(), 3);
        QVERIFY2(text.top() >= inside.top() + 2 && text.bottom() <= inside.bottom() - 2,
                 qPrintable(u"%1..%2 in %3..%4"_s
                                .arg(text.top())
                                .arg(text.bottom())
                                .arg(inside.top())
                                .arg(inside.bottom())));
    }

    // What the user picks and types, step by step, and the mass it shows.
    void choicesRecompute_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mass");
        QTest::addRow("С25 overhead intermittent УОНИ-13/45")
            << QList<Step>{ { u"Комбо1"_s, u"С25"_s }, { u"Комбо2"_s, u"120"_s },
                   { u"Комбо3"_s, u"Потолочное"_s }, { u"Комбо4"_s, u"прерывистый"_s },
                   { u"Комбо6"_s, u"УОНИ-13/45"_s }, { u"Текст1"_s, u"2500"_s } }
            << u"120"_s << u"Э42А"_s << u"60,3"_s;
        QTest::addRow("С8 vertical")
            << QList<Step>{ { u"Комбо1"_s, u"С8"_s }, { u"Комбо2"_s, u"60"_s },
                   { u"Комбо3"_s, u"Вертикальное"_s }, { u"Текст1"_s, u"10000"_s } }
            << u"60"_s << u"Э46"_s << u"278"_s;
        QTest::addRow("С2 4 mm over 1 mm")
            << QList<Step>{ { u"Комбо2"_s, u"4"_s }, { u"Текст1"_s, u"1"_s } } << u"4"_s << u"Э46"_s
            << u"0"_s;
        QTest::addRow("length emptied") << QList<Step>{ { u"Текст1"_s, QString() } } << u"1"_s << u"Э46"_s
                                        << QString();
        // Another joint starts again at the first thickness of its list.
        QTest::addRow("С25 resets to 8") << QList<Step>{ { u"Комбо2"_s, u"4"_s }, { u"Комбо1"_s, u"С25"_s } }
                                         << u"8"_s << u"Э46"_s << u"0,5"_s;
        QTest::addRow("С7 resets to 2") << QList<Step>{ { u"Комбо1"_s, u"С25"_s }, { u"Комбо2"_s, u"100"_s },
                                               { u"Комбо1"_s, u"С7"_s } }
                                        << u"2"_s << u"Э46"_s << u"0,27"_s;
        // A grade of another type with the same factor: the type changes, the mass stays.
        QTest::addRow("grade АНО-6") << QList<Step>{ { u"Комбо6"_s, u"АНО-6"_s } } << u"1"_s << u"Э42"_s
                                     << u"0,06"_s;
    }
    void choicesRecompute()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, thickness);
        QFETCH(QString, type);
        QFETCH(QString, mass);
        QWidget* w = open(u"Форма39"_s);
        for (const Step& step : steps) {
            if (step.list == u"Текст1")
                retype(child<QLineEdit>(w, step.list), step.text);
            else
                pickEntry(child<QComboBox>(w, step.list), step.text);
        }
        QCOMPARE(child<QComboBox>(w, u"Комбо2"_s)->currentText(), thickness);
        QCOMPARE(child<QLabel>(w, u"Метка13"_s)->text(), type);
        QCOMPARE(child<QLineEdit>(w, u"Текст2"_s)->text(), mass);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // A list text shortened with Backspace to no entry empties the mass at
    // once; restoring it by paste brings the mass back. The type follows the
    // grade text.
    void listTextsEditedToNoEntry_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addRow("joint") << u"Комбо1"_s;
        QTest::addRow("thickness") << u"Комбо2"_s;
        QTest::addRow("position") << u"Комбо3"_s;
        QTest::addRow("weld") << u"Комбо4"_s;
        QTest::addRow("grade") << u"Комбо6"_s;
    }
    void listTextsEditedToNoEntry()
    {
        QFETCH(QString, list);
        QWidget* w = open(u"Форма39"_s);
        auto* box = child<QComboBox>(w, list);
        const QString before = box->currentText();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->currentText(), before.chopped(1));
        QCOMPARE(child<QLineEdit>(w, u"Текст2"_s)->text(), QString());
        if (list == u"Комбо6")
            QCOMPARE(child<QLabel>(w, u"Метка13"_s)->text(), QString());
        pasteText(box->lineEdit(), before);
        QCOMPARE(child<QLineEdit>(w, u"Текст2"_s)->text(), u"0,06"_s);
        QCOMPARE(child<QLabel>(w, u"Метка13"_s)->text(), u"Э46"_s);
    }

    void pastedLengthThatIsNoNumberEmptiesTheMass()
    {
        QWidget* w = open(u"Форма39"_s);
        pasteText(child<QLineEdit>(w, u"Текст1"_s), u"12x"_s);
        QCOMPARE(child<QLineEdit>(w, u"Текст2"_s)->text(), QString());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // Every joint's sketch, its description, and its middle on one line of
    // the frame whatever its height.
    void sketchesAreCentredOnOneLine()
    {
        QWidget* w = open(u"Форма39"_s);
        auto* joints = child<QComboBox>(w, u"Комбо1"_s);
        auto* sketch = child<QLabel>(w, u"Рисунок1"_s);
        auto* frame = child<QGroupBox>(w, u"Рамка1"_s);
        QSet<QByteArray> drawings;
        for (const QString& joint : weldJointNames()) {
            pickEntry(joints, joint);
            QCOMPARE(sketch->toolTip(), findWeldJoint(joint)->tooltip);
            QCOMPARE(sketch->width(), 135);
            QVERIFY(sketch->height() >= 31 && sketch->height() <= 72);
            QVERIFY(qAbs(sketch->y() * 2 + sketch->height() - 97) <= 1);
            QVERIFY(frame->rect().contains(sketch->geometry()));
            const QImage image = sketch->pixmap().toImage();
            drawings.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            QVERIFY(sketch->isVisible());
        }
        QCOMPARE(drawings.size(), 18);
    }
};

LARBEN_TEST_MAIN(ElectrodeConsumptionTest)
#include "test_electrode_consumption.moc"
