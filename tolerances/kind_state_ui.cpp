#include "tolerances/kind_state_ui.h"

#include "common/ui/form_ui.h"

#include <QComboBox>
#include <QLineEdit>

std::optional<ToleranceKind> writeKindState(std::span<const ToleranceKind> kinds, const QString& text,
                                            QLineEdit* intervalSet, QLineEdit* table)
{
    const std::optional<ToleranceKind> kind = kindNamed(kinds, text);
    if (kind) {
        intervalSet->setText(QString::number(kind->intervalSet));
        table->setText(QString::number(kind->table));
    }
    return kind;
}

void refillIntervals(QComboBox* intervals, const QLineEdit* intervalSet)
{
    fillSilently(intervals, [&] {
        intervals->clear();
        intervals->addItems(sizeIntervalsOf(intervalSet->text().toInt()));
        intervals->setCurrentIndex(0);
    });
}
