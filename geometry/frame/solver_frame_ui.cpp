#include "geometry/frame/solver_frame_ui.h"

#include "common/number_text.h"
#include "common/ui/messages_ui.h"
#include "common/ui/send_to_x_ui.h"

#include <QComboBox>
#include <QLineEdit>

AngleUnit angleUnitOf(const QComboBox* list)
{
    return angleUnitOfEntry(list->findText(list->currentText(), Qt::MatchExactly));
}

void refuseWithFocus(QWidget* window, const QString& message, QWidget* focus)
{
    showMessage(window, message);
    if (focus)
        focus->setFocus();
}

void sendRowToX(QWidget* window, QLineEdit* row, const RowToX& how)
{
    if (row->text().isEmpty())
        return sendResultToX(window, row->text());
    const std::optional<double> value = parseNumber(row->text());
    if (!value) {
        if (how.angleHint)
            showMessage(window, u"измените формат угловых величин"_s);
        return;
    }
    row->setText(numberText(*value, how.written));
    SendToX(row->text());
}
