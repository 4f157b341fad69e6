/*
 * Loads the fifteen symbol pictures and a tiled background, then follows pointer motion over the
 * window, its three frames and each symbol label through this object's event filter. Every mouse
 * move first restores the prompt. Only when the watched object is a symbol label does the filter
 * then write that symbol's group and name, so moving off a symbol onto any followed area brings
 * the prompt back.
 */
#include "tolerances/tolerance_symbols_window.h"
#include "ui_tolerance_symbols_window.h"

#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"
#include "tolerances/tolerance_symbols.h"

#include <QEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

ToleranceSymbolsWindow::ToleranceSymbolsWindow()
    : m_ui(std::make_unique<Ui::ToleranceSymbolsWindow>())
{
    setUpForm(*m_ui, this, u":/tolerances/symbols_icon.svg"_s);
    // Position i in this list is symbol i + 1, both for toleranceSymbol and for the picture file
    // names.
    m_symbols = { m_ui->symbol1, m_ui->symbol2, m_ui->symbol3, m_ui->symbol4,
                  m_ui->symbol5, m_ui->symbol6, m_ui->symbol7, m_ui->symbol8,
                  m_ui->symbol9, m_ui->symbol10, m_ui->symbol11, m_ui->symbol12,
                  m_ui->symbol13, m_ui->symbol14, m_ui->symbol15 };
    for (int i = 0; i < m_symbols.size(); ++i) {
        QLabel* symbol = m_symbols[i];
        // The number is zero-padded to two digits: index 6 loads symbol_07.svg and index 14 loads
        // symbol_15.svg.
        symbol->setPixmap(picture(u":/tolerances/symbol_%1.svg"_s.arg(i + 1, 2, 10, QLatin1Char('0')),
                                  symbol->size()));
    }
    const QString tile = u":/tolerances/symbols_tile.svg"_s;
    const QSize tileSize = twSize(405, 360);
    m_ui->backgroundTile->setPixmap(sharedPicture(tile, tileSize));
    setTiledBackground(this, tile, tileSize);
    // The pointer moving over the window, a frame or a symbol is followed;
    // over the heading and the two text labels nothing changes.
    QList<QWidget*> followed { this, m_ui->symbolsFrame, m_ui->groupFrame, m_ui->nameFrame };
    for (QLabel* symbol : m_symbols)
        followed << symbol;
    for (QWidget* w : followed) {
        // With mouse tracking on, move events arrive even with no button pressed, which plain
        // hovering needs.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    showPrompt();
}

ToleranceSymbolsWindow::~ToleranceSymbolsWindow() = default;

void ToleranceSymbolsWindow::showPrompt()
{
    m_ui->symbolGroup->clear();
    m_ui->toleranceName->setText(toleranceSymbolPrompt());
}

bool ToleranceSymbolsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        showPrompt();
        const auto symbol = std::find(m_symbols.cbegin(), m_symbols.cend(), watched);
        if (symbol != m_symbols.cend()) {
            const int index = int(symbol - m_symbols.cbegin());
            const ToleranceSymbol shown = toleranceSymbol(index + 1);
            m_ui->symbolGroup->setText(shown.group);
            m_ui->toleranceName->setText(normalizeLineBreaks(shown.name));
        }
        // Every mouse move on a followed widget is consumed here, so that widget itself never
        // receives it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
