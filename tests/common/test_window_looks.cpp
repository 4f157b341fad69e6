#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/frame_box_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "tests/support/test_support.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// How many lines a label's text takes at the label's own width.
int shownLines(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
    return int(std::lround(double(needed.height()) / metrics.lineSpacing()));
}

// True when the picture's row y differs from its background colour
// somewhere between the columns from and to.
bool rowIsDrawn(const QImage& image, int y, int from, int to)
{
    const QRgb background = image.pixel(image.width() / 2, image.height() / 2);
    for (int x = from; x < to; ++x) {
        if (image.pixel(x, y) != background)
            return true;
    }
    return false;
}

} // namespace

class WindowLooksTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    // A message already broken into lines shows exactly those lines.
    void messageKeepsItsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("input error") << inputErrorText() << 3;
        QTest::newRow("carriage return")
            << u"У Вас старая версия MicrosoftOffice!\rили отсутствует Microsoft Access"_s << 2;
        QTest::newRow("one short line") << u"выполните сначала расчет!"_s << 1;
        QTest::newRow("long lines")
            << u"Это очень длинная строка сообщения, которую нельзя переносить по словам,\n"
                              "и вторая такая же длинная строка сообщения без переносов внутри неё."_s
            << 2;
    }
    void messageKeepsItsLines()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        const std::unique_ptr<QMessageBox> box(makeMessageBox(nullptr, text));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        QVERIFY(label);
        QCOMPARE(shownLines(label), lines);
    }

    void messageStaysOnTop()
    {
        QWidget owner;
        for (QWidget* parent : {static_cast<QWidget*>(nullptr), &owner}) {
            const QString text = u"калькулятор уже загружен!"_s;
            const std::unique_ptr<QMessageBox> box(makeMessageBox(parent, text));
            QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QCOMPARE(box->windowTitle(), kSorryTitle);
            QCOMPARE(box->icon(), QMessageBox::Information);
        }
    }

    // Controls placed at a frame's designed places stay clear of its border:
    // the border runs at half the caption's height and the caption sits on
    // it, broken off under the caption.
    void frameHoldsItsControlsBelowTheBorder()
    {
        QWidget window;
        window.resize(400, 200);
        setWindowColour(&window, qRgb(255, 224, 192));
        auto* frame = makeControl<FrameBox>(&window, u"frame"_s);
        frame->setTitle(u"Считать"_s);
        placeTw(frame, 120, 120, 4335, 495);
        frame->setFont(sansFont(8.25, true));
        auto* option = makeControl<QRadioButton>(frame, u"option"_s);
        option->setText(u"массу по длине"_s);
        placeTw(option, 120, 240, 1815, 195);
        auto* box = dynamic_cast<FrameBox*>(frame);
        QVERIFY(box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY2(box->borderTop() < option->y(), "the border crosses the option");
        const QRect caption = box->captionRect();
        QVERIFY(caption.top() <= box->borderTop() && caption.bottom() >= box->borderTop());
        QVERIFY(!caption.intersects(option->geometry()));

        const QImage picture = frame->grab().toImage();
        QVERIFY2(rowIsDrawn(picture, box->borderTop(), caption.right() + 2, picture.width() - 2),
                 "no border line beside the caption");
        // The gap before the caption's first letter.
        QVERIFY2(!rowIsDrawn(picture, box->borderTop(), caption.left(), caption.left() + 2),
                 "the border line runs through the caption");
        QVERIFY2(!rowIsDrawn(picture, option->y() - 1, option->x() + 20, option->geometry().right()),
                 "the frame draws over the row above the option");
    }

    // A group of captions gets one size: the largest at which each fits.
    void captionGroupHasOneSize_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("all fit: designed size kept") << QStringList { "sin(x)", "cos(x)", "tg(x)" } << false;
        QTest::newRow("one too long: all shrink alike")
            << QStringList { "sin(x)", "очень длинная надпись", "tg(x)" } << true;
    }
    void captionGroupHasOneSize()
    {
        QFETCH(QStringList, captions);
        QFETCH(bool, shrinks);
        QWidget window;
        QList<QWidget*> keys;
        for (int i = 0; i < captions.size(); ++i) {
            QPushButton* key
                = makeButton(&window, u"key%1"_s.arg(i), captions[i], 120 + i * 800, 120, 800, 340);
            key->setFont(sansFont(9.75, true));
            keys << key;
        }
        fitCaptionGroup(keys);
        const double size = keys.first()->font().pointSizeF();
        for (QWidget* key : keys) {
            QCOMPARE(key->font().pointSizeF(), size);
            const QString text = static_cast<QPushButton*>(key)->text();
            // Whole at this size: fitting it again changes nothing.
            QCOMPARE(fittingFont(key->font(), captionArea(key), captionFlags(key), text).pointSizeF(), size);
        }
        QCOMPARE(size < 9.75, shrinks);
    }

    // A key whose caption changes later is fitted for every caption it shows.
    void captionGroupCountsLaterCaptions()
    {
        QWidget window;
        QPushButton* key = makeButton(&window, u"key"_s, u"X"_s, 120, 120, 615, 360);
        key->setFont(sansFont(9.75, true));
        fitCaptionGroup({key}, [](const QWidget*) { return QStringList { "X", "очень длинная надпись" }; });
        QVERIFY(key->font().pointSizeF() < 9.75);
    }

    // The wrapping options of one frame show one size, even where only one
    // of them needs a smaller one.
    void wrappingOptionsOfAFrameShowOneSize()
    {
        QWidget window;
        auto* frame = makeControl<FrameBox>(&window, u"frame"_s);
        frame->setTitle(u"Считать"_s);
        placeTw(frame, 0, 0, 4095, 735);
        frame->setFont(sansFont(8.25, true));
        auto* roomy = makeControl<WrappingRadioButton>(frame, u"roomy"_s);
        roomy->setText(u"длину по массе"_s);
        placeTw(roomy, 2640, 120, 1335, 495);
        auto* tight = makeControl<WrappingRadioButton>(frame, u"tight"_s);
        tight->setText(u"массу по длине и ещё немного"_s);
        placeTw(tight, 240, 240, 1455, 375);
        const QFont tightAlone
            = fittingFont(tight->font(), tight->textRect(), WrappingRadioButton::kTextFlags, tight->text());
        QVERIFY(tightAlone.pointSizeF() < 8.25);
        QCOMPARE(roomy->captionFont().pointSizeF(), tightAlone.pointSizeF());
        QCOMPARE(tight->captionFont().pointSizeF(), tightAlone.pointSizeF());
    }

    // Without a window manager's frame (the offscreen platform) the window
    // is given the usual frame: its outer size is the designed one.
    void outerSizeIsTheDesignedOne()
    {
        QWidget window;
        resizeTw(&window, 5100, 6060);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(windowFrame(&window), QMargins(kUsualBorder, kUsualTitleBar, kUsualBorder, kUsualBorder));
        QCOMPARE(outerSize(&window), QSize(tw(5100), tw(6060)));
        QCOMPARE(window.size(), QSize(tw(5100) - 2 * kUsualBorder, tw(6060) - kUsualTitleBar - kUsualBorder));
    }
};

LARBEN_TEST_MAIN(WindowLooksTest)
#include "test_window_looks.moc"
