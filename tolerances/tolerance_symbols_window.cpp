#include "tolerances/tolerance_symbols_window.h"
#include "ui_tolerance_symbols_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "tolerances/tolerance_symbols.h"

#include <QEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

Форма61::Форма61()
    : m_ui(std::make_unique<Ui::Форма61>())
{
    setUpForm(*m_ui, this, u":/tolerances/symbols_icon.svg"_s);
    m_symbols = { m_ui->Изображение1, m_ui->Изображение2, m_ui->Изображение3, m_ui->Изображение4,
                  m_ui->Изображение5, m_ui->Изображение6, m_ui->Изображение7, m_ui->Изображение8,
                  m_ui->Изображение9, m_ui->Изображение10, m_ui->Изображение11, m_ui->Изображение12,
                  m_ui->Изображение13, m_ui->Изображение14, m_ui->Изображение15 };
    for (int i = 0; i < m_symbols.size(); ++i) {
        QLabel* symbol = m_symbols[i];
        symbol->setPixmap(picture(u":/tolerances/symbol_%1.svg"_s.arg(i + 1, 2, 10, QLatin1Char('0')),
                                  symbol->size()));
    }
    const QPixmap tile = picture(u":/tolerances/symbols_tile.svg"_s, QSize(27, 24));
    m_ui->Picture1->setPixmap(tile);
    setTiledBackground(this, tile);
    // The pointer moving over the window, a frame or a symbol is followed;
    // over the heading and the two text labels nothing changes.
    QList<QWidget*> followed { this, m_ui->Рамка1, m_ui->Рамка2, m_ui->Рамка3 };
    for (QLabel* symbol : m_symbols)
        followed << symbol;
    for (QWidget* w : followed) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    Имя();
}

Форма61::~Форма61() = default;

void Форма61::Имя()
{
    m_ui->Метка2->clear();
    m_ui->Метка3->setText(toleranceSymbolPrompt());
}

bool Форма61::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        Имя();
        const auto symbol = std::find(m_symbols.cbegin(), m_symbols.cend(), watched);
        if (symbol != m_symbols.cend()) {
            const int index = int(symbol - m_symbols.cbegin());
            const ToleranceSymbol shown = toleranceSymbol(index + 1);
            m_ui->Метка2->setText(shown.group);
            m_ui->Метка3->setText(normalizeLineBreaks(shown.name));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
