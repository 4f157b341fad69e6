#pragma once
// Helpers shared by the tests of the rolled-section windows: numbers of the
// examples in the locale's notation, choosing list entries as the user does,
// the key filters of the mass-and-length windows and their option captions.
#include "common/ui/controls_ui.h"
#include "common/number_text.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace section_test {

// A text box of a window, as its readers header gives it.
using BoxReader = QLineEdit* (*)(QWidget*);

} // namespace section_test

Q_DECLARE_METATYPE(section_test::BoxReader)

namespace section_test {

// A number text of the examples, written with a comma, in the locale's
// notation.
inline QString localized(QString text) { return text.replace(u',', decimalSeparator()); }

// Picks a list entry as the user does, from the opened drop-down list.
inline void pick(QComboBox* combo, const QString& text) { testing_support::pickEntry(combo, text); }

// What a text box keeps when the text is typed into it after emptying it:
// what its key filter lets through. Messages of the runs in between are
// dropped.
inline QString keptOfTyped(QLineEdit* edit, const QString& typed)
{
    edit->setText(QString());
    testing_support::takeMessages();
    testing_support::typeKeys(edit, typed);
    const QString kept = edit->text();
    testing_support::takeMessages();
    return kept;
}

// Columns box, typed, kept for keptOfTyped, with the rows every
// mass-and-length window shares (its count takes digits, its length digits
// and separators) and one row for each result box that takes nothing, given
// as row name and box.
inline void addKeyFilterRows(
    BoxReader count, BoxReader length, std::initializer_list<std::pair<const char*, BoxReader>> closedBoxes)
{
    QTest::addColumn<BoxReader>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("count takes digits only") << count << u"1a,.-2"_s << u"12"_s;
    QTest::newRow("length takes digits and separators") << length << u"5x.,-"_s << u"5.,"_s;
    for (const auto& [row, box] : closedBoxes)
        QTest::newRow(row) << box << u"7a,"_s << QString();
}

// One row of addKeyFilterRows on the window.
inline void verifyKeyFilterRow(QWidget* window)
{
    QFETCH(BoxReader, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(keptOfTyped(box(window), typed), kept);
}

// Every single-line option caption of the window shows whole in its box.
inline void verifyOptionCaptionsFit(const QWidget* window)
{
    for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
        // Wrapping captions take several lines by design.
        if (option->text().isEmpty() || dynamic_cast<const WrappingRadioButton*>(option))
            continue;
        QStyleOptionButton style;
        style.initFrom(option);
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style, option)
            + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
        const int needed = indicator + QFontMetrics(option->font()).horizontalAdvance(option->text());
        // A box that reaches past its frame shows only what the frame holds.
        const int shown = std::min(option->width(), option->parentWidget()->width() - option->x());
        QVERIFY2(needed <= shown, qPrintable(option->objectName() + u" is cut"_s));
    }
}

} // namespace section_test
