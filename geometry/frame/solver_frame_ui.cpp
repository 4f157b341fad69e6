#include "geometry/frame/solver_frame_ui.h"

#include "common/number_text.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/send_to_x_ui.h"

#include <QComboBox>
#include <QLineEdit>

AngleUnit angleUnitOf(const QComboBox* list)
{
    return angleUnitOfEntry(chosenEntry(list));
}

void refuseWithFocus(QWidget* window, const QString& message, QWidget* focus)
{
    showMessage(window, message);
    if (focus)
        focus->setFocus();
}

void sendRowToX(QWidget* window, QLineEdit* row, const RowToX& how)
{
    const std::optional<double> value = parseNumber(row->text());
    // An empty row, or one that is no number and holds no angle, is refused
    // as every result box refuses it.
    if (!value && (row->text().isEmpty() || !how.angleHint))
        return sendResultToX(window, row->text());
    if (!value) {
        showMessage(window, u"измените формат угловых величин"_s);
        return;
    }
    row->setText(numberText(*value, how.written));
    sendResultToX(window, row->text());
}
