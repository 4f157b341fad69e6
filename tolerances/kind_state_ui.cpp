/*
 * Holds steps shared by the tolerance windows. takeKind copies the kind that matches a text into
 * the window's kind and mirrors its interval set and table number into two boxes. refillIntervals
 * reloads an interval list from a set number without firing its handlers.
 */
#include "tolerances/kind_state_ui.h"

#include "common/ui/form_ui.h"

#include <QComboBox>
#include <QLineEdit>

std::optional<ToleranceKind> takeKind(std::span<const ToleranceKind> kinds, const QString& text, ToleranceKind& kind,
                                      QLineEdit* intervalSetBox, QLineEdit* tableBox)
{
    const std::optional<ToleranceKind> named = kindNamed(kinds, text);
    if (named) {
        kind = *named;
        intervalSetBox->setText(QString::number(kind.intervalSet));
        tableBox->setText(QString::number(kind.table));
    }
    return named;
}

void refillIntervals(QComboBox* intervals, int intervalSet)
{
    fillSilently(intervals, [&] {
        intervals->clear();
        intervals->addItems(sizeIntervalsOf(intervalSet));
        intervals->setCurrentIndex(0);
    });
}
