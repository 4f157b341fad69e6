// The windows on a dark desktop: the program starts where the desktop has
// already given the application its dark colours, as a desktop's colour
// scheme does (the application's palette and the palettes of the kinds of
// controls), and the desktop gives them again while the program runs. Every
// text a window shows must stand out from what is drawn behind it, read
// from the drawn pixels: each text is drawn once as it is and once blanked,
// and the pixels that differ are the text's.
#include "common/ui/application_ui.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The colours of a dark desktop scheme (KDE's Breeze Dark).
QPalette darkPalette()
{
    const QColor window(0x31, 0x36, 0x3b), base(0x23, 0x26, 0x29), text(0xfc, 0xfc, 0xfc);
    QPalette dark(text, window, window.lighter(130), window.darker(130), window.darker(110), text, text, base, window);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::AlternateBase, base.lighter(110));
    dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    return dark;
}

// The kinds of controls a platform's colour scheme gives palettes of their
// own.
const char* const kThemedKinds[] = { "QAbstractButton", "QCheckBox", "QRadioButton", "QAbstractItemView",
    "QLabel", "QLineEdit", "QTextEdit", "QPlainTextEdit", "QComboBox", "QGroupBox", "QMenu", "QMenuBar" };

// Gives the application the dark scheme as a desktop does.
void darkenAsTheDesktopDoes()
{
    QApplication::setPalette(darkPalette());
    for (const char* kind : kThemedKinds)
        QApplication::setPalette(darkPalette(), kind);
}

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The contrast of two colours, 1 (the same) to 21 (black on white).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between a pixel of the text and what the blanked
// drawing shows at the same place: 1 where the text does not show at all.
double textContrast(const QImage& withText, const QImage& blank)
{
    double best = 1.0;
    for (int y = 0; y < withText.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(withText.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(blank.constScanLine(y));
        for (int x = 0; x < withText.width(); ++x) {
            if (a[x] != b[x])
                best = std::max(best, contrast(a[x], b[x]));
        }
    }
    return best;
}

// The window's pixels over the control's place.
QImage drawnOver(QWidget* window, QWidget* control, const QRect& part)
{
    const QRect rect(control->mapTo(window, part.topLeft()), part.size());
    return window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of the text the control shows in part of it, blanked by
// blank and given back by restore.
double contrastOf(QWidget* window, QWidget* control, const QRect& part, const std::function<void()>& blank,
    const std::function<void()>& restore)
{
    const QImage withText = drawnOver(window, control, part);
    blank();
    const QImage without = drawnOver(window, control, part);
    restore();
    return textContrast(withText, without);
}

struct Text {
    QWidget* control;
    QString what;
    double contrast;
    bool inBox; // a text in a box (4.5:1), else a caption (3:1)
};

// Every text the window shows, with its contrast.
QList<Text> textsOf(QWidget* window)
{
    QList<Text> texts;
    const auto shown = [&](QWidget* control) {
        return control->isVisibleTo(window) && control->isEnabledTo(window) && !control->size().isEmpty();
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!shown(label) || text.trimmed().isEmpty() || label->objectName().startsWith(u"qt_"_s))
            continue;
        const QSignalBlocker quiet(label);
        texts.append({ label, text,
            contrastOf(window, label, label->rect(), [&] { label->setText(QString()); }, [&] { label->setText(text); }),
            false });
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (!shown(button) || text.trimmed().isEmpty())
            continue;
        const QSignalBlocker quiet(button);
        texts.append({ button, text,
            contrastOf(window, button, button->rect(), [&] { button->setText(QString()); },
                [&] { button->setText(text); }),
            false });
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        const QString title = frame->title();
        if (!shown(frame) || title.trimmed().isEmpty())
            continue;
        const QSignalBlocker quiet(frame);
        texts.append({ frame, title,
            contrastOf(window, frame, frame->rect(), [&] { frame->setTitle(QString()); },
                [&] { frame->setTitle(title); }),
            false });
    }
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QString text = box->text();
        if (!shown(box) || text.trimmed().isEmpty())
            continue;
        const QSignalBlocker quiet(box);
        const int cursor = box->cursorPosition();
        texts.append({ box, text,
            contrastOf(window, box, box->rect(), [&] { box->setText(QString()); },
                [&] {
                    box->setText(text);
                    box->setCursorPosition(cursor);
                }),
            true });
    }
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        const int index = list->currentIndex();
        if (!shown(list) || list->isEditable() || index < 0 || list->currentText().trimmed().isEmpty())
            continue;
        const QString text = list->itemText(index);
        const QSignalBlocker quiet(list);
        texts.append({ list, text,
            contrastOf(window, list, list->rect(), [&] { list->setItemText(index, QString()); },
                [&] { list->setItemText(index, text); }),
            true });
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        if (!shown(list))
            continue;
        const QSignalBlocker quiet(list);
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const QRect place = list->visualItemRect(item).intersected(list->viewport()->rect());
            const QString text = item->text();
            if (place.isEmpty() || text.trimmed().isEmpty())
                continue;
            texts.append({ list, text,
                contrastOf(window, list->viewport(), place, [&] { item->setText(QString()); },
                    [&] { item->setText(text); }),
                true });
        }
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
        const QString text = box->toPlainText();
        if (!shown(box) || text.trimmed().isEmpty())
            continue;
        const QSignalBlocker quiet(box);
        texts.append({ box, text,
            contrastOf(window, box->viewport(), box->viewport()->rect(), [&] { box->setPlainText(QString()); },
                [&] { box->setPlainText(text); }),
            true });
    }
    for (QTextEdit* box : window->findChildren<QTextEdit*>()) {
        if (!shown(box) || box->document()->isEmpty())
            continue;
        QTextDocument* own = box->document();
        QTextDocument blank;
        texts.append({ box, own->toPlainText().left(40),
            contrastOf(window, box->viewport(), box->viewport()->rect(), [&] { box->setDocument(&blank); },
                [&] { box->setDocument(own); }),
            true });
    }
    return texts;
}

// The texts of the window that do not stand out enough.
QStringList faintTexts(const QList<Text>& texts)
{
    QStringList faint;
    for (const Text& t : texts) {
        const double least = t.inBox ? 4.5 : 3.0;
        if (t.contrast < least) {
            faint << u"%1 \"%2\": contrast %3, at least %4"_s.arg(t.control->objectName(),
                         t.what.left(40).simplified(), QString::number(t.contrast, 'f', 2), QString::number(least));
        }
    }
    return faint;
}

} // namespace

class DesktopLooksTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // The program keeps its own light colours however dark the desktop
    // that started it, also when the desktop gives its scheme again.
    void theProgramKeepsItsLightColours()
    {
        QCOMPARE(QApplication::palette(), programPalette());
        QCOMPARE(QApplication::palette("QLabel"), programPalette());
        darkenAsTheDesktopDoes();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::palette(), programPalette());
        for (const char* kind : kThemedKinds)
            QVERIFY2(QApplication::palette(kind) == programPalette(), kind);
        QCOMPARE(QToolTip::palette(), programPalette());
    }

    // Every caption and every text in a box of every window stands out from
    // what is drawn behind it: 4.5:1 in a box, 3:1 for a caption; before
    // and after the desktop gives its dark scheme again while the window is
    // open.
    void everyTextStandsOut_data() { window_readers::addEveryWindowRows(); }
    void everyTextStandsOut()
    {
        QFETCH(QString, window);
        QWidget* w = testing_support::open(window);
        QVERIFY(w);
        QCoreApplication::processEvents();
        const QList<Text> texts = textsOf(w);
        QVERIFY(!texts.isEmpty());
        QStringList faint = faintTexts(texts);
        darkenAsTheDesktopDoes();
        QCoreApplication::processEvents();
        for (const QString& line : faintTexts(textsOf(w)))
            faint << u"after the desktop's change: "_s + line;
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
    }
};

int main(int argc, char** argv)
{
    testing_support::prepareProcess();
    QApplication app(argc, argv);
    darkenAsTheDesktopDoes();
    testing_support::setUp();
    testing_support::registerTestedWindows();
    DesktopLooksTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_looks.moc"
