#pragma once
// Building a window from its Qt Designer form, with what a form cannot say:
// the title bar's boxes, the sans style hint of the fonts, and font sizes in
// fractions of a point. A form's font takes whole points only, so a control
// whose font is, say, 8.25 pt carries the size as its property "pointSizeF"
// (a double) beside the font's family and weight. The window's icon comes
// from here too: an icon or picture named in a form is read through Qt's SVG
// plugins, whose first loading costs the first window more than drawing the
// picture with picture() does.
#include <QObject>
#include <QString>

class QLineEdit;
class QListView;
class QWidget;

// A title bar with the window's icon (a built-in picture, none when empty),
// a close box and, unless told otherwise, a minimise box; never a maximise
// box.
void setWindowFrame(QWidget* window, const QString& iconResource, bool minimiseBox = true);

// While it lives, keeps the window's own font as the form sets it, with the
// sans style hint and the window's "pointSizeF", so that the controls are
// created with the font they keep instead of all changing afterwards; and
// gives a control the form sets in the generic "Sans Serif" face the
// program's face as soon as the form sets it.
class FormWindowFont : public QObject {
public:
    explicit FormWindowFont(QWidget* window);
    ~FormWindowFont() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* m_window;
    bool m_applying = false;
};

// A result box: read-only, sending its text to register X, or declaring
// that it takes no typed character; never the text of a list.
bool isResultBox(const QLineEdit* box);

// The height of a row of the list box in pixels (its first row's where it
// has rows, else a row of its font).
int listRowHeight(const QListView* list);
// Makes a list box as high as the whole rows that fit its height plus its
// frame, its top kept, so no row shows cut at the bottom.
void fitToWholeRows(QListView* list);

// The controls' own "pointSizeF", the frame, the numbers the form holds as
// defaults in its text boxes written as number text of the locale, drop-down
// lists that take no typed text as a new entry, text areas that pass Tab on,
// text boxes that show the beginning of their texts and list boxes of whole
// rows.
void completeForm(QWidget* window, const QString& iconResource, bool minimiseBox = true);

// setupUi of the form on the window, with all of the above; a form with the
// always-on-top pin (`topmostPin`) gets it joined to its hidden state box
// (`pinState`), and the window's load step then starts it.
template <class Form, class Window> void setUpForm(Form& form, Window* window, const QString& iconResource, bool minimiseBox = true)
{
    {
        const FormWindowFont font(window);
        form.setupUi(window);
    }
    if constexpr (requires { form.topmostPin->attach(form.pinState); })
        form.topmostPin->attach(form.pinState);
    completeForm(window, iconResource, minimiseBox);
}
