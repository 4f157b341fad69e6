// The cut-cylinder window as its user meets it: sizes typed key by key,
// "Считать", the lists picked from their opened lists, the two options and
// the always-on-top switch.
#include "common/ui/messages_ui.h"
#include "common/ui/topmost_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;

class CutCylinderWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QLineEdit* field(const char* name) const { return child<QLineEdit>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    void click(const char* name) { QTest::mouseClick(child<QWidget>(w, QString::fromUtf8(name)), Qt::LeftButton); }
    void count() { click("Комманда1"); }

    // h, full area, cut face, volume, mass.
    QStringList results() const
    {
        return { field("h")->text(), field("Площадь")->text(), field("ПлощадьС")->text(), field("Объем")->text(),
            field("Масса")->text() };
    }
    QStringList units() const
    {
        return { label("Текст4")->text(), label("Текст1")->text(), label("Текст5")->text(), label("Текст2")->text(),
            label("Текст3")->text() };
    }
    void typeCylinder(const QString& d, const QString& h, const QString& a)
    {
        retype(field("Диаметр"), d);
        retype(field("Длина"), h);
        retype(field("Угол"), a);
    }

    static QString angleMessage()
    {
        return u"Уточните параметры!\nУгол  должен быть в интервале -90° < A < 90°  ! "_s;
    }

private slots:
    void init()
    {
        w = open(u"Форма65"_s);
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void opensOnTheCylinder()
    {
        QCOMPARE(w->windowTitle(), u"Цилиндр / труба срезанные"_s);
        QVERIFY(child<QRadioButton>(w, u"Опция1"_s)->isChecked());
        QVERIFY(!field("Диаметр_в")->isVisibleTo(w));
        QVERIFY(!label("Метка4")->isVisibleTo(w));
        QVERIFY(label("Изображение2")->isVisibleTo(w));
        QVERIFY(!label("Изображение1")->isVisibleTo(w));
        QCOMPARE(combo("Комбо1")->currentText(), u"Сталь конструкционная"_s);
        QCOMPARE(combo("Комбо1")->count(), 59);
        QCOMPARE(testing_support::entries(combo("Комбо2")), (QStringList { "мм", "см", "дм", "м" }));
        QCOMPARE(combo("Комбо3")->currentText(), u"3"_s);
        QCOMPARE(label("Метка9")->text(), u"Поверх окон /вкл"_s);
        QCOMPARE(units(), QStringList(5, u" "_s));
        QCOMPARE(results(), QStringList(5, QString()));
    }

    void countsTheCutCylinderAndPipe()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        QCOMPARE(results(), QStringList(5, QString()));
        count();
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "10,551" }));
        QCOMPARE(units(), (QStringList { "мм", " кв. мм", " кв. мм", " куб. мм", " кг " }));

        // The unit list recomputes: the same numbers in centimetres weigh
        // a thousand times more.
        pickEntry(combo("Комбо2"), u"см"_s);
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "10550,961" }));
        QCOMPARE(units(), (QStringList { "см", " кв. см", " кв. см", " куб. см", " кг " }));
        typeCylinder(u"10"_s, u"20"_s, u"30"_s);
        count();
        QCOMPARE(results(), (QStringList { "14,226", "706,858", "90,69", "1344,071", "10,551" }));

        // "Труба" empties the results and shows the bore, whose text is
        // kept while hidden.
        pickEntry(combo("Комбо2"), u"мм"_s);
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        click("Опция2");
        QVERIFY(field("Диаметр_в")->isVisibleTo(w));
        QVERIFY(label("Изображение1")->isVisibleTo(w));
        QVERIFY(!label("Изображение2")->isVisibleTo(w));
        QCOMPARE(w->focusWidget(), field("Диаметр"));
        typeKeys(field("Диаметр_в"), u"80"_s);
        count();
        QCOMPARE(results(), (QStringList { "142,265", "102865,413", "3264,839", "483865,706", "3,798" }));
        click("Опция1");
        QCOMPARE(results(), QStringList(5, QString()));
        click("Опция2");
        QCOMPARE(field("Диаметр_в")->text(), u"80"_s);
        count();
        QCOMPARE(field("Масса")->text(), u"3,798"_s);

        // The decimals list recomputes.
        pickEntry(combo("Комбо3"), u"0"_s);
        QCOMPARE(results(), (QStringList { "142", "102865", "3265", "483866", "4" }));
    }

    // A bar 0,02 m across and 0,1 m long: its areas and volume lie below
    // 0,0001 and show at 5 decimals, with no message.
    void resultsBelowTheTenThousandthAreShown()
    {
        pickEntry(combo("Комбо2"), u"м"_s);
        pickEntry(combo("Комбо3"), u"5"_s);
        typeCylinder(u"0,02"_s, u"0,1"_s, u"0"_s);
        count();
        QCOMPARE(results(), (QStringList { "0,1", "0,00691", "0,00031", "0,00003", "0,24662" }));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // Every typed input, the material and the decimals text: a result never
    // stays beside inputs it was not computed from.
    void anEditedInputEmptiesTheResults_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::newRow("diameter") << "Диаметр" << "0";
        QTest::newRow("length") << "Длина" << "1";
        QTest::newRow("angle") << "Угол" << "\b";
        QTest::newRow("material") << "Комбо1" << "\b";
        QTest::newRow("decimals") << "Комбо3" << "1";
    }
    void anEditedInputEmptiesTheResults()
    {
        QFETCH(QString, input);
        QFETCH(QString, key);
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        count();
        QCOMPARE(field("Масса")->text(), u"10,551"_s);
        auto* target = child<QWidget>(w, input);
        if (auto* list = qobject_cast<QComboBox*>(target))
            list->lineEdit()->end(false);
        else
            static_cast<QLineEdit*>(target)->end(false);
        typeKeys(target, key);
        QCOMPARE(results(), QStringList(5, QString()));
        QCOMPARE(units(), (QStringList { "мм", " кв. мм", " кв. мм", " куб. мм", " кг " }));
    }

    void aTypedDensityTakesEffectOnCount()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        QComboBox* material = combo("Комбо1");
        material->lineEdit()->end(false);
        typeKeys(material, QString(material->currentText().size(), u'\b') + u"2,7"_s);
        QCOMPARE(results(), QStringList(5, QString()));
        count();
        QCOMPARE(field("Масса")->text(), u"3,629"_s);
    }

    // A material typed by keys into one of the list's names computes at once,
    // as a pick does, and its results stay; on the way the text that names
    // none empties them. Капролон less its "ол" is Капрон (1,16 and 1,2 kg/dm3).
    void aTypedMaterialNameComputesAndItsResultsStay()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        count();
        QComboBox* material = combo("Комбо1");
        pickEntry(material, u"Капролон"_s);
        QCOMPARE(field("Масса")->text(), u"1,559"_s);
        material->setFocus();
        QTest::keyClick(material, Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(material, Qt::Key_Right);
        QTest::keyClick(material, Qt::Key_Delete);
        QCOMPARE(material->currentText(), u"Капрлон"_s);
        QCOMPARE(results(), QStringList(5, QString()));
        QTest::keyClick(material, Qt::Key_Delete);
        QCOMPARE(material->currentText(), u"Капрон"_s);
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "1,613" }));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // The messages, and what each leaves in the result boxes.
    void refusesWithTheMessage_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("angle of 90°") << false << "100" << "" << "200" << "90" << angleMessage() << "Угол";
        QTest::newRow("angle below -90°") << false << "100" << "" << "200" << "-91" << angleMessage() << "Угол";
        QTest::newRow("h negative") << false << "100" << "" << "57,7" << "30"
                                    << "Уточните параметры!\nРазмер ''h'' получается отрицательным! " << "";
        QTest::newRow("bore as large as the diameter, angle not yet checked")
            << true << "100" << "100" << "200" << "90" << "Внутренний диаметр должен быть меньше наружного" << "";
        QTest::newRow("empty angle") << false << "100" << "" << "200" << "" << inputErrorText() << "";
        QTest::newRow("empty length") << false << "100" << "" << "" << "30" << inputErrorText() << "";
    }
    void refusesWithTheMessage()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, diameter);
        QFETCH(QString, bore);
        QFETCH(QString, length);
        QFETCH(QString, angle);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        if (pipe) {
            click("Опция2");
            typeKeys(field("Диаметр_в"), bore);
        }
        typeCylinder(diameter, length, angle);
        count();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { message });
        QCOMPARE(results(), QStringList(5, QString()));
        QCOMPARE(units(), QStringList(5, u" "_s));
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget(), child<QWidget>(w, focus));
    }

    void nothingTypedDoesNothing()
    {
        count();
        pickEntry(combo("Комбо2"), u"дм"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        QCOMPARE(results(), QStringList(5, QString()));
    }

    // A pasted negative size is no size.
    void aPastedNegativeSizeIsRefused()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        testing_support::pasteText(field("Длина"), u"-200"_s);
        count();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(results(), QStringList(5, QString()));
    }

    // A material shortened with Backspace is no material: the message, the
    // sizes computed, and no mass rather than 0.
    void anUnknownMaterialGivesNoMass()
    {
        typeCylinder(u"100"_s, u"200"_s, u"30"_s);
        combo("Комбо1")->lineEdit()->end(false);
        typeKeys(combo("Комбо1"), u"\b"_s);
        count();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(results(), (QStringList { "142,265", "70685,835", "9068,997", "1344071,406", "" }));
    }

    // The switch names the action of its next click; its state box is 1
    // while the window is an ordinary one.
    void theSwitchPutsTheWindowOnTopAndBack()
    {
        QLabel* onTop = label("Метка9");
        auto* state = child<QCheckBox>(w, u"Проверка1"_s);
        const QRect place = w->geometry();
        QVERIFY(!isTopmost(w));
        QVERIFY(state->isChecked());
        QTest::mousePress(onTop, Qt::LeftButton);
        QCOMPARE(onTop->palette().color(QPalette::Window), QColor(255, 0, 0));
        QTest::mouseRelease(onTop, Qt::LeftButton);
        QVERIFY(isTopmost(w));
        QVERIFY(!state->isChecked());
        QCOMPARE(onTop->text(), u"Поверх окон /откл."_s);
        QCOMPARE(onTop->toolTip(), u"Поверх всех окон /отключить"_s);
        QTest::mouseClick(onTop, Qt::LeftButton);
        QVERIFY(!isTopmost(w));
        QVERIFY(state->isChecked());
        QCOMPARE(onTop->text(), u"Поверх окон /вкл."_s);
        QCOMPARE(onTop->toolTip(), u"Поверх всех окон /включить"_s);
        QCOMPARE(w->geometry(), place);
        // The pointer back on the window gives the switch its resting colour.
        QTest::mouseMove(w, QPoint(w->width() - 4, w->height() - 4));
        QCOMPARE(onTop->palette().color(QPalette::Window), QColor(255, 192, 192));
    }
};

LARBEN_TEST_MAIN(CutCylinderWindowTest)
#include "test_cut_cylinder_window.moc"
